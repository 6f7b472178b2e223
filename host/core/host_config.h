// The host configuration: one compiled-in record that the shells read to build the application.
#pragma once

#include <optional>
#include <string_view>

namespace vrel {

struct SemanticVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
};

// Parses "MAJOR.MINOR.PATCH" with an optional "-prerelease" and "+build" tail; nothing when
// malformed.
std::optional<SemanticVersion> parseSemanticVersion(std::string_view text) noexcept;

struct WindowConfig {
  std::string_view label;
  std::string_view startPage;
  std::string_view title;
  int width;  // content (web view) size at start, logical pixels
  int height;
  int minWidth;  // minimum content size
  int minHeight;
  bool resizable;
  bool fullscreen;
  bool maximized;
  bool visible;
  bool focus;
  bool decorations;
  bool transparent;
  bool alwaysOnTop;
};

struct HostConfig {
  std::string_view productName;
  std::string_view version;
  std::string_view description;
  std::string_view author;
  std::string_view identifier;
  std::string_view scheme;  // app-private URL scheme; never changes (local storage belongs to it)
  std::string_view host;
  std::string_view origin;  // scheme + "://" + host
  WindowConfig window;
};

inline constexpr HostConfig kHostConfig{
    "VREL Annual Report 2025",
    "1.0.0",
    "VREL Annual Report 2025",
    "Calvenor",
    "com.calvenor.vrel-annual-report-2025",
    "vrel",
    "localhost",
    "vrel://localhost",
    WindowConfig{"main", "index.html", "VREL Annual Report 2025", 1280, 800, 900, 600,
                 /*resizable=*/true, /*fullscreen=*/false, /*maximized=*/false, /*visible=*/true,
                 /*focus=*/true, /*decorations=*/true, /*transparent=*/false,
                 /*alwaysOnTop=*/false},
};

}  // namespace vrel
