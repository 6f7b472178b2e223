// Navigation: the lock, the history with its back labels, the bar's indicator and dots, strip seeding.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, navState, assertNav, waitForRest, moveTo, speedUpSlides, ensureStrips, indicatorAt } = require('./helpers');

// Texts of the page's back labels, the indicator, and the lit dots.
function barState(page) {
  return page.evaluate(() => ({
    labels: Array.from(document.querySelectorAll('.back-label')).map((el) => el.textContent),
    indicator: document.getElementById('bar-page-indicator').textContent,
    litDots: Array.from(document.querySelectorAll('.dot')).flatMap((d, i) => (d.classList.contains('active') ? [i] : [])),
    onLight: document.getElementById('progress-dots').classList.contains('on-light'),
  }));
}

describe('navigation', () => {
  const suite = useSuite();

  it('starts on the cover with an empty history and every back label "Cover"', async () => {
    const { page, errors } = await openReport(suite);
    await assertNav(page, { col: 0, row: 0, locked: false, history: [], inlineTransform: '' });
    const bar = await barState(page);
    assert.equal(bar.indicator, '');
    assert.deepEqual(bar.litDots, [0]);
    assert.equal(bar.onLight, false);
    assert.ok(bar.labels.length >= 2, 'leadership and financials back buttons carry labels');
    // The page's own buttons read "Cover"; those the story renderer built read "Back" until the first
    // move rewrites every label.
    const labels = await page.$$eval('.back-label', (ls) => ls.map((l) => [!!l.closest('.story-panel, .financials-panel'), l.textContent]));
    assert.ok(labels.every(([built, t]) => t === (built ? 'Back' : 'Cover')), JSON.stringify(labels));
    assert.deepEqual(errors, []);
  });

  it('goTo to the panel in view only closes the overlay and refreshes the bar', async () => {
    const { page } = await openReport(suite);
    await page.click('#hamburger');
    assert.equal((await barState(page)).indicator, 'Stories');
    await page.evaluate(() => goTo(0, 0));
    await assertNav(page, { locked: false, history: [], inlineTransform: '' });
    assert.equal(await page.evaluate(() => document.getElementById('pages-overlay').classList.contains('visible')), false);
    assert.equal((await barState(page)).indicator, '');
  });

  it('drops every request that arrives during a move, from any source', async () => {
    // With the clock paused the move stays accepted (its frames wait for the clock) until released below.
    const { page } = await openReport(suite, { clock: true });
    await page.evaluate(() => goTo(1, 0));
    // A key, a dot, the overlay's thumbnails and back all arrive while the slide runs.
    await page.keyboard.press('ArrowRight');
    await page.evaluate(() => {
      document.querySelectorAll('.dot')[6].click();
      goBack();
      goToHome();
      toggleOverlay();
      document.querySelectorAll('.page-thumb')[4].click();
    });
    const during = await navState(page);
    assert.deepEqual([during.col, during.row, during.locked], [1, 0, true]);
    // The refused thumbnail click leaves the overlay open.
    assert.equal(await page.evaluate(() => document.getElementById('pages-overlay').classList.contains('visible')), true);
    await waitForRest(page);
    await page.clock.runFor(1000);
    await assertNav(page, { col: 1, row: 0, history: [[0, 0]] });
  });

  it('walks the history back with keys and back buttons, labels following', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    await page.keyboard.press('ArrowRight');
    await waitForRest(page);
    await page.keyboard.press('ArrowRight');
    await waitForRest(page);
    await assertNav(page, { col: 2, row: 0, history: [[0, 0], [1, 0]] });
    assert.ok((await barState(page)).labels.every((t) => t === 'CEO / COO Message'));

    await page.evaluate(() => goBack());
    await waitForRest(page);
    await assertNav(page, { col: 1, row: 0, history: [[0, 0]] });
    assert.ok((await barState(page)).labels.every((t) => t === 'Cover'));

    // The leadership panel's own button goes back through the history, whatever its markup said.
    await page.evaluate(() => document.querySelector('#panel-ceo .back-btn').click());
    await waitForRest(page);
    await assertNav(page, { col: 0, row: 0, history: [] });

    // Back with an empty history stays on the cover: no lock, no slide.
    await page.evaluate(() => goBack());
    await assertNav(page, { col: 0, row: 0, locked: false, history: [] });
  });

  it('pushes the position left on jumps by thumbnail and dot', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    await page.click('#hamburger');
    await page.locator('.page-thumb', { hasText: 'Stories from the Field' }).click();
    await waitForRest(page);
    await assertNav(page, { col: 5, row: 0, history: [[0, 0]] });
    assert.ok((await barState(page)).labels.every((t) => t === 'Cover'));

    await page.locator('.dot').nth(8).click();
    await waitForRest(page);
    await assertNav(page, { col: 8, row: 0, history: [[0, 0], [5, 0]] });
    assert.ok((await barState(page)).labels.every((t) => t === 'Stories from the Field'));

    await page.evaluate(() => goBack());
    await waitForRest(page);
    assert.deepEqual((await navState(page)).col, 5);
    await page.evaluate(() => goBack());
    await waitForRest(page);
    await assertNav(page, { col: 0, row: 0, history: [] });
  });

  it('the contents "Cover" button goes to the cover with a history entry', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    await page.keyboard.press('ArrowDown');
    await waitForRest(page);
    const up = page.locator('#panel-contents .back-btn.up');
    assert.equal(await up.textContent(), 'Cover');
    await up.click();
    await waitForRest(page);
    await assertNav(page, { col: 0, row: 0, history: [[0, 0], [0, 1]] });
    await page.keyboard.press('ArrowRight');
    await waitForRest(page);
    await page.evaluate(() => goBack());
    await waitForRest(page);
    await assertNav(page, { col: 0, row: 0, history: [[0, 0], [0, 1]] });
    // The fixed button keeps its own label whatever the history holds.
    assert.equal(await up.textContent(), 'Cover');
  });

  it('the late end of a slide the fallback gave up on does not release the next move', async () => {
    // With the clock paused the second move waits in its two-frame wait while the first slide's
    // transitionend arrives, as it can on a busy machine after the 700 ms fallback has fired.
    const { page } = await openReport(suite, { clock: true });
    await page.evaluate(() => goTo(1, 0));
    await page.clock.runFor(40); // the two frames: the first slide starts
    const s = await page.evaluate(() => {
      navLocked = false; // what the fallback does when the slide outlasts it
      goTo(2, 0);
      canvas.dispatchEvent(new TransitionEvent('transitionend', { propertyName: 'transform', bubbles: true }));
      return { locked: navLocked, painted: document.querySelectorAll('.panel.active').length };
    });
    assert.deepEqual(s, { locked: true, painted: 2 });
    await waitForRest(page);
    assert.equal((await navState(page)).col, 2);
  });

  it('a second back during the first back slide leaves the history as it was', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    await moveTo(page, 3, 0);
    await moveTo(page, 6, 0);
    const s = await page.evaluate(() => {
      goBack();
      goBack();
      return navHistory.map((p) => [p.col, p.row]);
    });
    assert.deepEqual(s, [[0, 0]]);
    await waitForRest(page);
    assert.deepEqual((await navState(page)).col, 3);
    assert.ok((await barState(page)).labels.every((t) => t === 'Cover'));
  });

  it('writes the indicator, the lit dot and the dark dots for every position', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page, 20);
    const pages = await page.evaluate(() => PAGES.map((p, i) => ({ i, col: p.col, row: p.row, light: !!p.light })));
    for (const p of pages) {
      await moveTo(page, p.col, p.row);
      const bar = await barState(page);
      let text = '';
      if (p.row === 0 && p.col > 0) text = await indicatorAt(page, p.col);
      if (p.row === 1 && p.col === 0) text = 'Contents';
      assert.equal(bar.indicator, text, `indicator at (${p.col},${p.row})`);
      assert.deepEqual(bar.litDots, p.row === 0 ? [p.i] : [], `dots at (${p.col},${p.row})`);
      assert.equal(bar.onLight, p.light, `dark dots at (${p.col},${p.row})`);
    }
  });

  it('slides to a position without a panel and shows it by the position rule', async () => {
    const { page, errors } = await openReport(suite);
    await speedUpSlides(page);
    await moveTo(page, 8, 0);
    const during = await page.evaluate(() => {
      goTo(9, 0);
      return Array.from(document.querySelectorAll('.panel.active')).map((el) => el.id);
    });
    assert.deepEqual(during, ['panel-community']);
    await waitForRest(page);
    await assertNav(page, { col: 9, row: 0, tx: -11520 });
    const bar = await barState(page);
    assert.deepEqual([bar.indicator, bar.litDots, bar.onLight], [await indicatorAt(page, 9), [], false]);
    assert.deepEqual(errors, []);
  });

  it('a move by any control ends in one arrival: one refresh, one seeding 580 ms later, one dwell, one focus and announcement', async () => {
    const { page } = await openReport(suite, { clock: true });
    await ensureStrips(page);
    await page.evaluate(() => {
      // Counts what a move does, by wrapping the page's own functions and timers.
      window.__count = {};
      const count = (name) => {
        window.__count[name] = (window.__count[name] || 0) + 1;
      };
      for (const [name, fn] of [['refresh', 'updateUI'], ['arrival', 'updateActive'], ['focus', 'focusPanelInView'], ['announcement', 'announcePanelInView']]) {
        const original = window[fn];
        window[fn] = function () {
          count(name);
          return original.apply(this, arguments);
        };
      }
      const timer = window.setTimeout;
      window.setTimeout = function (fn, ms) {
        if (ms === DWELL_MS) count('dwell');
        return timer.apply(this, arguments);
      };
      window.__scrolls = [];
      const scrollTo = Element.prototype.scrollTo;
      Element.prototype.scrollTo = function (opts) {
        if (this.classList.contains('story-strip')) window.__scrolls.push([this.id, opts.left, opts.behavior]);
        return scrollTo.apply(this, arguments);
      };
    });
    // [how the move is asked for, where it leads, the strip seeded there and its requested offset]
    const cases = [
      ['goTo', () => goTo(5, 0), [5, 0], 'strip-story4', 254],
      ['chip', () => document.querySelector('#panel-story4 .story-chip[data-col="8"]').click(), [8, 0], 'strip-community', 4 * 254],
      ['chip', () => document.querySelector('#panel-community .story-chip[data-col="2"]').click(), [2, 0], 'strip-story1', 0],
      ['dot', () => document.querySelectorAll('.dot')[1].click(), [1, 0], 'strip-ceo', 0],
      ['thumbnail', () => {
        toggleOverlay();
        window.__count = {};
        document.querySelector('.page-thumb[aria-label="00 Contents"]').click();
      }, [0, 1], null, 0],
      ['goTo', () => goTo(8, 1), [8, 1], 'strip-financials', 0],
      ['back button', () => document.querySelector('#panel-financials .back-btn').click(), [0, 1], null, 0],
      ['goTo', () => goTo(9, 1), [9, 1], 'strip-story3', 1270],
    ];
    for (const [how, ask, [col, row], strip, offset] of cases) {
      const where = `${how} to (${col},${row})`;
      await page.evaluate(() => {
        window.__scrolls = [];
        window.__count = {};
      });
      await page.evaluate(ask);
      await waitForRest(page);
      assert.deepEqual((await navState(page)).col, col, where);
      await page.clock.runFor(500);
      assert.deepEqual(await page.evaluate(() => window.__scrolls), [], `${where}: not before 580 ms`);
      await page.clock.runFor(100);
      // One seeding per move, of the panel reached only (a panel without a strip gets none).
      assert.deepEqual(await page.evaluate(() => window.__scrolls), strip ? [[strip, offset, 'smooth']] : [], where);
      assert.deepEqual(await page.evaluate(() => window.__count), { refresh: 1, arrival: 1, dwell: 1, focus: 1, announcement: 1 }, where);
    }
    // The browser stops the offset at the end of the strip's range.
    await page.waitForFunction(() => {
      const s = document.getElementById('strip-story3');
      return s.scrollLeft > 0 && s.scrollLeft === s.scrollWidth - s.clientWidth;
    });

    // Escape with the overlay closed refreshes the bar, which re-seeds the strip in view.
    await page.evaluate(() => {
      window.__scrolls = [];
    });
    await page.keyboard.press('Escape');
    await page.clock.runFor(600);
    assert.deepEqual(await page.evaluate(() => window.__scrolls), [['strip-story3', 1270, 'smooth']]);
  });
});
