// The layout check run inside a page (Chromium here, the desktop window's engine in the desktop
// suite): what in the panel in view would a reader see broken. Plain function, no closure, so its
// source can be sent to either engine.
'use strict';

/*
 * Returns a list of faults (strings) of the panel with the given id as it lies in the window now:
 * - content wider than the panel (the panel, or any box outside a story strip, would scroll sideways);
 * - a line of text cut by the edge of a box that clips it (sideways always; up and down only by a box
 *   that does not scroll, since a scrolling panel shows the rest of a line by scrolling);
 * - a line of text, as far as it shows, under the progress dots or the bottom bar;
 * - a heading or paragraph line over a positioned picture (an absolutely placed picture that does not
 *   span its panel: the cover's picture grid, the zones map), unless the text belongs to the picture;
 * - a control (button, link) under the progress dots;
 * - with settingsBar true (the settings bar open, the panel at rest): a line of text or a control under
 *   one of the bar's groups;
 * - a positioned picture (an img) cut by the edge of a box that clips it and does not scroll;
 * - a word broken across two lines. The page hyphenates only where the text has a soft hyphen, in
 *   every engine alike, so any other break inside a word falls at an arbitrary letter (syllableBreaks
 *   true lets breaks inside words pass).
 * With reading true (the narrow reading view) it also finds:
 * - a line of text under any other fixed layer (settings bar, install band; the demo pill aside);
 * - a run of text of at least twelve words set fewer than four words a line on average;
 * - a control of the panel smaller than 24 x 24 px (a link inside running text aside);
 * - a story strip narrower than nine tenths of the panel (squeezed into a column of its own).
 */
