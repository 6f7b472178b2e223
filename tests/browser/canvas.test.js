// Panel canvas: geometry, which panels are painted at rest and during a move, and resizing.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, navState, assertNav, waitForRest, waitForSlide, startFrames, moveTo, speedUpSlides } = require('./helpers');

describe('panel canvas', () => {
  const suite = useSuite();

  it('lays the grid out exactly at 1280 x 800', async () => {
    const { page, errors } = await openReport(suite);
    const geo = await page.evaluate(() => {
      // Where layoutPanels places every panel, and the box of each one rendered (a panel never painted
      // has none yet).
      const placed = (el) => [el.style.left, el.style.top, el.style.width, el.style.height].map(parseFloat);
      const box = (el) => [el.offsetLeft, el.offsetTop, el.offsetWidth, el.offsetHeight];
      return {
        canvas: [canvas.offsetWidth, canvas.offsetHeight],
        transform: getComputedStyle(canvas).transform,
        panels: PAGES.map((p) => [p.id, p.col, p.row, ...placed(document.getElementById(p.id))]),
        rendered: PAGES.filter((p) => getComputedStyle(document.getElementById(p.id)).display !== 'none').map((p) => [
          p.id,
          p.col,
          p.row,
          ...box(document.getElementById(p.id)),
        ]),
        viewport: viewport.getBoundingClientRect().toJSON(),
      };
    });
    assert.deepEqual(geo.canvas, [12800, 1496]);
    assert.equal(geo.transform, 'none');
    assert.equal(geo.viewport.height, 748);
    for (const [id, col, row, left, top, width, height] of [...geo.panels, ...geo.rendered]) {
      assert.deepEqual([left, top, width, height], [col * 1280, row * 748, 1280, 748], id);
    }
    assert.deepEqual(geo.rendered.map((p) => p[0]), ['panel-cover', 'panel-ceo', 'panel-contents']);
    const story3 = geo.panels.find((p) => p[0] === 'panel-story3');
    assert.deepEqual(story3.slice(3, 5), [11520, 748]);
    assert.equal(geo.panels.length, 19);
    assert.deepEqual(errors, []);
    // The document itself never scrolls, whatever the window size.
    for (const [width, height] of [[1280, 800], [700, 420]]) {
      await page.setViewportSize({ width, height });
      const doc = await page.evaluate(() => {
        const el = document.scrollingElement;
        el.scrollTop = 500;
        el.scrollLeft = 500;
        return [el.scrollTop, el.scrollLeft, el.clientWidth, getComputedStyle(document.body).overflow];
      });
      assert.deepEqual(doc, [0, 0, width, 'hidden'], `at ${width} x ${height}`);
    }
  });

  it('paints exactly the panel in view and its direct neighbours at rest', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    const cases = [
      [0, 0, ['panel-ceo', 'panel-contents', 'panel-cover']],
      [4, 0, ['panel-catch', 'panel-marvels', 'panel-story2', 'panel-story4']],
      [9, 1, ['panel-financials', 'panel-story3']],
      [3, 1, ['panel-catch', 'panel-new-horizons', 'panel-seafarer', 'panel-story2']],
      [0, 1, ['panel-contents', 'panel-cover', 'panel-maiden']],
    ];
    for (const [col, row, expected] of cases) {
      await moveTo(page, col, row);
      const state = await navState(page);
      assert.deepEqual(state.active, expected, `at (${col},${row})`);
      const paint = await page.evaluate(() =>
        PAGES.map((p) => {
          const el = document.getElementById(p.id);
          const cs = getComputedStyle(el);
          return [el.classList.contains('active'), cs.visibility, cs.contentVisibility];
        })
      );
      for (const [active, visibility, cv] of paint) {
        assert.deepEqual([visibility, cv], active ? ['visible', 'visible'] : ['hidden', 'hidden']);
      }
    }
  });

  it('paints only the origin and the destination while the canvas slides', async () => {
    const { page } = await openReport(suite, { clock: true });
    // A twentieth of the speed: the slide is surely still under way when it is read.
    const cdp = await speedUpSlides(page, 0.05);
    const during = await page.evaluate(() => {
      goTo(8, 0);
      return Array.from(document.querySelectorAll('.panel.active')).map((el) => el.id).sort();
    });
    assert.deepEqual(during, ['panel-community', 'panel-cover']);
    // Still only two after the two frames, once the slide is under way.
    await startFrames(page);
    await page.waitForFunction(() => new DOMMatrixReadOnly(getComputedStyle(canvas).transform).m41 < 0);
    const mid = await navState(page);
    assert.equal(mid.locked, true);
    assert.deepEqual(mid.active, ['panel-community', 'panel-cover']);
    assert.ok(mid.tx < 0 && mid.tx > -10240, `canvas is between the panels: ${mid.tx}`);
    await cdp.send('Animation.setPlaybackRate', { playbackRate: 10 });
    await waitForRest(page);
    const rest = await navState(page);
    assert.deepEqual(rest.active, ['panel-community', 'panel-financials', 'panel-story6']);
    assert.deepEqual([rest.tx, rest.ty], [-10240, 0]);
  });

  it('keeps the panel in view on resize, without a slide', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    await moveTo(page, 3, 1);
    await page.setViewportSize({ width: 1000, height: 700 });
    await page.waitForFunction(() => canvas.style.width === '10000px');
    const s = await page.evaluate(() => ({
      transition: canvas.style.transition,
      transform: getComputedStyle(canvas).transform,
      canvas: [canvas.offsetWidth, canvas.offsetHeight],
      panel: ['panel-new-horizons', 'panel-cover'].map((id) => {
        const el = document.getElementById(id);
        return [el.offsetLeft, el.offsetTop, el.offsetWidth, el.offsetHeight];
      }),
      inView: document.elementFromPoint(500, 300).closest('.panel').id,
    }));
    assert.equal(s.transition, 'none');
    assert.equal(s.transform, 'matrix(1, 0, 0, 1, -3000, -648)');
    assert.deepEqual(s.canvas, [10000, 1296]);
    assert.deepEqual(s.panel, [[3000, 648, 1000, 648], [0, 0, 1000, 648]]);
    assert.equal(s.inView, 'panel-new-horizons');
  });

  it('jumps to the destination when resized during a slide; the fallback releases the lock', async () => {
    const { page } = await openReport(suite, { clock: true });
    await page.evaluate(() => goTo(2, 0));
    // Slowed down, so that the resize surely comes during the slide.
    await speedUpSlides(page, 0.05);
    await startFrames(page);
    await waitForSlide(page);
    assert.equal((await navState(page)).locked, true);
    await page.setViewportSize({ width: 1100, height: 800 });
    // The resize event comes with a later frame than the new size: wait for the page to handle it.
    await page.waitForFunction(() => canvas.style.width === '11000px');
    let s = await assertNav(page, { tx: -2200, ty: 0 });
    // The slide was cancelled, so no end of slide can come: the lock is held until the 700 ms fallback.
    assert.deepEqual(await page.evaluate(() => canvas.getAnimations().length), 0);
    await page.clock.runFor(600);
    assert.equal((await navState(page)).locked, true);
    await page.clock.runFor(100);
    s = await navState(page);
    assert.equal(s.locked, false);
    // The neighbours stay unpainted and no dwell starts until the next move ends.
    assert.deepEqual(s.active, ['panel-cover', 'panel-story1']);
    // The cover's own dwell, started at load and never cancelled, still marks the cover.
    await page.clock.runFor(5000);
    assert.equal(await page.evaluate(() => localStorage.getItem('vrel-visited')), '["panel-cover"]');
  });

  it('slides to the new window size\'s position when resized before the slide starts', async () => {
    const { page } = await openReport(suite, { clock: true });
    await page.evaluate(() => goTo(4, 0));
    await page.setViewportSize({ width: 1000, height: 700 });
    await page.waitForFunction(() => canvas.style.width === '10000px');
    await startFrames(page);
    await page.clock.runFor(700);
    await assertNav(page, { locked: false, tx: -4000, ty: 0, inlineTransform: 'translate(-4000px, 0px)' });
  });

  it('skips a panel whose element is missing and still slides to its place', async () => {
    const { page, errors } = await openReport(suite);
    await speedUpSlides(page);
    await page.evaluate(() => {
      document.getElementById('panel-story5').remove();
      layoutPanels();
      updateActive();
    });
    await moveTo(page, 5, 0);
    await page.evaluate(() => goTo(6, 0));
    const during = await navState(page);
    assert.deepEqual(during.active, ['panel-story4']);
    await waitForRest(page);
    const s = await assertNav(page, { col: 6, tx: -7680 });
    assert.deepEqual(s.active, ['panel-beyond-helm', 'panel-story4', 'panel-story6']);
    assert.deepEqual(errors, []);
  });
});
