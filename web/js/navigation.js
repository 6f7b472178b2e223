// Moves between panels: goTo with its slide and lock, the position, the history, back buttons and the
// bar refresh. Every accepted move and every arrival is announced on the document (MOVE_EVENT,
// ARRIVAL_EVENT); the canvas, the reading progress, focus, the live announcement and the address listen.

// The canvas's transition while it slides.
const EASING = 'transform 0.52s cubic-bezier(0.77, 0, 0.175, 1)';
// Releases the lock if the end of a slide is never reported.
const NAV_FALLBACK_MS = 700;
// Pitch of the chips in a strip (chip width 240 plus the strip's gap): css/strips.css sizes the chips from it.
const CHIP_W = 254;
// Strips are re-seeded a little after the 0.52 s slide has ended.
const STRIP_SEED_MS = 580;
// Readers who ask their system for less motion get moves without the slide.
const REDUCED_MOTION_QUERY = '(prefers-reduced-motion: reduce)';

// Grid position of the panel in view; assigned only by goTo.
let currentCol = 0;
let currentRow = 0;
// Positions left by forward moves; goBack pops them.
const navHistory = [];
// One move at a time: held from the acceptance of a move until its slide has ended.
let navLocked = false;
let _navFallback = null;
// True from the start of the accepted move's slide until it ends: the end of an older slide (one
// the fallback already gave up on) must not release the lock of a move still waiting to slide.
let _slideRunning = false;
// True while goToWithoutSlide moves: the canvas jumps at once, as with reduced motion.
let _moveWithoutSlide = false;

// The record of the panel in view, or null.
function currentPage() {
  return pageAt(currentCol, currentRow);
}

// Tells the document's listeners of a move or an arrival.
function announceReport(type, detail) {
  document.dispatchEvent(new CustomEvent(type, { detail }));
}

// The single entry point for moving; pushHistory defaults to true.
function goTo(col, row, pushHistory = true) {
  if (navLocked) return;
  // A move to the panel in view only closes the overlay; a real move refreshes the bar once, below.
  if (col === currentCol && row === currentRow) {
    hideOverlay();
    updateUI();
    return;
  }
  hideOverlay();

  navLocked = true;
  _slideRunning = false;
  if (pushHistory) navHistory.push({ col: currentCol, row: currentRow });

  const from = currentPage();
  currentCol = col;
  currentRow = row;
  const to = currentPage();
  announceReport(MOVE_EVENT, { from, to, col, row });
  updateUI();

  // Without a slide (an address opening a panel, or a reader who asks for less motion) the move
  // arrives here, before goTo returns: nothing waits for a frame or a timer.
  if (_moveWithoutSlide || prefersReducedMotion()) {
    const { vw, vh } = panelSize();
    animateCanvas(-col * vw, -row * vh);
    return;
  }
  // The first frame applies the destination's visibility, the second paints it; then the slide starts.
  // The offset is worked out at that moment, so a resize during the wait cannot send the canvas to
  // the old window size's position.
  requestAnimationFrame(() => {
    requestAnimationFrame(() => {
      const { vw, vh } = panelSize();
      animateCanvas(-col * vw, -row * vh);
    });
  });
}

// A move that arrives at once, with its history entry and back labels (an address opening a panel).
function goToWithoutSlide(col, row) {
  _moveWithoutSlide = true;
  try {
    goTo(col, row);
  } finally {
    _moveWithoutSlide = false;
  }
}

// True while the reader's system asks for reduced motion; read at every move, so a change applies at once.
function prefersReducedMotion() {
  return !!window.matchMedia && window.matchMedia(REDUCED_MOTION_QUERY).matches;
}

/*
 * Starts the slide of the canvas to (tx, ty) and arms the fallback that releases the lock. With
 * reduced motion the canvas jumps there and the move ends at once.
 */
