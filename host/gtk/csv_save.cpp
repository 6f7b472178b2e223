// The desktop's "Save as CSV…": a script message from the page, accepted only right after the
// reader's click or key press on the view, opens a save dialog; the chosen file gets the text.
#include "csv_save.h"

#include <glib/gi18n-lib.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "log_line.h"
#include "object_ref.h"

namespace vrel::gtk {
namespace {

// The page's name for the host's save handler (web/js/statements-csv.js).
constexpr const char* kHandlerName = "vrelSaveCsv";
// How long after the reader's input a message still counts as its answer.
constexpr gint64 kGestureWindowUs = G_USEC_PER_SEC;
// Larger texts are refused: the report's biggest statement is a few kilobytes.
constexpr std::size_t kMaxTextBytes = std::size_t{16} * 1024 * 1024;
constexpr const char* kDialogTitle = N_("Save as CSV");

// What one web view's save handling keeps: the time of the reader's last click or key press that
// may ask for a save (0 once used), and the dialog that is open with the text it will write.
struct CsvSave {
  GtkWindow* parent = nullptr;
  gint64 inputAtUs = 0;
  ObjectRef<GtkFileChooserNative> dialog;
  std::string text;
};

void refuse(const char* why) {
  std::fprintf(stderr, "%s: refused to save a CSV file: %s\n", g_get_prgname(), why);
}

// A string property of a message object, or nothing when it is missing or not a string.
std::optional<std::string> stringProperty(JSCValue* object, const char* name) {
  auto value = ObjectRef<JSCValue>::adopt(jsc_value_object_get_property(object, name));
  if (!value || jsc_value_is_string(value.get()) == FALSE) {
    return std::nullopt;
  }
  const GCharPtr text(jsc_value_to_string(value.get()));
  return std::string(text ? text.get() : "");
}

// The suggested file name: the page's name without any folder part, ending in ".csv".
std::string suggestedName(const std::string& name) {
  const GCharPtr base(g_path_get_basename(name.c_str()));
  std::string result = base && base.get()[0] != '\0' && base.get()[0] != '.' &&
                               g_strcmp0(base.get(), G_DIR_SEPARATOR_S) != 0
                           ? base.get()
                           : "report.csv";
  if (!g_str_has_suffix(result.c_str(), ".csv")) {
    result += ".csv";
  }
  return result;
}

void showSaveError(GtkWindow* parent, const char* path, const char* reason) {
  GtkWidget* alert =
      gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE, "%s",
                             _("The CSV file could not be saved"));
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(alert), "%s: %s", path, reason);
  g_signal_connect(alert, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(alert);
}

// The dialog closed: on Save the chosen file (and only it) gets the text; on Cancel nothing
// happens.
void dialogResponse(GtkNativeDialog* /*dialog*/, gint response, gpointer data) {
  auto* state = static_cast<CsvSave*>(data);
  const ObjectRef<GtkFileChooserNative> dialog = std::move(state->dialog);
  const std::string text = std::move(state->text);
  state->text.clear();
  if (response != GTK_RESPONSE_ACCEPT) {
    return;
  }
  auto file = ObjectRef<GFile>::adopt(gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog.get())));
  if (!file) {
    return;
  }
  GErrorPtr error;
  if (g_file_replace_contents(file.get(), text.data(), text.size(), nullptr, FALSE,
                              G_FILE_CREATE_NONE, nullptr, nullptr, OutError(error)) == FALSE) {
    const GCharPtr path(g_file_get_parse_name(file.get()));
    std::fprintf(stderr, "%s: could not save %s: %s\n", g_get_prgname(),
                 escapedForLog(path.get()).c_str(),
                 escapedForLog(error ? error->message : "unknown error").c_str());
    showSaveError(state->parent, path.get(), error ? error->message : "unknown error");
  }
}

void openSaveDialog(CsvSave& state, const std::string& name, std::string text) {
  state.dialog = ObjectRef<GtkFileChooserNative>::adopt(gtk_file_chooser_native_new(
      _(kDialogTitle), state.parent, GTK_FILE_CHOOSER_ACTION_SAVE, _("_Save"), _("_Cancel")));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(state.dialog.get());
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_name(chooser, suggestedName(name).c_str());
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "CSV files");
  gtk_file_filter_add_pattern(filter, "*.csv");
  gtk_file_chooser_add_filter(chooser, filter);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(state.dialog.get()), TRUE);
  state.text = std::move(text);
  g_signal_connect(state.dialog.get(), "response", G_CALLBACK(dialogResponse), &state);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(state.dialog.get()));
}

void managerScriptMessageReceived(WebKitUserContentManager* /*manager*/,
                                  WebKitJavascriptResult* result, gpointer data) {
  auto* state = static_cast<CsvSave*>(data);
  JSCValue* message = webkit_javascript_result_get_js_value(result);
  const gint64 inputAt = std::exchange(state->inputAtUs, 0);
  if (inputAt == 0 || g_get_monotonic_time() - inputAt > kGestureWindowUs) {
    refuse("not asked for by a click");
    return;
  }
  if (state->dialog) {
    refuse("a save dialog is already open");
    return;
  }
  if (jsc_value_is_object(message) == FALSE) {
    refuse("the message is not a file");
    return;
  }
  const std::optional<std::string> name = stringProperty(message, "name");
  std::optional<std::string> text = stringProperty(message, "text");
  if (!name || !text) {
    refuse("the message lacks a name or a text");
    return;
  }
  if (text->size() > kMaxTextBytes) {
    refuse("the text is too large");
    return;
  }
  openSaveDialog(*state, *name, std::move(*text));
}

// The reader's input on the view that may ask for a save: a primary click, or Enter or Space
// (which work the focused button). The event goes on to the page unchanged.
gboolean webViewButtonReleaseEvent(GtkWidget* /*widget*/, GdkEventButton* event, gpointer data) {
  if (event->button == GDK_BUTTON_PRIMARY) {
    static_cast<CsvSave*>(data)->inputAtUs = g_get_monotonic_time();
  }
  return FALSE;
}

gboolean webViewKeyPressEvent(GtkWidget* /*widget*/, GdkEventKey* event, gpointer data) {
  switch (event->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_space:
      static_cast<CsvSave*>(data)->inputAtUs = g_get_monotonic_time();
      break;
    default:
      break;
  }
  return FALSE;
}

void deleteCsvSave(gpointer data) {
  std::unique_ptr<CsvSave> state(static_cast<CsvSave*>(data));
  if (state->dialog) {
    g_signal_handlers_disconnect_by_data(state->dialog.get(), state.get());
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(state->dialog.get()));
  }
}

}  // namespace

void connectCsvSave(WebKitWebView* webView, GtkWindow* parent) {
  auto owned = std::make_unique<CsvSave>();
  owned->parent = parent;
  CsvSave* state = owned.get();
  // The view owns the state: it goes when the view is finalized.
  g_object_set_data_full(G_OBJECT(webView), "vrel-csv-save", owned.release(), deleteCsvSave);

  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(webView);
  const std::string signal = std::string("script-message-received::") + kHandlerName;
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(managerScriptMessageReceived), state);
  g_signal_connect(webView, "button-release-event", G_CALLBACK(webViewButtonReleaseEvent), state);
  g_signal_connect(webView, "key-press-event", G_CALLBACK(webViewKeyPressEvent), state);
  webkit_user_content_manager_register_script_message_handler(manager, kHandlerName);
}

}  // namespace vrel::gtk
