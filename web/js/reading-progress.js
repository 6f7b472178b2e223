// Reading progress: the set of read panels in local storage, the dwell rule, the percentage viewed and
// the read markers. At every arrival the markers are refreshed and the dwell starts again.

// How long the canvas must rest on a panel before it counts as read.
const DWELL_MS = 4000;

(function () {
  const STORAGE_KEY = 'vrel-visited';
  const PROGRESS_TEXT = WORDS.progressViewed;
  // The cover and the contents panel can be read but never count towards the percentage.
  const UNCOUNTED = [coverPage(), contentsPage()].filter(Boolean).map((page) => page.id);
  const PROGRESS_IDS = ['cvr-progress-text', 'contents-progress-text', 'overlay-progress-text'];

  // Ids of the panels that count.
  function countable() {
    return PAGES.map((page) => page.id).filter((id) => !UNCOUNTED.includes(id));
  }

  /*
   * The read ids in the order first read; a missing or unreadable value, text that is not JSON and
   * JSON that is not an array read as empty. An array is taken as stored: entries that name no panel
   * are kept (the set only grows) and simply never match a marker or count.
   */
  function loadVisited() {
    const parsed = storedJson(STORAGE_KEY);
    return Array.isArray(parsed) ? parsed : [];
  }

  // Whole percent of the countable panels read, halves rounding up.
  function calcProgress(visited) {
    const ids = countable();
    if (ids.length === 0) return 0;
    const seen = ids.filter((id) => visited.includes(id)).length;
    return Math.round((seen / ids.length) * 100);
  }

  function renderReadMarkers() {
    const visited = loadVisited();
    const read = new Set(visited);
    const markers = document.querySelectorAll('[data-marker-for]');
    for (let i = 0; i < markers.length; i++) {
      const marker = markers[i];
      marker.classList.toggle('show', read.has(marker.getAttribute('data-marker-for')));
    }
    const label = calcProgress(visited) + PROGRESS_TEXT;
    for (const id of PROGRESS_IDS) {
      const el = document.getElementById(id);
      if (el) el.textContent = label;
    }
  }

  function updateReadingProgress(panelId) {
    const visited = loadVisited();
    if (!visited.includes(panelId)) visited.push(panelId);
    // A failed write is dropped: the markers show what storage holds.
    storeJson(STORAGE_KEY, visited);
    renderReadMarkers();
  }

  // A marker written in the page's own markup (the leadership panel's) is empty: it gets the check mark
  // that the markers built by script carry.
  document.querySelectorAll('.read-check:empty').forEach((marker) => {
    marker.innerHTML = CHECK_ICON;
  });

  // Pending dwell timer of the panel in view; at most one.
  let dwellTimer = null;

  // The reader rests on a panel (page, or null where none lies): the markers are refreshed and the
  // dwell timer starts again for it.
  function restPanel(page) {
    window.renderReadMarkers();
    clearTimeout(dwellTimer);
    dwellTimer = null;
    if (!page) return;
    const id = page.id;
    dwellTimer = setTimeout(() => {
      dwellTimer = null;
      window.updateReadingProgress(id);
    }, DWELL_MS);
  }

  window.renderReadMarkers = renderReadMarkers;
  window.updateReadingProgress = updateReadingProgress;
  window.restPanel = restPanel;

  document.addEventListener(ARRIVAL_EVENT, (event) => restPanel(event.detail.page));

  // Once every script has built its markers (strips, heroes, cards), refresh them all.
  document.addEventListener('DOMContentLoaded', renderReadMarkers);
})();