function animateCanvas(tx, ty) {
  navLocked = true;
  _slideRunning = true;
  clearTimeout(_navFallback);
  _navFallback = null;
  if (_moveWithoutSlide || prefersReducedMotion()) {
    canvas.style.transition = 'none';
    canvas.style.transform = `translate(${tx}px, ${ty}px)`;
    endSlide();
    return;
  }
  canvas.style.transition = EASING;
  canvas.style.transform = `translate(${tx}px, ${ty}px)`;
  _navFallback = setTimeout(() => {
    _navFallback = null;
    navLocked = false;
  }, NAV_FALLBACK_MS);
}

// The move has arrived: release the lock and announce the arrival.
function endSlide() {
  _slideRunning = false;
  navLocked = false;
  clearTimeout(_navFallback);
  _navFallback = null;
  announceReport(ARRIVAL_EVENT, { page: currentPage(), col: currentCol, row: currentRow });
}

// End of a slide: only the canvas's own transform counts, not transitions bubbling from panels.
function onCanvasTransitionEnd(event) {
  if (event.target !== canvas || event.propertyName !== 'transform' || !_slideRunning) return;
  endSlide();
}

// Returns the way the reader came; with an empty history, to the cover.
function goBack() {
  if (navLocked) return;
  const pos = navHistory.pop();
  if (pos) goTo(pos.col, pos.row, false);
  else goTo(0, 0, false);
}

function goToHome() {
  goTo(0, 0);
}

// Refreshes the indicator, the dots, the back labels and, a little later, the strip of the panel in view.
function updateUI() {
  const page = currentPage();
  // The dot of the panel in view, if it is a feature-row panel.
  const idx = featureIndexOf(page);

  const indicator = document.getElementById('bar-page-indicator');
  if (indicator) indicator.textContent = indicatorText(currentCol, currentRow);

  const dots = document.querySelectorAll('.dot');
  dots.forEach((dot, i) => {
    dot.classList.toggle('active', i === idx);
    if (i === idx) dot.setAttribute('aria-current', 'page');
    else dot.removeAttribute('aria-current');
  });
  const dotsBox = document.getElementById('progress-dots');
  if (dotsBox) dotsBox.classList.toggle('on-light', !!(page && page.light));

  updateBackLabels();

  if (page) {
    const panelId = page.id;
    const col = currentCol;
    setTimeout(() => seedStrips(panelId, col), STRIP_SEED_MS);
  }
}

// Every back label names where back leads: the last position in the history, or the cover.
function updateBackLabels() {
  const top = navHistory[navHistory.length - 1];
  const back = top ? pageAt(top.col, top.row) : null;
  const label = (back || coverPage()).title;
  document.querySelectorAll('.back-label').forEach((el) => {
    el.textContent = label;
  });
}

// Scrolls every strip of a panel so the chip nearest two columns left of col comes first.
function seedStrips(panelId, col) {
  const panel = document.getElementById(panelId);
  if (!panel) return;
  const target = Math.max(0, col - 2);
  panel.querySelectorAll('.story-strip').forEach((strip) => {
    const chips = strip.querySelectorAll('.story-chip');
    if (chips.length === 0) return;
    let best = 0;
    let bestDist = Infinity;
    chips.forEach((chip, i) => {
      const attr = chip.getAttribute('data-col');
      const dist = attr === null ? Infinity : Math.abs(Number(attr) - target);
      if (dist < bestDist) {
        best = i;
        bestDist = dist;
      }
    });
    strip.scrollTo({ left: best * CHIP_W, behavior: 'smooth' });
  });
}

/*
 * Turns the back buttons written in the page into history-following ones: the first text holding
 * more than white space becomes a back-label, and the click goes back through the history.
 * The contents panel's fixed button (class "up") keeps its label and its move to the cover.
 */
function initBackButtons() {
  document.querySelectorAll('.back-btn:not(.up)').forEach((btn) => {
    if (!btn.querySelector('.back-label')) {
      const label = document.createElement('span');
      label.className = 'back-label';
      label.textContent = coverPage().title;
      const text = Array.from(btn.childNodes).find(
        (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== ''
      );
      if (text) btn.replaceChild(label, text);
      else btn.appendChild(label);
    }
    btn.onclick = () => goBack();
  });
}

canvas.addEventListener('transitionend', onCanvasTransitionEnd);
initBackButtons();
