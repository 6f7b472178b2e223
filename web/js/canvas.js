// The page table and the panel canvas: geometry of the panels, which of them are painted, and resizing.

/*
 * One record per panel. col/row: grid position (row 0 the feature row, row 1 the contents row);
 * id: the panel element's id and its key in the read set; num: the two-digit label of thumbnails
 * and chips (may be empty); title: the panel's name; img: its thumbnail picture.
 * Optional flags, absent = false unless noted: light (light background, dots switch to their dark
 * variant); inMenu (page-overlay membership, see buildPagesGrid); swipeDisabled (not reached by
 * swipes, the right arrow key or the wheel).
 */
const PAGES = [
  { col: 0, row: 0, id: 'panel-cover', num: '00', title: 'Cover', img: 'assets/images/cover-thumb.jpg' },
  { col: 1, row: 0, id: 'panel-ceo', num: '', title: 'CEO / COO Message', img: 'assets/images/02.jpg', light: true, inMenu: false },
  { col: 2, row: 0, id: 'panel-story1', num: '01', title: 'New Horizons', img: 'assets/images/headers/horizons.jpg', light: true },
  { col: 3, row: 0, id: 'panel-story2', num: '02', title: 'Pricing & Stability', img: 'assets/images/headers/pricing.jpg', light: true },
  { col: 4, row: 0, id: 'panel-marvels', num: '03', title: 'Technologies & Progress', img: 'assets/images/headers/technologicaladvances.jpg', light: true },
  { col: 5, row: 0, id: 'panel-story4', num: '04', title: 'Stories from the Field', img: 'assets/images/headers/farm-stories.jpg', light: true },
  { col: 6, row: 0, id: 'panel-story5', num: '05', title: 'VREL Through the Years', img: 'assets/images/headers/time-tides.jpg', light: true },
  { col: 7, row: 0, id: 'panel-story6', num: '06', title: 'On-Farm Solutions', img: 'assets/images/headers/supplyman.jpg', light: true },
  { col: 8, row: 0, id: 'panel-community', num: '07', title: 'VREL in the Community', img: 'assets/images/headers/inthecommunity.jpg', light: true },
  { col: 0, row: 1, id: 'panel-contents', num: '00', title: 'Contents', img: 'assets/images/03.jpg', light: true },
  { col: 1, row: 1, id: 'panel-maiden', num: '', title: 'A Class of Its Own', img: 'assets/images/05.jpg', light: true },
  { col: 2, row: 1, id: 'panel-seafarer', num: '', title: 'Working Together', img: 'assets/images/02.jpg', light: true, inMenu: true },
  { col: 3, row: 1, id: 'panel-new-horizons', num: '', title: 'Edition 1/2025 \u2014 New Horizons', img: 'assets/images/01.jpg', light: true },
  { col: 4, row: 1, id: 'panel-catch', num: '', title: 'Catch of the Month', img: 'assets/images/03.jpg', light: true },
  { col: 5, row: 1, id: 'panel-interview', num: '', title: 'Redefining Impact', img: 'assets/images/04.jpg', light: true },
  { col: 6, row: 1, id: 'panel-beyond-helm', num: '', title: 'Beyond the Helm', img: 'assets/images/05.jpg', light: true },
  { col: 7, row: 1, id: 'panel-by-the-numbers', num: '', title: 'By The Numbers', img: 'assets/images/01.jpg' },
  { col: 8, row: 1, id: 'panel-financials', num: '', title: 'Financial Overview', img: 'assets/images/01.jpg' },
  { col: 9, row: 1, id: 'panel-story3', num: '', title: 'Our Strong Team of Directors', img: 'assets/images/01.jpg', light: true, inMenu: false, swipeDisabled: true },
];

// Height of the bottom bar in CSS pixels; equals --bar-h in css/theme.css.
const BAR_H = 52;
// How long the canvas must rest on a panel before it counts as read.
const DWELL_MS = 4000;

const canvas = document.getElementById('canvas');
const viewport = document.getElementById('viewport');

// Pending dwell timer of the panel in view; at most one.
let _dwellTimer = null;

// The first record at (col, row), or null when no panel lies there.
function pageAt(col, row) {
  for (const page of PAGES) {
    if (page.col === col && page.row === row) return page;
  }
  return null;
}

// The record of the panel in view, or null.
function currentPage() {
  return pageAt(currentCol, currentRow);
}

// Panel size for the window as it is now; fractional pixels stay as they are.
function panelSize() {
  return { vw: window.innerWidth, vh: window.innerHeight - BAR_H };
}

// Sizes the canvas to the grid exactly and places every panel that exists.
function layoutPanels() {
  const { vw, vh } = panelSize();
  let maxCol = 0;
  let maxRow = 0;
  for (const page of PAGES) {
    maxCol = Math.max(maxCol, page.col);
    maxRow = Math.max(maxRow, page.row);
  }
  canvas.style.width = `${(maxCol + 1) * vw}px`;
  canvas.style.height = `${(maxRow + 1) * vh}px`;
  for (const page of PAGES) {
    const el = document.getElementById(page.id);
    if (!el) continue;
    el.style.left = `${page.col * vw}px`;
    el.style.top = `${page.row * vh}px`;
    el.style.width = `${vw}px`;
    el.style.height = `${vh}px`;
  }
}

