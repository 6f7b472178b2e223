// The high-contrast view: the class high-contrast on the root element, which the style sheets'
// high-contrast rules key on. It applies when the reader switched it on ("High contrast" in the page
// overlay, or View › High Contrast in the desktop app), or, without a choice of the reader's, when
// the system asks for more contrast. The choice is remembered under vrel-high-contrast ("on" or
// "off"); anything else there, or a store that fails, counts as no choice. Loaded in the head, so
// the first paint already has the view's colours.
(function highContrastView() {
  const KEY = 'vrel-high-contrast';
  const root = document.documentElement;
  const query = window.matchMedia ? window.matchMedia('(prefers-contrast: more)') : null;

  function storedChoice() {
    try {
      const v = localStorage.getItem(KEY);
      return v === 'on' || v === 'off' ? v : null;
    } catch (err) {
      return null;
    }
  }

  function wanted() {
    const choice = storedChoice();
    if (choice) return choice === 'on';
    return !!(query && query.matches);
  }

  // Sets the view and every switch's pressed state.
  function apply(on) {
    root.classList.toggle('high-contrast', on);
    document.querySelectorAll('[data-contrast-switch]').forEach((b) => b.setAttribute('aria-pressed', on ? 'true' : 'false'));
  }

  function isHighContrast() {
    return root.classList.contains('high-contrast');
  }

  // Switches the view on (true), off (false) or over (no argument), and remembers the choice.
  function setHighContrast(on) {
    const next = on === undefined ? !isHighContrast() : !!on;
    try {
      localStorage.setItem(KEY, next ? 'on' : 'off');
    } catch (err) {
      // Not remembered: the view holds for the open page.
    }
    apply(next);
    return next;
  }

  window.isHighContrast = isHighContrast;
  window.setHighContrast = setHighContrast;
  window.toggleHighContrast = () => setHighContrast();

  apply(wanted());
  // The system's preference changes the view only while the reader has made no choice.
  if (query) {
    const follow = () => {
      if (!storedChoice()) apply(query.matches);
    };
    if (query.addEventListener) query.addEventListener('change', follow);
    else if (query.addListener) query.addListener(follow);
  }
  // Switches written after this script get their pressed state once the page is parsed.
  document.addEventListener('DOMContentLoaded', () => apply(isHighContrast()));
})();
