// The desktop's "Save as CSV…": the page hands over a CSV file through a script message, and the
// host saves it where the reader picks in a save dialog, only in answer to the reader's own click.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace vrel::gtk {

// Lets the page of `webView` ask to save a CSV file (`window.webkit.messageHandlers.vrelSaveCsv
// .postMessage({name, text})`). A message is taken only within a second of a click or an Enter or
// Space key press of the reader's on the view, and one message per such input; anything else is
// refused with one line on standard error. The save dialog, modal to `parent`, suggests `name`; the
// host writes `text` to the chosen file and nothing when the dialog is cancelled. The state lives
// as long as the view.
void connectCsvSave(WebKitWebView* webView, GtkWindow* parent);

}  // namespace vrel::gtk
