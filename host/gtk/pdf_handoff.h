// The hand-off of the app's PDFs to the system viewer: a private copy on disk that it can open.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vrel::gtk {

// Why a PDF could not be handed off; what() names the folder or file and the reason.
class HandOffError : public std::runtime_error {
 public:
  explicit HandOffError(const std::string& description) : std::runtime_error(description) {}
};

// Writes the PDF that the app-origin `address` answers to the private folder
// `$XDG_RUNTIME_DIR/<identifier>/` (cleared at logout; the folder 0700, the file 0600) and returns
// the file's path; nothing when the address answers no PDF. The folder must be a real directory
// owned by the user (never a symbolic link); otherwise, or when writing fails, throws HandOffError.
[[nodiscard]] std::optional<std::string> writePrivatePdfCopy(std::string_view address);

}  // namespace vrel::gtk
