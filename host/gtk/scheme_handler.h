// The app-private URL scheme: answers the web view's requests from the compiled-in asset table.
#pragma once

#include <webkit2/webkit2.h>

namespace vrel::gtk {

// Registers the app scheme on `context` as a secure, CORS-enabled scheme answered by serve() from
// the report's asset table. Call before the first web view of the context loads anything.
void registerAssetScheme(WebKitWebContext* context);

}  // namespace vrel::gtk
