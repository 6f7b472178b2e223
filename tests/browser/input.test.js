// Input: arrow keys, Escape, the wheel and touch swipes, with their thresholds and where they apply.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, navState, assertNav, nextFrames, waitForRest, moveTo, speedUpSlides, indicatorAt } = require('./helpers');

// Waits until the input has reached the page, then for the end of the move it started, if any.
async function settle(page) {
  await nextFrames(page);
  await waitForRest(page);
}

// A one-finger swipe through the browser's touch input, from (x, y) by (dx, dy).
async function swipe(cdp, x, y, dx, dy) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x + dx / 2, y: y + dy / 2 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x + dx, y: y + dy }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// A fresh page at the cover: a reload would reopen the panel the address names.
function reopen(page, suite) {
  return page.goto(`${suite.url}index.html`);
}

describe('keys', () => {
  const suite = useSuite();
  let page;
  before(async () => {
    ({ page } = await openReport(suite));
    await speedUpSlides(page);
  });

  // [from col, from row, key, to col, to row, history entry pushed]
  const cases = [
    [0, 0, 'ArrowRight', 1, 0, true],
    [0, 0, 'ArrowDown', 0, 1, true],
    [0, 0, 'ArrowLeft', 0, 0, false],
    [0, 0, 'ArrowUp', 0, 0, false],
    [0, 1, 'ArrowLeft', 0, 1, false],
    [0, 1, 'ArrowDown', 0, 1, false],
    [3, 0, 'ArrowDown', 3, 0, false],
    [3, 0, 'ArrowUp', 3, 0, false],
    [3, 0, 'ArrowLeft', 2, 0, true],
    [8, 0, 'ArrowRight', 8, 0, false],
    [7, 1, 'ArrowRight', 8, 1, true],
    [8, 1, 'ArrowRight', 8, 1, false],
    [9, 1, 'ArrowRight', 9, 1, false],
    [9, 1, 'ArrowLeft', 8, 1, true],
    [6, 1, 'ArrowUp', 0, 0, true],
    [2, 0, 'Enter', 2, 0, false],
  ];
  for (const [c, r, key, tc, tr, pushed] of cases) {
    it(`${key} on (${c},${r}) leads to (${tc},${tr})`, async () => {
      await moveTo(page, c, r);
      const before = await navState(page);
      await page.keyboard.press(key);
      await settle(page);
      const s = await assertNav(page, { col: tc, row: tr });
      const expected = pushed ? [...before.history, [c, r]] : before.history;
      assert.deepEqual(s.history, expected);
    });
  }

  it('an arrow key with the overlay open moves and closes it; Escape closes without moving', async () => {
    await moveTo(page, 3, 0);
    await page.click('#hamburger');
    await page.keyboard.press('ArrowRight');
    await settle(page);
    let s = await page.evaluate(() => [currentCol, document.getElementById('pages-overlay').classList.contains('visible'), document.getElementById('hamburger').classList.contains('open')]);
    assert.deepEqual(s, [4, false, false]);
    await page.click('#hamburger');
    await page.keyboard.press('Escape');
    await settle(page);
    s = await page.evaluate(() => [currentCol, document.getElementById('pages-overlay').classList.contains('visible'), document.getElementById('bar-page-indicator').textContent]);
    assert.deepEqual(s, [4, false, await indicatorAt(page, 4)]);
  });

  it('a held key moves one panel per slide: repeats during a slide are dropped', async () => {
    await moveTo(page, 0, 0);
    // The press and its auto-repeats arrive in one task, as a held key's do within a slide, so the
    // result does not depend on how fast this machine delivers separate key presses.
    await page.evaluate(() => {
      for (let i = 0; i < 6; i++) {
        document.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', repeat: i > 0, bubbles: true }));
      }
    });
    await settle(page);
    assert.equal((await navState(page)).col, 1);
  });
});

