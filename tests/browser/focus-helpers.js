// Shared checks of the keyboard suites: where the focus is, the viewport's scroll offsets, the
// canvas against the position, waiting for a move to arrive, and the axe-core scan.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { sleep, moveBusy } = require('./helpers');

const AXE_PATH = path.join(path.dirname(require.resolve('axe-core')), 'axe.min.js');

/*
 * The state the keyboard invariants are about, read in the page at one moment: the viewport's scroll
 * offsets, the canvas's translation against the position, and what holds the focus (the panel in
 * view, the open overlay, some other panel, or a part of the page outside both).
 */
function focusState(page) {
  return page.evaluate(() => {
    const m = new DOMMatrixReadOnly(getComputedStyle(canvas).transform);
    const here = currentPage();
    const el = document.activeElement;
    const overlay = document.getElementById('pages-overlay');
    const overlayOpen = overlay.classList.contains('visible');
    const panel = el && el.closest('.panel');
    let where = 'outside';
    if (!el || el === document.body) where = 'body';
    else if (overlay.contains(el)) where = overlayOpen ? 'overlay' : 'closed overlay';
    else if (panel) where = here && panel.id === here.id ? 'panel' : `other panel ${panel.id}`;
    return {
      scroll: [viewport.scrollLeft, viewport.scrollTop],
      tx: m.m41,
      ty: m.m42,
      wantTx: -currentCol * window.innerWidth,
      wantTy: -currentRow * (window.innerHeight - BAR_H),
      pos: [currentCol, currentRow],
      where,
      overlayOpen,
      behindOverlay: !!(overlayOpen && el && el.closest('#viewport, #progress-dots')),
      focused: el ? `${el.tagName.toLowerCase()}${el.id ? '#' + el.id : ''}${el.className && typeof el.className === 'string' ? '.' + el.className.trim().replace(/\s+/g, '.') : ''}` : '',
      label: el && el.getAttribute ? el.getAttribute('aria-label') : null,
      announced: document.getElementById('nav-announcer').textContent,
    };
  });
}

// Waits until a move has fully arrived: the lock released and the canvas's slide ended (the lock's
// fallback may release it first on a loaded machine). Unlike waitForRest it never runs a paused
// clock: a test with the clock stopped checks that a move arrives without frames or timers.
async function waitForArrival(page, { limitMs = 10000 } = {}) {
  const start = Date.now();
  for (;;) {
    if (!(await page.evaluate(moveBusy))) return;
    if (Date.now() - start > limitMs) throw new Error(`move not arrived after ${limitMs} ms`);
    await sleep(10);
  }
}

/*
 * The invariants after every key: the viewport is never scrolled, the canvas stands at the position
 * and the focus is never in a panel out of view nor behind the open overlay (with the overlay open it
 * is in the overlay or the bar). Returns the state for further checks.
 */
async function assertKeyboardInvariants(page, where) {
  await waitForArrival(page);
  const s = await focusState(page);
  assert.deepEqual(s.scroll, [0, 0], `${where}: viewport scrolled (${JSON.stringify(s)})`);
  assert.ok(Math.abs(s.tx - s.wantTx) < 0.5 && Math.abs(s.ty - s.wantTy) < 0.5, `${where}: canvas at (${s.tx}, ${s.ty}) for ${s.pos}`);
  assert.ok(!s.where.startsWith('other panel') && s.where !== 'closed overlay', `${where}: focus on ${s.focused} in ${s.where}`);
  assert.ok(!s.behindOverlay, `${where}: focus on ${s.focused} behind the open overlay`);
  return s;
}

// Presses a key, checking at once that the viewport did not scroll, then the invariants at rest.
async function pressAndCheck(page, key, where) {
  await page.keyboard.press(key);
  const scroll = await page.evaluate(() => [viewport.scrollLeft, viewport.scrollTop]);
  assert.deepEqual(scroll, [0, 0], `${where}: viewport scrolled right after ${key}`);
  return assertKeyboardInvariants(page, `${where} (${key})`);
}

// Presses key until predicate(state) holds, checking the invariants after every press.
async function pressUntil(page, key, predicate, where, limit = 60) {
  for (let i = 0; i < limit; i++) {
    const s = await pressAndCheck(page, key, where);
    if (predicate(s)) return s;
  }
  throw new Error(`${where}: ${key} pressed ${limit} times without reaching the goal`);
}

// The axe-core violations of serious or critical impact in the page as it stands.
async function seriousViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ path: AXE_PATH });
  const violations = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] })).violations);
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

module.exports = { focusState, waitForArrival, assertKeyboardInvariants, pressAndCheck, pressUntil, seriousViolations };
