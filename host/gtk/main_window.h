// The main window: the menu bar above the web view that shows the report from the app origin, and
// the window's actions behind the menu (print, export as PDF, close, editing, full screen,
// minimize, zoom).
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "object_ref.h"

namespace vrel::gtk {

class MainWindow {
 public:
  // Builds the window of `application` with its menu bar and a web view of `context` that opens
  // the start page, then shows it. `automation` marks the view as driven by WebDriver (test build).
  MainWindow(GtkApplication* application, WebKitWebContext* context, bool automation);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  MainWindow(MainWindow&&) = delete;
  MainWindow& operator=(MainWindow&&) = delete;
  ~MainWindow();

  [[nodiscard]] GtkWindow* window() const noexcept { return GTK_WINDOW(window_.get()); }
  [[nodiscard]] WebKitWebView* webView() const noexcept { return WEBKIT_WEB_VIEW(webView_.get()); }

  void present();
  // Closes the window; with it the application ends, since it is the only one.
  void close();
  void minimize();
  // Maximizes the window, or restores it when it is maximized.
  void toggleMaximized();
  void toggleFullScreen();

 private:
  static void closeActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void printActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void exportPdfActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void editingActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void fullScreenActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void highContrastActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void minimizeActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void zoomActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static gboolean windowStateEvent(GtkWidget* widget, GdkEventWindowState* event, gpointer self);
  static void windowDestroy(GtkWidget* widget, gpointer self);
  static void webViewWebProcessTerminated(WebKitWebView* webView,
                                          WebKitWebProcessTerminationReason reason, gpointer self);
  static void webViewClose(WebKitWebView* webView, gpointer self);

  void addActions(GtkApplication* application);
  void loadStartPage();

  ObjectRef<GtkWidget> window_;
  ObjectRef<GtkWidget> menuBar_;
  ObjectRef<GtkWidget> webView_;
  bool fullScreen_ = false;
  bool destroyed_ = false;
};

}  // namespace vrel::gtk
