// The embed tool run for real on small folders: deterministic output and build-stopping errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace vrel {
namespace {

namespace fs = std::filesystem;

// exitCode is -1 when the tool could not be started or did not exit normally, so it cannot be
// mistaken for a real exit status. output holds stdout and stderr together.
struct RunResult {
  int exitCode;
  std::string output;
};

// Single quotes keep the shell from splitting or expanding a path. The text must not hold a single
// quote itself, since that would end the quoting.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Runs the tool through the shell, so callers quote their paths. The 2>&1 puts error messages into
// the same pipe as normal output, which lets tests compare them.
RunResult runEmbed(const std::string& arguments) {
  const std::string command = std::string(VREL_EMBED_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  std::string output;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  // Reads to the end before pclose, because a tool with more output than the pipe holds would
  // otherwise wait for a reader.
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    output.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// mkdtemp replaces the X characters in place, which is why it gets a writable string. Copying is
// deleted because two destructors would then remove the same folder.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vrel-embed-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

RunResult embedInto(const fs::path& root, const fs::path& out) {
  return runEmbed("--root " + quoted(root.string()) + " --name testAssets --out-dir " +
                  quoted(out.string()) + " --depfile " + quoted((out / "testAssets.d").string()));
}

TEST(EmbedTool, SameInputGivesIdenticalOutput) {
  const TempDir first;
  const TempDir second;
  const fs::path root = test::fixturePath("site");
  ASSERT_EQ(embedInto(root, first.path()).exitCode, 0);
  // This run differs from the first in its job count, its output folder and the absent depfile.
  // None of these may show in the generated files.
  ASSERT_EQ(runEmbed("--jobs 1 --root " + quoted(root.string()) + " --name testAssets --out-dir " +
                     quoted(second.path().string()))
                .exitCode,
            0);
  for (const char* file : {"testAssets.bin", "testAssets.cpp"}) {
    SCOPED_TRACE(file);
    const std::string a = test::readBytes((first.path() / file).string());
    // Two empty results would also compare equal, so emptiness is ruled out first.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, test::readBytes((second.path() / file).string()));
  }
}

TEST(EmbedTool, DepfileNamesEveryFileAndFolder) {
  const TempDir out;
  ASSERT_EQ(embedInto(test::fixturePath("site"), out.path()).exitCode, 0);
  const std::string depfile = test::readBytes((out.path() / "testAssets.d").string());
  // The space after a folder name makes the needle match the folder's own entry: "/site/docs "
  // does not occur in a path such as /site/docs/x. Spaces inside names carry a backslash, as make
  // expects.
  for (const char* needle : {"/site/index.html", "/site/.hidden", "/site/docs ",
                             R"(/site/dir\ with\ space/a\ b.txt)", R"(/site/dir\ with\ space )"}) {
    SCOPED_TRACE(needle);
    EXPECT_NE(depfile.find(needle), std::string::npos);
  }
}

TEST(EmbedTool, StopsWithAMessageNamingTheProblem) {
  const TempDir out;
  const fs::path missing = out.path() / "no-such-folder";
  const RunResult noRoot = embedInto(missing, out.path());
  EXPECT_EQ(noRoot.exitCode, 1);
  EXPECT_EQ(noRoot.output, "vrel-embed: not a folder: " + missing.string() + "\n");

  const TempDir badName;
  // The byte 0xFF cannot occur in UTF-8. The file gets its own folder, so the tool meets no other
  // problem first.
  const fs::path badFile = badName.path() / "bad\xFF.txt";
  std::ofstream(badFile) << "x";
  const RunResult invalid = embedInto(badName.path(), out.path());
  EXPECT_EQ(invalid.exitCode, 1);
  EXPECT_EQ(invalid.output, "vrel-embed: file name is not valid UTF-8: " + badFile.string() + "\n");
}

TEST(EmbedTool, ABadCommandLinePrintsTheUsageAndExits2) {
  const TempDir out;
  // A complete command line. Most cases append one bad option to it, so that option alone causes
  // the refusal. In the 9lives case the bad name follows a good one and must still be noticed.
  const std::string valid = "--root " + quoted(test::fixturePath("site")) +
                            " --name testAssets --out-dir " + quoted(out.path().string());
  struct UsageCase {
    std::string arguments;
    std::string problem;
  };
  const std::vector<UsageCase> cases = {
      {"--root", "missing value for --root"},
      {valid + " --colour red", "unknown option --colour"},
      {"--name testAssets --out-dir " + quoted(out.path().string()),
       "--root, --name and --out-dir are required"},
      {valid + " --name 9lives", "--name must be a C++ identifier"},
      {valid + " --jobs abc", "--jobs needs a whole number of 1 or more, not \"abc\""},
      {valid + " --jobs 4x", "--jobs needs a whole number of 1 or more, not \"4x\""},
      {valid + " --jobs -1", "--jobs needs a whole number of 1 or more, not \"-1\""},
      {valid + " --jobs 0", "--jobs needs a whole number of 1 or more, not \"0\""},
      {valid + " --jobs 99999999999",
       "--jobs needs a whole number of 1 or more, not \"99999999999\""},
  };
  for (const UsageCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const RunResult result = runEmbed(c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    // rfind from position 0 can match only at the start, so this is a prefix test. The rest of the
    // usage text may change freely.
    EXPECT_EQ(result.output.rfind("vrel-embed: " + c.problem + "\nusage: vrel-embed --root DIR", 0),
              0U)
        << result.output;
  }
  EXPECT_FALSE(fs::exists(out.path() / "testAssets.cpp"));  // nothing was written
}

}  // namespace
}  // namespace vrel
