// The reading view's behaviour: on a narrow screen the install band and the settings bar lie across
// the top of the window, and the panels start below them, so that they cover no text; and the
// pictures that wait for the reader (js/markup.js) are shown as they come into view.

(function readingView() {
  const LAYERS = ['install-band', 'debug-bar'];

  // Height of a layer while it is shown; the band counts from the moment it is told to show, so the
  // panels make room while it slides in rather than after.
  function shownHeight(el) {
    if (!el) return 0;
    if (el.id === 'install-band') return el.classList.contains('visible') ? el.offsetHeight : 0;
    return getComputedStyle(el).display === 'none' ? 0 : el.offsetHeight;
  }

  const media = window.matchMedia(READING_VIEW_QUERY);
  const sizes = new ResizeObserver(update);
  const watched = new Set();

  function update() {
    const root = document.documentElement.style;
    if (!media.matches) {
      root.removeProperty('--reading-band');
      root.removeProperty('--reading-top');
      return;
    }
    const band = shownHeight(document.getElementById('install-band'));
    const settings = shownHeight(document.getElementById('debug-bar'));
    root.setProperty('--reading-band', `${band}px`);
    root.setProperty('--reading-top', `${band + settings}px`);
  }

  function watch() {
    for (const id of LAYERS) {
      const el = document.getElementById(id);
      if (el && !watched.has(el)) {
        watched.add(el);
        sizes.observe(el);
        attributes.observe(el, { attributes: true, attributeFilter: ['class', 'style'] });
      }
    }
    update();
  }

  const attributes = new MutationObserver(update);

  // Pictures that wait (the strips' chips): each is set once its chip comes into view.
  if (PICTURES_WAIT) {
    const nearing = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        if (!entry.isIntersecting) continue;
        nearing.unobserve(entry.target);
        showWaitingPicture(entry.target);
      }
    });
    const watchPictures = () => document.querySelectorAll('[data-picture]').forEach((el) => nearing.observe(el));
    new MutationObserver(watchPictures).observe(document.getElementById('canvas'), { childList: true, subtree: true });
    watchPictures();
  }
  // The settings bar is written into the page by a later script.
  new MutationObserver(watch).observe(document.body, { childList: true });
  media.addEventListener('change', update);
  watch();
})();
