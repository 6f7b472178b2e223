// Helpers shared by the unit tests: the fixture tables and file access.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "asset_table.h"

namespace vrel {
// Built by the embed tool from fixtures/site (with /corrupt.txt stored uncompressed) and from
// fixtures/no-index (no start page at all), and from fixtures/inline (pages whose style sheets and
// scripts are inlined, /data.js kept separate).
const AssetTable& fixtureAssets();
const AssetTable& noIndexAssets();
const AssetTable& inlineAssets();
}  // namespace vrel

namespace vrel::test {

inline std::string fixturePath(const std::string& relative) {
  return std::string(VREL_FIXTURES_DIR) + "/" + relative;
}

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return std::move(buffer).str();
}

inline std::string siteFile(const std::string& relative) {
  return readBytes(fixturePath("site/" + relative));
}

}  // namespace vrel::test
