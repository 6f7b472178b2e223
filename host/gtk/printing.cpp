// Printing through WebKit's print operation: the print style sheet lays the report out as a
// document, and the finishing pass (pdf_finish.h) adds what the engine cannot lay out. Print and
// Export as PDF make the same file; Print then hands it to the chosen printer.
#include "printing.h"

#include <glib/gi18n-lib.h>
#include <glib/gstdio.h>
#include <gtk/gtkunixprint.h>
#include <jsc/jsc.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "host_config.h"
#include "log_line.h"
#include "object_ref.h"
#include "pdf_finish.h"

namespace vrel::gtk {
namespace {

constexpr const char* kPdfSuffix = ".pdf";
constexpr const char* kContentsTitle = "Contents";
// Page margins (mm): the print style sheet's, leaving a 175 mm wide, 240 mm tall column on both A4
// and US Letter, and room for the running head above and the page number below.
constexpr double kMarginTopMm = 20;
constexpr double kMarginSideMm = 18;
constexpr double kMarginBottomMm = 18;
constexpr double kPointsPerMm = 72.0 / 25.4;

// Asks the page to load every picture (where it can) and to lay out its print-only parts, and
// returns its sections' headings and language.
constexpr const char* kPreparePrintScript =
    "if (typeof window.loadAllPictures === 'function') await window.loadAllPictures();"
    "if (typeof preparePrint === 'function') preparePrint();"
    "return { language: document.documentElement.lang || '',"
    "  sections: typeof printSections === 'function' ? printSections().map((s) => s.title) : [] };";

// The paper and print settings the reader chose last (in the print dialog), shared by Print and
// Export as PDF; the locale's paper until then.
GtkPageSetup* readerPageSetup() {
  static GtkPageSetup* setup = gtk_page_setup_new();
  return setup;
}

// Until then the file printer offers the report's name in the reader's documents folder (the home
// folder where there is none), not "output.pdf" in whatever folder the app was started from.
GtkPrintSettings* newReaderPrintSettings() {
  GtkPrintSettings* settings = gtk_print_settings_new();
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  // A folder name (not a URI), as the file printer reads it.
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_DIR,
                         documents != nullptr ? documents : g_get_home_dir());
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_BASENAME,
                         std::string(kHostConfig.productName).c_str());
  return settings;
}

GtkPrintSettings* readerPrintSettings() {
  static GtkPrintSettings* settings = newReaderPrintSettings();
  return settings;
}

// The reader's paper with the report's margins.
ObjectRef<GtkPageSetup> reportPageSetup() {
  auto setup = ObjectRef<GtkPageSetup>::adopt(gtk_page_setup_copy(readerPageSetup()));
  gtk_page_setup_set_orientation(setup.get(), GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_top_margin(setup.get(), kMarginTopMm, GTK_UNIT_MM);
  gtk_page_setup_set_bottom_margin(setup.get(), kMarginBottomMm, GTK_UNIT_MM);
  gtk_page_setup_set_left_margin(setup.get(), kMarginSideMm, GTK_UNIT_MM);
  gtk_page_setup_set_right_margin(setup.get(), kMarginSideMm, GTK_UNIT_MM);
  return setup;
}

PrintedReport reportDescription() {
  PrintedReport report;
  report.title = std::string(kHostConfig.productName);
  report.author = std::string(product::kOrganization);
  report.language = "en";
  report.contentsTitle = kContentsTitle;
  report.marginTop = kMarginTopMm * kPointsPerMm;
  report.marginBottom = kMarginBottomMm * kPointsPerMm;
  report.marginLeft = kMarginSideMm * kPointsPerMm;
  report.marginRight = kMarginSideMm * kPointsPerMm;
  return report;
}

// The file name the save dialog offers: the product's name as a PDF.
std::string suggestedFileName() { return std::string(kHostConfig.productName) + kPdfSuffix; }

// The chosen path, with ".pdf" added when the reader typed a name without it.
std::string pdfPath(const char* chosen) {
  std::string path(chosen);
  if (path.size() < 4 || g_ascii_strcasecmp(path.c_str() + path.size() - 4, kPdfSuffix) != 0) {
    path += kPdfSuffix;
  }
  return path;
}

// Asks whether the file at path may be replaced; true when the reader says so.
bool confirmReplace(GtkWindow* parent, const std::string& path) {
  GCharPtr name(g_filename_display_basename(path.c_str()));
  GtkWidget* dialog = gtk_message_dialog_new(
      parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
      _("A file named “%s” already exists. Do you want to replace it?"), name.get());
  gtk_window_set_title(GTK_WINDOW(dialog), _("Replace File?"));
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s",
                                           _("Replacing it will overwrite its contents."));
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), _("_Cancel"), GTK_RESPONSE_CANCEL, _("_Replace"),
                         GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
  const int response = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  return response == GTK_RESPONSE_ACCEPT;
}

