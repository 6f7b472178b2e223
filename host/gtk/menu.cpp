// The menu bar's model. The Edit items only show their usual shortcuts: the keys themselves stay
// with the page, where the web view performs the same editing commands, so pages still see them.
// Every label is an English message id of the shell's catalogs (po/), shown translated when the
// reader's language has one.
#include "menu.h"

#include <glib/gi18n-lib.h>

#include <array>
#include <string>

#include "host_config.h"

namespace vrel::gtk {
namespace {

constexpr std::array<MenuShortcut, 11> kMenuShortcuts{{
    {"app.quit", "<Control>q", true},
    {"win.close", "<Control>w", true},
    {"win.print", "<Control>p", true},
    {"win.export-pdf", "<Shift><Control>e", true},
    {"win.fullscreen", "F11", true},
    {"win.undo", "<Control>z", false},
    {"win.redo", "<Shift><Control>z", false},
    {"win.cut", "<Control>x", false},
    {"win.copy", "<Control>c", false},
    {"win.paste", "<Control>v", false},
    {"win.select-all", "<Control>a", false},
}};

// An item for `action`; GTK shows a bound shortcut by itself, an unbound one is shown through the
// item's attribute without binding the key.
void appendItem(GMenu* section, const char* label, const char* action) {
  auto item = ObjectRef<GMenuItem>::adopt(g_menu_item_new(label, action));
  for (const MenuShortcut& shortcut : kMenuShortcuts) {
    if (shortcut.action == action && !shortcut.bound) {
      g_menu_item_set_attribute(item.get(), "accel", "s", shortcut.accelerator);
    }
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

}  // namespace

std::string aboutTitle() {
  const std::string productName(kHostConfig.productName);
  // TRANSLATORS: %s is the product's name, "VREL Annual Report 2025".
  GCharPtr title(g_strdup_printf(_("About %s"), productName.c_str()));
  return title.get();
}

ObjectRef<GMenu> buildMenuModel() {
  auto bar = ObjectRef<GMenu>::adopt(g_menu_new());
  const std::string productName(kHostConfig.productName);
  const std::string about = aboutTitle();
  // TRANSLATORS: %s is the product's name, "VREL Annual Report 2025".
  GCharPtr quit(g_strdup_printf(_("Quit %s"), productName.c_str()));

  // Linux has no application menu of its own: the product's menu comes first, titled with its name.
  appendSubmenu(bar.get(), productName.c_str(), [&](GMenu* menu) {
    auto top = ObjectRef<GMenu>::adopt(g_menu_new());
    appendItem(top.get(), about.c_str(), "app.about");
    g_menu_append_section(menu, nullptr, G_MENU_MODEL(top.get()));
    auto bottom = ObjectRef<GMenu>::adopt(g_menu_new());
    appendItem(bottom.get(), quit.get(), "app.quit");
    g_menu_append_section(menu, nullptr, G_MENU_MODEL(bottom.get()));
  });
  appendSubmenu(bar.get(), _("_File"), [](GMenu* menu) {
    appendSection(menu, [](GMenu* section) {
      appendItem(section, _("Print…"), "win.print");
      appendItem(section, _("Export as PDF…"), "win.export-pdf");
    });
    appendSection(menu,
                  [](GMenu* section) { appendItem(section, _("Close Window"), "win.close"); });
  });
  appendSubmenu(bar.get(), _("_Edit"), [](GMenu* menu) {
    appendSection(menu, [](GMenu* section) {
      appendItem(section, _("Undo"), "win.undo");
      appendItem(section, _("Redo"), "win.redo");
    });
    appendSection(menu, [](GMenu* section) {
      appendItem(section, _("Cut"), "win.cut");
      appendItem(section, _("Copy"), "win.copy");
      appendItem(section, _("Paste"), "win.paste");
      appendItem(section, _("Select All"), "win.select-all");
    });
  });
  appendSubmenu(bar.get(), _("_View"), [](GMenu* menu) {
    appendItem(menu, _("Toggle Full Screen"), "win.fullscreen");
    appendItem(menu, _("High Contrast"), "win.high-contrast");
  });
  appendSubmenu(bar.get(), _("_Window"), [](GMenu* menu) {
    appendSection(menu, [](GMenu* section) {
      appendItem(section, _("Minimize"), "win.minimize");
      appendItem(section, _("Zoom"), "win.zoom");
    });
    appendSection(menu,
                  [](GMenu* section) { appendItem(section, _("Close Window"), "win.close"); });
  });
  return bar;
}

void bindMenuShortcuts(GtkApplication* application, std::string_view prefix) {
  for (const MenuShortcut& shortcut : kMenuShortcuts) {
    if (!shortcut.bound || shortcut.action.substr(0, prefix.size()) != prefix) continue;
    const std::string action(shortcut.action);
    const std::array<const char*, 2> accelerators{shortcut.accelerator, nullptr};
    gtk_application_set_accels_for_action(application, action.c_str(), accelerators.data());
  }
}

}  // namespace vrel::gtk
