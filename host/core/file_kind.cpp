#include "file_kind.h"

#include <array>

#include "string_match.h"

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

}  // namespace

std::optional<std::size_t> fileKindIndexOf(std::string_view path) noexcept {
  const std::size_t dot = path.rfind('.');
  const std::string_view piece = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (std::size_t i = 0; i < kFileKinds.size(); ++i) {
    if (equalsNoCase(piece, kFileKinds[i].extension)) return i;
  }
  return std::nullopt;
}

std::optional<FileKind> fileKindOf(std::string_view path) noexcept {
  const auto index = fileKindIndexOf(path);
  if (!index) return std::nullopt;
  return kFileKinds[*index];
}

const FileKind& fileKindAt(std::size_t index) noexcept { return kFileKinds[index]; }

}  // namespace vrel
