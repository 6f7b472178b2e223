// WebDriver support: when a session starts, describe the application and give it the main view.
#include "automation.h"

#include <string>

#include "host_config.h"
#include "main_window.h"

namespace vrel::gtk {
namespace {

// Returns the view MainWindow has already built with "is-controlled-by-automation" set, so the
// session drives the report in the open window and no second view is made.
WebKitWebView* automationSessionCreateWebView(WebKitAutomationSession* /*session*/,
                                              gpointer window) {
  return static_cast<MainWindow*>(window)->webView();
}

void contextAutomationStarted(WebKitWebContext* /*context*/, WebKitAutomationSession* session,
                              gpointer window) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(kHostConfig.productName).c_str());
  // A version that does not parse would leave only the name set, but ReportApplication::run() has
  // by then already failed the start for such a version.
  if (auto version = parseSemanticVersion(kHostConfig.version)) {
    webkit_application_info_set_version(info, static_cast<guint64>(version->major),
                                        static_cast<guint64>(version->minor),
                                        static_cast<guint64>(version->patch));
  }
  webkit_automation_session_set_application_info(session, info);
  // The session holds its own reference to the info, so the one from webkit_application_info_new()
  // is released here.
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(automationSessionCreateWebView), window);
}

}  // namespace

// Needs a finished window, so build() calls it after constructing MainWindow.
void connectAutomation(WebKitWebContext* context, MainWindow* window) {
  g_signal_connect(context, "automation-started", G_CALLBACK(contextAutomationStarted), window);
}

}  // namespace vrel::gtk
