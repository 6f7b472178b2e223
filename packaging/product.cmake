# The product's identity, in one place: the project's version, the application (through the
# generated host/core/product.h), its desktop entry, its AppStream metainfo, its manual pages and
# its Debian package all take it from here. Read before project(), so it holds only plain settings.
set(VREL_VERSION "1.0.0")
set(VREL_APP_ID "com.calvenor.vrel-annual-report-2025")
set(VREL_APP_NAME "VREL Annual Report 2025")
set(VREL_PUBLISHER "Calvenor")
set(VREL_ORGANIZATION "Vardenne Region Egg Layers")
set(VREL_SUMMARY "Vardenne Region Egg Layers' annual report for 2025")
set(VREL_WEBSITE "https://www.vrel.org/")
# Where the web edition is published; the desktop app's "Copy link" gives addresses under it.
set(VREL_WEB_EDITION "https://www.vrel.org/annual-report-2025/")
set(VREL_SCREENSHOT "https://www.vrel.org/annual-report-2025/screenshots/report-window.png")
