// Printing the report from the File menu: the system print dialog, and an export to a PDF file that
// the reader picks in a save dialog. These are the only ways the report reaches paper or a file:
// the page itself cannot print (window.print is refused).
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace vrel::gtk {

// Shows the system print dialog for the page in `view`, over `parent`.
void printReport(GtkWindow* parent, WebKitWebView* view);

// Asks for a file name in a save dialog over `parent`, then prints the page in `view` to that PDF
// file. Writes nothing when the dialog is cancelled; a failure is one line on standard error.
void exportReportAsPdf(GtkWindow* parent, WebKitWebView* view);

// Refuses the page's own requests to print (window.print), with one line on standard error.
void refusePagePrinting(WebKitWebView* view);

}  // namespace vrel::gtk