// One printing of the report: the page's sections are asked for, the engine prints to a private
// file, the finishing pass writes the result, and `done` receives its path (empty on failure).
struct PrintJob {
  ObjectRef<WebKitWebView> view;
  PrintedReport report = reportDescription();
  std::string printed;  // the engine's output, removed when the job ends
  std::string target;
  bool failed = false;
  std::function<void(const std::string&)> done;

  ~PrintJob() {
    if (!printed.empty()) g_unlink(printed.c_str());
  }
};

void finishJob(std::unique_ptr<PrintJob> job) {
  if (job->failed) {
    job->done("");
    return;
  }
  std::string error;
  if (!finishPrintedReport(job->printed, job->target, job->report, error)) {
    std::fprintf(stderr, "cannot export the report to %s: %s\n", escapedForLog(job->target).c_str(),
                 escapedForLog(error).c_str());
    job->done("");
    return;
  }
  job->done(job->target);
}

void printToPrivateFile(std::unique_ptr<PrintJob> job) {
  GErrorPtr error;
  char* name = nullptr;
  const int fd = g_file_open_tmp("vrel-report-XXXXXX.pdf", &name, OutError(error));
  if (fd < 0) {
    std::fprintf(stderr, "cannot print the report: %s\n", escapedForLog(error->message).c_str());
    job->done("");
    return;
  }
  close(fd);
  job->printed = name;
  g_free(name);
  GCharPtr uri(g_filename_to_uri(job->printed.c_str(), nullptr, OutError(error)));
  if (!uri) {
    std::fprintf(stderr, "cannot print the report: %s\n", escapedForLog(error->message).c_str());
    job->done("");
    return;
  }
  auto settings =
      ObjectRef<GtkPrintSettings>::adopt(gtk_print_settings_copy(readerPrintSettings()));
  gtk_print_settings_set_printer(settings.get(), "Print to File");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
  gtk_print_settings_set_n_copies(settings.get(), 1);
  gtk_print_settings_set_print_pages(settings.get(), GTK_PRINT_PAGES_ALL);
  auto setup = reportPageSetup();

  auto operation =
      ObjectRef<WebKitPrintOperation>::adopt(webkit_print_operation_new(job->view.get()));
  webkit_print_operation_set_print_settings(operation.get(), settings.get());
  webkit_print_operation_set_page_setup(operation.get(), setup.get());
  PrintJob* raw = job.release();  // owned by the operation's signals until "finished"
  g_signal_connect(operation.get(), "failed",
                   G_CALLBACK(+[](WebKitPrintOperation*, GError* err, gpointer data) {
                     std::fprintf(stderr, "printing the report failed: %s\n",
                                  escapedForLog(err->message).c_str());
                     static_cast<PrintJob*>(data)->failed = true;
                   }),
                   raw);
  // The reference taken here is dropped when the operation reports that it has finished.
  g_object_ref(operation.get());
  g_signal_connect(operation.get(), "finished",
                   G_CALLBACK(+[](WebKitPrintOperation* op, gpointer data) {
                     finishJob(std::unique_ptr<PrintJob>(static_cast<PrintJob*>(data)));
                     g_object_unref(op);
                   }),
                   raw);
  webkit_print_operation_print(operation.get());
}

