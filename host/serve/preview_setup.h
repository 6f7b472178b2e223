// What a preview is made of as this build knows it: the separate scripts its pages load, and the
// content check run with this checkout's checker.
#pragma once

#include <memory>
#include <string>

#include "preview_folder.h"
#include "preview_hub.h"

namespace vrel::edition {

// The folder `root` served in place of the table; throws std::runtime_error saying why it cannot.
std::unique_ptr<PreviewFolder> openPreviewFolder(const std::string& root);

// The hub of the preview of `folder`: with `watching`, pages wait for the folder's changes.
std::unique_ptr<PreviewHub> startPreviewHub(const PreviewFolder& folder, bool watching,
                                            PreviewHub::Release release, PreviewHub::Note note);

}  // namespace vrel::edition
