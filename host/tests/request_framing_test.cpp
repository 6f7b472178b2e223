// Which request heads vrel-serve refuses because their body length could be read two ways.
#include "request_framing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrel::edition {
namespace {

// Each case lists the header fields of one request in order of arrival. Names are compared without
// regard to case, and an empty second value counts as a different length.
TEST(RequestFraming, TrustsOneLengthAndRefusesEveryOtherReadingOfIt) {
  struct Case {
    std::vector<HeaderField> headers;
    const char* problem;  // null: trusted
  };
  const std::vector<Case> cases{
      {{}, nullptr},
      {{{"Host", "a"}, {"Accept-Encoding", "br"}}, nullptr},
      {{{"Content-Length", "5"}}, nullptr},
      {{{"content-length", "5"}, {"CONTENT-LENGTH", "5"}}, nullptr},  // the same length twice
      {{{"Transfer-Encoding", "chunked"}}, nullptr},
      {{{"Content-Length", "5"}, {"Content-Length", "6"}}, "differing Content-Length values"},
      {{{"Content-Length", "5"}, {"Content-Length", ""}}, "differing Content-Length values"},
      {{{"Content-Length", "5"}, {"transfer-encoding", "chunked"}},
       "Content-Length together with Transfer-Encoding"},
      {{{"Transfer-Encoding", "chunked"}, {"Content-Length", "0"}},
       "Content-Length together with Transfer-Encoding"},
      {{{"Content-Length ", "5"}}, "a header name with white space or a folded line"},
      {{{"X-A b", "1"}}, "a header name with white space or a folded line"},
      {{{"", "1"}}, "a header name with white space or a folded line"},
      {{{"Content-Length\tx", "5"}}, "a header name with white space or a folded line"},
      {{{"Transfer-Encodingx", "chunked"}}, "a framing header folded onto the next line"},
      {{{"content-length2", "5"}}, "a framing header folded onto the next line"},
      // A malformed line outweighs a length given two ways.
      {{{"Content-Length", "1"}, {"Content-Length", "2"}, {"X y", "1"}},
       "a header name with white space or a folded line"},
  };
  for (const Case& c : cases) {
    // The result is a null pointer when the length can be trusted and otherwise the text of the
    // reason.
    const char* problem = framingProblem(c.headers);
    // The first field's name labels a failure; front() must not be called on the empty list of the
    // first case.
    const std::string first = c.headers.empty() ? "" : std::string(c.headers.front().first);
    if (c.problem == nullptr) {
      EXPECT_EQ(problem, nullptr) << first << ": " << (problem != nullptr ? problem : "");
    } else {
      // ASSERT leaves the test here, so the text is compared only when there is one.
      ASSERT_NE(problem, nullptr) << first;
      // STREQ compares the characters; == would compare two addresses.
      EXPECT_STREQ(problem, c.problem) << first;
    }
  }
}

// The accepted names include punctuation such as "!" and "|", not just letters and digits. The
// refused ones hold nothing, a blank, a colon, a tab, a quote, brackets or bytes beyond ASCII.
TEST(RequestFraming, AFieldNameIsTokenCharactersOnly) {
  for (const char* name : {"Host", "X-Custom_1", "a!#$%&'*+-.^_`|~z", "9"}) {
    EXPECT_TRUE(isFieldName(name)) << name;
  }
  for (const char* name : {"", "a b", "a:b", "a\tb", "a\"b", "a(b)", "\xc3\xbc"}) {
    EXPECT_FALSE(isFieldName(name)) << name;
  }
}

}  // namespace
}  // namespace vrel::edition
