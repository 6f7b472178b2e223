// The menu bar.
//
// Close Window (Ctrl+W), Quit (Ctrl+Q) and Toggle Full Screen (F11) are application shortcuts.
// The Edit items only show their usual shortcuts: the keys themselves stay with the page, where
// the web view performs the same editing commands, so pages still see those keystrokes.
#include "menu.h"

#include <array>
#include <string>

#include "host_config.h"
#include "main_window.h"
#include "object_ref.h"

namespace vrel::gtk {
namespace {

struct Shortcut {
  const char* action;
  const char* accelerator;
};

constexpr std::array<Shortcut, 3> kShortcuts{{
    {"app.quit", "<Control>q"},
    {"win.close", "<Control>w"},
    {"win.fullscreen", "F11"},
}};

MainWindow& mainWindowOf(gpointer self) { return *static_cast<MainWindow*>(self); }

void runEditingCommand(gpointer self, const char* command) {
  webkit_web_view_execute_editing_command(mainWindowOf(self).webView(), command);
}

void closeActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  mainWindowOf(self).close();
}
void undoActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  runEditingCommand(self, WEBKIT_EDITING_COMMAND_UNDO);
}
void redoActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  runEditingCommand(self, WEBKIT_EDITING_COMMAND_REDO);
}
void cutActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  runEditingCommand(self, WEBKIT_EDITING_COMMAND_CUT);
}
void copyActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  runEditingCommand(self, WEBKIT_EDITING_COMMAND_COPY);
}
void pasteActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  runEditingCommand(self, WEBKIT_EDITING_COMMAND_PASTE);
}
void selectAllActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  runEditingCommand(self, WEBKIT_EDITING_COMMAND_SELECT_ALL);
}
void fullScreenActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  mainWindowOf(self).toggleFullScreen();
}
void minimizeActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  mainWindowOf(self).minimize();
}
void zoomActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  mainWindowOf(self).toggleMaximized();
}

constexpr std::array<GActionEntry, 10> kWindowActions{{
    {"close", closeActivated, nullptr, nullptr, nullptr, {}},
    {"undo", undoActivated, nullptr, nullptr, nullptr, {}},
    {"redo", redoActivated, nullptr, nullptr, nullptr, {}},
    {"cut", cutActivated, nullptr, nullptr, nullptr, {}},
    {"copy", copyActivated, nullptr, nullptr, nullptr, {}},
    {"paste", pasteActivated, nullptr, nullptr, nullptr, {}},
    {"select-all", selectAllActivated, nullptr, nullptr, nullptr, {}},
    {"fullscreen", fullScreenActivated, nullptr, nullptr, nullptr, {}},
    {"minimize", minimizeActivated, nullptr, nullptr, nullptr, {}},
    {"zoom", zoomActivated, nullptr, nullptr, nullptr, {}},
}};

// An item that shows `shownAccelerator` next to its label without binding the key.
void appendItem(GMenu* section, const char* label, const char* action,
                const char* shownAccelerator = nullptr) {
  auto item = ObjectRef<GMenuItem>::adopt(g_menu_item_new(label, action));
  if (shownAccelerator != nullptr) {
    g_menu_item_set_attribute(item.get(), "accel", "s", shownAccelerator);
  }
  g_menu_append_item(section, item.get());
}

// Appends a submenu titled `label` whose sections (separated by bars) are filled by `fill`.
template <typename Fill>
void appendSubmenu(GMenu* bar, const char* label, Fill fill) {
  auto submenu = ObjectRef<GMenu>::adopt(g_menu_new());
  fill(submenu.get());
  g_menu_append_submenu(bar, label, G_MENU_MODEL(submenu.get()));
}

void appendSection(GMenu* menu, void (*fill)(GMenu*)) {
  auto section = ObjectRef<GMenu>::adopt(g_menu_new());
  fill(section.get());
  g_menu_append_section(menu, nullptr, G_MENU_MODEL(section.get()));
}

ObjectRef<GMenu> buildMenuModel() {
  auto bar = ObjectRef<GMenu>::adopt(g_menu_new());
  const std::string productName(kHostConfig.productName);
  const std::string about = "About " + productName;
  const std::string quit = "Quit " + productName;

  // Linux has no application menu of its own: the product's menu comes first, titled with its name.
  appendSubmenu(bar.get(), productName.c_str(), [&](GMenu* menu) {
    auto top = ObjectRef<GMenu>::adopt(g_menu_new());
    appendItem(top.get(), about.c_str(), "app.about");
    g_menu_append_section(menu, nullptr, G_MENU_MODEL(top.get()));
    auto bottom = ObjectRef<GMenu>::adopt(g_menu_new());
    appendItem(bottom.get(), quit.c_str(), "app.quit");
    g_menu_append_section(menu, nullptr, G_MENU_MODEL(bottom.get()));
  });
  appendSubmenu(bar.get(), "_File",
                [](GMenu* menu) { appendItem(menu, "Close Window", "win.close"); });
  appendSubmenu(bar.get(), "_Edit", [](GMenu* menu) {
    appendSection(menu, [](GMenu* section) {
      appendItem(section, "Undo", "win.undo", "<Control>z");
      appendItem(section, "Redo", "win.redo", "<Shift><Control>z");
    });
    appendSection(menu, [](GMenu* section) {
      appendItem(section, "Cut", "win.cut", "<Control>x");
      appendItem(section, "Copy", "win.copy", "<Control>c");
      appendItem(section, "Paste", "win.paste", "<Control>v");
      appendItem(section, "Select All", "win.select-all", "<Control>a");
    });
  });
  appendSubmenu(bar.get(), "_View",
                [](GMenu* menu) { appendItem(menu, "Toggle Full Screen", "win.fullscreen"); });
  appendSubmenu(bar.get(), "_Window", [](GMenu* menu) {
    appendSection(menu, [](GMenu* section) {
      appendItem(section, "Minimize", "win.minimize");
      appendItem(section, "Zoom", "win.zoom");
    });
    appendSection(menu, [](GMenu* section) { appendItem(section, "Close Window", "win.close"); });
  });
  return bar;
}

}  // namespace

GtkWidget* buildMenuBar(GtkApplication* application, MainWindow& window) {
  g_action_map_add_action_entries(G_ACTION_MAP(window.window()), kWindowActions.data(),
                                  static_cast<gint>(kWindowActions.size()), &window);
  for (const Shortcut& shortcut : kShortcuts) {
    const std::array<const char*, 2> accelerators{shortcut.accelerator, nullptr};
    gtk_application_set_accels_for_action(application, shortcut.action, accelerators.data());
  }
  ObjectRef<GMenu> model = buildMenuModel();
  return gtk_menu_bar_new_from_model(G_MENU_MODEL(model.get()));
}

}  // namespace vrel::gtk
