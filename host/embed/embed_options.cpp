// Reads the embed tool's command line.
#include "embed_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace vrel::embed {
namespace {

// A whole number of at least 1, all of the text (no sign, blank or trailing characters).
unsigned parseJobs(const std::string& value) {
  unsigned jobs = 0;
  const char* end = value.data() + value.size();
  // from_chars reports empty text, a leading sign or blank, and a number too big for unsigned
  // through error. It stops quietly at the first character it cannot use, so "8x" is caught only
  // because stop falls short of end.
  const auto [stop, error] = std::from_chars(value.data(), end, jobs);
  if (error != std::errc() || stop != end || jobs == 0) {
    throw UsageError("--jobs needs a whole number of 1 or more, not \"" + value + "\"");
  }
  return jobs;
}

}  // namespace

// Arguments are read in pairs, name then value. A repeated --root or --jobs keeps the last value,
// while --raw and --separate gather all of theirs. jobs stays 0 when not given, which parseJobs
// never returns.
Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) throw UsageError("missing value for " + arg);
    const std::string value = argv[++i];
    if (arg == "--root") {
      options.root = value;
    } else if (arg == "--name") {
      options.name = value;
    } else if (arg == "--out-dir") {
      options.outDir = value;
    } else if (arg == "--depfile") {
      options.depfile = value;
    } else if (arg == "--raw") {
      options.rawKeys.push_back(value);
    } else if (arg == "--separate") {
      options.separateKeys.insert(value);
    } else if (arg == "--jobs") {
      options.jobs = parseJobs(value);
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
  if (options.root.empty() || options.name.empty() || options.outDir.empty()) {
    throw UsageError("--root, --name and --out-dir are required");
  }
  // all_of holds for an empty name and front() needs a character, so this must follow the
  // emptiness check. "_a1" passes and "1a" does not.
  const bool identifier =
      std::all_of(options.name.begin(), options.name.end(),
                  [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }) &&
      !std::isdigit(static_cast<unsigned char>(options.name.front()));
  if (!identifier) throw UsageError("--name must be a C++ identifier");
  return options;
}

}  // namespace vrel::embed
