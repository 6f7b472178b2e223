/*
 * Checks the compiled-in host settings against the product file, read again when the tests run,
 * and checks the version parser against a table of good and bad texts. The settings test collects
 * name and value pairs into a map, compares them with the record's fields, and puts the record's
 * own version through the same parser.
 */
#include "host_config.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace vrel {
namespace {

// The plain settings of packaging/product.cmake as it reads now (lines `set(NAME "value")`).
std::map<std::string, std::string> productSettings() {
  std::istringstream file(test::readBytes(VREL_PRODUCT_CMAKE));
  // The whole line must fit, so indented lines, unquoted values and calls with further arguments
  // are skipped. For example, set(VREL_VERSION "1.2.3") yields VREL_VERSION and 1.2.3. The
  // trailing \s* also accepts a carriage return.
  const std::regex setting(R"re(^set\((\w+) "([^"]*)"\)\s*$)re");
  std::map<std::string, std::string> settings;
  std::smatch match;
  for (std::string line; std::getline(file, line);) {
    // A name set twice keeps its last value.
    if (std::regex_match(line, match, setting)) settings[match[1]] = match[2];
  }
  return settings;
}

// The compiled-in record carries what the product file says today: a build that missed a change of
// it (or a field wired to the wrong setting) fails here.
TEST(HostConfig, CarriesTheProductFileAsItReadsNow) {
  const auto product = productSettings();
  // These stop the test with a readable failure before at() can throw on a missing name.
  ASSERT_TRUE(product.count("VREL_APP_NAME") == 1);
  ASSERT_TRUE(product.count("VREL_VERSION") == 1);
  ASSERT_TRUE(product.count("VREL_APP_ID") == 1);
  EXPECT_EQ(kHostConfig.productName, product.at("VREL_APP_NAME"));
  EXPECT_EQ(kHostConfig.window.title, product.at("VREL_APP_NAME"));
  EXPECT_EQ(kHostConfig.version, product.at("VREL_VERSION"));
  EXPECT_EQ(kHostConfig.identifier, product.at("VREL_APP_ID"));
  EXPECT_EQ(product::kOrganization, product.at("VREL_ORGANIZATION"));
  EXPECT_EQ(product::kSummary, product.at("VREL_SUMMARY"));
  EXPECT_EQ(product::kWebsite, product.at("VREL_WEBSITE"));
  EXPECT_EQ(product::kWebEdition, product.at("VREL_WEB_EDITION"));
  EXPECT_TRUE(parseSemanticVersion(kHostConfig.version).has_value()) << kHostConfig.version;
  EXPECT_EQ(kHostConfig.origin,
            std::string(kHostConfig.scheme) + "://" + std::string(kHostConfig.host));
}

TEST(SemanticVersion, ParsesOnlyWellFormedVersions) {
  struct Case {
    std::string text;
    bool valid;
    int major, minor, patch;
  };
  // Rejected rows include a leading zero, a trailing space and 99999999999, which does not fit a
  // 32-bit int.
  const std::vector<Case> cases = {
      {"1.0.0", true, 1, 0, 0},
      {"10.20.30", true, 10, 20, 30},
      {"1.2.3-rc.1", true, 1, 2, 3},
      {"1.2.3+build.5", true, 1, 2, 3},
      {"1.2.3-beta+exp.sha.5114f85", true, 1, 2, 3},
      {"1.0", false, 0, 0, 0},
      {"1.0.0.0", false, 0, 0, 0},
      {"01.0.0", false, 0, 0, 0},
      {"1.0.0-", false, 0, 0, 0},
      {"v1.0.0", false, 0, 0, 0},
      {"", false, 0, 0, 0},
      {"1..0", false, 0, 0, 0},
      {"99999999999.0.0", false, 0, 0, 0},
      {"1.0.0 ", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto version = parseSemanticVersion(c.text);
    // Must be an ASSERT, because the lines below dereference the optional.
    ASSERT_EQ(version.has_value(), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(version->major, c.major);
    EXPECT_EQ(version->minor, c.minor);
    EXPECT_EQ(version->patch, c.patch);
  }
}

}  // namespace
}  // namespace vrel
