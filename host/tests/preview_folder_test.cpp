// Serving a folder as it is now: the same answers as the built table of that folder, and no path
// out of it.
#include "preview_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "serve.h"
#include "test_support.h"

namespace vrel {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kOrigin = "http://127.0.0.1:8080";
// The empty set for the constructor's second argument. The inlining test is the one that passes a
// filled set, {"/data.js"}.
const std::set<std::string> kNoSeparate;

// A temporary folder, removed with everything in it.
class TempFolder {
 public:
  // mkdtemp() overwrites the XXXXXX in place, so it needs a writable buffer and not a literal.
  // path_ takes its own copy before the buffer goes out of scope.
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "vrel-preview-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  // remove_all() deletes a symbolic link itself and does not follow it, so links to another
  // TempFolder, or to each other in a loop, are cleared without touching their targets.
  ~TempFolder() { fs::remove_all(path_); }
  // A copy would name the same folder, and the first of the two to be destroyed would delete it
  // under the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }
  // An ofstream does not create folders, hence the first step. The stream is a temporary, so it is
  // flushed and closed when the statement ends, and the file is complete once write() returns.
  void write(const std::string& relative, const std::string& text) const {
    fs::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative, std::ios::binary) << text;
  }

 private:
  fs::path path_;
};

// The answer with a file sent from disk read into its body, as the client receives it.
Response received(edition::PreviewAnswer answer) {
  // A valid file means the content is still on disk; otherwise the body is already in the response
  // and passes through unchanged.
  if (answer.file.valid()) {
    EXPECT_TRUE(answer.response.decodedBody.empty());
    std::string body;
    EXPECT_TRUE(edition::readToEnd(answer.file.get(), body));
    // The size is stated separately from the content, so it has to equal the number of bytes the
    // file really yields.
    EXPECT_EQ(body.size(), answer.size);
    answer.response.decodedBody = std::move(body);
  }
  // The response is a member of the parameter and not a local variable itself, so without
  // std::move it would be copied.
  return std::move(answer.response);
}

// No expected values are written here: the table's answer to the same URL is the expectation. The
// paths cover plain files, the page and folder fallbacks, encoded names, sniffed types, missing
// files and a URL with query and fragment.
TEST(PreviewFolder, AnswersAsTheTableBuiltFromTheSameFolder) {
  const edition::PreviewFolder folder(test::fixturePath("site"), kNoSeparate);
  for (const char* path :
       {"", "index.html", "page", "docs/", "docs/doc-copy.pdf", "dir%20with%20space/a%20b.txt",
        "%C3%BCmlaut.txt", "icon.svg", "picture.jpg", "looks-like-html.txt", "fake.js",
        "file.unknownext", "no-such.jpg", "no-such.svg", "style.css?v=2#top"}) {
    const std::string url = std::string(kOrigin) + "/" + path;
    const Response fromTable = serve(fixtureAssets(), url, kOrigin);
    // The third argument is text to add to pages; left empty here, as any addition would make the
    // bodies differ.
    const Response fromFolder = received(folder.serve(url, kOrigin, ""));
    EXPECT_EQ(fromFolder.status, fromTable.status) << path;
    EXPECT_EQ(fromFolder.header("Content-Type"), fromTable.header("Content-Type")) << path;
    EXPECT_EQ(fromFolder.missedKey, fromTable.missedKey) << path;
    EXPECT_EQ(fromFolder.body(), fromTable.body()) << path;
    EXPECT_TRUE(fromFolder.header("Access-Control-Allow-Origin").empty()) << path;
  }
  // A fallback is labelled as the page it is, not by the name asked for.
  EXPECT_EQ(folder.serve(std::string(kOrigin) + "/no-such.svg", kOrigin, "")
                .response.header("Content-Type"),
            "text/html");
}

