// The web context of the report: persistent website data under the application identifier and
// the app origin's scheme, shared by the main window's web view.
#pragma once

#include <webkit2/webkit2.h>

#include "object_ref.h"

namespace vrel::gtk {

// Creates the context: website data kept in the user's data directory (cache in the user's cache
// directory), each under the application identifier, never ephemeral and never cleared; the app
// scheme registered; every download cancelled before it writes a file; automation allowed only
// when `allowAutomation` is set (test build).
ObjectRef<WebKitWebContext> createWebContext(bool allowAutomation);

}  // namespace vrel::gtk