// Prepares the page for printing, then prints.
void startJob(std::unique_ptr<PrintJob> job) {
  WebKitWebView* view = job->view.get();
  webkit_web_view_call_async_javascript_function(
      view, kPreparePrintScript, -1, nullptr, nullptr, nullptr, nullptr,
      +[](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<PrintJob> owned(static_cast<PrintJob*>(data));
        GErrorPtr error;
        auto value =
            ObjectRef<JSCValue>::adopt(webkit_web_view_call_async_javascript_function_finish(
                WEBKIT_WEB_VIEW(source), result, OutError(error)));
        if (!value) {
          // The report still prints; its contents page and bookmarks then stay without numbers.
          std::fprintf(stderr, "preparing the report for printing failed: %s\n",
                       escapedForLog(error->message).c_str());
        } else if (jsc_value_is_object(value.get())) {
          auto language =
              ObjectRef<JSCValue>::adopt(jsc_value_object_get_property(value.get(), "language"));
          GCharPtr lang(jsc_value_to_string(language.get()));
          if (lang && *lang.get() != '\0') owned->report.language = lang.get();
          auto sections =
              ObjectRef<JSCValue>::adopt(jsc_value_object_get_property(value.get(), "sections"));
          if (jsc_value_is_array(sections.get())) {
            auto length =
                ObjectRef<JSCValue>::adopt(jsc_value_object_get_property(sections.get(), "length"));
            const int count = jsc_value_to_int32(length.get());
            for (int i = 0; i < count; ++i) {
              auto item = ObjectRef<JSCValue>::adopt(
                  jsc_value_object_get_property_at_index(sections.get(), static_cast<unsigned>(i)));
              GCharPtr title(jsc_value_to_string(item.get()));
              if (title) owned->report.sections.emplace_back(title.get());
            }
          }
        }
        printToPrivateFile(std::move(owned));
      },
      job.release());  // owned by the callback
}

// A finished file on its way to a printer: the file is removed once the job is done with it.
struct PrinterHandoff {
  ObjectRef<GtkPrintJob> job;
  std::string file;

  PrinterHandoff() = default;
  PrinterHandoff(const PrinterHandoff&) = delete;
  PrinterHandoff& operator=(const PrinterHandoff&) = delete;
  PrinterHandoff(PrinterHandoff&&) = delete;
  PrinterHandoff& operator=(PrinterHandoff&&) = delete;
  ~PrinterHandoff() {
    if (!file.empty()) g_unlink(file.c_str());
  }
};

void runJob(WebKitWebView* view, std::string target, std::function<void(const std::string&)> done) {
  auto job = std::make_unique<PrintJob>();
  job->view = ObjectRef<WebKitWebView>::retain(view);
  job->target = std::move(target);
  job->done = std::move(done);
  startJob(std::move(job));
}

// The script message a page's window.print() sends instead of printing.
constexpr const char* kPagePrintHandler = "vrelPagePrint";

void notePagePrintRefused() {
  std::fprintf(stderr, "%s: refused a request of the page to print\n", g_get_prgname());
}

}  // namespace

void printReport(GtkWindow* parent, WebKitWebView* view) {
  GtkWidget* dialog = gtk_print_unix_dialog_new(_("Print"), parent);
  GtkPrintUnixDialog* print = GTK_PRINT_UNIX_DIALOG(dialog);
  gtk_print_unix_dialog_set_settings(print, readerPrintSettings());
  gtk_print_unix_dialog_set_page_setup(print, readerPageSetup());
  gtk_print_unix_dialog_set_embed_page_setup(print, TRUE);
  gtk_print_unix_dialog_set_manual_capabilities(
      print,
      static_cast<GtkPrintCapabilities>(GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_COLLATE |
                                        GTK_PRINT_CAPABILITY_GENERATE_PDF));
  const int response = gtk_dialog_run(GTK_DIALOG(dialog));
  if (response != GTK_RESPONSE_OK) {
    gtk_widget_destroy(dialog);
    return;
  }
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(print);
  auto settings = ObjectRef<GtkPrintSettings>::adopt(gtk_print_unix_dialog_get_settings(print));
  GtkPageSetup* setup = gtk_print_unix_dialog_get_page_setup(print);
  // Kept for the next print and for Export as PDF.
  gtk_page_setup_set_paper_size(readerPageSetup(), gtk_page_setup_get_paper_size(setup));
  for (const char* key : {GTK_PRINT_SETTINGS_PAPER_FORMAT, GTK_PRINT_SETTINGS_PAPER_WIDTH,
                          GTK_PRINT_SETTINGS_PAPER_HEIGHT, GTK_PRINT_SETTINGS_N_COPIES}) {
    gtk_print_settings_set(readerPrintSettings(), key, gtk_print_settings_get(settings.get(), key));
  }
  auto jobSetup = ObjectRef<GtkPageSetup>::retain(setup);
  auto jobPrinter = ObjectRef<GtkPrinter>::retain(printer);
  gtk_widget_destroy(dialog);
  if (!jobPrinter) return;

  // The finished file goes to the printer as it is: the same document Export as PDF writes.
  GErrorPtr error;
  char* name = nullptr;
  const int fd = g_file_open_tmp("vrel-report-print-XXXXXX.pdf", &name, OutError(error));
  if (fd < 0) {
    std::fprintf(stderr, "cannot print the report: %s\n", escapedForLog(error->message).c_str());
    return;
  }
  close(fd);
  std::string finished(name);
  g_free(name);
  auto sharedSettings = std::make_shared<ObjectRef<GtkPrintSettings>>(std::move(settings));
  auto sharedSetup = std::make_shared<ObjectRef<GtkPageSetup>>(std::move(jobSetup));
  auto sharedPrinter = std::make_shared<ObjectRef<GtkPrinter>>(std::move(jobPrinter));
  runJob(view, finished,
         [finished, sharedSettings, sharedSetup, sharedPrinter](const std::string& path) {
           if (path.empty()) {
             g_unlink(finished.c_str());
             return;
           }
           auto sending = std::make_unique<PrinterHandoff>();
           sending->file = finished;
           sending->job = ObjectRef<GtkPrintJob>::adopt(
               gtk_print_job_new(kHostConfig.productName.data(), sharedPrinter->get(),
                                 sharedSettings->get(), sharedSetup->get()));
           GErrorPtr err;
           if (!gtk_print_job_set_source_file(sending->job.get(), path.c_str(), OutError(err))) {
             std::fprintf(stderr, "printing the report failed: %s\n",
                          escapedForLog(err->message).c_str());
             return;
           }
           GtkPrintJob* job = sending->job.get();
           // The handoff (and with it the job and the file) is released when the job is done with
           // it.
           gtk_print_job_send(
               job,
               +[](GtkPrintJob*, gpointer, const GError* sendError) {
                 if (sendError)
                   std::fprintf(stderr, "printing the report failed: %s\n",
                                escapedForLog(sendError->message).c_str());
               },
               sending.release(),
               +[](gpointer data) {
                 std::unique_ptr<PrinterHandoff>(static_cast<PrinterHandoff*>(data));
               });
         });
}

