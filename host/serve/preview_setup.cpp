/*
 * Builds the two parts of a preview from values fixed at build time. The folder comes first,
 * because the hub's check and fingerprint callbacks both work on its resolved root.
 */
#include "preview_setup.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "content_check.h"
#include "preview_routes.h"

namespace vrel::edition {
namespace {

// The separate scripts as the build names them (keys joined by ",").
std::set<std::string> separateKeys() {
  std::set<std::string> keys;
  const std::string joined = VREL_SEPARATE_KEYS;
  for (std::size_t start = 0; start < joined.size();) {
    // Without a further comma, find gives npos and min turns it into the end: "a,b" yields "a" (0
    // to 1), then "b" (2 to 3), and start becomes 4, ending the loop. Empty parts are skipped.
    const std::size_t comma = std::min(joined.find(',', start), joined.size());
    if (comma > start) keys.insert(joined.substr(start, comma - start));
    start = comma + 1;
  }
  return keys;
}

}  // namespace

std::unique_ptr<PreviewFolder> openPreviewFolder(const std::string& root) {
  return std::make_unique<PreviewFolder>(root, separateKeys());
}

std::unique_ptr<PreviewHub> startPreviewHub(const PreviewFolder& folder, bool watching,
                                            PreviewHub::Release release, PreviewHub::Note note) {
  // Both callbacks hold their own copy of the root, so they never refer back to `folder`. The
  // hub's constructor already runs the check once, before this returns.
  return std::make_unique<PreviewHub>(
      watching,
      [root = folder.root()]() -> std::vector<std::string> {
        // An unreadable checker becomes a finding rather than an exception, so the preview still
        // starts.
        if (access(VREL_CONTENT_CHECKER, R_OK) != 0) {
          return {std::string("the content check is not available: ") + VREL_CONTENT_CHECKER +
                  ": " + std::strerror(errno)};
        }
        // No shell: the folder's name reaches the checker as one argument, whatever it holds.
        return runContentCheck(VREL_NODE, {VREL_CONTENT_CHECKER, root});
      },
      [root = folder.root()] { return folderFingerprint(root); }, std::move(release),
      std::move(note), kLongestWait);
}

}  // namespace vrel::edition
