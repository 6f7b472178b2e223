// Keys, swipes and the wheel: turns input into moves without taking over the panels' own scrolling.

// Areas whose own scrolling wins over page changes: every panel except the cover, which does not scroll.
const SCROLLABLE = `.panel:not(#${CSS.escape(coverPage().id)})`;
// A touch with less horizontal travel is a tap.
const TAP_MAX_PX = 12;
// A swipe needs at least this much horizontal travel.
const SWIPE_MIN_PX = 60;

// Start of the most recent touch; overwritten by every touchstart.
let touchStartX = 0;
let touchStartY = 0;
let touchStartTarget = null;

function isInsideScrollable(el) {
  return !!(el && el.closest && el.closest(SCROLLABLE));
}

// The finger moves left: one column to the right.
function swipeLeft() {
  if (currentCol < lastSwipeColumn(currentRow)) goTo(currentCol + 1, currentRow);
}

// The finger moves right: one column to the left.
function swipeRight() {
  if (currentCol > 0) goTo(currentCol - 1, currentRow);
}

function onViewportTouchStart(event) {
  const touch = event.touches[0];
  if (!touch) return;
  touchStartX = touch.clientX;
  touchStartY = touch.clientY;
  touchStartTarget = event.target;
}

function onViewportTouchEnd(event) {
  const touch = event.changedTouches[0];
  if (!touch) return;
  const dx = touch.clientX - touchStartX;
  const dy = touch.clientY - touchStartY;
  const dist = Math.abs(dx);
  if (dist < TAP_MAX_PX) return;
  if (Math.abs(dy) > dist) return;
  if (isInsideScrollable(touchStartTarget)) return;
  if (dist < SWIPE_MIN_PX) return;
  if (dx < 0) swipeLeft();
  else swipeRight();
}

// Focused controls that use the arrow keys themselves: there an arrow key does not also move.
const OWNS_ARROW_KEYS = 'select, input, textarea, [contenteditable]:not([contenteditable="false"])';

// Keys act wherever the focus is, except arrows in a control that uses them; no default is prevented.
function onDocumentKeyDown(event) {
  const target = event.target;
  if (event.key.startsWith('Arrow') && target instanceof Element && target.closest(OWNS_ARROW_KEYS)) return;
  switch (event.key) {
    case 'ArrowRight':
      swipeLeft();
      break;
    case 'ArrowLeft':
      swipeRight();
      break;
    case 'ArrowDown':
      if (currentCol === 0 && currentRow === 0) goTo(0, 1);
      break;
    case 'ArrowUp':
      if (currentRow === 1) goToHome();
      break;
    case 'Escape':
      closeOverlay();
      break;
    default:
      break;
  }
}

// One event with any non-zero delta can move; the lock alone stops a burst from moving further.
function onViewportWheel(event) {
  if (navLocked) return;
  if (isInsideScrollable(event.target)) return;
  const ax = Math.abs(event.deltaX);
  const ay = Math.abs(event.deltaY);
  if (ay > ax) {
    if (event.deltaY > 0 && currentCol === 0 && currentRow === 0) goTo(0, 1);
    else if (event.deltaY < 0 && currentRow === 1) goTo(0, 0);
  } else if (event.deltaX > 0) {
    swipeLeft();
  } else if (event.deltaX < 0) {
    swipeRight();
  }
}

viewport.addEventListener('touchstart', onViewportTouchStart, { passive: true });
viewport.addEventListener('touchend', onViewportTouchEnd, { passive: true });
viewport.addEventListener('wheel', onViewportWheel, { passive: true });
document.addEventListener('keydown', onDocumentKeyDown);
