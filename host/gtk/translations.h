// The shell's words in the reader's language: GNU gettext catalogs (built from po/) in the locale
// folder beside the executable. Where no catalog answers, the English of the code is shown.
#pragma once

namespace vrel::gtk {

// Binds the application's text domain to `../share/locale` from the executable's folder (the
// install tree's and the build tree's layout alike), in UTF-8. Call once, before any window or
// menu is built; the locale itself is the one GTK sets from the environment at start-up.
void bindTranslations();

}  // namespace vrel::gtk
