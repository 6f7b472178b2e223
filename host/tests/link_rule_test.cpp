#include "link_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrel {
namespace {

struct AddressCase {
  std::string address;
  bool expected;
};

// ---- The link-opener rule --------------------------------------------------------------------

TEST(IsOpenableExternalLink, AcceptsMailTelephoneAndWebAddresses) {
  const std::vector<AddressCase> cases = {
      {"mailto:info@example.org", true},
      {"tel:0123456789", true},
      {"http://example.org", true},
      {"https://example.org/report?page=2#top", true},
      {"https://ex", true},
      {"https://_x", true},
      {"https://1.2.3.4/", true},
      {"mailto:a b", true},  // any further character will do
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(isOpenableExternalLink(c.address), c.expected);
  }
}

TEST(IsOpenableExternalLink, RefusesEverythingElse) {
  const std::vector<std::string> refused = {
      "",
      "/etc/passwd",
      "file:///etc/passwd",
      "file://host/share",
      "vrel://localhost/index.html",
      "javascript:alert(1)",
      "data:text/html,hi",
      "ftp://example.org",
      "smb://server/share",
      "about:blank",
      "https://",              // nothing after the slashes
      "https://x",             // a word character but nothing further
      "mailto:x",              // likewise
      "tel:+441234567",        // "+" is not a word character
      "https://-example.org",  // first character after the scheme is not a word character
      "https:///example.org",
      "https:example.org",
      "http:/example.org",
      "HTTPS://example.org",  // schemes are matched exactly as written
      "Mailto:info@example.org",
      " https://example.org",  // from the first character
      "xhttps://example.org",
      "https://x\n",                    // a line feed is not a further character
      "https://\u00e9t\u00e9.example",  // a non-ASCII letter is not a word character here
      std::string("https://\0ab", 11),
  };
  for (const auto& address : refused) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(isOpenableExternalLink(address));
  }
}

TEST(IsOpenableExternalLink, ALineFeedLaterOnStillLeavesAFurtherCharacter) {
  EXPECT_TRUE(isOpenableExternalLink("https://ab\n"));
  EXPECT_TRUE(isOpenableExternalLink("https://a\rb"));
}

// ---- The app origin --------------------------------------------------------------------------

TEST(IsAppAddress, MatchesTheOriginOnlyAtAPathBoundary) {
  constexpr std::string_view kOrigin = "vrel://localhost";
  const std::vector<AddressCase> cases = {
      {"vrel://localhost", true},
      {"vrel://localhost/", true},
      {"vrel://localhost/assets/auditors.pdf#view=FitH", true},
      {"vrel://localhost?x=1", true},
      {"vrel://localhost#top", true},
      {"vrel://localhostx/", false},
      {"vrel://localhost.example.org/", false},
      {"vrel://localhost:8080/", false},
      {"vrel://other/", false},
      {"VREL://localhost/", false},
      {"https://localhost/", false},
      {"vrel:/localhost/", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(isAppAddress(c.address, kOrigin), c.expected);
  }
  EXPECT_FALSE(isAppAddress("anything", ""));
}

}  // namespace
}  // namespace vrel
