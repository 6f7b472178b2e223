// The report application: one GtkApplication, one web context and the main window.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main_window.h"
#include "object_ref.h"

namespace vrel::gtk {

class ReportApplication {
 public:
  // `automation` lets WebDriver control the web view (only the test build ever sets it).
  explicit ReportApplication(bool automation);
  ReportApplication(const ReportApplication&) = delete;
  ReportApplication& operator=(const ReportApplication&) = delete;
  ReportApplication(ReportApplication&&) = delete;
  ReportApplication& operator=(ReportApplication&&) = delete;
  ~ReportApplication();

  // Builds the application and runs its main loop until the window closes or Quit is chosen.
  // Throws StartError when the application cannot be built; nothing is shown then.
  void run();

 private:
  static void applicationStartup(GApplication* application, gpointer self);
  static void applicationActivate(GApplication* application, gpointer self);
  static void aboutActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void quitActivated(GSimpleAction* action, GVariant* parameter, gpointer self);
  static gboolean processTerminationRequested(gpointer self);

  void build();
  void showAbout();
  void quit();

  bool automation_;
  ObjectRef<GtkApplication> application_;
  ObjectRef<WebKitWebContext> context_;
  std::unique_ptr<MainWindow> window_;
  std::optional<std::string> startFailure_;
  std::vector<guint> signalSources_;
};

}  // namespace vrel::gtk
