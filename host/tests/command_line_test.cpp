// vrel-serve's command line: the options it reads and the lines it refuses.
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrel::edition {
namespace {

TEST(CommandLine, ReadsEachOptionAndKeepsTheDefaultsOfTheOthers) {
  const Options none = parseOptions({});
  EXPECT_EQ(none.host, "127.0.0.1");
  EXPECT_EQ(none.port, 8080);
  EXPECT_TRUE(none.root.empty());
  EXPECT_TRUE(none.exportDir.empty());
  EXPECT_FALSE(none.watch);

  // --watch comes first and --root last, so whether a watch has its folder can only be judged once
  // every argument is read. Port 0 is accepted as given and does not fall back to 8080.
  const Options preview =
      parseOptions({"--watch", "--host", "::1", "--port", "0", "--root", "web/ dir"});
  EXPECT_EQ(preview.host, "::1");
  EXPECT_EQ(preview.port, 0);
  EXPECT_EQ(preview.root, "web/ dir");
  EXPECT_TRUE(preview.watch);

  EXPECT_EQ(parseOptions({"--port", "65535", "--export", "out"}).exportDir, "out");
  EXPECT_EQ(parseOptions({"--port", "65535"}).port, 65535);
  // The last of a repeated option counts.
  EXPECT_EQ(parseOptions({"--port", "1", "--port", "00080"}).port, 80);
}

// Arguments are read left to right: "--bogus" after --help is never judged, while the bad port "x"
// before --help still throws.
TEST(CommandLine, HelpEndsTheReadingWhereItStands) {
  EXPECT_TRUE(parseOptions({"--help", "--bogus"}).help);
  EXPECT_TRUE(parseOptions({"--port", "1", "-h"}).help);
  EXPECT_THROW(parseOptions({"--port", "x", "--help"}), UsageError);
}

TEST(CommandLine, RefusesWhatCannotRunAndSaysWhy) {
  struct Case {
    std::vector<std::string> arguments;
    std::string problem;
  };
  // The port cases sit just outside what is accepted: 65536 is one past the highest, "8o" ends in
  // a letter, and " 80" has a leading space that a lenient number parser would skip.
  const std::vector<Case> cases{
      {{"--bogus"}, "unknown argument \"--bogus\""},
      {{"-p", "80"}, "unknown argument \"-p\""},
      {{"--port"}, "missing value for --port"},
      {{"--root"}, "missing value for --root"},
      {{"--host", ""}, "empty value for --host"},
      {{"--port", "65536"}, "invalid port \"65536\""},
      {{"--port", "123456"}, "invalid port \"123456\""},
      {{"--port", "-1"}, "invalid port \"-1\""},
      {{"--port", "8o"}, "invalid port \"8o\""},
      {{"--port", " 80"}, "invalid port \" 80\""},
      {{"--watch"}, "--watch needs --root"},
      {{"--export", "out", "--watch"}, "--watch needs --root"},
      {{"--root", "web", "--export", "out"},
       "--export writes the built report; it takes no --root"},
  };
  for (const Case& c : cases) {
    try {
      parseOptions(c.arguments);
      // Reached only when nothing was thrown; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.problem;
    } catch (const UsageError& e) {
      // The whole message is compared as text, so rewording one in the parser means changing its
      // case here.
      EXPECT_EQ(e.what(), c.problem);
    }
  }
}

}  // namespace
}  // namespace vrel::edition
