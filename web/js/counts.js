// Counts in the reader's digit grouping, and counts in millions: the people grid's figures and the
// story renderer's progress bars.

/*
 * The number formats, made once, on first use: the first format a page makes costs the engine
 * 15-50 ms (it loads its number data), more than the whole story renderer, so none is made while
 * the page is parsed (see countHtml).
 */
let _countFormats = null;
function countFormats() {
  if (!_countFormats) _countFormats = { reader: new Intl.NumberFormat(), english: new Intl.NumberFormat('en') };
  return _countFormats;
}

// A count built during start-up reads in the reader's grouping once the page is idle, at the latest this late.
const COUNT_IDLE_TIMEOUT_MS = 1000;
// Without idle callbacks, this long after the first count is built.
const COUNT_FALLBACK_MS = 500;
let _localizeScheduled = false;

/*
 * Readers whose language groups digits as English does (1,234,567): their whole counts are written
 * without the engine's number data, so the page never pays for it. Any other language, or a tagged
 * variant of these, goes through the number formats.
 */
const ENGLISH_GROUPING_LANGUAGES = /^en(-(US|GB|CA|AU|NZ|IE))?$/i;

function readerGroupsLikeEnglish() {
  return ENGLISH_GROUPING_LANGUAGES.test(navigator.language || '');
}

// A whole number with a comma between each group of three digits.
function englishGrouping(value) {
  return String(value).replace(/\B(?=(\d{3})+$)/g, ',');
}

/*
 * A count with the reader's digit grouping (1,234 in English). A reader whose locale has no grouping
 * (the bare C locale of a system without a language set) gets the English grouping, so that large
 * counts in the report stay readable.
 */
function formatCount(n) {
  const value = Number(n);
  if (Number.isSafeInteger(value) && readerGroupsLikeEnglish()) return englishGrouping(value);
  const formats = countFormats();
  const text = formats.reader.format(value);
  return /^\d{5,}$/.test(text) ? formats.english.format(value) : text;
}

// A count in millions with two decimals: 2 500 000 reads 2.50M.
function formatMillions(n) {
  return `${((n || 0) / 1000000).toFixed(2)}M`;
}

/*
 * A count as markup for a panel built while the page loads. For a reader of another language than
 * those above, a whole number reads at once with the English grouping (made without the engine's
 * number data) and is marked, and once the page is idle localizeCounts puts every marked count in the
 * reader's grouping. A panel built at start-up is not on screen that soon unless the address opens
 * the report at it. Other numbers are formatted at once. The story renderer's progress bars write
 * their counts with it.
 */
function countHtml(n) {
  const value = Number(n);
  if (!Number.isSafeInteger(value) || readerGroupsLikeEnglish()) return escapeHtml(formatCount(value));
  if (!_localizeScheduled) {
    _localizeScheduled = true;
    whenIdle(localizeCounts, COUNT_IDLE_TIMEOUT_MS, COUNT_FALLBACK_MS);
  }
  return `<span data-count="${value}">${englishGrouping(value)}</span>`;
}

// Gives every count that countHtml marked the reader's digit grouping.
function localizeCounts() {
  _localizeScheduled = false;
  for (const el of document.querySelectorAll('[data-count]')) {
    el.textContent = formatCount(el.dataset.count);
    el.removeAttribute('data-count');
  }
}
