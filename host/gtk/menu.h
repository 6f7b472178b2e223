// The menu bar: the application's items, File, Edit, View and Window.
#pragma once

#include <gtk/gtk.h>

namespace vrel::gtk {

class MainWindow;

// Adds the window's actions (close, editing, full screen, minimize, zoom) to `window`, registers
// the keyboard shortcuts that belong to the window rather than to the page, and returns the menu
// bar (a floating widget) whose items also name the application's "app.about" and "app.quit".
GtkWidget* buildMenuBar(GtkApplication* application, MainWindow& window);

}  // namespace vrel::gtk