void exportReportAsPdf(GtkWindow* parent, WebKitWebView* view) {
  auto dialog = ObjectRef<GtkFileChooserNative>::adopt(gtk_file_chooser_native_new(
      _("Export as PDF"), parent, GTK_FILE_CHOOSER_ACTION_SAVE, _("_Export"), _("_Cancel")));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.get());
  // The file written may differ from the name typed (".pdf" is added), so the question whether to
  // replace a file is asked below, about the file that will be written.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
  gtk_file_chooser_set_current_name(chooser, suggestedFileName().c_str());
  GtkFileFilter* filter = gtk_file_filter_new();  // owned by the chooser once added
  gtk_file_filter_set_name(filter, "PDF documents");
  gtk_file_filter_add_pattern(filter, "*.pdf");
  gtk_file_chooser_add_filter(chooser, filter);

  // A modal run: the reader's answer comes before anything is written.
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog.get())) != GTK_RESPONSE_ACCEPT) return;
  GCharPtr chosen(gtk_file_chooser_get_filename(chooser));
  if (!chosen) {
    std::fprintf(stderr, "cannot export the report: the chosen place is not a local file\n");
    return;
  }
  const std::string path = pdfPath(chosen.get());
  if (g_file_test(path.c_str(), G_FILE_TEST_EXISTS) && !confirmReplace(parent, path)) return;
  runJob(view, path, [](const std::string&) {});
}

void refusePagePrinting(WebKitWebView* view) {
  // The engine does not always ask the view about a page's window.print() (it does not under
  // automation, for one): every frame's print() is replaced by one that tells the host, and the
  // view's own question is answered the same way for any print that still reaches it.
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  const std::string signal = std::string("script-message-received::") + kPagePrintHandler;
  g_signal_connect(
      manager, signal.c_str(),
      G_CALLBACK(+[](WebKitUserContentManager*, JSCValue*, gpointer) { notePagePrintRefused(); }),
      nullptr);
  webkit_user_content_manager_register_script_message_handler(manager, kPagePrintHandler);
  const std::string script = std::string(
                                 "Object.defineProperty(window, 'print', {value: "
                                 "function print() { window.webkit.messageHandlers.") +
                             kPagePrintHandler + ".postMessage(null); }});";
  auto userScript = std::unique_ptr<WebKitUserScript, void (*)(WebKitUserScript*)>(
      webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr),
      webkit_user_script_unref);
  webkit_user_content_manager_add_script(manager, userScript.get());
  g_signal_connect(view, "print",
                   G_CALLBACK(+[](WebKitWebView*, WebKitPrintOperation*, gpointer) -> gboolean {
                     notePagePrintRefused();
                     return TRUE;
                   }),
                   nullptr);
}

}  // namespace vrel::gtk