describe('wheel', () => {
  const suite = useSuite();
  let shared;
  before(async () => {
    shared = await openReport(suite);
  });

  // [deltaX, deltaY, expected position] for a wheel event over the cover
  const cases = [
    [0, 100, [0, 1]],
    [0, -100, [0, 0]],
    [3, 0, [1, 0]],
    [-3, 0, [0, 0]],
    [5, 5, [1, 0]],
    [40, 60, [0, 1]],
  ];
  for (const [dx, dy, to] of cases) {
    it(`deltaX ${dx}, deltaY ${dy} over the cover leads to (${to})`, async () => {
      const { page } = shared;
      await reopen(page, suite);
      await page.mouse.move(640, 400);
      await page.mouse.wheel(dx, dy);
      await settle(page);
      await assertNav(page, { col: to[0], row: to[1] });
    });
  }

  it('over a scrolling panel scrolls that panel and never changes the panel', async () => {
    const { page } = shared;
    await reopen(page, suite);
    await moveTo(page, 0, 1);
    await page.evaluate(() => {
      // Content taller than the panel, as the contents cards make it.
      document.getElementById('content-wrap').style.height = '3000px';
    });
    await page.mouse.move(640, 400);
    for (const [dx, dy] of [[0, -200], [0, 300], [200, 0], [-200, 0]]) {
      await page.mouse.wheel(dx, dy);
      await settle(page);
    }
    await assertNav(page, { col: 0, row: 1, history: [[0, 0]] });
    await page.waitForFunction(() => document.getElementById('panel-contents').scrollTop > 0);
  });

  it('a burst of wheel events moves one panel per slide', async () => {
    const { page } = shared;
    await reopen(page, suite);
    await page.mouse.move(640, 400);
    for (let i = 0; i < 6; i++) await page.mouse.wheel(30, 0);
    await settle(page);
    assert.equal((await navState(page)).col, 1);
  });

  it('is ignored while the lock is held, even where it would move', async () => {
    const { page } = shared;
    await reopen(page, suite);
    await page.evaluate(() => {
      goTo(0, 1);
      goTo(0, 0, false);
    });
    // Back on the cover under the lock: a wheel event that would move down is dropped.
    await page.evaluate(() => {
      navLocked = true;
      viewport.querySelector('#panel-cover').dispatchEvent(new WheelEvent('wheel', { deltaY: 50, bubbles: true }));
      navLocked = false;
    });
    await settle(page);
    await assertNav(page, { col: 0, row: 1 });
  });
});

describe('touch', () => {
  const suite = useSuite();
  let shared;
  before(async () => {
    shared = await openReport(suite, { touch: true });
    shared.cdp = await shared.context.newCDPSession(shared.page);
  });

  // [dx, dy, expected column] for a swipe that starts on the cover
  const cases = [
    [-11, 0, 0],
    [-59, 0, 0],
    [-60, 0, 1],
    [-60, 60, 1],
    [-60, -61, 0],
    [-300, 20, 1],
    [300, 0, 0],
    [0, -300, 0],
  ];
  for (const [dx, dy, col] of cases) {
    it(`a swipe of (${dx}, ${dy}) on the cover leads to column ${col}`, async () => {
      const { page, cdp } = shared;
      await reopen(page, suite);
      await swipe(cdp, 640, 400, dx, dy);
      await settle(page);
      await assertNav(page, { col, row: 0 });
      // The report is still the page shown (its address naming the panel in view): no browser back
      // gesture took over.
      assert.match(page.url(), /index\.html(#page=[a-z0-9-]+)?$/);
    });
  }

  it('a swipe that begins inside a scrolling panel never changes the panel', async () => {
    const { page, cdp } = shared;
    await reopen(page, suite);
    await speedUpSlides(page);
    for (const [c, r] of [[1, 0], [4, 0], [0, 1], [8, 1]]) {
      await moveTo(page, c, r);
      for (const dx of [-400, 400]) {
        await swipe(cdp, 640, 400, dx, 0);
        await settle(page);
        await assertNav(page, { col: c, row: r }, `swipe ${dx} on (${c},${r})`);
      }
    }
  });
});
