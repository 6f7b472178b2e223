// The main window: built from the compiled-in configuration, sized so that the web view (not the
// window with its menu bar) gets the configured content size and minimum.
#include "main_window.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "asset_table.h"
#include "csv_save.h"
#include "host_config.h"
#include "menu.h"
#include "navigation_policy.h"
#include "printing.h"
#include "start_error.h"

namespace vrel::gtk {
namespace {

constexpr const char* kIconKey = "/assets/icon-512.png";

// The Edit menu's actions and the web view's editing command each one runs.
struct EditingAction {
  const char* name;
  const char* command;
};
constexpr std::array<EditingAction, 6> kEditingActions{{
    {"undo", WEBKIT_EDITING_COMMAND_UNDO},
    {"redo", WEBKIT_EDITING_COMMAND_REDO},
    {"cut", WEBKIT_EDITING_COMMAND_CUT},
    {"copy", WEBKIT_EDITING_COMMAND_COPY},
    {"paste", WEBKIT_EDITING_COMMAND_PASTE},
    {"select-all", WEBKIT_EDITING_COMMAND_SELECT_ALL},
}};

// "Copy link" in the report names the web edition's address of a panel, not the app's own origin.
void tellPageTheWebEditionAddress(WebKitWebView* view) {
  const std::string script =
      "window.VREL_WEB_EDITION_ADDRESS = '" + std::string(product::kWebEdition) + "';";
  auto userScript = std::unique_ptr<WebKitUserScript, void (*)(WebKitUserScript*)>(
      webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr),
      webkit_user_script_unref);
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view),
                                         userScript.get());
}

const char* terminationReasonText(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "exceeded its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "was terminated";
  }
  return "ended";
}

// The report's own icon from the asset table, when the front end carries one.
void setWindowIcon(GtkWindow* window) {
  auto icon = reportAssets().get(kIconKey);
  if (!icon) {
    return;
  }
  auto loader = ObjectRef<GdkPixbufLoader>::adopt(gdk_pixbuf_loader_new());
  const bool written =
      gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(icon->data()),
                              icon->size(), nullptr) == TRUE;
  if (gdk_pixbuf_loader_close(loader.get(), nullptr) == TRUE && written) {
    gtk_window_set_icon(window, gdk_pixbuf_loader_get_pixbuf(loader.get()));
  }
}

}  // namespace

MainWindow::MainWindow(GtkApplication* application, WebKitWebContext* context, bool automation) {
  const WindowConfig& config = kHostConfig.window;

  window_ = ObjectRef<GtkWidget>::retain(gtk_application_window_new(application));
  if (!window_) {
    throw StartError("the main window could not be created");
  }
  GtkWindow* gtkWindow = window();
  const std::string title(config.title);
  gtk_window_set_title(gtkWindow, title.c_str());
  gtk_window_set_resizable(gtkWindow, config.resizable ? TRUE : FALSE);
  gtk_window_set_decorated(gtkWindow, config.decorations ? TRUE : FALSE);
  gtk_window_set_keep_above(gtkWindow, config.alwaysOnTop ? TRUE : FALSE);
  gtk_window_set_focus_on_map(gtkWindow, config.focus ? TRUE : FALSE);
  setWindowIcon(gtkWindow);

  // No developer tools or inspector; pages open no windows of their own.
  auto settings = ObjectRef<WebKitSettings>::adopt(webkit_settings_new_with_settings(
      "enable-developer-extras", FALSE, "enable-write-console-messages-to-stdout", FALSE,
      "javascript-can-open-windows-automatically", FALSE, "enable-back-forward-navigation-gestures",
      FALSE, nullptr));
  webView_ = ObjectRef<GtkWidget>::adopt(GTK_WIDGET(g_object_ref_sink(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings.get(),
                   "is-controlled-by-automation", automation ? TRUE : FALSE, nullptr))));
  if (!webView_) {
    throw StartError("the web view could not be created");
  }
  // The minimum belongs to the web view: the menu bar comes on top of it.
  gtk_widget_set_size_request(webView_.get(), config.minWidth, config.minHeight);
  gtk_widget_set_hexpand(webView_.get(), TRUE);
  gtk_widget_set_vexpand(webView_.get(), TRUE);
  connectNavigationPolicy(webView());
  refusePagePrinting(webView());
  tellPageTheWebEditionAddress(webView());
  connectCsvSave(webView(), gtkWindow);

  addActions(application);
  ObjectRef<GMenu> menu = buildMenuModel();
  menuBar_ = ObjectRef<GtkWidget>::retain(gtk_menu_bar_new_from_model(G_MENU_MODEL(menu.get())));
  GtkWidget* layout = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(layout), menuBar_.get(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(layout), webView_.get(), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(gtkWindow), layout);
  gtk_widget_show_all(layout);

  // The configured size is the web view's: add the menu bar's height to the window's.
  int menuBarHeight = 0;
  gtk_widget_get_preferred_height(menuBar_.get(), nullptr, &menuBarHeight);
  gtk_window_set_default_size(gtkWindow, config.width, config.height + menuBarHeight);

  g_signal_connect(window_.get(), "window-state-event", G_CALLBACK(windowStateEvent), this);
  g_signal_connect(window_.get(), "destroy", G_CALLBACK(windowDestroy), this);
  g_signal_connect(webView_.get(), "web-process-terminated",
                   G_CALLBACK(webViewWebProcessTerminated), this);
  g_signal_connect(webView_.get(), "close", G_CALLBACK(webViewClose), this);

  if (config.maximized) {
    gtk_window_maximize(gtkWindow);
  }
  if (config.fullscreen) {
    gtk_window_fullscreen(gtkWindow);
  }
  loadStartPage();
  if (config.visible) {
    gtk_widget_show(window_.get());
  }
}

