// The one failure the shell reports to the user: the application could not be built.
#pragma once

#include <stdexcept>
#include <string>

namespace vrel::gtk {

// Thrown while building the application (no display, no web view, a malformed configuration);
// what() is the description that follows the fixed sentence of the fatal start report.
class StartError : public std::runtime_error {
 public:
  explicit StartError(const std::string& description) : std::runtime_error(description) {}
};

}  // namespace vrel::gtk
