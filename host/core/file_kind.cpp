/*
 * Holds the fixed table of file kinds and the linear searches over it. Paths are first cut down to
 * the piece after their last dot, while typeOfExtension takes a bare extension. A kind's position
 * in the table doubles as its index, so fileKindIndexOf and fileKindAt are inverse steps that rely
 * on the same row order. The returned views point at string literals and stay valid for the whole
 * run.
 */
#include "file_kind.h"

#include <array>
#include <stdexcept>
#include <string>

#include "string_match.h"

namespace vrel {
namespace {

// extension, type, compressed, text, cacheable, networkFirst
constexpr std::array<FileKind, 27> kFileKinds{{
    {"html", "text/html", false, true, false, true},
    {"htm", "text/html", false, true, false, false},
    {"js", "text/javascript", false, true, false, true},
    {"mjs", "text/javascript", false, true, false, false},
    {"json", "application/json", false, true, false, false},
    {"map", "application/json", false, true, false, false},
    {"webmanifest", "application/manifest+json", false, true, false, false},
    {"css", "text/css", false, true, false, true},
    {"svg", "image/svg+xml", false, true, true, false},
    {"txt", "text/plain", false, true, false, false},
    {"xml", "application/xml", false, true, false, false},
    {"ico", "image/x-icon", false, false, true, false},
    {"ttf", "font/ttf", false, false, false, false},
    {"wasm", "application/wasm", false, false, false, false},
    {"jpg", "image/jpeg", true, false, true, false},
    {"jpeg", "image/jpeg", true, false, true, false},
    {"png", "image/png", true, false, true, false},
    {"gif", "image/gif", true, false, true, false},
    {"webp", "image/webp", true, false, true, false},
    {"bmp", "image/bmp", false, false, true, false},
    {"pdf", "application/pdf", true, false, true, false},
    {"woff", "font/woff", true, false, false, false},
    {"woff2", "font/woff2", true, false, false, false},
    {"zip", "application/zip", true, false, false, false},
    {"gz", "application/gzip", true, false, false, false},
    {"mp4", "video/mp4", true, false, false, false},
    {"ogg", "application/ogg", true, false, false, false},
}};

}  // namespace

std::optional<std::size_t> fileKindIndexOf(std::string_view path) noexcept {
  // The last dot of the whole path counts, even one in a folder name: "/app.min.js" gives "js",
  // but "/v1.2/readme" gives "2/readme", which matches no row.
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

// The index is not checked, so a caller holding -1 for an unknown extension must test for it
// first. The reference is to the static table and never dangles.
const FileKind& fileKindAt(std::size_t index) noexcept { return kFileKinds[index]; }

std::size_t fileKindCount() noexcept { return kFileKinds.size(); }

std::string_view typeOfExtension(std::string_view extension) {
  for (const FileKind& kind : kFileKinds) {
    if (equalsNoCase(extension, kind.extension)) return kind.type;
  }
  // An unknown extension is treated as a caller's mistake, unlike in fileKindOf, where a path of
  // unknown kind is an ordinary result.
  throw std::out_of_range("no file kind for the extension \"" + std::string(extension) + "\"");
}

}  // namespace vrel
