// Markup shared by the pages' scripts: which page is being built, text escaped for markup, text
// folded for comparison, the read marker with its check mark, and work put off until the page is
// idle.

// The standalone contents page (html data-page="standalone") builds the contents cards and the
// settings bar without the report around them.
const STANDALONE_PAGE = document.documentElement.dataset.page === 'standalone';

// The check mark drawn inside every read marker; css/reading-progress.css sizes it.
const CHECK_ICON =
  '<svg viewBox="0 0 24 24" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true"><polyline points="20 6 9 17 4 12"/></svg>';

/*
 * The windows of the reading view (phones, tablets held upright), as css/reading-view.css names them.
 * There pictures wait until their panel comes near, so that a phone fetches at start only what the
 * first panels show; the desktop window, never this narrow, loads them as before (and prints them).
 */
const READING_VIEW_QUERY = '(max-width: 899.98px), (max-height: 599.98px)';
const PICTURES_WAIT = window.matchMedia(READING_VIEW_QUERY).matches;

// Sets the background of an element whose picture waited (data-picture), at its width on the
// screen, and forgets the name.
function showWaitingPicture(el) {
  el.style.backgroundImage = pictureBackground(el.dataset.picture, el.getBoundingClientRect().width);
  el.removeAttribute('data-picture');
}

// The attribute of a picture in a panel: loading="lazy" where pictures wait, else nothing.
function pictureLoadingAttr() {
  return PICTURES_WAIT ? ' loading="lazy"' : '';
}

// Escapes text for use in markup and in quoted attributes.
function escapeHtml(text) {
  return String(text)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&#39;');
}

// Characters that may decompose into a letter and its accents; text without them (most of the
// report: ASCII with typographic quotes and dashes) needs no decomposition.
const FOLD_DECOMPOSABLE = /[\u00c0-\u1fff\u2000\u2001\u2070-\uffff]/;

// Lower case without accents, so that "Cote" finds "Côté" and "LEVY" finds "levy" (the search), and
// "Côté" names a file "cote" (the CSV files).
function foldText(text) {
  if (!FOLD_DECOMPOSABLE.test(text)) return text.toLowerCase();
  return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

// A read marker for a panel; the reading progress shows it once the panel is read.
function readMarkerHtml(panelId) {
  return `<div class="read-check" data-marker-for="${escapeHtml(panelId)}">${CHECK_ICON}</div>`;
}

/*
 * Components built from data park what their controls' handlers need later in a window property
 * named by a prefix and the component's element id: the financial dashboard's block under
 * `_findata_` + its id, a people grid's lists under `_pgdata_` + its id.
 */
const FIN_DATA_PREFIX = '_findata_';
const PG_DATA_PREFIX = '_pgdata_';

function parkData(prefix, id, data) {
  window[prefix + id] = data;
}

// The data parked under prefix and id, or null when nothing was.
function parkedData(prefix, id) {
  return window[prefix + id] || null;
}

/*
 * Runs callback once the page is idle, and at the latest after timeoutMs; an engine without idle
 * callbacks runs it fallbackMs from now. For work that must not compete with the first panels.
 */
function whenIdle(callback, timeoutMs, fallbackMs) {
  if (typeof window.requestIdleCallback === 'function') {
    window.requestIdleCallback(callback, { timeout: timeoutMs });
  } else {
    setTimeout(callback, fallbackMs);
  }
}
