// The navigation policy of the main web view.
//
// Every navigation of any frame must lead to the app origin, or to the schemes the engine uses for
// frames of its own (the built-in PDF viewer and about:, data:, blob: documents); a main-frame
// document must come from the app origin. The built-in PDF viewer opens only in the frame a PDF
// document makes for it, a load the engine starts itself without a navigation decision: a page
// navigating to the viewer (its main frame sent there, say) is refused.
// Anything else is refused, and when it is a user's click on an address the link-opener rule
// accepts, the address goes to the system's default handler. New-window requests never create a
// window: an app-origin PDF goes to the system's PDF viewer (through the private copy of
// pdf_handoff), an openable outside address to its handler.
#include "navigation_policy.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "host_config.h"
#include "link_rule.h"
#include "log_line.h"
#include "object_ref.h"
#include "pdf_handoff.h"

namespace vrel::gtk {
namespace {

// Schemes of frames the engine creates itself (the built-in PDF viewer and its documents).
constexpr std::string_view kPdfViewerScheme = "webkit-pdfjs-viewer:";
constexpr std::array<std::string_view, 4> kEngineFrameSchemes{kPdfViewerScheme,
                                                              "about:", "data:", "blob:"};
// How much of a refused address is noted: its query can be as long as the page makes it.
constexpr std::size_t kNotedAddressLength = 120;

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

void reportOpenFailure(std::string_view what, const char* reason) {
  std::fprintf(stderr, "%s: could not open %s: %s\n", g_get_prgname(), escapedForLog(what).c_str(),
               escapedForLog(reason).c_str());
}

// Hands `address` to the system's default handler for its scheme.
void openWithSystemHandler(WebKitWebView* webView, const char* address) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(webView));
  GtkWindow* parent = GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
  GErrorPtr error;
  if (gtk_show_uri_on_window(parent, address, GDK_CURRENT_TIME, OutError(error)) == FALSE) {
    reportOpenFailure(address, error->message);
  }
}

// Hands an app-origin address that answers a PDF to the system's PDF viewer, through a private
// copy on disk. Any other app address opens nothing: the report has one window.
void openAppPdf(WebKitWebView* webView, const char* address) {
  try {
    const std::optional<std::string> file = writePrivatePdfCopy(address);
    if (!file) {
      return;
    }
    GErrorPtr error;
    GCharPtr fileAddress(g_filename_to_uri(file->c_str(), nullptr, OutError(error)));
    if (!fileAddress) {
      reportOpenFailure(address, error->message);
      return;
    }
    openWithSystemHandler(webView, fileAddress.get());
  } catch (const HandOffError& failure) {
    reportOpenFailure(address, failure.what());
  }
}

// Whether a navigation may go to `address`: anywhere but the engine's PDF viewer, which a PDF
// document opens in its frame without asking. A page sending a frame there itself would hold the
// view in a document the app does not control; it is refused, with one line on standard error.
bool mayNavigateTo(std::string_view address) {
  if (address.substr(0, kPdfViewerScheme.size()) != kPdfViewerScheme) return true;
  const std::string_view noted = address.substr(0, kNotedAddressLength);
  std::fprintf(stderr, "%s: refused to open %.*s%s: the PDF viewer opens only inside a PDF\n",
               g_get_prgname(), static_cast<int>(noted.size()), noted.data(),
               noted.size() < address.size() ? "..." : "");
  return false;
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
    if (mayNavigateTo(address)) {
      webkit_policy_decision_use(decision);
    } else {
      webkit_policy_decision_ignore(decision);
    }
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