function layoutFaults(panelId, { syllableBreaks = false, settingsBar = false, reading = false } = {}) {
  const SLACK = 1;
  const STRIP = '.story-strip-wrapper';
  const panel = document.getElementById(panelId);
  if (!panel) return [`no panel ${panelId}`];
  const faults = [];
  const snippet = (text) => text.replace(/\s+/g, ' ').trim().slice(0, 40);
  const describe = (el) =>
    el.tagName.toLowerCase() + (el.id ? `#${el.id}` : '') + (el.classList.length ? `.${Array.from(el.classList).join('.')}` : '');
  const intersect = (a, b) => ({
    left: Math.max(a.left, b.left),
    right: Math.min(a.right, b.right),
    top: Math.max(a.top, b.top),
    bottom: Math.min(a.bottom, b.bottom),
  });
  const empty = (r) => r.right - r.left <= SLACK || r.bottom - r.top <= SLACK;
  const overlaps = (a, b) => !empty(intersect(a, b));

  // Shown at all: no ancestor up to the panel is transparent or hidden.
  function shown(el) {
    for (let e = el; e && e !== panel.parentElement; e = e.parentElement) {
      const cs = getComputedStyle(e);
      if (cs.display === 'none' || cs.visibility === 'hidden' || parseFloat(cs.opacity) < 0.05) return false;
    }
    return true;
  }

  // The boxes that clip el: { all, fixed }, fixed counting only up-and-down clipping that does not scroll.
  function clipsOf(el) {
    const far = { left: -Infinity, right: Infinity, top: -Infinity, bottom: Infinity };
    const all = { ...far };
    const fixed = { ...far };
    for (let e = el; e && e !== panel.parentElement; e = e.parentElement) {
      const cs = getComputedStyle(e);
      if (cs.overflowX === 'visible' && cs.overflowY === 'visible') continue;
      // A box clips to its padding box: what scrolls under its border is not seen.
      const outer = e.getBoundingClientRect();
      const left = outer.left + e.clientLeft;
      const top = outer.top + e.clientTop;
      const r = { left, right: left + e.clientWidth, top, bottom: top + e.clientHeight };
      if (cs.overflowX !== 'visible') {
        all.left = fixed.left = Math.max(all.left, r.left);
        all.right = fixed.right = Math.min(all.right, r.right);
      }
      if (cs.overflowY !== 'visible') {
        all.top = Math.max(all.top, r.top);
        all.bottom = Math.min(all.bottom, r.bottom);
        if (cs.overflowY === 'hidden' || cs.overflowY === 'clip') {
          fixed.top = Math.max(fixed.top, r.top);
          fixed.bottom = Math.min(fixed.bottom, r.bottom);
        } else {
          // A scrolling box never shows what lies above the start of its content.
          fixed.top = Math.max(fixed.top, r.top - e.scrollTop);
        }
      }
    }
    return { all, fixed };
  }

  // Sideways: the panel and every box that scrolls sideways, strips excepted.
  if (panel.scrollWidth > panel.clientWidth + SLACK) {
    faults.push(`content ${panel.scrollWidth}px wide in a ${panel.clientWidth}px panel`);
  }
  for (const el of panel.querySelectorAll('*')) {
    if (el.closest(STRIP) || !shown(el)) continue;
    const cs = getComputedStyle(el);
    if ((cs.overflowX === 'auto' || cs.overflowX === 'scroll') && el.scrollWidth > el.clientWidth + SLACK) {
      faults.push(`${describe(el)} scrolls sideways: ${el.scrollWidth}px in ${el.clientWidth}px`);
    }
  }

  const dots = document.getElementById('progress-dots');
  const dotsRect = dots && getComputedStyle(dots).display !== 'none' ? dots.getBoundingClientRect() : null;
  const bar = document.getElementById('bar');
  const barTop = bar ? bar.getBoundingClientRect().top : innerHeight;
  // The settings bar's groups, each a box of its own (the gaps between them show what lies behind).
  const settings = document.getElementById('debug-bar');
  const settingsRects = [];
  if (settingsBar) {
    if (!settings || getComputedStyle(settings).display === 'none') faults.push('the settings bar is not open');
    else for (const group of settings.children) if (getComputedStyle(group).display !== 'none') settingsRects.push(group.getBoundingClientRect());
  }
  const underSettings = (r) => settingsRects.some((s) => overlaps(r, s));
  // Other fixed layers that text must keep clear of, as far as they show: the install band at every
  // size, and in the reading view the settings bar as a whole (it spans the width there).
  const layers = [];
  for (const id of reading ? ['debug-bar', 'install-band'] : ['install-band']) {
    const el = document.getElementById(id);
    if (!el) continue;
    const cs = getComputedStyle(el);
    const r = el.getBoundingClientRect();
    if (cs.display !== 'none' && cs.visibility !== 'hidden' && r.bottom > 0 && r.top < innerHeight) layers.push({ el, rect: r });
  }

  // Every line of text.
  const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
  const range = document.createRange();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.data.trim() || !node.parentElement || !shown(node.parentElement)) continue;
    const owner = node.parentElement;
    const inStrip = !!owner.closest(STRIP);
    const { all, fixed } = clipsOf(owner);
    range.selectNodeContents(node);
    for (const line of range.getClientRects()) {
      if (line.width <= SLACK || line.height <= SLACK) continue;
      const seen = intersect(line, all);
      if (empty(seen)) continue;
      const what = `"${snippet(node.data)}" (${describe(owner)})`;
      if (line.left < all.left - SLACK || line.right > all.right + SLACK) {
        if (!inStrip) faults.push(`${what} cut at the side`);
      } else if (line.top < fixed.top - SLACK || line.bottom > fixed.bottom + SLACK) {
        faults.push(`${what} cut at the top or bottom`);
      }
      // A strip's chips pass under the dots as the strip scrolls; the strip lies under them by design.
      if (dotsRect && !inStrip && overlaps(seen, dotsRect)) faults.push(`${what} under the progress dots`);
      if (seen.bottom > barTop + SLACK) faults.push(`${what} under the bar`);
      if (underSettings(seen)) faults.push(`${what} under the settings bar`);
      for (const layer of layers) {
        if (!layer.el.contains(owner) && overlaps(seen, layer.rect)) faults.push(`${what} under #${layer.el.id}`);
      }
    }
  }

  if (reading) {
    // Runs of text squeezed into a narrow column: words per line, lines told apart by their tops.
    const runs = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
    for (let node = runs.nextNode(); node; node = runs.nextNode()) {
      const words = node.data.trim().split(/\s+/).filter(Boolean).length;
      if (words < 12 || !node.parentElement || !shown(node.parentElement)) continue;
      range.selectNodeContents(node);
      const tops = new Set(Array.from(range.getClientRects()).filter((r) => r.width > SLACK).map((r) => Math.round(r.top)));
      if (tops.size && words / tops.size < 4) {
        faults.push(`"${snippet(node.data)}" (${describe(node.parentElement)}) set ${(words / tops.size).toFixed(1)} words a line`);
      }
    }
    for (const strip of panel.querySelectorAll(STRIP)) {
      const width = strip.getBoundingClientRect().width;
      if (shown(strip) && width < 0.9 * panel.clientWidth) faults.push(`strip ${Math.round(width)}px wide in a ${panel.clientWidth}px panel`);
    }
    // Touch targets.
    for (const control of panel.querySelectorAll('button, a[href], [role="button"], input, select')) {
      if (!shown(control) || control.closest('p, li')) continue;
      const r = control.getBoundingClientRect();
      if (r.width === 0 && r.height === 0) continue;
      if (r.width < 24 - SLACK || r.height < 24 - SLACK) {
        faults.push(`control ${describe(control)} is ${Math.round(r.width)} x ${Math.round(r.height)} px`);
      }
    }
  }

  // Words broken across lines.
  if (!syllableBreaks) {
    const words = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
    for (let node = words.nextNode(); node; node = words.nextNode()) {
      if (!node.parentElement || !shown(node.parentElement)) continue;
      for (const m of node.data.matchAll(/[A-Za-z\u00C0-\u024F]{2,}/g)) {
        range.setStart(node, m.index);
        range.setEnd(node, m.index + m[0].length);
        // A box of no width draws nothing (an engine may report one at the end of the line before).
        const tops = new Set(Array.from(range.getClientRects()).filter((r) => r.width > 0).map((r) => Math.round(r.top)));
        if (tops.size > 1) faults.push(`"${m[0]}" (${describe(node.parentElement)}) broken across lines`);
      }
    }
  }

  // Controls under the dots or the settings bar.
  for (const control of panel.querySelectorAll('button, a, [role="button"]')) {
    if (control.closest(STRIP) || !shown(control)) continue;
    const seen = intersect(control.getBoundingClientRect(), clipsOf(control).all);
    if (empty(seen)) continue;
    if (dotsRect && overlaps(seen, dotsRect)) faults.push(`control ${describe(control)} under the progress dots`);
    if (underSettings(seen)) faults.push(`control ${describe(control)} under the settings bar`);
  }

  // Positioned pictures and the headings and paragraphs that must keep clear of them.
  const pictures = [];
  for (const el of panel.querySelectorAll('*')) {
    const cs = getComputedStyle(el);
    const picture = el.tagName === 'IMG' || /url\(/.test(cs.backgroundImage);
    if (!picture || !shown(el)) continue;
    let placed = null;
    for (let e = el, up = 0; e && e !== panel && up < 4; e = e.parentElement, up++) {
      if (getComputedStyle(e).position === 'absolute') placed = e;
    }
    const r = el.getBoundingClientRect();
    if (!placed || el.closest(STRIP) || r.width >= 0.9 * panel.clientWidth || empty(r)) continue;
    const { all } = clipsOf(el);
    // Measured from the parent: an img clips its own content box, never itself.
    const { fixed } = clipsOf(el.parentElement);
    pictures.push({ el, rect: intersect(r, all) });
    // A whole picture (not a background cropped to its box) must show whole where it shows at all.
    const cut = r.left < fixed.left - SLACK || r.right > fixed.right + SLACK || r.top < fixed.top - SLACK || r.bottom > fixed.bottom + SLACK;
    if (el.tagName === 'IMG' && !empty(intersect(r, all)) && cut) faults.push(`picture ${describe(el)} cut by the edge of its box`);
  }
  // A heading, and everything in the block that holds a level-one heading (eyebrow, subtitle, toggles).
  const titled = Array.from(panel.querySelectorAll('h1'), (h) => h.parentElement);
  const texts = new Set([...panel.querySelectorAll('h1, h2, h3, p'), ...titled.flatMap((block) => Array.from(block.querySelectorAll('*')))]);
  for (const heading of texts) {
    if (!shown(heading) || heading.closest(STRIP) || !heading.textContent.trim()) continue;
    range.selectNodeContents(heading);
    const lines = Array.from(range.getClientRects()).filter((r) => r.width > SLACK && r.height > SLACK);
    for (const { el, rect } of pictures) {
      if (el.contains(heading) || heading.contains(el)) continue;
      if (lines.some((line) => overlaps(intersect(line, clipsOf(heading).all), rect))) {
        faults.push(`"${snippet(heading.textContent)}" (${describe(heading)}) over the picture ${describe(el)}`);
      }
    }
  }
  return Array.from(new Set(faults));
}