// The built page is the reference. The addition must appear directly before the last "</body>",
// with the bytes on either side unchanged.
TEST(PreviewFolder, InlinesPagesAsTheBuildDoesAndAddsToThemOnly) {
  const edition::PreviewFolder folder(test::fixturePath("inline"), {"/data.js"});
  const std::string url = std::string(kOrigin) + "/index.html";
  const std::string built(serve(inlineAssets(), url, kOrigin).body());
  // decodedBody is read without received(), which works because a page is answered from memory and
  // not as a file.
  const std::string page =
      folder.serve(url, kOrigin, "<script src=\"/added.js\"></script>").response.decodedBody;
  const std::size_t at = built.rfind("</body>");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(page, built.substr(0, at) + "<script src=\"/added.js\"></script>" + built.substr(at));
  // The addition "<x>" is passed here too, yet the script must equal its bytes on disk.
  EXPECT_EQ(received(folder.serve(std::string(kOrigin) + "/data.js", kOrigin, "<x>")).decodedBody,
            test::readBytes(test::fixturePath("inline/data.js")));
}

TEST(PreviewFolder, APageNamingAMissingFileIsAnsweredWithTheReason) {
  const TempFolder dir;
  dir.write("index.html", "<html><body><script src=\"js/gone.js\"></script></body></html>");
  const Response answer =
      edition::PreviewFolder(dir.path().string(), kNoSeparate).serve(kOrigin, kOrigin, "").response;
  // A broken reference does not fall back to the start page. The message repeats the reference as
  // the page spells it, "js/gone.js".
  EXPECT_EQ(answer.status, 500);
  EXPECT_EQ(answer.decodedBody, "index.html refers to js/gone.js, which is not in the folder\n");
}

// The word "secret" is the content of the one file outside, so finding it in a body proves that
// the file was read. The links are made before the folder is opened and cover absolute, relative,
// dangling, climbing and looping targets.
TEST(PreviewFolder, NoPathLeadsOutOfTheFolder) {
  const TempFolder outside;
  outside.write("secret.txt", "secret");
  const TempFolder dir;
  dir.write("index.html", "<html><body>start</body></html>");
  dir.write("sub/page.txt", "inside");
  fs::create_directory_symlink(outside.path(), dir.path() / "out-folder");
  fs::create_symlink(outside.path() / "secret.txt", dir.path() / "out-file.txt");
  fs::create_symlink("../index.html", dir.path() / "sub/up.html");         // stays inside
  fs::create_directory_symlink(dir.path() / "sub", dir.path() / "alias");  // stays inside
  fs::create_symlink("none.txt", dir.path() / "dangling.txt");
  fs::create_symlink(outside.path() / "none.txt", dir.path() / "dangling-out.txt");
  fs::create_symlink(dir.path() / "sub/page.txt", dir.path() / "absolute-inside.txt");
  // Followed from the folder, "sub/.." returns to it, the next ".." reaches the temporary
  // directory, and the other folder's name leads down to secret.txt, because both TempFolders are
  // siblings there.
  fs::create_symlink("sub/../../" + outside.path().filename().string() + "/secret.txt",
                     dir.path() / "climbing.txt");
  // A link may be created before its target exists, which is what lets two links point at each
  // other.
  fs::create_symlink("loop-b", dir.path() / "loop-a");
  fs::create_symlink("loop-a", dir.path() / "loop-b");
  const std::string secret = "../" + outside.path().filename().string() + "/secret.txt";

  const edition::PreviewFolder folder(dir.path().string(), kNoSeparate);
  struct Case {
    std::string key;
    edition::Reach reach;
  };
  // kOutside is expected as soon as a path leads out, contains ".." or holds a NUL byte; kMissing
  // is for paths that stay inside but end at no file. The length 16 counts 11 characters of
  // "/index.html", the NUL and 4 of ".txt"; without it the string would stop at the NUL and name a
  // real file.
  const std::vector<Case> kCases = {
      {"/sub/page.txt", edition::Reach::kFile},
      {"/sub/up.html", edition::Reach::kFile},
      {"/alias/page.txt", edition::Reach::kFile},
      {"/sub", edition::Reach::kMissing},  // a folder is not a file
      {"/dangling.txt", edition::Reach::kMissing},
      {"/dangling-out.txt", edition::Reach::kOutside},  // its target lies outside, there or not
      {"/absolute-inside.txt", edition::Reach::kFile},
      {"/climbing.txt", edition::Reach::kOutside},
      {"/loop-a", edition::Reach::kMissing},
      {"/index.html/x", edition::Reach::kMissing},  // a file is no folder
      {"/" + secret, edition::Reach::kOutside},
      {"/sub/../index.html", edition::Reach::kOutside},  // never climbs, even back inside
      {"/..", edition::Reach::kOutside},
      {"/out-folder/secret.txt", edition::Reach::kOutside},
      {"/out-file.txt", edition::Reach::kOutside},
      {std::string("/index.html\0.txt", 16), edition::Reach::kOutside},
  };
  for (const auto& [key, reach] : kCases) {
    std::string body;
    EXPECT_EQ(folder.read(key, body), reach) << key;
    // Checked whatever the result, so a refused read may not leave outside content in the body
    // either.
    EXPECT_EQ(body.find("secret"), std::string::npos) << key;
  }
  // Through the URL: percent-encoded climbing is decoded first and refused all the same.
  for (const std::string& path : {"/%2e%2e/" + secret.substr(3), "/sub/..%2f" + secret,
                                  std::string("/out-folder/secret.txt")}) {
    // substr(3) drops the "../" from secret, so the first URL path decodes to "/../", the other
    // folder's name and "/secret.txt". A refusal is a 403 and not the start page that a missing
    // file falls back to.
    const Response answer = folder.serve(std::string(kOrigin) + path, kOrigin, "").response;
    EXPECT_EQ(answer.status, 403) << path;
    EXPECT_EQ(answer.decodedBody.find("secret\n"), std::string::npos) << path;
  }
  // The root must be an existing folder: a regular file and an absent name both make the
  // constructor throw.
  EXPECT_THROW(edition::PreviewFolder((dir.path() / "index.html").string(), kNoSeparate),
               std::runtime_error);
  EXPECT_THROW(edition::PreviewFolder((dir.path() / "none").string(), kNoSeparate),
               std::runtime_error);
}

