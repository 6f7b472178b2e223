// The navigation policy of the main web view.
//
// Every navigation of any frame must lead to the app origin, or to the schemes the engine uses for
// frames of its own (the built-in PDF viewer and about:, data:, blob: documents); a main-frame
// document must come from the app origin. Anything else is refused, and when it is a user's click
// on an address the link-opener rule accepts, the address goes to the system's default handler.
// New-window requests never create a window: an app-origin PDF is written to a private temporary
// file and opened in the system's PDF viewer, an openable outside address goes to its handler.
#include "navigation_policy.h"

#include <glib/gstdio.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "host_config.h"
#include "link_rule.h"
#include "object_ref.h"
#include "serve.h"

namespace vrel::gtk {
namespace {

// Schemes of frames the engine creates itself (the built-in PDF viewer and its documents).
constexpr std::array<std::string_view, 4> kEngineFrameSchemes{
    "webkit-pdfjs-viewer:", "about:", "data:", "blob:"};
constexpr std::string_view kPdfContentType = "application/pdf";
constexpr std::string_view kPdfSuffix = ".pdf";

// Context-menu items that would download a file or ask for a new window.
constexpr std::array<WebKitContextMenuAction, 11> kRemovedMenuActions{
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK,
    WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT,
};

bool isEngineFrameAddress(std::string_view address) {
  for (std::string_view scheme : kEngineFrameSchemes) {
    if (address.substr(0, scheme.size()) == scheme) {
      return true;
    }
  }
  return false;
}

bool mayLoad(std::string_view address) {
  return isAppAddress(address, kHostConfig.origin) || isEngineFrameAddress(address);
}

void reportOpenFailure(std::string_view what, const GError* error) {
  std::fprintf(stderr, "%s: could not open %.*s: %s\n", g_get_prgname(),
               static_cast<int>(what.size()), what.data(), error->message);
}

// Hands `address` to the system's default handler for its scheme.
void openWithSystemHandler(WebKitWebView* webView, const char* address) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(webView));
  GtkWindow* parent = GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
  GErrorPtr error;
  if (gtk_show_uri_on_window(parent, address, GDK_CURRENT_TIME, OutError(error)) == FALSE) {
    reportOpenFailure(address, error.get());
  }
}

// The private folder that receives the PDFs handed to the system viewer: in the user's runtime
// directory (cleared at logout), readable by the user alone.
std::string privateTemporaryFolder() {
  GCharPtr folder(g_build_filename(g_get_user_runtime_dir(),
                                   std::string(kHostConfig.identifier).c_str(), nullptr));
  if (g_mkdir_with_parents(folder.get(), 0700) != 0) {
    return {};
  }
  g_chmod(folder.get(), 0700);
  return folder.get();
}

// The file name under which an app PDF is written: the last segment of its path, ".pdf"-suffixed.
std::string pdfFileName(const std::string& requestedPath) {
  GCharPtr base(g_path_get_basename(requestedPath.c_str()));
  std::string name = base.get();
  if (name.empty() || name == "." || name == "/" || name == "..") {
    name = "document";
  }
  if (name.size() < kPdfSuffix.size() ||
      name.compare(name.size() - kPdfSuffix.size(), kPdfSuffix.size(), kPdfSuffix) != 0) {
    name += kPdfSuffix;
  }
  return name;
}

// Opens an app-origin address in the system's PDF viewer when it answers a PDF; false otherwise.
bool openAppPdf(WebKitWebView* webView, const char* address) {
  Response response = serve(reportAssets(), address, kHostConfig.origin);
  if (!response.ok() || !response.missedKey.empty() ||
      response.header("Content-Type") != kPdfContentType) {
    return false;
  }
  const std::string folder = privateTemporaryFolder();
  if (folder.empty()) {
    std::fprintf(stderr, "%s: could not open %s: no private temporary folder\n", g_get_prgname(),
                 address);
    return true;
  }
  const std::string name = pdfFileName(requestedPath(address, kHostConfig.origin));
  GCharPtr path(g_build_filename(folder.c_str(), name.c_str(), nullptr));
  GErrorPtr error;
  if (g_file_set_contents_full(path.get(), response.body.data(),
                               static_cast<gssize>(response.body.size()),
                               G_FILE_SET_CONTENTS_CONSISTENT, 0600, OutError(error)) == FALSE) {
    reportOpenFailure(address, error.get());
    return true;
  }
  GCharPtr fileAddress(g_filename_to_uri(path.get(), nullptr, OutError(error)));
  if (!fileAddress) {
    reportOpenFailure(address, error.get());
    return true;
  }
  openWithSystemHandler(webView, fileAddress.get());
  return true;
}

