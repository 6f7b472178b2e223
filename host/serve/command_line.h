// The command line of vrel-serve: its options and their usage text.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vrel::edition {

extern const char* const kUsage;

struct Options {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string exportDir;
  std::string root;
  bool watch = false;
  bool help = false;  // --help or -h: print the usage and nothing else
};

// A command line that cannot run; what() says why, for a line before the usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The options of `arguments` (the program's name left out), read in order: --help ends the
// reading there. Throws UsageError.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace vrel::edition
