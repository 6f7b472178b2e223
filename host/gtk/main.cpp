// Entry point of the desktop application: build and run the report; a failed start is fatal.
#include <glib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "application.h"
#include "log_line.h"
#include "memory_reuse.h"
#include "start_error.h"
#include "translations.h"

namespace {

constexpr const char* kStartFailure = "Running the application failed";

// Variables with which the engine would serve its inspector to other programs. The inspector
// stays off: they are cleared before the engine starts, unless WebDriver drives the test build
// (it reaches the web view through that server).
constexpr std::array<const char*, 2> kInspectorServerVariables{"WEBKIT_INSPECTOR_SERVER",
                                                               "WEBKIT_INSPECTOR_HTTP_SERVER"};

// Only the test build (VREL_AUTOMATION) reads an argument: "--automation", given by WebDriver.
bool automationRequested([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef VREL_AUTOMATION
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--automation") {
      return true;
    }
  }
#endif
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  vrel::keepFreedMemoryForReuse();
  const bool automation = automationRequested(argc, argv);
  if (!automation) {
    for (const char* name : kInspectorServerVariables) {
      g_unsetenv(name);
    }
  }
  vrel::gtk::bindTranslations();
  try {
    vrel::gtk::ReportApplication application(automation);
    application.run();
  } catch (const vrel::gtk::StartError& error) {
    std::fprintf(stderr, "%s: %s\n", kStartFailure, vrel::escapedForLog(error.what()).c_str());
    std::fflush(stderr);
    std::abort();
  }
  return EXIT_SUCCESS;
}
