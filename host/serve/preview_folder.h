// The front end served straight from a folder on disk, for authors who want to see an edit on the
// next reload: each request reads its file at that moment, and pages are inlined as the build
// inlines them.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "serve.h"

namespace vrel::edition {

// Where a key leads inside the folder.
enum class Reach { kFile, kMissing, kOutside };

class PreviewFolder {
 public:
  // `dir` must be an existing folder; throws std::runtime_error saying why not. `separate` are
  // the keys of scripts that stay separate files, as in the build.
  PreviewFolder(const std::string& dir, std::set<std::string> separate);

  // The folder's real path (links resolved).
  [[nodiscard]] const std::string& root() const noexcept { return root_; }

  // Reads the regular file at `key` ("/"-rooted) into `body`. A key with a ".." part, or one
  // whose real path (links resolved) lies outside the folder, is kOutside and is never opened.
  Reach read(std::string_view key, std::string& body) const;

  // Answers `url` as serve() answers from the built table (the same fallback chain and content
  // types), from the files as they are now. Each page is answered inlined, with `addition` put in
  // before its "</body>". A path that leads outside the folder is answered 403 and a page that
  // names a file the folder lacks 500, each with the reason as a plain-text body.
  [[nodiscard]] Response serve(std::string_view url, std::string_view origin,
                               std::string_view addition) const;

 private:
  std::string root_;
  std::set<std::string> separate_;
};

}  // namespace vrel::edition
