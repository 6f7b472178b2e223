// The web context of the report: where website data lives, which scheme serves the app, and the
// refusal of every download.
#include "web_context.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "host_config.h"
#include "log_line.h"
#include "scheme_handler.h"
#include "start_error.h"

namespace vrel::gtk {
namespace {

// How much of a refused download's address is noted: data: addresses can be megabytes long.
constexpr std::size_t kNotedAddressLength = 120;

// Claims the destination decision so the engine's default (the user's download folder) never
// applies; the download is already cancelled.
gboolean downloadDecideDestination(WebKitDownload* download, gchar* /*suggestedName*/,
                                   gpointer /*userData*/) {
  webkit_download_cancel(download);
  return TRUE;
}

// A download's address as its lines note it: escaped, and cut after kNotedAddressLength bytes.
std::string notedAddress(WebKitDownload* download) {
  const char* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
  const std::string_view address = uri != nullptr ? uri : "";
  std::string noted = escapedForLog(address.substr(0, kNotedAddressLength));
  if (kNotedAddressLength < address.size()) noted += "...";
  return noted;
}

// The engine is done with a refused download: nothing more of it can be written.
void downloadFinished(WebKitDownload* download, gpointer /*userData*/) {
  std::fprintf(stderr, "%s: the refused download of %s has ended\n", g_get_prgname(),
               notedAddress(download).c_str());
}

// The report saves no files: a page's download (a link with a download attribute, a blob: or
// data: address, a document the view cannot show) is cancelled before anything is written, and
// noted with one line on standard error, and another once the engine has ended it.
void contextDownloadStarted(WebKitWebContext* /*context*/, WebKitDownload* download,
                            gpointer /*userData*/) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(downloadDecideDestination), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(downloadFinished), nullptr);
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_cancel(download);
  std::fprintf(stderr, "%s: refused a download of %s\n", g_get_prgname(),
               notedAddress(download).c_str());
}

}  // namespace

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
  g_signal_connect(context.get(), "download-started", G_CALLBACK(contextDownloadStarted), nullptr);
  return context;
}

}  // namespace vrel::gtk
