// The kinds of file the project knows by name: one table read by the content type rule, the embed
// tool's choice of compression, the page inliner's choice of files to read as text, the caching
// rule of the web edition, the front doors' own answers and the benchmarks. The offline worker's
// list of pages answered from the network first and the README's web server types are tested
// against it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vrel {

struct FileKind {
  std::string_view extension;  // lower case, without the dot
  std::string_view type;       // the content type it is served with
  bool compressed;             // already compressed (pictures, PDFs, fonts, archives): stored as is
  bool text;          // text that may name other files of the report (pages, scripts, styles, data)
  bool cacheable;     // changes only with a release (pictures, the PDF): browsers may keep it a day
  bool networkFirst;  // a page, script or style of the report: the offline worker asks the network
                      // first and falls back to its cache
};

// The kind named by the piece of `path` after its last "." (the whole path when it has none),
// compared without regard to case; nothing when the table does not hold that piece.
std::optional<FileKind> fileKindOf(std::string_view path) noexcept;

// The same lookup as a position in the kind table, which the asset table stores per file;
// nothing when the table does not hold the piece.
std::optional<std::size_t> fileKindIndexOf(std::string_view path) noexcept;

// The kind at a position that fileKindIndexOf gave (below fileKindCount()).
const FileKind& fileKindAt(std::size_t index) noexcept;

// The number of kinds in the table.
std::size_t fileKindCount() noexcept;

// The content type of the kind named by `extension` (without the dot, any case). Throws
// std::out_of_range when the table lacks it: callers name kinds the table holds.
std::string_view typeOfExtension(std::string_view extension);

}  // namespace vrel
