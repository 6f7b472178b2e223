// The paths of a preview: the folder's files, each page with the preview's script added, and the
// preview's own script, style sheet and state under a reserved path the folder cannot use.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "connection_guard.h"
#include "preview_folder.h"
#include "preview_hub.h"

namespace vrel::edition {

constexpr std::string_view kPreviewPrefix = "/.vrel-preview/";
// A page asks here for the folder's state, and is held until it next changes.
constexpr std::string_view kPreviewState = "/.vrel-preview/state";
// How long a page's question for the next change is held before it is answered unchanged (and
// asked again): well within the guard's ten seconds for an answer to start flowing.
constexpr std::chrono::seconds kLongestWait{5};
static_assert(kLongestWait < kRequestSeconds);

// The folder served in place of the table, and what the preview knows of it.
struct Preview {
  std::unique_ptr<PreviewFolder> folder;
  std::unique_ptr<PreviewHub> hub;
};

// The answer to a GET or HEAD of `url` (a path with its query) in the preview, with `origin` the
// server's own.
PreviewAnswer previewAnswer(const Preview& preview, const std::string& origin, std::string_view url,
                            bool brotli);

}  // namespace vrel::edition
