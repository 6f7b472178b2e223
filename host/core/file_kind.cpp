/*
 * Holds the table of known file extensions and finds a path's row by a linear, case-blind search.
 * The other lookups build on fileKindIndexOf, whose result is a position in kFileKinds, so a
 * position kept elsewhere stays right only while the order of the rows does.
 */
#include "file_kind.h"

#include <array>

#include "string_match.h"

namespace vrel {
namespace {

// extension, type, compressed, text, cacheable
constexpr std::array<FileKind, 25> kFileKinds{{
    {"html", "text/html", false, true, false},
    {"htm", "text/html", false, true, false},
    {"js", "text/javascript", false, true, false},
    {"mjs", "text/javascript", false, true, false},
    {"json", "application/json", false, true, false},
    {"map", "application/json", false, true, false},
    {"webmanifest", "application/manifest+json", false, true, false},
    {"css", "text/css", false, true, false},
    {"svg", "image/svg+xml", false, true, true},
    {"txt", "text/plain", false, true, false},
    {"xml", "application/xml", false, true, false},
    {"ico", "image/x-icon", false, false, true},
    {"ttf", "font/ttf", false, false, false},
    {"wasm", "application/wasm", false, false, false},
    {"jpg", "image/jpeg", true, false, true},
    {"jpeg", "image/jpeg", true, false, true},
    {"png", "image/png", true, false, true},
    {"gif", "image/gif", true, false, true},
    {"webp", "image/webp", true, false, true},
    {"pdf", "application/pdf", true, false, true},
    {"woff", "font/woff", true, false, false},
    {"woff2", "font/woff2", true, false, false},
    {"zip", "application/zip", true, false, false},
    {"gz", "application/gzip", true, false, false},
    {"mp4", "video/mp4", true, false, false},
}};

}  // namespace

std::optional<std::size_t> fileKindIndexOf(std::string_view path) noexcept {
  const std::size_t dot = path.rfind('.');
  // Only the last piece counts: "/a/data.tar.gz" is looked up as "gz". A dot in a folder name
  // alone, as in "/v1.2/readme", gives "2/readme", which matches no row.
  const std::string_view piece = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (std::size_t i = 0; i < kFileKinds.size(); ++i) {
    if (equalsNoCase(piece, kFileKinds[i].extension)) return i;
  }
  return std::nullopt;
}

// Returns a copy of the row; its views point at string literals and stay valid for the whole run.
std::optional<FileKind> fileKindOf(std::string_view path) noexcept {
  const auto index = fileKindIndexOf(path);
  if (!index) return std::nullopt;
  return kFileKinds[*index];
}

// The index is not checked, so a stored -1 for an unknown extension has to be sorted out before
// the call.
const FileKind& fileKindAt(std::size_t index) noexcept { return kFileKinds[index]; }

}  // namespace vrel
