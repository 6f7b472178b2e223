// Focus and announcements at every arrival: the panel reached takes the focus and a polite live region names it.

// Each panel is a region named by its title, so a screen reader says where the reader is.
function labelPanels() {
  for (const page of PAGES) {
    const panel = document.getElementById(page.id);
    if (!panel) continue;
    panel.setAttribute('role', 'region');
    panel.setAttribute('aria-label', page.title);
  }
}

// Announcement of the panel in view: "3 / 9, Pricing & Stability"; a panel without a number gives its title alone.
function arrivalText(page) {
  const number = indicatorText(page.col, page.row);
  return number && number !== page.title ? `${number}, ${page.title}` : page.title;
}

/*
 * Moves the focus to the panel in view (its first level-one heading, else the panel itself), so that
 * Tab continues there. Focus the reader already placed inside the panel stays where it is.
 */
function focusPanelInView(page = currentPage()) {
  const panel = page && document.getElementById(page.id);
  if (!panel || panel.contains(document.activeElement)) return;
  const target = panel.querySelector('h1') || panel;
  if (!target.hasAttribute('tabindex')) target.setAttribute('tabindex', '-1');
  target.focus({ preventScroll: true });
}

// Writes the arrival into the live region. Consecutive arrivals are at different panels, so every
// write changes the text and is announced.
function announcePanelInView(page = currentPage()) {
  const region = document.getElementById('nav-announcer');
  if (region && page) region.textContent = arrivalText(page);
}

labelPanels();
document.addEventListener(ARRIVAL_EVENT, (event) => {
  focusPanelInView(event.detail.page);
  announcePanelInView(event.detail.page);
});
