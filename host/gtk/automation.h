// WebDriver support for the test build: hands the main web view to an automation session.
#pragma once

#include <webkit2/webkit2.h>

namespace vrel::gtk {

class MainWindow;

// Answers automation sessions started on `context` with the application's name and version and
// the main window's web view. `window` must outlive the context's sessions.
void connectAutomation(WebKitWebContext* context, MainWindow* window);

}  // namespace vrel::gtk
