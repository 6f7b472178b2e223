// The web context of the report: where website data lives and which scheme serves the app.
#include "web_context.h"

#include <string>

#include "host_config.h"
#include "scheme_handler.h"
#include "start_error.h"

namespace vrel::gtk {

ObjectRef<WebKitWebContext> createWebContext(bool allowAutomation) {
  const std::string identifier(kHostConfig.identifier);
  GCharPtr dataDirectory(g_build_filename(g_get_user_data_dir(), identifier.c_str(), nullptr));
  GCharPtr cacheDirectory(g_build_filename(g_get_user_cache_dir(), identifier.c_str(), nullptr));
  auto dataManager = ObjectRef<WebKitWebsiteDataManager>::adopt(
      webkit_website_data_manager_new("base-data-directory", dataDirectory.get(),
                                      "base-cache-directory", cacheDirectory.get(), nullptr));
  if (!dataManager) {
    throw StartError("the website data store could not be created");
  }
  auto context = ObjectRef<WebKitWebContext>::adopt(
      webkit_web_context_new_with_website_data_manager(dataManager.get()));
  if (!context) {
    throw StartError("the web context could not be created");
  }
  // One local document with its pictures: no need to keep pages of other sites around.
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_set_automation_allowed(context.get(), allowAutomation ? TRUE : FALSE);
  registerAssetScheme(context.get());
  return context;
}

}  // namespace vrel::gtk