const char* requestAddress(WebKitNavigationAction* action) {
  const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  return address != nullptr ? address : "";
}

void decideNavigation(WebKitWebView* webView, WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* address = requestAddress(action);
  if (mayLoad(address)) {
    webkit_policy_decision_use(decision);
    return;
  }
  webkit_policy_decision_ignore(decision);
  if (webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
      webkit_navigation_action_is_user_gesture(action) == TRUE && isOpenableExternalLink(address)) {
    openWithSystemHandler(webView, address);
  }
}

void decideNewWindow(WebKitWebView* webView, WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* address = requestAddress(action);
  webkit_policy_decision_ignore(decision);
  if (webkit_navigation_action_is_user_gesture(action) == FALSE) {
    return;
  }
  if (isAppAddress(address, kHostConfig.origin)) {
    openAppPdf(webView, address);
  } else if (isOpenableExternalLink(address)) {
    openWithSystemHandler(webView, address);
  }
}

// A main-frame document must come from the app origin and be one the web view can show (never a
// download).
bool decideResponse(WebKitPolicyDecision* decision) {
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  if (webkit_response_policy_decision_is_main_frame_main_resource(response) == FALSE) {
    return false;
  }
  const char* address =
      webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
  if (address != nullptr && isAppAddress(address, kHostConfig.origin) &&
      webkit_response_policy_decision_is_mime_type_supported(response) == TRUE) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return true;
}

gboolean webViewDecidePolicy(WebKitWebView* webView, WebKitPolicyDecision* decision,
                             WebKitPolicyDecisionType type, gpointer /*userData*/) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      decideNavigation(webView, decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      decideNewWindow(webView, decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      return decideResponse(decision) ? TRUE : FALSE;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// The web view never creates a second view.
GtkWidget* webViewCreate(WebKitWebView* /*webView*/, WebKitNavigationAction* /*action*/,
                         gpointer /*userData*/) {
  return nullptr;
}

// The engine-frame schemes pass the decisions above for every frame, and decisions do not tell the
// main frame from a subframe: the main frame's own loads are checked here. One that starts away
// from the app origin is stopped; one that commits anyway is replaced by the start page.
void webViewLoadChanged(WebKitWebView* webView, WebKitLoadEvent event, gpointer /*userData*/) {
  const char* address = webkit_web_view_get_uri(webView);
  if (address == nullptr || isAppAddress(address, kHostConfig.origin)) {
    return;
  }
  if (event == WEBKIT_LOAD_STARTED) {
    webkit_web_view_stop_loading(webView);
  } else if (event == WEBKIT_LOAD_COMMITTED) {
    webkit_web_view_load_uri(webView, startAddress().c_str());
  }
}

gboolean webViewContextMenu(WebKitWebView* /*webView*/, WebKitContextMenu* menu,
                            GdkEvent* /*event*/, WebKitHitTestResult* /*hit*/,
                            gpointer /*userData*/) {
  GList* items = webkit_context_menu_get_items(menu);
  for (GList* node = items; node != nullptr;) {
    auto* item = static_cast<WebKitContextMenuItem*>(node->data);
    node = node->next;
    const WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(item);
    for (WebKitContextMenuAction removed : kRemovedMenuActions) {
      if (action == removed) {
        webkit_context_menu_remove(menu, item);
        break;
      }
    }
  }
  return FALSE;  // show what is left
}

}  // namespace

std::string startAddress() { return std::string(kHostConfig.origin) + "/"; }

void connectNavigationPolicy(WebKitWebView* webView) {
  g_signal_connect(webView, "decide-policy", G_CALLBACK(webViewDecidePolicy), nullptr);
  g_signal_connect(webView, "create", G_CALLBACK(webViewCreate), nullptr);
  g_signal_connect(webView, "context-menu", G_CALLBACK(webViewContextMenu), nullptr);
  g_signal_connect(webView, "load-changed", G_CALLBACK(webViewLoadChanged), nullptr);
}

}  // namespace vrel::gtk
