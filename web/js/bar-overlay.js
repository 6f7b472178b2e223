// The bottom bar's menu, the page overlay with its thumbnail grid and preloading, and the progress dots.

// What the bar's middle says while the overlay is open.
const OVERLAY_INDICATOR = WORDS.overlayIndicator;
// Thumbnail pictures are fetched one after another, this far apart.
const PRELOAD_STAGGER_MS = 80;
// Preloading waits for an idle moment, at most this long.
const PRELOAD_IDLE_TIMEOUT_MS = 3000;
// Without idle callbacks, preloading starts this long after the grid is built.
const PRELOAD_FALLBACK_MS = 1500;
// About the width a thumbnail is shown at, for the size of its picture: a third of the window in the
// desktop's three columns, the window's width in the reading view's one or two.
const THUMB_WIDTH = PICTURES_WAIT ? window.innerWidth : window.innerWidth / 3;
// A thumbnail's name as it reads: its number, then its title.
function visibleName(num, title) {
  return num ? `${num} ${title}` : title;
}

// What the open overlay covers; inert while it is open.
const OVERLAY_COVERS = ['viewport', 'progress-dots'];

/*
 * Shows or hides the overlay. A closed overlay is inert; an open one makes what it covers inert, takes
 * the focus and hands it back to the menu button when it closes with the focus inside.
 */
function setOverlayOpen(overlay, open) {
  const button = document.getElementById('hamburger');
  const hadFocus = overlay.contains(document.activeElement);
  overlay.classList.toggle('fading', !open && overlay.classList.contains('visible'));
  overlay.classList.toggle('visible', open);
  overlay.inert = !open;
  for (const id of OVERLAY_COVERS) {
    const el = document.getElementById(id);
    if (el) el.inert = open;
  }
  if (button) {
    button.classList.toggle('open', open);
    button.setAttribute('aria-expanded', String(open));
  }
  if (open) overlay.focus({ preventScroll: true });
  else if (hadFocus && button) button.focus({ preventScroll: true });
}

// The fade-out has run (or was cut short): the closed overlay's content is skipped again.
function onOverlayTransitionEnd(event) {
  if (event.target === event.currentTarget && event.propertyName === 'opacity') {
    event.currentTarget.classList.remove('fading');
  }
}

function toggleOverlay() {
  const overlay = document.getElementById('pages-overlay');
  if (!overlay) return;
  const open = !overlay.classList.contains('visible');
  setOverlayOpen(overlay, open);
  if (open) {
    const indicator = document.getElementById('bar-page-indicator');
    if (indicator) indicator.textContent = OVERLAY_INDICATOR;
  } else {
    updateUI();
  }
}

// Closes the overlay when it is open, without refreshing the bar: a move refreshes it once itself.
function hideOverlay() {
  const overlay = document.getElementById('pages-overlay');
  if (overlay && (overlay.classList.contains('visible') || !overlay.inert)) setOverlayOpen(overlay, false);
}

// Closes the overlay (also when it is already closed) and refreshes the bar.
function closeOverlay() {
  hideOverlay();
  updateUI();
}

/*
 * The overlay's pages: the cover, the contents, then every feature-row panel (unless inMenu is false),
 * then the panels of the other rows whose inMenu is true, each group in table order. Column 0 of
 * every row appears only through the first two.
 */
function overlayPages() {
  const list = [];
  const cover = coverPage();
  const contents = contentsPage();
  if (cover) list.push(cover);
  if (contents) list.push(contents);
  for (const page of PAGES) {
    if (page.row === 0 && page.col !== 0 && page.inMenu !== false) list.push(page);
  }
  for (const page of PAGES) {
    if (page.row !== 0 && page.col !== 0 && page.inMenu === true) list.push(page);
  }
  return list;
}

function buildPagesGrid() {
  const grid = document.getElementById('pages-grid');
  if (!grid) return;
  const pages = overlayPages();
  grid.innerHTML = pages
    .map(
      (page) => `<div class="page-thumb" role="button" tabindex="0" aria-label="${escapeHtml(visibleName(page.num, page.title))}" style="background-image:${escapeHtml(pictureBackground(page.img, THUMB_WIDTH))}" onclick="goTo(${page.col},${page.row})">` +
        '<div class="page-thumb-img"></div>' +
        readMarkerHtml(page.id) +
        '<div class="page-thumb-label"><div class="page-thumb-pill">' +
        `<span class="page-thumb-num">${escapeHtml(page.num)}</span> ` +
        `<span class="page-thumb-title">${escapeHtml(page.title)}</span>` +
        '</div></div></div>'
    )
    .join('');
  // Where pictures wait, the thumbnails are fetched when the overlay first opens (its grid is left
  // out of rendering until then), not while the phone loads the first panels.
  if (!PICTURES_WAIT) schedulePreload(pages.map((page) => page.img).filter(Boolean));
}

// Fetches the thumbnail pictures ahead of use once the page is idle, so they do not compete
// with the pictures of the first panels.
function schedulePreload(sources) {
  // The engine picks the copy as it does for the thumbnail's background.
  const fetchPicture = (src) => {
    const picture = new Image();
    picture.sizes = `${Math.round(THUMB_WIDTH)}px`;
    picture.srcset = pictureSrcset(src);
    picture.src = src;
  };
  const preload = () => {
    sources.forEach((src, i) => {
      if (i === 0) fetchPicture(src);
      else setTimeout(fetchPicture, i * PRELOAD_STAGGER_MS, src);
    });
  };
  whenIdle(preload, PRELOAD_IDLE_TIMEOUT_MS, PRELOAD_FALLBACK_MS);
}

// One dot per feature-row panel, in table order; dot i stands for table entry i.
function buildDots() {
  const box = document.getElementById('progress-dots');
  if (!box) return;
  box.innerHTML = featurePages()
    .map(
      (page, i) =>
        `<div class="dot${i === 0 ? ' active' : ''}" role="button" tabindex="0" title="${escapeHtml(page.title)}" aria-label="${escapeHtml(page.title)}" onclick="goTo(${page.col},${page.row})"></div>`
    )
    .join('');
}

(function listenToOverlay() {
  const overlay = document.getElementById('pages-overlay');
  if (!overlay) return;
  overlay.addEventListener('transitionend', onOverlayTransitionEnd);
  overlay.addEventListener('transitioncancel', onOverlayTransitionEnd);
})();
