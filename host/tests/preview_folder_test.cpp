// Serving a folder as it is now: the same answers as the built table of that folder, and no path
// out of it.
#include "preview_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
const std::set<std::string> kNoSeparate;

// A temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "vrel-preview-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }
  void write(const std::string& relative, const std::string& text) const {
    fs::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative, std::ios::binary) << text;
  }

 private:
  fs::path path_;
};

TEST(PreviewFolder, AnswersAsTheTableBuiltFromTheSameFolder) {
  const edition::PreviewFolder folder(test::fixturePath("site"), kNoSeparate);
  for (const char* path :
       {"", "index.html", "page", "docs/", "docs/doc-copy.pdf", "dir%20with%20space/a%20b.txt",
        "%C3%BCmlaut.txt", "icon.svg", "picture.jpg", "looks-like-html.txt", "fake.js",
        "file.unknownext", "no-such.jpg", "no-such.svg", "style.css?v=2#top"}) {
    const std::string url = std::string(kOrigin) + "/" + path;
    const Response fromTable = serve(fixtureAssets(), url, kOrigin);
    const Response fromFolder = folder.serve(url, kOrigin, "");
    EXPECT_EQ(fromFolder.status, fromTable.status) << path;
    EXPECT_EQ(fromFolder.header("Content-Type"), fromTable.header("Content-Type")) << path;
    EXPECT_EQ(fromFolder.missedKey, fromTable.missedKey) << path;
    EXPECT_EQ(fromFolder.body(), fromTable.body()) << path;
    EXPECT_TRUE(fromFolder.header("Access-Control-Allow-Origin").empty()) << path;
  }
  // A fallback is labelled as the page it is, not by the name asked for.
  EXPECT_EQ(folder.serve(std::string(kOrigin) + "/no-such.svg", kOrigin, "").header("Content-Type"),
            "text/html");
}

TEST(PreviewFolder, InlinesPagesAsTheBuildDoesAndAddsToThemOnly) {
  const edition::PreviewFolder folder(test::fixturePath("inline"), {"/data.js"});
  const std::string url = std::string(kOrigin) + "/index.html";
  const std::string built(serve(inlineAssets(), url, kOrigin).body());
  const std::string page =
      folder.serve(url, kOrigin, "<script src=\"/added.js\"></script>").decodedBody;
  const std::size_t at = built.rfind("</body>");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(page, built.substr(0, at) + "<script src=\"/added.js\"></script>" + built.substr(at));
  EXPECT_EQ(folder.serve(std::string(kOrigin) + "/data.js", kOrigin, "<x>").decodedBody,
            test::readBytes(test::fixturePath("inline/data.js")));
}

TEST(PreviewFolder, APageNamingAMissingFileIsAnsweredWithTheReason) {
  const TempFolder dir;
  dir.write("index.html", "<html><body><script src=\"js/gone.js\"></script></body></html>");
  const Response answer =
      edition::PreviewFolder(dir.path().string(), kNoSeparate).serve(kOrigin, kOrigin, "");
  EXPECT_EQ(answer.status, 500);
  EXPECT_EQ(answer.decodedBody, "index.html refers to js/gone.js, which is not in the folder\n");
}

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
  fs::create_symlink(outside.path() / "none.txt", dir.path() / "dangling.txt");
  const std::string secret = "../" + outside.path().filename().string() + "/secret.txt";

  const edition::PreviewFolder folder(dir.path().string(), kNoSeparate);
  struct Case {
    std::string key;
    edition::Reach reach;
  };
  const std::vector<Case> kCases = {
      {"/sub/page.txt", edition::Reach::kFile},
      {"/sub/up.html", edition::Reach::kFile},
      {"/alias/page.txt", edition::Reach::kFile},
      {"/sub", edition::Reach::kMissing},  // a folder is not a file
      {"/dangling.txt", edition::Reach::kMissing},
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
    EXPECT_EQ(body.find("secret"), std::string::npos) << key;
  }
  // Through the URL: percent-encoded climbing is decoded first and refused all the same.
  for (const std::string& path : {"/%2e%2e/" + secret.substr(3), "/sub/..%2f" + secret,
                                  std::string("/out-folder/secret.txt")}) {
    const Response answer = folder.serve(std::string(kOrigin) + path, kOrigin, "");
    EXPECT_EQ(answer.status, 403) << path;
    EXPECT_EQ(answer.decodedBody.find("secret\n"), std::string::npos) << path;
  }
  EXPECT_THROW(edition::PreviewFolder((dir.path() / "index.html").string(), kNoSeparate),
               std::runtime_error);
  EXPECT_THROW(edition::PreviewFolder((dir.path() / "none").string(), kNoSeparate),
               std::runtime_error);
}

}  // namespace
}  // namespace vrel
