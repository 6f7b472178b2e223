// vrel-serve --export: writes the served files to a folder for a static web server.
#pragma once

#include <string>

namespace vrel::edition {

// Exports the report to `dir` and returns the process's exit status; a stop signal that ends the
// export ends the process as it would have, once what was written is removed.
int exportReport(const std::string& dir);

}  // namespace vrel::edition
