/*
 * Turns the arguments of vrel-serve into Options in one pass, then checks the combinations. A
 * repeated option keeps its last value, and whatever cannot be accepted leaves as a UsageError, so
 * a caller never receives half-read options.
 */
#include "command_line.h"

#include <cstddef>

namespace vrel::edition {

// The defaults named here repeat the initialisers in Options; change both together.
const char* const kUsage =
    "usage: vrel-serve [--host ADDRESS] [--port PORT] [--root DIR [--watch]]\n"
    "       vrel-serve --export DIR\n"
    "  --host ADDRESS  address to listen on (default 127.0.0.1)\n"
    "  --port PORT     port to listen on, 0 for any free port (default 8080)\n"
    "  --root DIR      serve the front end from the folder DIR as it is now (a preview)\n"
    "  --watch         with --root: reload open pages when a file in DIR changes\n"
    "  --export DIR    write the served files to the new or empty folder DIR and exit\n";

namespace {

int parsePort(const std::string& text) {
  // Five digits at most keep std::stoi within int: 99999 converts and fails the range test below,
  // 123456 stops here. The digit test also refuses the sign or leading space that stoi would
  // accept.
  if (text.empty() || text.size() > 5 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    throw UsageError("invalid port \"" + text + "\"");
  }
  const int port = std::stoi(text);
  if (port > 65535) throw UsageError("invalid port \"" + text + "\"");
  return port;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      // Skips the combination checks at the end, so "--watch --help" succeeds without --root.
      return options;
    }
    if (arg == "--watch") {
      options.watch = true;
      continue;
    }
    if (arg != "--host" && arg != "--port" && arg != "--export" && arg != "--root") {
      throw UsageError("unknown argument \"" + arg + "\"");
    }
    if (i + 1 >= arguments.size()) throw UsageError("missing value for " + arg);
    // Stepping i here keeps the loop from reading the value as an option.
    const std::string& value = arguments[++i];
    if (value.empty()) throw UsageError("empty value for " + arg);
    if (arg == "--host") {
      options.host = value;
    } else if (arg == "--port") {
      options.port = parsePort(value);
    } else if (arg == "--root") {
      options.root = value;
    } else {
      options.exportDir = value;
    }
  }
  // Checked only after the loop, so --watch may come before --root.
  if (options.watch && options.root.empty()) throw UsageError("--watch needs --root");
  if (!options.root.empty() && !options.exportDir.empty()) {
    throw UsageError("--export writes the built report; it takes no --root");
  }
  return options;
}

}  // namespace vrel::edition