/*
 * Starts or stops painting a panel. A panel once painted keeps the class reached for good: until then
 * css/canvas.css leaves it out of rendering altogether. The panel in view is rendered whole at once;
 * a neighbour, which the reader cannot see yet, unfolds over the following frames (unfoldNextPieces).
 */
function setPanelActive(el, active) {
  el.classList.toggle('active', active);
  if (!active) return;
  if (el.id === currentPage()?.id) showWholePanel(el);
  else scheduleUnfolding(); // a neighbour not yet reached, or one left half unfolded by an earlier move
}

function showWholePanel(el) {
  el.classList.add('reached');
  for (const piece of el.querySelectorAll('.unfolding')) piece.classList.remove('unfolding');
}

/*
 * The first rendering of a whole panel (its style, layout, pictures and the first use of its fonts)
 * is one frame of 50 to 120 ms, and input waits for it; a neighbour is not on screen yet. So a
 * neighbour unfolds: its content is cut into pieces of at most UNFOLD_ELEMENTS elements, each left
 * out of rendering (class unfolding), and every frame shows the next pieces in document order, up to
 * UNFOLD_ELEMENTS elements together. The report's first frame renders the panel in view alone:
 * neighbours start unfolding once parsing has ended. A panel the reader moves to before it has
 * unfolded is shown whole at once.
 */
const UNFOLD_ELEMENTS = 40;
let _documentParsed = false;
let _unfoldingScheduled = false;

function scheduleUnfolding() {
  if (_unfoldingScheduled || !_documentParsed) return;
  _unfoldingScheduled = true;
  requestAnimationFrame(() => setTimeout(unfoldNextPieces));
}

// One step a frame: the next pieces of the active neighbours, else the next active panel not yet reached.
function unfoldNextPieces() {
  _unfoldingScheduled = false;
  const pieces = document.querySelectorAll('.panel.active .unfolding');
  if (pieces.length) {
    showPieces(pieces);
  } else {
    const waiting = document.querySelector('.panel.active:not(.reached)');
    if (!waiting) return;
    startUnfolding(waiting);
  }
  scheduleUnfolding();
}

// Shows pieces from the first on, as many as hold UNFOLD_ELEMENTS elements together (at least one).
function showPieces(pieces) {
  let shown = 0;
  for (const piece of pieces) {
    shown += elementCount(piece);
    if (shown > UNFOLD_ELEMENTS && piece !== pieces[0]) return;
    piece.classList.remove('unfolding');
  }
}

// The element and all its descendants.
function elementCount(el) {
  return el.getElementsByTagName('*').length + 1;
}

function startUnfolding(panel) {
  const pieces = unfoldingPieces(panel);
  if (pieces[0] !== panel) for (const piece of pieces) piece.classList.add('unfolding');
  panel.classList.add('reached');
}

// The element itself when it is small enough, else the pieces of each of its children.
function unfoldingPieces(el) {
  if (elementCount(el) <= UNFOLD_ELEMENTS) return [el];
  return [...el.children].flatMap(unfoldingPieces);
}

document.addEventListener('DOMContentLoaded', () => {
  _documentParsed = true;
  scheduleUnfolding();
});

// Only the panel in view can take focus or reach assistive technology: the others are inert, so
// Tab never lands in a panel the reader cannot see.
function markPanelInView() {
  const here = currentPage();
  for (const page of PAGES) {
    const el = document.getElementById(page.id);
    if (el) el.inert = page !== here;
  }
}

/*
 * At rest, paints the panel in view and its four direct neighbours (never a diagonal one), refreshes
 * the read markers and restarts the dwell timer for the panel in view.
 */
function updateActive() {
  for (const page of PAGES) {
    const el = document.getElementById(page.id);
    if (!el) continue;
    const dc = Math.abs(page.col - currentCol);
    const dr = Math.abs(page.row - currentRow);
    const near = (page.row === currentRow && dc <= 1) || (page.col === currentCol && dr <= 1);
    setPanelActive(el, near);
  }
  markPanelInView();
  renderReadMarkers();

  clearTimeout(_dwellTimer);
  _dwellTimer = null;
  const page = currentPage();
  if (page) {
    const id = page.id;
    _dwellTimer = setTimeout(() => {
      _dwellTimer = null;
      updateReadingProgress(id);
    }, DWELL_MS);
  }
}

// Keeps the panel in view at the new size, without a slide.
function onWindowResize() {
  layoutPanels();
  const { vw, vh } = panelSize();
  canvas.style.transition = 'none';
  canvas.style.transform = `translate(${-currentCol * vw}px, ${-currentRow * vh}px)`;
}

/*
 * Only the canvas's transform moves the view. The browser scrolls the fixed viewport itself to bring a
 * focused element or a fragment's target into sight (a read-more link's address on reload); such a
 * scroll is undone in its scroll event, before it paints.
 */
function onViewportScroll() {
  if (viewport.scrollTop !== 0) viewport.scrollTop = 0;
  if (viewport.scrollLeft !== 0) viewport.scrollLeft = 0;
}

window.addEventListener('resize', onWindowResize);
viewport.addEventListener('scroll', onViewportScroll);
