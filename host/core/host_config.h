// The host configuration: one compiled-in record that the shells read to build the application.
#pragma once

#include <optional>
#include <string_view>

#include "product.h"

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
  bool alwaysOnTop;
};

struct HostConfig {
  std::string_view productName;
  std::string_view version;
  std::string_view identifier;
  std::string_view scheme;  // app-private URL scheme; never changes (local storage belongs to it)
  std::string_view host;
  std::string_view origin;  // scheme + "://" + host
  WindowConfig window;
};

// The package's description and author are packaging metadata (packaging/product.cmake); the
// window is opaque and opens the origin's root, which serve() answers with the start page.
inline constexpr HostConfig kHostConfig{
    product::kName,
    product::kVersion,
    product::kIdentifier,
    "vrel",
    "localhost",
    "vrel://localhost",
    WindowConfig{product::kName, 1280, 800, 900, 600,
                 /*resizable=*/true, /*fullscreen=*/false, /*maximized=*/false, /*visible=*/true,
                 /*focus=*/true, /*decorations=*/true, /*alwaysOnTop=*/false},
};

}  // namespace vrel
