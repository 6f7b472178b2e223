// The menu bar's model: the application's items, File, Edit, View and Window.
#pragma once

#include <gio/gio.h>

#include "object_ref.h"

namespace vrel::gtk {

// The menu model of the window's menu bar. Its items name the application's actions "app.about"
// and "app.quit" and the main window's "win.*" actions; the Edit items show their usual shortcuts
// without binding them.
ObjectRef<GMenu> buildMenuModel();

}  // namespace vrel::gtk