/*
 * How the page breaks lines, drawn in a box too narrow for any syllable: the body's hyphens
 * setting, the lines of a long word written plainly, and of the same word with soft hyphens in it.
 * Both engines must give the same answer, whatever hyphenation data each has.
 */
function lineBreakRule() {
  // The word's pieces between soft hyphens, each in a span of its own, joined into lines by their tops.
  const linesOf = (pieces) => {
    const box = document.createElement('div');
    box.style.cssText = 'position:absolute;left:0;top:0;width:1px;font-size:16px';
    box.innerHTML = pieces.map((p) => `<span>${p}</span>`).join('&shy;');
    document.body.append(box);
    const lines = [];
    let top = null;
    for (const span of box.children) {
      const rects = Array.from(span.getClientRects());
      if (rects.length !== 1) lines.push(`${span.textContent} broken inside`);
      const t = Math.round(rects[0].top);
      if (top === null || t > top) lines.push('');
      top = t;
      lines[lines.length - 1] += span.textContent;
    }
    box.remove();
    return lines;
  };
  return {
    hyphens: getComputedStyle(document.body).hyphens,
    plain: linesOf(['responsibilities']),
    soft: linesOf(['respon', 'si', 'bil', 'i', 'ties']),
  };
}

// What both engines give: a plain word stays whole; one with soft hyphens breaks at them alone.
const LINE_BREAK_RULE = { hyphens: 'manual', plain: ['responsibilities'], soft: ['respon', 'si', 'bil', 'i', 'ties'] };


