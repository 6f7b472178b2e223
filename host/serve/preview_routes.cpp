#include "preview_routes.h"

#include "asset_table.h"
#include "file_kind.h"
#include "serve.h"
#include "string_match.h"

namespace vrel {
const AssetTable& previewAssets();
}  // namespace vrel

namespace vrel::edition {

PreviewAnswer previewAnswer(const Preview& preview, const std::string& origin, std::string_view url,
                            bool brotli) {
  PreviewAnswer found;
  if (url == kPreviewState) {
    found.response.status = 200;
    found.response.headers = {{"Content-Type", std::string(typeOfExtension("json"))}};
    found.response.decodedBody = preview.hub->stateJson();
    return found;
  }
  if (startsWith(url, kPreviewPrefix)) {
    // The preview's own script and style sheet, compiled in.
    found.response =
        serve(previewAssets(), origin + std::string(url.substr(kPreviewPrefix.size() - 1)), origin,
              brotli);
    return found;
  }
  // Each page gets the preview's script, which knows the folder's version it was served at.
  const std::string prefix(kPreviewPrefix);
  const std::string addition = R"(<link rel="stylesheet" href=")" + prefix + R"(preview.css">)" +
                               "\n" + R"(<script src=")" + prefix +
                               R"(preview.js" data-version=")" +
                               std::to_string(preview.hub->version()) + R"("></script>)" + "\n";
  return preview.folder->serve(origin + std::string(url), origin, addition);
}

}  // namespace vrel::edition
