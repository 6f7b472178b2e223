// The file-kind table and the descriptions kept outside the C++ that must agree with it: the
// offline worker's list of pages answered from the network first, and the README's web server
// configuration for the exported files (its types and its caching and compression locations).
#include "file_kind.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_support.h"

namespace vrel {
namespace {

std::string sourceFile(const std::string& relative) {
  return test::readBytes(std::string(VREL_SOURCE_DIR) + "/" + relative);
}

// The README's nginx block under "A web server for the exported files".
std::string readmeNginx() {
  const std::string readme = sourceFile("README.md");
  const std::size_t section = readme.find("### A web server for the exported files");
  const std::size_t start = readme.find("```nginx\n", section);
  const std::size_t end = readme.find("```", start + 9);
  if (section == std::string::npos || start == std::string::npos || end == std::string::npos) {
    throw std::runtime_error("README: no nginx block for the exported files");
  }
  return readme.substr(start + 9, end - start - 9);
}

// The extensions of the nginx block's types, each with its type.
std::map<std::string, std::string> readmeTypes(const std::string& nginx) {
  const std::size_t open = nginx.find("types {");
  const std::size_t close = nginx.find('}', open);
  if (open == std::string::npos || close == std::string::npos) {
    throw std::runtime_error("README nginx block: no types");
  }
  std::map<std::string, std::string> types;
  const std::string body = nginx.substr(open + 7, close - open - 7);
  const std::regex entry(R"(\s*([^\s;]+)((?:\s+[^\s;]+)+)\s*;)");
  for (std::sregex_iterator it(body.begin(), body.end(), entry), end; it != end; ++it) {
    const std::string extensions = (*it)[2];
    const std::regex word(R"([^\s]+)");
    for (std::sregex_iterator e(extensions.begin(), extensions.end(), word); e != end; ++e) {
      types[e->str()] = (*it)[1];
    }
  }
  return types;
}

// The nginx block's locations by regular expression ("~*", any case), in their order, each with
// its directives; the prefix location "/" answers whatever none of them matches.
struct Location {
  std::regex pattern;
  std::string directives;
};

std::vector<Location> readmeLocations(const std::string& nginx, std::string& prefix) {
  std::vector<Location> locations;
  const std::regex location(R"(\n\s*location (~\* (\S+)|/) \{([^}]*)\})");
  for (std::sregex_iterator it(nginx.begin(), nginx.end(), location), end; it != end; ++it) {
    if ((*it)[1] == "/") {
      prefix = (*it)[3];
    } else {
      locations.push_back({std::regex((*it)[2].str(), std::regex::icase), (*it)[3]});
    }
  }
  return locations;
}

TEST(FileKind, TheReadmeWebServerSendsEachExportedKindAsTheFrontDoorsDo) {
  const std::string nginx = readmeNginx();
  const std::map<std::string, std::string> types = readmeTypes(nginx);
  std::string prefix;
  const std::vector<Location> locations = readmeLocations(nginx, prefix);
  ASSERT_FALSE(prefix.empty()) << "README nginx block: no location /";
  ASSERT_FALSE(locations.empty()) << "README nginx block: no location by extension";

  // Every kind of file the report ships has its type there (nginx would send any other as
  // application/octet-stream).
  std::set<std::string> shipped;
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(std::string(VREL_SOURCE_DIR) + "/web")) {
    if (file.is_regular_file()) shipped.insert(file.path().extension().string().substr(1));
  }
  ASSERT_FALSE(shipped.empty());
  for (const std::string& extension : shipped) {
    EXPECT_EQ(types.count(extension), 1U) << "README types: no entry for ." << extension;
  }

  for (const auto& [extension, type] : types) {
    SCOPED_TRACE("." + extension);
    const auto kind = fileKindOf("file." + extension);
    ASSERT_TRUE(kind) << "README types name a kind the table lacks";
    EXPECT_EQ(type, kind->type);
    const std::string name = "/assets/file." + extension;
    const std::string* directives = &prefix;
    for (const Location& location : locations) {
      if (std::regex_search(name, location.pattern)) {
        directives = &location.directives;
        break;
      }
    }
    EXPECT_EQ(directives->find("max-age=86400") != std::string::npos, kind->cacheable);
    EXPECT_EQ(directives->find("Vary Accept-Encoding") != std::string::npos, !kind->compressed);
  }
}

TEST(FileKind, TheOfflineWorkerAsksTheNetworkFirstForTheTablesPagesScriptsAndStyles) {
  const std::string worker = sourceFile("web/sw.js");
  std::smatch list;
  ASSERT_TRUE(
      std::regex_search(worker, list, std::regex(R"(const DOCUMENT_SUFFIXES = \[([^\]]*)\])")))
      << "web/sw.js: no DOCUMENT_SUFFIXES";
  std::set<std::string> suffixes;
  const std::string items = list[1];
  const std::regex quoted(R"('\.([^']*)')");
  for (std::sregex_iterator it(items.begin(), items.end(), quoted), end; it != end; ++it) {
    suffixes.insert((*it)[1]);
  }
  std::set<std::string> networkFirst;
  for (std::size_t i = 0; i < fileKindCount(); ++i) {
    if (fileKindAt(i).networkFirst) networkFirst.insert(std::string(fileKindAt(i).extension));
  }
  EXPECT_EQ(suffixes, networkFirst);
  EXPECT_FALSE(networkFirst.empty());
}

TEST(FileKind, TypeOfExtensionNamesOnlyKindsOfTheTable) {
  EXPECT_EQ(typeOfExtension("txt"), "text/plain");
  EXPECT_EQ(typeOfExtension("JSON"), "application/json");
  EXPECT_THROW(static_cast<void>(typeOfExtension("tx")), std::out_of_range);
  EXPECT_THROW(static_cast<void>(typeOfExtension("")), std::out_of_range);
  // Every kind is found again by its own extension, in any case.
  for (std::size_t i = 0; i < fileKindCount(); ++i) {
    const FileKind& kind = fileKindAt(i);
    SCOPED_TRACE(std::string(kind.extension));
    EXPECT_EQ(fileKindIndexOf("a." + std::string(kind.extension)), i);
    EXPECT_EQ(typeOfExtension(kind.extension), kind.type);
  }
}

}  // namespace
}  // namespace vrel
