// Search from the page overlay: an index of the whole report's text built on first use, results grouped by panel with highlighted excerpts, and the way to each match.

// A query needs this many letters or digits before it searches; shorter ones show the thumbnails.
const SEARCH_MIN_CHARS = 2;
// Results shown per panel; the rest of a panel's matches are counted under its group.
const SEARCH_MAX_PER_PANEL = 5;
// Characters of context kept before the first match of an excerpt, and the excerpt's whole length.
const SEARCH_LEAD_CHARS = 40;
const SEARCH_EXCERPT_CHARS = 150;
// How long the match stays marked after the reader is taken to it.
const SEARCH_MARK_MS = 2400;
// Text never indexed: drawings, hidden helpers, read marks, navigation chrome and table heads.
const SEARCH_SKIP = 'script, style, svg, object, thead, [aria-hidden="true"], .visually-hidden, .read-check, .story-strip-wrapper, .back-btn, .fin-back-link, .fin-view-btn, .fin-audit-toggles, .fin-pdf-toolbar, .fin-pdf-fallback, .pg-toggle-label, .fin-csv-btn';
// Elements that flow inside a line of text: a unit of the index is the first ancestor that is not one.
const SEARCH_INLINE = new Set(['A', 'ABBR', 'B', 'BR', 'CITE', 'CODE', 'EM', 'I', 'MARK', 'SMALL', 'SPAN', 'STRONG', 'SUB', 'SUP', 'TIME', 'U']);
// How much a match counts by where it lies: panel titles and people first, then headings and table rows.
const SEARCH_WEIGHT = { title: 6, person: 5, heading: 4, row: 3, text: 2 };
const SEARCH_HEADING = 'h1, h2, h3, h4, .fin-detail-h, .fin-stmt-title, .fin-stmt-name-active';
const SEARCH_PERSON_MODES = [
  ['directors', 'dirs', WORDS.search.director],
  ['senior', 'mgmt', WORDS.people.senior],
];

// The most of a query that is read: longer text and further words are left out, so that a pasted
// page or thousands of words cannot hold the page up.
const SEARCH_MAX_CHARS = 200;
const SEARCH_MAX_WORDS = 12;
const SEARCH_WORD_CHAR = /[\p{L}\p{N}]/u;
const SEARCH_DIGIT = /\p{N}/u;

