// The panel canvas: the panels' shells and geometry, which of them are painted, and resizing. It
// learns where the reader is from the moves and arrivals that navigation announces.

// Height of the bottom bar in CSS pixels; equals --bar-h in css/theme.css.
const BAR_H = 52;

const canvas = document.getElementById('canvas');
const viewport = document.getElementById('viewport');

// The position the canvas shows (or slides to): that of the last move announced, (0,0) at start.
let _canvasCol = 0;
let _canvasRow = 0;
// The panel element that is not inert, once markPanelInView has run.
let _panelInView = null;

/*
 * Every record of the page table has a panel. The page's markup writes the panels with content of
 * their own (cover, leadership, contents, financials); every other record is a story panel, whose
 * empty shell is made here for the story renderer to fill. The canvas then holds the panels in table
 * order, the reading order of the printed report.
 */
function buildPanelShells() {
  for (const page of PAGES) {
    let el = document.getElementById(page.id);
    if (!el) {
      el = document.createElement('div');
      el.className = 'panel story-panel';
      el.id = page.id;
    }
    canvas.appendChild(el);
  }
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
  if (el.id === pageAt(_canvasCol, _canvasRow)?.id) showWholePanel(el);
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
// Tab never lands in a panel the reader cannot see. The first call marks every panel, later ones
// only the two that change.
function markPanelInView() {
  const here = pageAt(_canvasCol, _canvasRow);
  const el = here && document.getElementById(here.id);
  if (!_panelInView) {
    for (const page of PAGES) {
      const panel = document.getElementById(page.id);
      if (panel) panel.inert = panel !== el;
    }
  } else if (_panelInView !== el) {
    _panelInView.inert = true;
  }
  if (el) el.inert = false;
  _panelInView = el || _panelInView;
}

// Paints exactly the panels of the given records (null and records without an element are
// skipped) and stops painting every other panel.
function paintPanels(pages) {
  const wanted = new Set();
  for (const page of pages) {
    const el = page && document.getElementById(page.id);
    if (el) wanted.add(el);
  }
  for (const el of canvas.querySelectorAll(':scope > .panel.active')) {
    if (!wanted.has(el)) setPanelActive(el, false);
  }
  for (const el of wanted) setPanelActive(el, true);
}

// At rest, paints the panel in view and its four direct neighbours, never a diagonal one.
function updateActive() {
  const col = _canvasCol;
  const row = _canvasRow;
  paintPanels([pageAt(col, row), pageAt(col - 1, row), pageAt(col + 1, row), pageAt(col, row - 1), pageAt(col, row + 1)]);
}

// A move: only the origin and the destination are painted while the canvas slides.
function onReportMove(event) {
  const { from, to, col, row } = event.detail;
  _canvasCol = col;
  _canvasRow = row;
  paintPanels([from, to]);
  markPanelInView();
}

// Keeps the panel in view at the new size, without a slide.
function onWindowResize() {
  layoutPanels();
  const { vw, vh } = panelSize();
  canvas.style.transition = 'none';
  canvas.style.transform = `translate(${-_canvasCol * vw}px, ${-_canvasRow * vh}px)`;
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
document.addEventListener(MOVE_EVENT, onReportMove);
// At an arrival the neighbours of the panel reached are painted.
document.addEventListener(ARRIVAL_EVENT, () => updateActive());
buildPanelShells();
markPanelInView();
viewport.addEventListener('scroll', onViewportScroll);
