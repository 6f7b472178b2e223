/*
 * Pins the built-in host configuration to its expected values and checks the version parser on
 * good and malformed text. The configured version goes through that same parser before its parts
 * are compared. Bad text gives an empty result, so both tests check for a value before they read
 * one.
 */
#include "host_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrel {
namespace {

TEST(HostConfig, HoldsTheReportsIdentity) {
  EXPECT_EQ(kHostConfig.productName, "VREL Annual Report 2025");
  EXPECT_EQ(kHostConfig.window.title, "VREL Annual Report 2025");
  EXPECT_EQ(kHostConfig.origin,
            std::string(kHostConfig.scheme) + "://" + std::string(kHostConfig.host));
  const auto version = parseSemanticVersion(kHostConfig.version);
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->major, 1);
  EXPECT_EQ(version->minor, 0);
  EXPECT_EQ(version->patch, 0);
  EXPECT_EQ(kHostConfig.window.width, 1280);
  EXPECT_EQ(kHostConfig.window.height, 800);
  EXPECT_EQ(kHostConfig.window.minWidth, 900);
  EXPECT_EQ(kHostConfig.window.minHeight, 600);
}

TEST(SemanticVersion, ParsesOnlyWellFormedVersions) {
  struct Case {
    std::string text;
    bool valid;
    int major, minor, patch;
  };
  // A pre-release or build suffix is accepted but leaves the three numbers unchanged. Leading
  // zeros, an empty suffix and surrounding text are refused, and so is 99999999999, which exceeds
  // the 2147483647 a 32-bit int can hold.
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
    ASSERT_EQ(version.has_value(), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(version->major, c.major);
    EXPECT_EQ(version->minor, c.minor);
    EXPECT_EQ(version->patch, c.patch);
  }
}

}  // namespace
}  // namespace vrel