// A check of the path followed by a separate open would leave a gap in which "sub" can turn into
// the link. The test tries to hit such a gap.
TEST(PreviewFolder, AFolderSwappedForALinkMeanwhileLeadsNowhereElse) {
  const TempFolder outside;
  outside.write("page.txt", "secret");
  const TempFolder dir;
  dir.write("sub/page.txt", "inside");
  fs::create_directory_symlink(outside.path(), dir.path() / "swap");
  const edition::PreviewFolder folder(dir.path().string(), kNoSeparate);

  // The folder and the link trade places as fast as they can while the file is read.
  std::atomic<bool> done{false};
  std::thread swapper([&] {
    const std::string sub = (dir.path() / "sub").string();
    const std::string swap = (dir.path() / "swap").string();
    while (!done) syscall(SYS_renameat2, AT_FDCWD, sub.c_str(), AT_FDCWD, swap.c_str(), 2);
  });
  int inside = 0;
  int leaked = 0;
  // Each read may find "sub" as the real folder or as the link. The first may yield "inside", the
  // second may fail, but neither may yield "secret".
  for (int i = 0; i < 5000; ++i) {
    std::string body;
    const edition::Reach reach = folder.read("/sub/page.txt", body);
    if (body == "secret") ++leaked;
    if (reach == edition::Reach::kFile && body == "inside") ++inside;
  }
  // The flag must be set before join(), or the thread would loop on and join() would wait for
  // ever.
  done = true;
  swapper.join();
  EXPECT_EQ(leaked, 0);
  EXPECT_GT(inside, 0);  // the race did not merely keep the file away
}

TEST(PreviewFolder, FilesOtherThanPagesAreSentFromDiskNotMemory) {
  const TempFolder dir;
  dir.write("index.html", "<html><body>start</body></html>");
  // The file is 3 << 20 = 3,145,728 bytes, and the size below must match it although the body
  // stays empty.
  dir.write("big.txt", std::string(std::size_t{3} << 20, 'x'));
  const edition::PreviewFolder folder(dir.path().string(), kNoSeparate);
  const edition::PreviewAnswer answer =
      folder.serve(std::string(kOrigin) + "/big.txt", kOrigin, "");
  ASSERT_TRUE(answer.file.valid());
  EXPECT_EQ(answer.size, std::size_t{3} << 20);
  EXPECT_TRUE(answer.response.decodedBody.empty());
  EXPECT_EQ(answer.response.header("Content-Type"), "text/plain");
  // A page is inlined, so it is answered from memory.
  EXPECT_FALSE(folder.serve(std::string(kOrigin) + "/", kOrigin, "").file.valid());
}

}  // namespace
}  // namespace vrel
