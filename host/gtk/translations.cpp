#include "translations.h"

#include <glib.h>
#include <libintl.h>

#include "object_ref.h"

namespace vrel::gtk {

void bindTranslations() {
  // Linux names the running executable here; where it cannot be read the shell stays English.
  GCharPtr executable(g_file_read_link("/proc/self/exe", nullptr));
  if (!executable) return;
  GCharPtr folder(g_path_get_dirname(executable.get()));
  GCharPtr locales(g_build_filename(folder.get(), "..", "share", "locale", nullptr));
  bindtextdomain(GETTEXT_PACKAGE, locales.get());
  bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
}

}  // namespace vrel::gtk
