// The front end served straight from a folder on disk, for authors who want to see an edit on the
// next reload: each request reads its file at that moment, and pages are inlined as the build
// inlines them.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "fd.h"
#include "serve.h"

namespace vrel::edition {

// Where a key leads inside the folder.
enum class Reach { kFile, kMissing, kOutside };

// An answer from the folder. A page, a refusal or an error has its body in `response`; any other
// file is sent from `file` (open, `size` bytes), never read into memory whole.
struct PreviewAnswer {
  Response response;
  Fd file;
  std::uint64_t size = 0;
};

class PreviewFolder {
 public:
  // `dir` must be an existing folder; throws std::runtime_error saying why not. `separate` are
  // the keys of scripts that stay separate files, as in the build.
  PreviewFolder(const std::string& dir, std::set<std::string> separate);

  // The folder's real path (links resolved).
  [[nodiscard]] const std::string& root() const noexcept { return root_; }

  // Opens the regular file at `key` ("/"-rooted) into `file`. Each part of the path is opened
  // inside the folder opened before it, never following a link as such: a link is read and its
  // target walked the same way, so a folder swapped for a link at any moment leads nowhere else.
  // A key with a ".." part, or a link whose target lies outside the folder, is kOutside.
  Reach open(std::string_view key, Fd& file) const;

  // Reads the regular file at `key` into `body`, as open() finds it.
  Reach read(std::string_view key, std::string& body) const;

  // Answers `url` through serve() with the folder as its file source (so with the fallback chain
  // and content types of the built table), from the files as they are now. Each page is answered
  // inlined, with `addition` put in before its "</body>". A path that leads outside the folder is
  // answered 403 and a page that names a file the folder lacks 500, each with the reason as a
  // plain-text body.
  [[nodiscard]] PreviewAnswer serve(std::string_view url, std::string_view origin,
                                    std::string_view addition) const;

 private:
  std::string root_;
  std::set<std::string> separate_;
};

}  // namespace vrel::edition
