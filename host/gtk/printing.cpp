// Printing through WebKit's print operation: the print style sheet lays the report out as a
// document.
#include "printing.h"

#include <cstdio>
#include <memory>
#include <string>

#include "host_config.h"
#include "object_ref.h"

namespace vrel::gtk {
namespace {

constexpr const char* kPdfSuffix = ".pdf";

// Keeps the operation alive until it has finished and reports a failure on standard error.
void watchOperation(WebKitPrintOperation* operation) {
  g_signal_connect(operation, "failed",
                   G_CALLBACK(+[](WebKitPrintOperation* /*op*/, GError* error, gpointer) {
                     std::fprintf(stderr, "printing the report failed: %s\n", error->message);
                   }),
                   nullptr);
  // The reference taken here is dropped when the operation reports that it has finished.
  g_object_ref(operation);
  g_signal_connect(operation, "finished",
                   G_CALLBACK(+[](WebKitPrintOperation* op, gpointer) { g_object_unref(op); }),
                   nullptr);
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

void printToFile(WebKitWebView* view, const std::string& path) {
  GErrorPtr error;
  GCharPtr uri(g_filename_to_uri(path.c_str(), nullptr, OutError(error)));
  if (!uri) {
    std::fprintf(stderr, "cannot export the report to %s: %s\n", path.c_str(), error->message);
    return;
  }
  auto settings = ObjectRef<GtkPrintSettings>::adopt(gtk_print_settings_new());
  gtk_print_settings_set_printer(settings.get(), "Print to File");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
  auto setup = ObjectRef<GtkPageSetup>::adopt(gtk_page_setup_new());
  auto a4 = std::unique_ptr<GtkPaperSize, void (*)(GtkPaperSize*)>(
      gtk_paper_size_new(GTK_PAPER_NAME_A4), gtk_paper_size_free);
  gtk_page_setup_set_paper_size(setup.get(), a4.get());

  auto operation = ObjectRef<WebKitPrintOperation>::adopt(webkit_print_operation_new(view));
  webkit_print_operation_set_print_settings(operation.get(), settings.get());
  webkit_print_operation_set_page_setup(operation.get(), setup.get());
  watchOperation(operation.get());
  webkit_print_operation_print(operation.get());
}

}  // namespace

void printReport(GtkWindow* parent, WebKitWebView* view) {
  auto operation = ObjectRef<WebKitPrintOperation>::adopt(webkit_print_operation_new(view));
  watchOperation(operation.get());
  webkit_print_operation_run_dialog(operation.get(), parent);
}

void exportReportAsPdf(GtkWindow* parent, WebKitWebView* view) {
  auto dialog = ObjectRef<GtkFileChooserNative>::adopt(gtk_file_chooser_native_new(
      "Export as PDF", parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Export", "_Cancel"));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.get());
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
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
  printToFile(view, pdfPath(chosen.get()));
}

void refusePagePrinting(WebKitWebView* view) {
  g_signal_connect(view, "print",
                   G_CALLBACK(+[](WebKitWebView*, WebKitPrintOperation*, gpointer) -> gboolean {
                     std::fprintf(stderr, "refused a request of the page to print\n");
                     return TRUE;
                   }),
                   nullptr);
}

}  // namespace vrel::gtk
