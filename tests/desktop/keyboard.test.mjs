// The keyboard journey in the real report window: keys from the X server, and after every key the
// viewport unscrolled, the canvas at the position and the focus in the panel in view or the overlay.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {pressKeys, useDesktop, waitFor} from './support.mjs';

// The page's state after a key, once any move has arrived.
const STATE = `
  const m = new DOMMatrixReadOnly(getComputedStyle(canvas).transform);
  const here = currentPage();
  const el = document.activeElement;
  const overlay = document.getElementById('pages-overlay');
  const panel = el && el.closest('.panel');
  return {
    scroll: [viewport.scrollLeft, viewport.scrollTop],
    offset: [m.m41 + currentCol * window.innerWidth, m.m42 + currentRow * (window.innerHeight - BAR_H)],
    pos: [currentCol, currentRow],
    inOtherPanel: !!(panel && panel.id !== here.id),
    behindOverlay: overlay.classList.contains('visible') && !!(el && el.closest('#viewport, #progress-dots')),
    inPanel: !!(panel && panel.id === here.id),
    overlayOpen: overlay.classList.contains('visible'),
    focused: el ? (el.id || el.className || el.tagName) : '',
    announced: document.getElementById('nav-announcer').textContent,
  };`;

describe('keyboard in the desktop window', () => {
  const suite = useDesktop({session: true});

  // Presses one key (xdotool's name), waits for rest and checks the invariants.
  async function press(key) {
    await pressKeys(suite.desktop, suite.window, key);
    await waitFor(() => suite.session.executeScript('return !navLocked && !_slideRunning'), `rest after ${key}`);
    const s = await suite.session.executeScript(STATE);
    assert.deepEqual(s.scroll, [0, 0], `${key}: viewport scrolled`);
    assert.ok(Math.abs(s.offset[0]) < 0.5 && Math.abs(s.offset[1]) < 0.5, `${key}: canvas off by ${s.offset}`);
    assert.ok(!s.inOtherPanel && !s.behindOverlay, `${key}: focus on ${s.focused} out of view`);
    return s;
  }

  async function pressUntil(key, predicate, what) {
    for (let i = 0; i < 40; i++) {
      const s = await press(key);
      if (predicate(s)) return s;
    }
    throw new Error(`${key} never reached ${what}`);
  }

  test('Tab, Shift+Tab, Enter, Space, arrows and Escape over the cover, leadership and contents', async () => {
    // The cover: a full Tab round and back never leaves it.
    for (let i = 0; i < 16; i++) await press('Tab');
    for (let i = 0; i < 16; i++) await press('shift+Tab');
    await pressUntil('Tab', (s) => s.focused.includes('btn-primary'), 'the call to action');
    // The indicator's total: the number of the page table's feature-row panels.
    const total = await suite.session.executeScript('return PAGES.filter((p) => p.row === 0).length');
    let s = await press('Return');
    assert.deepEqual([s.pos, s.inPanel, s.announced], [[1, 0], true, `1 / ${total}, CEO / COO Message`]);

    await pressUntil('Tab', (s) => s.focused.includes('leader-photo-wrap'), 'the portrait');
    await press('space');
    assert.equal(await suite.session.executeScript('return leaderCurrent'), 'ceo');

    s = await press('Right');
    assert.deepEqual([s.pos, s.inPanel], [[2, 0], true]);
    s = await press('Left');
    assert.deepEqual(s.pos, [1, 0]);

    await pressUntil('shift+Tab', (s) => s.focused === 'hamburger', 'the menu button');
    s = await press('Return');
    assert.deepEqual([s.overlayOpen, s.focused], [true, 'search-field']);
    // Through the overlay's controls (Copy link, High contrast, a thumbnail per listed page) and the
    // bar's two buttons, back to the menu button.
    const thumbnails = await suite.session.executeScript("return document.querySelectorAll('#pages-grid .page-thumb').length");
    assert.ok(thumbnails > 0, 'the overlay lists pages');
    for (let i = 0; i < 2 + thumbnails + 2; i++) await press('Tab');
    s = await press('Escape');
    assert.deepEqual([s.overlayOpen, s.focused, s.pos], [false, 'hamburger', [1, 0]]);

    // Back follows the history: Left came from (2,0).
    await pressUntil('Tab', (s) => s.focused.includes('back-btn'), 'the back button');
    s = await press('Return');
    assert.deepEqual([s.pos, s.inPanel, s.announced], [[2, 0], true, `2 / ${total}, New Horizons`]);
    await pressUntil('shift+Tab', (s) => s.focused.includes('bar-logo'), 'the bar logo');
    s = await press('Return');
    assert.deepEqual([s.pos, s.inPanel, s.announced], [[0, 0], true, 'Cover']);
    s = await press('Down');
    assert.deepEqual([s.pos, s.focused, s.announced], [[0, 1], 'header-label', 'Contents']);
    for (let i = 0; i < 10; i++) await press('Tab');
    s = await press('Up');
    assert.deepEqual(s.pos, [0, 0]);
  });
});
