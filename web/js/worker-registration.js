// Registers the offline cache worker once the page has loaded; where registration is refused (no
// secure origin, the desktop app's own scheme) the page simply goes on without it.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', function onWindowLoad() {
    try {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    } catch (error) {
      // A document without a usable origin throws instead of rejecting; nothing depends on the worker.
    }
  });
}