// The query's words, folded; punctuation between words separates them.
function searchTerms(query) {
  return foldText(query.slice(0, SEARCH_MAX_CHARS))
    .split(/[^\p{L}\p{N}$.,%'’-]+/u)
    .map((t) => t.replace(/^[.,'’-]+|[.,'’-]+$/g, ''))
    .filter(Boolean)
    .slice(0, SEARCH_MAX_WORDS);
}

// Where `term` next occurs in `text` from `from` on as a match, or -1. A term matches where a word
// starts: "ash" does not find "cash", "invest" finds "investments". A term ending in a digit is a
// whole number: "4" finds "Zone 4" and "4.9" but not "403". `wholeWord` asks for the word to end
// with the term too. Plain string search: the query is never made into a pattern.
function findTerm(text, term, from = 0, wholeWord = false) {
  const endsInDigit = SEARCH_DIGIT.test(term.slice(-1));
  for (let at = text.indexOf(term, from); at >= 0; at = text.indexOf(term, at + 1)) {
    if (at > 0 && SEARCH_WORD_CHAR.test(text[at - 1])) continue;
    const after = text[at + term.length];
    if (after !== undefined && (wholeWord ? SEARCH_WORD_CHAR.test(after) : endsInDigit && SEARCH_DIGIT.test(after))) continue;
    return at;
  }
  return -1;
}

(function searchModule() {
  let index = null;
  let results = [];
  let activeIndex = -1;
  let markTimer = null;
  let markedEls = [];

  // The readable text of a unit: line breaks and cells become spaces, runs of space one space; the
  // elements the panel walk left out (skipped) stay out.
  function unitText(el, skipped) {
    if (el.tagName === 'TR') {
      return Array.from(el.cells)
        .map((cell) => cell.textContent.replace(/\s+/g, ' ').trim())
        .filter(Boolean)
        .join(' · ');
    }
    // Most units are plain text: their text needs no walk.
    if (el.childElementCount === 0) return el.textContent.replace(/\s+/g, ' ').trim();
    let text = '';
    const walk = (node) => {
      for (const child of node.childNodes) {
        if (child.nodeType === Node.TEXT_NODE) text += child.data;
        else if (child.nodeType === Node.ELEMENT_NODE && !skipped.has(child)) {
          const inline = SEARCH_INLINE.has(child.tagName) && child.tagName !== 'BR';
          if (!inline) text += ' ';
          walk(child);
          if (!inline) text += ' ';
        }
      }
    };
    walk(el);
    return text.replace(/\s+/g, ' ').trim();
  }

  // The element that holds a piece of text as one unit of the index: its table row, or its first
  // ancestor that is not an inline element.
  function unitOf(textNode, panel) {
    let el = textNode.parentElement;
    while (el && el !== panel && SEARCH_INLINE.has(el.tagName)) el = el.parentElement;
    if (!el) return null;
    const row = el.closest('tr');
    return row && panel.contains(row) ? row : el;
  }

  function unitKind(el) {
    if (el.tagName === 'TR') return 'row';
    if (el.matches(SEARCH_HEADING)) return 'heading';
    return 'text';
  }

  // Where in its panel a unit lies, shown above its excerpt: the statement, note list or report it belongs to.
  function unitPlace(el) {
    const view = el.closest('.fin-view');
    const title = view && view.querySelector('.fin-detail-h');
    if (title && view.getAttribute('data-view') !== 'dashboard') return title.textContent.trim();
    return '';
  }

  function addEntry(entries, page, fields) {
    const folded = foldText(fields.text);
    if (folded.trim()) entries.push(Object.assign({ page, folded, order: entries.length }, fields));
  }

  function indexPanel(entries, page, skipped) {
    const panel = document.getElementById(page.id);
    if (!panel) return;
    addEntry(entries, page, { kind: 'title', text: page.title, el: null, place: WORDS.search.pageTitle });
    const units = new Set();
    // Whether an element lies inside a skipped one is worked out once per element and remembered,
    // so the walk over the panel's text stays a plain native walk.
    const inside = new Map();
    const isSkipped = (el) => {
      let known = inside.get(el);
      if (known === undefined) {
        known = skipped.has(el) || (el !== panel && el.parentElement !== null && isSkipped(el.parentElement));
        inside.set(el, known);
      }
      return known;
    };
    const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
    // Text nodes that share a parent share its unit.
    let lastParent = null;
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (parent === lastParent || !parent || !/\S/.test(node.data) || isSkipped(parent)) continue;
      lastParent = parent;
      const unit = unitOf(node, panel);
      if (unit && unit !== panel) units.add(unit);
    }
    for (const el of units) {
      addEntry(entries, page, { kind: unitKind(el), text: unitText(el, skipped), el, place: unitPlace(el) });
    }
  }

  // The people of every people grid, from the data parked for it: name, title, zone, role and area.
  function indexPeople(entries, page) {
    const panel = document.getElementById(page.id);
    if (!panel) return;
    for (const block of panel.querySelectorAll('.pg-block')) {
      const pgId = block.id.replace(/-block$/, '');
      const data = parkedData(PG_DATA_PREFIX, pgId);
      if (!data) continue;
      for (const [mode, list, place] of SEARCH_PERSON_MODES) {
        (data[list] || []).forEach((person, idx) => {
          const html = [person.name, person.title, person.zone ? fillPhrase(WORDS.people.zone, { zone: person.zone }) : '', person.role, person.zone ? person.zoneArea : '']
            .filter(Boolean)
            .join(' · ');
          const holder = document.createElement('div');
          holder.innerHTML = html;
          addEntry(entries, page, { kind: 'person', text: holder.textContent.replace(/\s+/g, ' ').trim(), el: null, place, person: { pgId, mode, idx } });
        });
      }
    }
  }

  // Reads every panel of the page table once: titles, texts, tables, statements, notes and people.
  function buildSearchIndex() {
    const entries = [];
    // The elements left out, found natively in one pass over the document.
    const skipped = new Set(document.querySelectorAll(SEARCH_SKIP));
    for (const page of PAGES) {
      indexPanel(entries, page, skipped);
      indexPeople(entries, page);
    }
    index = entries;
    return entries.length;
  }

  // A match's score: where it lies, the whole query as a phrase, whole words, and short units first.
  function scoreEntry(entry, terms, phrase) {
    let score = SEARCH_WEIGHT[entry.kind] * 10;
    const words = entry.folded;
    if (terms.length > 1 && findTerm(words, phrase) >= 0) score += 25;
    for (const term of terms) {
      if (findTerm(words, term, 0, true) >= 0) score += 8;
    }
    if (words.startsWith(terms[0])) score += 4;
    if (words.length < 80) score += 4;
    return score;
  }

  // Matches of a query, grouped by panel: the panels with the best match first, each panel's best first.
  function searchReport(query) {
    if (!index) buildSearchIndex();
    const terms = searchTerms(query);
    if (terms.join('').length < SEARCH_MIN_CHARS) return null;
    const phrase = terms.join(' ');
    const groups = new Map();
    for (const entry of index) {
      if (!terms.every((term) => findTerm(entry.folded, term) >= 0)) continue;
      const hit = { entry, score: scoreEntry(entry, terms, phrase) };
      const group = groups.get(entry.page) || { page: entry.page, hits: [], best: 0 };
      group.hits.push(hit);
      group.best = Math.max(group.best, hit.score);
      groups.set(entry.page, group);
    }
    const list = Array.from(groups.values());
    for (const group of list) group.hits.sort((a, b) => b.score - a.score || a.entry.order - b.entry.order);
    list.sort((a, b) => b.best - a.best || PAGES.indexOf(a.page) - PAGES.indexOf(b.page));
    return { terms, groups: list };
  }

  // The unit's text folded letter by letter, with the original position of every folded letter.
  function foldedWithMap(text) {
    let folded = '';
    const map = [];
    for (let i = 0; i < text.length; i += 1) {
      const piece = foldText(text[i]);
      folded += piece;
      for (let k = 0; k < piece.length; k += 1) map.push(i);
    }
    map.push(text.length);
    return { folded, map };
  }

  // A short excerpt around the first match with every matching word in a mark element.
  function excerptHtml(text, terms) {
    const { folded, map } = foldedWithMap(text);
    const ranges = [];
    for (const term of terms) {
      for (let start = findTerm(folded, term); start >= 0; start = findTerm(folded, term, start + term.length)) {
        ranges.push([map[start], map[start + term.length - 1] + 1]);
      }
    }
    ranges.sort((a, b) => a[0] - b[0]);
    const first = ranges.length ? ranges[0][0] : 0;
    let from = Math.max(0, first - SEARCH_LEAD_CHARS);
    if (from > 0) {
      const space = text.indexOf(' ', from);
      from = space >= 0 && space < first ? space + 1 : from;
    }
    let to = Math.min(text.length, from + SEARCH_EXCERPT_CHARS);
    if (to < text.length) {
      const space = text.lastIndexOf(' ', to);
      if (space > first) to = space;
    }
    let html = from > 0 ? '…' : '';
    let pos = from;
    for (const [a, b] of ranges) {
      if (a < pos || a >= to) continue;
      html += `${escapeHtml(text.slice(pos, a))}<mark>${escapeHtml(text.slice(a, Math.min(b, to)))}</mark>`;
      pos = Math.min(b, to);
    }
    html += escapeHtml(text.slice(pos, to)) + (to < text.length ? '…' : '');
    return html;
  }

  function groupTitle(page) {
    return page.num && page.num !== '00' ? `${page.num} ${page.title}` : page.title;
  }

  function renderResults(query) {
    const box = document.getElementById('search-results');
    const grid = document.getElementById('pages-grid');
    const field = document.getElementById('search-field');
    const status = document.getElementById('search-status');
    if (!box || !field) return;
    const found = query.trim() ? searchReport(query) : null;
    results = [];
    activeIndex = -1;
    if (!found) {
      box.hidden = true;
      box.innerHTML = '';
      if (grid) grid.hidden = false;
      field.removeAttribute('aria-activedescendant');
      if (status) status.textContent = '';
      return;
    }
    let html = '';
    for (const group of found.groups) {
      html += `<div class="search-group" role="group" aria-label="${escapeHtml(groupTitle(group.page))}"><div class="search-group-title">${escapeHtml(groupTitle(group.page))}</div>`;
      for (const hit of group.hits.slice(0, SEARCH_MAX_PER_PANEL)) {
        const i = results.length;
        results.push(hit.entry);
        const place = hit.entry.place ? `<span class="search-result-place">${escapeHtml(hit.entry.place)}</span>` : '';
        html += `<div class="search-result" id="search-result-${i}" role="option" aria-selected="false" onclick="searchGo(${i})">${place}<span class="search-result-text">${excerptHtml(hit.entry.text, found.terms)}</span></div>`;
      }
      const more = group.hits.length - SEARCH_MAX_PER_PANEL;
      if (more > 0) html += `<div class="search-more">${more} more on this page</div>`;
      html += '</div>';
    }
    if (!results.length) html = `<p class="search-empty">${fillPhrase(WORDS.search.noneFor, { query: escapeHtml(query.trim()) })}</p>`;
    box.innerHTML = html;
    box.hidden = false;
    if (grid) grid.hidden = true;
    box.scrollTop = 0;
    if (status) status.textContent = results.length ? fillPhrase(WORDS.search.results, { count: results.length }) : WORDS.search.none;
    setActiveResult(results.length ? 0 : -1);
  }

  function setActiveResult(i) {
    const field = document.getElementById('search-field');
    const old = document.getElementById(`search-result-${activeIndex}`);
    if (old) {
      old.classList.remove('active');
      old.setAttribute('aria-selected', 'false');
    }
    activeIndex = i;
    const el = document.getElementById(`search-result-${i}`);
    if (!el) {
      if (field) field.removeAttribute('aria-activedescendant');
      return;
    }
    el.classList.add('active');
    el.setAttribute('aria-selected', 'true');
    if (field) field.setAttribute('aria-activedescendant', el.id);
    el.scrollIntoView({ block: 'nearest' });
  }

  function clearMark() {
    clearTimeout(markTimer);
    for (const el of markedEls) el.classList.remove('search-mark');
    markedEls = [];
  }

  // Scrolls the panel (only the panel: the canvas must not move) so the element sits in its upper third.
  function bringIntoPanelView(el, panel) {
    const top = el.getBoundingClientRect().top - panel.getBoundingClientRect().top + panel.scrollTop;
    panel.scrollTop = Math.max(0, top - panel.clientHeight / 3);
  }

  // Opens the view or person a result belongs to, before the move, so the reader arrives at it.
  function revealEntry(entry) {
    if (entry.person) {
      const { pgId, mode, idx } = entry.person;
      const data = parkedData(PG_DATA_PREFIX, pgId);
      if (data && data._mode !== mode) pgMode(pgId, mode);
      pgSelect(pgId, mode, idx);
      const prefix = mode === 'senior' ? 's' : 'd';
      return [document.getElementById(`${pgId}-${prefix}-${idx}`), document.getElementById(`${pgId}-info`)].filter(Boolean);
    }
    if (!entry.el) return [];
    const view = entry.el.closest('.fin-view');
    const dash = view && view.parentElement;
    if (view && dash && !view.classList.contains('active')) finView(dash.id, view.getAttribute('data-view'));
    if (dash && entry.el.closest(`#${dash.id}-audit-text`)) finAuditToggle(dash.id, 'text');
    return [entry.el];
  }

  // Takes the reader to result i: its panel, its statement, note or person, the match marked briefly.
  function searchGo(i) {
    const entry = results[i];
    if (!entry || navLocked) return;
    const panel = document.getElementById(entry.page.id);
    if (!panel) return;
    clearMark();
    const els = revealEntry(entry);
    goTo(entry.page.col, entry.page.row);
    if (els.length) {
      bringIntoPanelView(els[0], panel);
      for (const el of els) el.classList.add('search-mark');
      markedEls = els;
      markTimer = setTimeout(clearMark, SEARCH_MARK_MS);
      if (!els[0].hasAttribute('tabindex')) els[0].setAttribute('tabindex', '-1');
      els[0].focus({ preventScroll: true });
    } else {
      panel.scrollTop = 0;
    }
  }

  // Focuses the field with its text selected, so typing replaces an earlier query.
  function focusSearchField() {
    const field = document.getElementById('search-field');
    if (!field) return;
    field.focus({ preventScroll: true });
    field.select();
  }

  function onSearchFieldInput(event) {
    renderResults(event.currentTarget.value);
  }

  function onSearchFieldKeyDown(event) {
    const field = event.currentTarget;
    switch (event.key) {
      case 'ArrowDown':
      case 'ArrowUp':
        if (!results.length) return;
        event.preventDefault();
        setActiveResult((activeIndex + (event.key === 'ArrowDown' ? 1 : results.length - 1)) % results.length);
        break;
      case 'Enter':
        event.preventDefault();
        if (activeIndex >= 0) searchGo(activeIndex);
        break;
      case 'Escape':
        // A query is cleared first; Escape on an empty field closes the overlay (the page's key rule).
        if (!field.value) return;
        event.preventDefault();
        event.stopPropagation();
        field.value = '';
        renderResults('');
        break;
      default:
        break;
    }
  }

  // "/" anywhere but in a text field opens the overlay with the search field focused.
  function onDocumentSlashKey(event) {
    if (event.key !== '/' || event.ctrlKey || event.metaKey || event.altKey) return;
    const target = event.target;
    if (target instanceof Element && target.closest('input, textarea, select, [contenteditable]:not([contenteditable="false"])')) return;
    event.preventDefault();
    const overlay = document.getElementById('pages-overlay');
    if (overlay && !overlay.classList.contains('visible')) toggleOverlay();
    focusSearchField();
  }

  // The menu button worked by the keyboard (a click without a pointer) opens the overlay at the search field.
  function onMenuButtonClick(event) {
    const overlay = document.getElementById('pages-overlay');
    if (event.detail === 0 && overlay && overlay.classList.contains('visible')) focusSearchField();
  }

  const field = document.getElementById('search-field');
  if (field) {
    field.addEventListener('input', onSearchFieldInput);
    field.addEventListener('keydown', onSearchFieldKeyDown);
  }
  const menuButton = document.getElementById('hamburger');
  if (menuButton) menuButton.addEventListener('click', onMenuButtonClick);
  document.addEventListener('keydown', onDocumentSlashKey);

  window.buildSearchIndex = buildSearchIndex;
  window.searchReport = searchReport;
  window.searchGo = searchGo;
})();
