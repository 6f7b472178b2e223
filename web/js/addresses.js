// Panel addresses: #page=ID opens the report at a panel, the address follows every move, the
// browser's Back and Forward move between the report's own addresses, and "Copy link" copies one.

// The fragment that names a panel: "page=" and the panel's id without its "panel-" prefix.
const PAGE_FRAGMENT_PREFIX = 'page=';
// How long the copy button says what happened.
const COPY_NOTICE_MS = 2000;
const COPY_LABEL = WORDS.copyLink.label;

// The fragment of a page record, without "#".
function pageFragment(page) {
  return PAGE_FRAGMENT_PREFIX + page.id.slice(PANEL_ID_PREFIX.length);
}

/*
 * What a fragment asks for: { page } for a known panel address, { page: cover } for a panel address
 * that names no panel or cannot be read (and for no fragment at all), or null for any other
 * fragment, such as a contents card's own, which keeps its own rule.
 */
function pageForFragment(hash) {
  const fragment = String(hash || '').replace(/^#/, '');
  const cover = coverPage();
  if (fragment === '') return { page: cover };
  if (!fragment.startsWith(PAGE_FRAGMENT_PREFIX)) return null;
  let name;
  try {
    name = decodeURIComponent(fragment.slice(PAGE_FRAGMENT_PREFIX.length));
  } catch (err) {
    return { page: cover };
  }
  const page = pageById(PANEL_ID_PREFIX + name);
  return { page: page || cover };
}

// After every arrival the address names the panel in view, replacing the entry so the browser's list
// of addresses does not grow with every step.
function showPanelAddress(page = currentPage()) {
  if (!page || !window.history || typeof history.replaceState !== 'function') return;
  const fragment = `#${pageFragment(page)}`;
  if (location.hash === fragment) return;
  try {
    history.replaceState(history.state, '', fragment);
  } catch (err) {
    // An address the browser will not change (a sandboxed frame) leaves the report as it is.
  }
}

// Back and Forward between the report's own addresses, and a panel link followed inside the page.
function onWindowHashChange() {
  const wanted = pageForFragment(location.hash);
  if (!wanted || !wanted.page) return;
  if (wanted.page.col === currentCol && wanted.page.row === currentRow) {
    showPanelAddress();
    return;
  }
  goTo(wanted.page.col, wanted.page.row);
}

// The address of the panel in view: in the desktop app the web edition's (its site address is given
// by the application), in a browser this page's own.
function panelLink() {
  const page = currentPage() || coverPage();
  const base = window.VREL_WEB_EDITION_ADDRESS || location.href.replace(/#.*$/, '');
  return `${base}#${pageFragment(page)}`;
}

// Copies the panel's address; the button says whether it worked.
function copyPanelLink() {
  const button = document.getElementById('copy-link-btn');
  const link = panelLink();
  const say = (text) => {
    if (!button) return;
    button.textContent = text;
    clearTimeout(button._noticeTimer);
    button._noticeTimer = setTimeout(() => {
      button.textContent = COPY_LABEL;
    }, COPY_NOTICE_MS);
  };
  const fallback = () => {
    const field = document.createElement('textarea');
    field.value = link;
    field.setAttribute('readonly', '');
    field.style.cssText = 'position:fixed;opacity:0;pointer-events:none';
    document.body.appendChild(field);
    field.select();
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch (err) {
      copied = false;
    }
    field.remove();
    say(copied ? WORDS.copyLink.copied : WORDS.copyLink.failed);
  };
  if (navigator.clipboard && typeof navigator.clipboard.writeText === 'function') {
    navigator.clipboard.writeText(link).then(() => say(WORDS.copyLink.copied), fallback);
  } else {
    fallback();
  }
}

// An address naming a panel opens the report there, arriving at once as if from the cover.
(function openAddressedPanel() {
  document.addEventListener(ARRIVAL_EVENT, (event) => showPanelAddress(event.detail.page));
  const wanted = pageForFragment(location.hash);
  if (wanted && wanted.page && (wanted.page.col !== 0 || wanted.page.row !== 0)) {
    goToWithoutSlide(wanted.page.col, wanted.page.row);
    // The story panels are built later in the page; their back buttons learn where back leads then.
    document.addEventListener('DOMContentLoaded', updateBackLabels);
  }
  window.addEventListener('hashchange', onWindowHashChange);
})();
