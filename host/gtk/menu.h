// The menu bar's model: the application's items, File, Edit, View and Window.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <string_view>

#include "object_ref.h"

namespace vrel::gtk {

// The one table of the menu's keyboard shortcuts, by action. Bound shortcuts are the host's own;
// the editing keys are only shown beside their items, as the page performs them itself.
struct MenuShortcut {
  std::string_view action;
  const char* accelerator;
  bool bound;
};

// Binds on `application` every bound shortcut whose action is in the group `prefix` ("app." for
// the application's actions, "win." for the window's).
void bindMenuShortcuts(GtkApplication* application, std::string_view prefix);

// "About" and the product's name, in the reader's language: the first menu's item and the About
// dialog's title.
std::string aboutTitle();

// The menu model of the window's menu bar. Its items name the application's actions "app.about"
// and "app.quit" and the main window's "win.*" actions; the Edit items show their usual shortcuts
// without binding them.
ObjectRef<GMenu> buildMenuModel();

}  // namespace vrel::gtk
