// The page table, the one description of the report's panels, with the lookups that every script
// makes in it, and the two events by which navigation announces a move and an arrival.

/*
 * One record per panel. col/row: grid position (row 0 the feature row, row 1 the contents row);
 * id: the panel element's id and its key in the read set; num: the two-digit label of thumbnails
 * and chips (may be empty); img: its thumbnail picture. Each record's title, the panel's name, is
 * the edition's (WORDS.pageTitles, by id), set below.
 * Optional flags, absent = false unless noted: light (light background, dots switch to their dark
 * variant); inMenu (page-overlay membership, see buildPagesGrid); swipeDisabled (not reached by
 * swipes, the right arrow key or the wheel).
 */
const PAGES = [
  { col: 0, row: 0, id: 'panel-cover', num: '00', img: 'assets/images/cover-thumb.jpg' },
  { col: 1, row: 0, id: 'panel-ceo', num: '', img: 'assets/images/02.jpg', light: true, inMenu: false },
  { col: 2, row: 0, id: 'panel-story1', num: '01', img: 'assets/images/headers/horizons.jpg', light: true },
  { col: 3, row: 0, id: 'panel-story2', num: '02', img: 'assets/images/headers/pricing.jpg', light: true },
  { col: 4, row: 0, id: 'panel-marvels', num: '03', img: 'assets/images/headers/technologicaladvances.jpg', light: true },
  { col: 5, row: 0, id: 'panel-story4', num: '04', img: 'assets/images/headers/farm-stories.jpg', light: true },
  { col: 6, row: 0, id: 'panel-story5', num: '05', img: 'assets/images/headers/time-tides.jpg', light: true },
  { col: 7, row: 0, id: 'panel-story6', num: '06', img: 'assets/images/headers/supplyman.jpg', light: true },
  { col: 8, row: 0, id: 'panel-community', num: '07', img: 'assets/images/headers/inthecommunity.jpg', light: true },
  { col: 0, row: 1, id: 'panel-contents', num: '00', img: 'assets/images/03.jpg', light: true },
  { col: 1, row: 1, id: 'panel-maiden', num: '', img: 'assets/images/05.jpg', light: true },
  { col: 2, row: 1, id: 'panel-seafarer', num: '', img: 'assets/images/02.jpg', light: true, inMenu: true },
  { col: 3, row: 1, id: 'panel-new-horizons', num: '', img: 'assets/images/01.jpg', light: true },
  { col: 4, row: 1, id: 'panel-catch', num: '', img: 'assets/images/03.jpg', light: true },
  { col: 5, row: 1, id: 'panel-interview', num: '', img: 'assets/images/04.jpg', light: true },
  { col: 6, row: 1, id: 'panel-beyond-helm', num: '', img: 'assets/images/05.jpg', light: true },
  { col: 7, row: 1, id: 'panel-by-the-numbers', num: '', img: 'assets/images/01.jpg' },
  { col: 8, row: 1, id: 'panel-financials', num: '', img: 'assets/images/01.jpg' },
  { col: 9, row: 1, id: 'panel-story3', num: '', img: 'assets/images/01.jpg', light: true, inMenu: false, swipeDisabled: true },
];
for (const page of PAGES) page.title = WORDS.pageTitles[page.id];

// Navigation announces every accepted move on the document, with detail { from, to, col, row } (from
// and to the page records left and reached, null where no panel lies), and every arrival at rest,
// with detail { page, col, row }. The canvas paints; reading progress, focus, the live announcement
// and the address listen.
const MOVE_EVENT = 'reportmove';
const ARRIVAL_EVENT = 'reportarrival';
// A panel's id is its strip's id with this prefix in place of "strip-", and its address's name after it.
const PANEL_ID_PREFIX = 'panel-';
const STRIP_ID_PREFIX = 'strip-';

// Lookups in the table, built on first use: every script loads after the table is complete.
let _pageIndex = null;

function pageIndex() {
  if (_pageIndex) return _pageIndex;
  const byPosition = new Map();
  const byId = new Map();
  const feature = [];
  const lastSwipeColumn = new Map();
  for (const page of PAGES) {
    const key = positionKey(page.col, page.row);
    if (!byPosition.has(key)) byPosition.set(key, page);
    if (!byId.has(page.id)) byId.set(page.id, page);
    if (page.row === 0) feature.push(page);
    if (page.swipeDisabled !== true) lastSwipeColumn.set(page.row, Math.max(lastSwipeColumn.get(page.row) ?? -1, page.col));
  }
  const featureIndex = new Map(feature.map((page, i) => [page, i]));
  _pageIndex = { byPosition, byId, feature, featureIndex, lastSwipeColumn };
  return _pageIndex;
}

function positionKey(col, row) {
  return `${col},${row}`;
}

// The first record at (col, row), or null when no panel lies there.
function pageAt(col, row) {
  return pageIndex().byPosition.get(positionKey(col, row)) || null;
}

// The record of a panel id, or null.
function pageById(id) {
  return pageIndex().byId.get(id) || null;
}

// The cover and the contents panel: the records at (0,0) and (0,1).
function coverPage() {
  return pageAt(0, 0);
}

function contentsPage() {
  return pageAt(0, 1);
}

// The feature row's records in table order: one progress dot each.
function featurePages() {
  return pageIndex().feature;
}

// Where a record stands among the feature row's records (its dot), or -1.
function featureIndexOf(page) {
  const i = page ? pageIndex().featureIndex.get(page) : undefined;
  return i === undefined ? -1 : i;
}

// The last column of a row that swipes, the right arrow key and the wheel reach, or -1.
function lastSwipeColumn(row) {
  const last = pageIndex().lastSwipeColumn.get(row);
  return last === undefined ? -1 : last;
}

// What the bar's middle says for a position: on the feature row the column over the number of its
// panels, on the contents panel its title, elsewhere nothing.
function indicatorText(col, row) {
  if (row === 0 && col >= 1) return `${col} / ${featurePages().length}`;
  const contents = contentsPage();
  if (contents && col === contents.col && row === contents.row) return contents.title;
  return '';
}

// The id of a panel's story strip.
function stripIdOf(panelId) {
  return STRIP_ID_PREFIX + panelId.slice(PANEL_ID_PREFIX.length);
}
