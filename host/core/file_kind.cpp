#include "file_kind.h"

#include <array>
#include <cctype>

namespace vrel {
namespace {

constexpr std::array<FileKind, 25> kFileKinds{{
    {"html", "text/html", false},
    {"htm", "text/html", false},
    {"js", "text/javascript", false},
    {"mjs", "text/javascript", false},
    {"json", "application/json", false},
    {"map", "application/json", false},
    {"webmanifest", "application/manifest+json", false},
    {"css", "text/css", false},
    {"svg", "image/svg+xml", false},
    {"txt", "text/plain", false},
    {"xml", "application/xml", false},
    {"ico", "image/x-icon", false},
    {"ttf", "font/ttf", false},
    {"wasm", "application/wasm", false},
    {"jpg", "image/jpeg", true},
    {"jpeg", "image/jpeg", true},
    {"png", "image/png", true},
    {"gif", "image/gif", true},
    {"webp", "image/webp", true},
    {"pdf", "application/pdf", true},
    {"woff", "font/woff", true},
    {"woff2", "font/woff2", true},
    {"zip", "application/zip", true},
    {"gz", "application/gzip", true},
    {"mp4", "video/mp4", true},
}};

bool equalsNoCase(std::string_view text, std::string_view lower) noexcept {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<FileKind> fileKindOf(std::string_view path) noexcept {
  const std::size_t dot = path.rfind('.');
  const std::string_view piece = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (const FileKind& kind : kFileKinds) {
    if (equalsNoCase(piece, kind.extension)) return kind;
  }
  return std::nullopt;
}

}  // namespace vrel