/*
 * Returns the faults of the bottom bar and the page overlay's controls: each control at least
 * minTarget px both ways, and the bar's logo, page indicator and menu button clear of each other and
 * of the window's edges.
 */
function chromeFaults({ minTarget = 44 } = {}) {
  const faults = [];
  const rectOf = (el) => el.getBoundingClientRect();
  const visible = (el) => {
    const cs = getComputedStyle(el);
    const r = rectOf(el);
    return cs.display !== 'none' && cs.visibility !== 'hidden' && r.width > 0 && r.height > 0;
  };
  const name = (el) => el.id || el.className || el.tagName;
  const controls = document.querySelectorAll('#bar button, #pages-overlay button, #pages-overlay input, #pages-overlay [role="option"], #pages-overlay [role="button"]');
  for (const control of controls) {
    if (!visible(control)) continue;
    const r = rectOf(control);
    if (r.width < minTarget - 1 || r.height < minTarget - 1) faults.push(`${name(control)} is ${Math.round(r.width)} x ${Math.round(r.height)} px`);
  }
  const parts = ['.bar-logo-mark', '.bar-logo-text', '#bar-page-indicator', '#hamburger']
    .map((s) => document.querySelector(s))
    .filter((el) => el && visible(el) && el.textContent !== null);
  const range = document.createRange();
  const boxes = parts.map((el) => {
    range.selectNodeContents(el);
    const text = range.getBoundingClientRect();
    const r = el.id === 'bar-page-indicator' ? text : rectOf(el);
    return { el, r };
  }).filter(({ r }) => r.width > 0);
  for (const { el, r } of boxes) {
    if (r.left < -1 || r.right > innerWidth + 1) faults.push(`${name(el)} crosses the window's edge`);
  }
  for (let i = 0; i < boxes.length; i++) {
    for (let j = i + 1; j < boxes.length; j++) {
      const a = boxes[i].r;
      const b = boxes[j].r;
      if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1) {
        faults.push(`${name(boxes[i].el)} meets ${name(boxes[j].el)}`);
      }
    }
  }
  return faults;
}


module.exports = { layoutFaults, chromeFaults, lineBreakRule, LINE_BREAK_RULE };
