# Facts about the product that the application, its desktop entry, its AppStream metainfo and its
# Debian package share; the name, version and identifier are the host configuration's.
set(VREL_APP_ID "com.calvenor.vrel-annual-report-2025")
set(VREL_APP_NAME "VREL Annual Report 2025")
set(VREL_PUBLISHER "Calvenor")
set(VREL_ORGANIZATION "Vardenne Region Egg Layers")
set(VREL_SUMMARY "The 2025 annual report of Vardenne Region Egg Layers")
set(VREL_WEBSITE "https://www.vrel.org/")
# Where the web edition is published; the desktop app's "Copy link" gives addresses under it.
set(VREL_WEB_EDITION "https://www.vrel.org/annual-report-2025/")
set(VREL_SCREENSHOT "https://www.vrel.org/annual-report-2025/screenshots/report-window.png")
