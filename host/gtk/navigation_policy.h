// What the web view may load and open: the main frame stays on the app origin; outside addresses
// the user clicks go to the system's default handler; the app's PDFs open in the system viewer.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace vrel::gtk {

// The start page's address: the root of the app origin, which the asset table answers with
// "index.html". The main frame opens it, and returns to it when it would leave the origin.
std::string startAddress();

// Connects the policy's handlers to `webView` (decisions, new-window requests, context menu).
void connectNavigationPolicy(WebKitWebView* webView);

}  // namespace vrel::gtk
