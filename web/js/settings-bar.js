// Settings bar visibility: the gear button's toggle and the open or closed state remembered across loads.

// "visible" or "hidden" as last toggled; absent until the first toggle.
const DEBUG_BAR_KEY = 'vrel-debug-bar';

// The cover's progress label moves out of the bar's way while the bar is open.
function markDebugOpen(open) {
  const label = document.getElementById('cvr-progress');
  if (label) label.classList.toggle('debug-open', open);
}

function toggleDebugBar() {
  const bar = document.getElementById('debug-bar');
  if (!bar) return;
  const wasVisible = bar.style.display !== 'none';
  bar.style.display = wasVisible ? 'none' : 'flex';
  // Not remembered when the store refuses it; the toggle still works for the open page.
  storeText(DEBUG_BAR_KEY, wasVisible ? 'hidden' : 'visible');
  markDebugOpen(!wasVisible);
}

// The bar starts hidden unless it was left open; an unreadable store counts as holding nothing.
function initDebugBar() {
  if (storedText(DEBUG_BAR_KEY) === 'visible') {
    markDebugOpen(true);
    return;
  }
  const bar = document.getElementById('debug-bar');
  if (bar) bar.style.display = 'none';
}

document.addEventListener('DOMContentLoaded', initDebugBar);
