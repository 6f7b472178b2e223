// Install band: invites a browser's reader to install the report as an app, by the browser's own
// prompt or by the menu steps of Apple's systems, until the reader dismisses it.
(function installBand() {
  // Any non-empty value keeps the band away for good.
  const DISMISS_KEY = 'vrel-install-dismissed';
  // The desktop app serves the report from its own scheme: there it already is the installed app.
  const APP_PROTOCOL = 'vrel:';
  const PROMPT_MESSAGE = WORDS.install.prompt;
  const IOS_MESSAGE = WORDS.install.ios;
  const SAFARI_MESSAGE = WORDS.install.safari;
  const INSTALL_LABEL = WORDS.install.button;
  const SHOWN_CLASS = 'install-band-shown';

  let deferredPrompt = null;
  // Dismissed in this page even when the store cannot keep it.
  let dismissedHere = false;

  function isStandalone() {
    const standaloneMode = !!window.matchMedia && window.matchMedia('(display-mode: standalone)').matches;
    return standaloneMode || navigator.standalone === true || location.protocol === APP_PROTOCOL;
  }

  function isIOS() {
    return /iphone|ipad|ipod/i.test(navigator.userAgent);
  }

  // Safari names itself; Chrome and Android browsers name Safari too, but after their own name.
  function isSafariDesktop() {
    const agent = navigator.userAgent.toLowerCase();
    const safariAt = agent.indexOf('safari');
    if (safariAt === -1 || isIOS()) return false;
    return ['chrome', 'android'].every((name) => {
      const at = agent.indexOf(name);
      return at === -1 || at > safariAt;
    });
  }

  function isDismissed() {
    return dismissedHere || !!storedText(DISMISS_KEY);
  }

  function showBand(message, withButton) {
    if (isStandalone() || isDismissed()) return;
    const band = document.getElementById('install-band');
    if (!band) return;
    const text = document.getElementById('install-band-text');
    const button = document.getElementById('install-band-btn');
    if (text) text.innerHTML = message;
    if (button) button.style.display = withButton ? 'inline-block' : 'none';
    band.classList.add('visible');
    // The page makes room for the band while it shows (css/install-band.css).
    document.documentElement.classList.add(SHOWN_CLASS);
  }

  window.dismissInstallBand = function dismissInstallBand() {
    dismissedHere = true;
    const band = document.getElementById('install-band');
    if (band) band.classList.remove('visible');
    document.documentElement.classList.remove(SHOWN_CLASS);
    // Where the store refuses it, the band stays dismissed for this page only.
    storeText(DISMISS_KEY, '1');
  };

  // Until the reader's choice is known another click opens the kept prompt again; after it the
  // button does nothing until the browser offers the prompt anew.
  function onInstallButtonClick() {
    const kept = deferredPrompt;
    if (!kept) return;
    Promise.resolve()
      .then(() => kept.prompt())
      .catch(() => {});
    Promise.resolve(kept.userChoice)
      .then((choice) => {
        if (choice && choice.outcome === 'accepted') window.dismissInstallBand();
      })
      .catch(() => {})
      .then(() => {
        if (deferredPrompt === kept) deferredPrompt = null;
      });
  }

  function onWindowBeforeInstallPrompt(event) {
    event.preventDefault();
    deferredPrompt = event;
    showBand(PROMPT_MESSAGE, true);
    const button = document.getElementById('install-band-btn');
    if (!button) return;
    button.textContent = INSTALL_LABEL;
    button.onclick = onInstallButtonClick;
  }

  // Browsers without an install prompt get the menu steps instead.
  function onDocumentReady() {
    if (isIOS()) showBand(IOS_MESSAGE, false);
    else if (isSafariDesktop()) showBand(SAFARI_MESSAGE, false);
  }

  window.addEventListener('beforeinstallprompt', onWindowBeforeInstallPrompt);
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', onDocumentReady);
  else onDocumentReady();
})();
