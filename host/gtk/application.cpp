// The report application: builds the web context and the main window when GTK activates it, and
// ends when the window closes or Quit is chosen.
#include "application.h"

#include <glib-unix.h>

#include <csignal>

#include <array>
#include <string>

#include "automation.h"
#include "host_config.h"
#include "menu.h"
#include "start_error.h"
#include "web_context.h"

namespace vrel::gtk {
namespace {

// The name in the window class and at the start of the lines the shell writes to standard error.
constexpr const char* kProgramName = "vrel-annual-report";
// Side of the report's icon in the About dialog, in pixels.
constexpr int kAboutLogoSize = 128;

std::string versionText() {
  auto version = parseSemanticVersion(kHostConfig.version);
  if (!version) {
    throw StartError("the version \"" + std::string(kHostConfig.version) +
                     "\" is not a semantic version");
  }
  return std::to_string(version->major) + "." + std::to_string(version->minor) + "." +
         std::to_string(version->patch);
}

}  // namespace

ReportApplication::ReportApplication(bool automation) : automation_(automation) {}

ReportApplication::~ReportApplication() {
  for (guint source : signalSources_) {
    g_source_remove(source);
  }
  window_.reset();
  context_.reset();
  if (application_) {
    g_signal_handlers_disconnect_by_data(application_.get(), this);
  }
}

void ReportApplication::run() {
  versionText();                // a malformed version fails the start
  g_set_prgname(kProgramName);  // before GTK starts: it names the window class after it
  g_set_application_name(std::string(kHostConfig.productName).c_str());
  // GTK would end the process on its own without a display; report it as a failed start instead.
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    const char* display = gdk_get_display_arg_name();
    throw StartError(std::string("cannot open display") +
                     (display != nullptr ? std::string(" ") + display : std::string()));
  }
  // One instance per user session: a second start asks the running one (over the session bus) to
  // present its window, then ends. A WebDriver session drives a process of its own.
  application_ = ObjectRef<GtkApplication>::adopt(
      gtk_application_new(std::string(kHostConfig.identifier).c_str(),
                          automation_ ? G_APPLICATION_NON_UNIQUE : G_APPLICATION_DEFAULT_FLAGS));
  if (!application_) {
    throw StartError("the application could not be created");
  }
  g_signal_connect(application_.get(), "startup", G_CALLBACK(applicationStartup), this);
  g_signal_connect(application_.get(), "activate", G_CALLBACK(applicationActivate), this);
  // Registered here rather than inside the run, where a failure (another program holding the
  // application's bus name, say) would only be a warning and an exit without a window.
  GErrorPtr error;
  if (g_application_register(G_APPLICATION(application_.get()), nullptr, OutError(error)) ==
      FALSE) {
    throw StartError(std::string("cannot register ") + std::string(kHostConfig.identifier) +
                     " on the session bus: " + (error ? error->message : "unknown reason"));
  }
  // The shell reads no arguments of its own: GTK gets none.
  g_application_run(G_APPLICATION(application_.get()), 0, nullptr);
  window_.reset();
  if (startFailure_) {
    throw StartError(*startFailure_);
  }
}

void ReportApplication::applicationStartup(GApplication* application, gpointer self) {
  static constexpr std::array<GActionEntry, 2> actions{{
      {"about", aboutActivated, nullptr, nullptr, nullptr, {}},
      {"quit", quitActivated, nullptr, nullptr, nullptr, {}},
  }};
  g_action_map_add_action_entries(G_ACTION_MAP(application), actions.data(),
                                  static_cast<gint>(actions.size()), self);
  bindMenuShortcuts(GTK_APPLICATION(application), "app.");
  // Logging out, a terminal's Ctrl+C or `kill` quit like the menu does, so website data is written.
  auto* report = static_cast<ReportApplication*>(self);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    report->signalSources_.push_back(g_unix_signal_add(signal, processTerminationRequested, self));
  }
}

void ReportApplication::applicationActivate(GApplication* application, gpointer self) {
  auto* report = static_cast<ReportApplication*>(self);
  if (report->window_) {
    report->window_->present();  // started again while running: show the open window
    return;
  }
  try {
    report->build();
  } catch (const StartError& error) {
    report->startFailure_ = error.what();
    g_application_quit(application);
  }
}

void ReportApplication::build() {
  context_ = createWebContext(automation_);
  window_ = std::make_unique<MainWindow>(application_.get(), context_.get(), automation_);
  if (automation_) {
    connectAutomation(context_.get(), window_.get());
  }
}

void ReportApplication::aboutActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/,
                                       gpointer self) {
  static_cast<ReportApplication*>(self)->showAbout();
}

void ReportApplication::quitActivated(GSimpleAction* /*action*/, GVariant* /*parameter*/,
                                      gpointer self) {
  static_cast<ReportApplication*>(self)->quit();
}

gboolean ReportApplication::processTerminationRequested(gpointer self) {
  static_cast<ReportApplication*>(self)->quit();
  return G_SOURCE_CONTINUE;
}

void ReportApplication::showAbout() {
  GtkWindow* parent = window_ ? window_->window() : nullptr;
  const std::string name(kHostConfig.productName);
  const std::string version = versionText();
  const std::string title = aboutTitle();
  const std::string summary(product::kSummary);
  const std::string website(product::kWebsite);
  const std::string copyright = "\u00a9 2025 " + std::string(product::kOrganization);
  GdkPixbuf* icon = parent != nullptr ? gtk_window_get_icon(parent) : nullptr;
  auto logo = ObjectRef<GdkPixbuf>::adopt(
      icon != nullptr
          ? gdk_pixbuf_scale_simple(icon, kAboutLogoSize, kAboutLogoSize, GDK_INTERP_BILINEAR)
          : nullptr);
  gtk_show_about_dialog(parent, "program-name", name.c_str(), "version", version.c_str(),
                        "comments", summary.c_str(), "website", website.c_str(), "website-label",
                        website.c_str(), "copyright", copyright.c_str(), "title", title.c_str(),
                        "logo", logo.get(), nullptr);
}

// Closing the window lets the main loop end on its own, after the web view has been torn down.
void ReportApplication::quit() {
  if (window_) {
    window_->close();
  }
  g_application_quit(G_APPLICATION(application_.get()));
}

}  // namespace vrel::gtk
