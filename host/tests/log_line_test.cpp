// The escaping of values in the shells' standard-error lines.
#include "log_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vrel {
namespace {

TEST(LogLine, AHostileValueStaysOnItsLineAndSendsNoEscapeSequence) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::array<Case, 9> cases{{
      {"/index.html?x=1", "/index.html?x=1"},
      {"/\x1b[31mred", R"(/\x1B[31mred)"},
      {"/\x1b]0;title\x07", R"(/\x1B]0;title\x07)"},  // a terminal's title sequence
      {"/\x9b"
       "2J",
       R"(/\x9B2J)"},  // the one-byte control sequence introducer
      {"/a\nforged line", R"(/a\x0Aforged line)"},
      {"/\r\t\x7f", R"(/\x0D\x09\x7F)"},
      {std::string("/nul\0after", 10), R"(/nul\x00after)"},
      {R"(/"quoted" \)", R"(/\x22quoted\x22 \x5C)"},
      {"/\xc3\xbc", R"(/\xC3\xBC)"},
  }};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    const std::string escaped = escapedForLog(c.in);
    EXPECT_EQ(escaped, c.out);
    // Only printable ASCII is left, so the line cannot be split or a terminal driven.
    for (const char byte : escaped) EXPECT_TRUE(byte >= 0x20 && byte <= 0x7E);
  }
}

}  // namespace
}  // namespace vrel
