// The embed tool's command line: what to read, what to write, and how.
#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vrel::embed {

struct Options {
  std::filesystem::path root;
  std::string name;
  std::filesystem::path outDir;
  std::filesystem::path depfile;
  std::vector<std::string> rawKeys;    // stored uncompressed: a deliberately broken entry for tests
  std::set<std::string> separateKeys;  // scripts the pages keep loading as separate files
  unsigned jobs = 0;
};

// A command line the tool cannot run with: main prints it with the usage and exits 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kUsage =
    "usage: vrel-embed --root DIR --name IDENTIFIER --out-dir DIR [--depfile FILE]"
    " [--raw KEY]... [--separate KEY]... [--jobs N]\n";

// The options of `argv`; throws UsageError when they cannot be run with.
Options parseOptions(int argc, char** argv);

}  // namespace vrel::embed