MainWindow::~MainWindow() {
  g_signal_handlers_disconnect_by_data(window_.get(), this);
  g_signal_handlers_disconnect_by_data(webView_.get(), this);
  if (!destroyed_) {
    gtk_widget_destroy(window_.get());
  }
}

void MainWindow::present() { gtk_window_present(window()); }

void MainWindow::close() {
  if (!destroyed_) {
    gtk_widget_destroy(window_.get());
  }
}

void MainWindow::minimize() { gtk_window_iconify(window()); }

void MainWindow::toggleMaximized() {
  if (gtk_window_is_maximized(window()) == TRUE) {
    gtk_window_unmaximize(window());
  } else {
    gtk_window_maximize(window());
  }
}

void MainWindow::toggleFullScreen() {
  if (fullScreen_) {
    gtk_window_unfullscreen(window());
  } else {
    gtk_window_fullscreen(window());
  }
}

void MainWindow::addActions(GtkApplication* application) {
  static constexpr std::array<GActionEntry, 7> kWindowActions{{
      {"close", closeActivated, nullptr, nullptr, nullptr, {}},
      {"print", printActivated, nullptr, nullptr, nullptr, {}},
      {"export-pdf", exportPdfActivated, nullptr, nullptr, nullptr, {}},
      {"fullscreen", fullScreenActivated, nullptr, nullptr, nullptr, {}},
      {"high-contrast", highContrastActivated, nullptr, nullptr, nullptr, {}},
      {"minimize", minimizeActivated, nullptr, nullptr, nullptr, {}},
      {"zoom", zoomActivated, nullptr, nullptr, nullptr, {}},
  }};
  GActionMap* actions = G_ACTION_MAP(window());
  g_action_map_add_action_entries(actions, kWindowActions.data(),
                                  static_cast<gint>(kWindowActions.size()), this);
  for (const EditingAction& editing : kEditingActions) {
    const GActionEntry entry{editing.name, editingActivated, nullptr, nullptr, nullptr, {}};
    g_action_map_add_action_entries(actions, &entry, 1, this);
  }
  bindMenuShortcuts(application, "win.");
}

void MainWindow::closeActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  static_cast<MainWindow*>(self)->close();
}

// Runs the web view's editing command named by the action's entry in kEditingActions.
void MainWindow::editingActivated(GSimpleAction* action, GVariant* /*parameter*/, gpointer self) {
  const std::string_view name = g_action_get_name(G_ACTION(action));
  for (const EditingAction& editing : kEditingActions) {
    if (name == editing.name) {
      webkit_web_view_execute_editing_command(static_cast<MainWindow*>(self)->webView(),
                                              editing.command);
      return;
    }
  }
}

void MainWindow::printActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  auto* mainWindow = static_cast<MainWindow*>(self);
  printReport(mainWindow->window(), mainWindow->webView());
}

void MainWindow::exportPdfActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/,
                                    gpointer self) {
  auto* mainWindow = static_cast<MainWindow*>(self);
  exportReportAsPdf(mainWindow->window(), mainWindow->webView());
}

void MainWindow::fullScreenActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/,
                                     gpointer self) {
  static_cast<MainWindow*>(self)->toggleFullScreen();
}

// The page keeps the view and the reader's choice (js/contrast.js): the menu switches it over as
// the page's own "High contrast" button does.
void MainWindow::highContrastActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/,
                                       gpointer self) {
  webkit_web_view_evaluate_javascript(static_cast<MainWindow*>(self)->webView(),
                                      "window.toggleHighContrast && toggleHighContrast();", -1,
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

void MainWindow::minimizeActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/,
                                   gpointer self) {
  static_cast<MainWindow*>(self)->minimize();
}

void MainWindow::zoomActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/, gpointer self) {
  static_cast<MainWindow*>(self)->toggleMaximized();
}

void MainWindow::loadStartPage() { webkit_web_view_load_uri(webView(), startAddress().c_str()); }

gboolean MainWindow::windowStateEvent(GtkWidget* /*widget*/, GdkEventWindowState* event,
                                      gpointer self) {
  auto* mainWindow = static_cast<MainWindow*>(self);
  if ((event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN) != 0) {
    mainWindow->fullScreen_ = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    // Full screen gives the whole screen to the report.
    gtk_widget_set_visible(mainWindow->menuBar_.get(), mainWindow->fullScreen_ ? FALSE : TRUE);
  }
  return FALSE;
}

void MainWindow::windowDestroy(GtkWidget* /*widget*/, gpointer self) {
  static_cast<MainWindow*>(self)->destroyed_ = true;
}

// A dead content process would leave a blank window: start the report again (local storage lives
// in the persistent store, so reading progress and settings survive).
void MainWindow::webViewWebProcessTerminated(WebKitWebView* /*webView*/,
                                             WebKitWebProcessTerminationReason reason,
                                             gpointer self) {
  auto* mainWindow = static_cast<MainWindow*>(self);
  if (mainWindow->destroyed_) {
    return;
  }
  std::fprintf(stderr, "%s: the web content process %s; reloading the start page\n",
               g_get_prgname(), terminationReasonText(reason));
  mainWindow->loadStartPage();
}

// The engine asks to close the view: a page calling window.close(), or a WebDriver session that
// ends. Pages get no control over the window, so only an automation session is obeyed.
void MainWindow::webViewClose(WebKitWebView* webView, gpointer self) {
  if (webkit_web_view_is_controlled_by_automation(webView) == TRUE) {
    static_cast<MainWindow*>(self)->close();
  }
}

}  // namespace vrel::gtk
