// The cover: the living picture grid under the page clock and a seeded random source, the hover
// colours of empty boxes, the title block's breakpoint and the cover's controls.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, navState, waitForRest } = require('./helpers');

const NEIGHBOURS = [[1, 3], [0, 2, 4], [1, 5], [0, 4, 6], [1, 3, 5, 7], [2, 4, 8], [3, 7], [4, 6, 8], [5, 7]];
// The first tick comes 12.9 s after start, then one every 9 s; group B fades 2.5 s to 6 s after it.
const FIRST_TICK_MS = 12900;
const TICK_MS = 9000;
const GROUP_B_LATEST_MS = 6000;
const AMBER = 'rgb(250, 177, 71)';
const BROWN = 'rgb(126, 63, 27)';

// The boxes as the page shows them: the front layer, its picture (null when empty) and the box's classes.
function readGrid() {
  return Array.from(document.querySelectorAll('#cvr-image-grid .cvr-img-box'), (box) => {
    const a = box.querySelector('.cvr-layer-a');
    const b = box.querySelector('.cvr-layer-b');
    const front = b.style.opacity === '1' ? b : a;
    const back = front === a ? b : a;
    const m = /url\(["']?([^"')]+)/.exec(front.style.backgroundImage);
    return {
      front: front === a ? 'a' : 'b',
      backHidden: back.style.opacity === '0' || (back === b && b.style.opacity === ''),
      pic: m ? m[1] : null,
      single: box.classList.contains('empty-single'),
      double: box.classList.contains('empty-double'),
      opacity: box.style.opacity,
    };
  });
}

const gridState = (page) => page.evaluate(readGrid);

const empties = (state) => state.flatMap((b, i) => (b.pic ? [] : [i]));
const apart = (boxes) => boxes.every((i) => !NEIGHBOURS[i].some((n) => boxes.includes(n)));

// What holds after every step: no picture twice, the back layer hidden, empty classes by order.
function checkStep(state, where) {
  const pics = state.filter((b) => b.pic).map((b) => b.pic);
  assert.equal(new Set(pics).size, pics.length, `${where}: a picture in two boxes`);
  let n = 0;
  state.forEach((b, i) => {
    assert.ok(b.backHidden, `${where}: box ${i} shows its back layer`);
    const order = b.pic ? 0 : ++n;
    assert.deepEqual([b.single, b.double], [order % 2 === 1, order > 0 && order % 2 === 0], `${where}: box ${i} empty class`);
  });
}

// Boxes whose front layer changed between two states, each checked to have faded to another picture.
function fadedBoxes(before, after, where) {
  const faded = [];
  after.forEach((b, i) => {
    if (b.front === before[i].front) {
      assert.equal(b.pic, before[i].pic, `${where}: box ${i} changed without a crossfade`);
      return;
    }
    assert.notEqual(b.pic, before[i].pic, `${where}: box ${i} faded to the picture it showed`);
    faded.push(i);
  });
  return faded;
}

/*
 * Runs the given number of ticks on a page just opened with the paused clock, reading the grid in
 * the page after group A (1 ms after each tick) and after group B (6 s after it) of every tick, then
 * checks every step. Returns the number of ticks that ended with all nine boxes filled.
 */
async function runTicks(page, ticks, seed) {
  const steps = await page.evaluate(
    ([read, first, every, groupB, count]) => {
      const readGridInPage = new Function(`return (${read})()`);
      const out = [readGridInPage()];
      // The page's own (controlled) timers, so the whole run needs one advance of the clock.
      for (const offset of [1, groupB]) {
        setTimeout(() => {
          out.push(readGridInPage());
          const id = setInterval(() => {
            out.push(readGridInPage());
            if (out.length > 2 * count) clearInterval(id);
          }, every);
        }, first + offset);
      }
      window.__gridSteps = out;
      return true;
    },
    [readGrid.toString(), FIRST_TICK_MS, TICK_MS, GROUP_B_LATEST_MS, ticks]
  ).then(async () => {
    await page.clock.runFor(FIRST_TICK_MS + (ticks - 1) * TICK_MS + GROUP_B_LATEST_MS + 1);
    return page.evaluate(() => window.__gridSteps);
  });
  assert.equal(steps.length, 2 * ticks + 1);

  let state = steps[0];
  let full = 0;
  for (let t = 0; t < ticks; t++) {
    const where = `seed ${seed}, tick ${t + 1}`;
    const afterA = steps[2 * t + 1];
    const afterB = steps[2 * t + 2];
    checkStep(afterA, `${where}, group A`);
    checkStep(afterB, `${where}, group B`);
    const groupA = fadedBoxes(state, afterA, `${where}, group A`);
    const groupB = fadedBoxes(afterA, afterB, `${where}, group B`);
    assert.deepEqual(groupA.filter((i) => groupB.includes(i)), [], `${where}: a box faded twice`);
    const changed = groupA.length + groupB.length;
    assert.ok(changed >= 1 && changed <= 7, `${where}: ${changed} boxes changed`);
    assert.equal(groupA.length, Math.ceil(changed / 2), `${where}: group A is the larger half`);
    for (const i of empties(state)) assert.ok(afterB[i].pic, `${where}: box ${i} stayed empty for a second tick`);
    const end = empties(afterB);
    assert.ok(end.length <= 3 && apart(end), `${where}: empties ${end}`);
    if (end.length === 0) full++;
    state = afterB;
  }
  return full;
}

// A point of box i that the pointer reaches (the title block covers part of the left column).
function reachablePoint(page, i) {
  return page.evaluate((index) => {
    const box = document.querySelectorAll('#cvr-image-grid .cvr-img-box')[index];
    const r = box.getBoundingClientRect();
    for (let y = 0.1; y < 1; y += 0.2) {
      for (let x = 0.9; x > 0; x -= 0.2) {
        const px = r.left + x * r.width;
        const py = r.top + y * r.height;
        if (box.contains(document.elementFromPoint(px, py))) return { x: px, y: py };
      }
    }
    return null;
  }, i);
}

describe('cover picture grid', () => {
  const suite = useSuite();

  for (const seed of [1, 2, 3, 4, 5]) {
    it(`starts with two empty boxes apart and seven different pictures, fading in within 3 s (seed ${seed})`, async () => {
      const { page, context, errors } = await openReport(suite, { clock: true, seed });
      const start = await gridState(page);
      checkStep(start, 'start');
      const empty = empties(start);
      assert.equal(empty.length, 2);
      assert.ok(apart(empty), `empties ${empty} are neighbours`);
      assert.equal(new Set(start.map((b) => b.pic).filter(Boolean)).size, 7);
      assert.ok(start.every((b) => b.front === 'a' && b.opacity === ''), 'all boxes invisible at start');
      await page.clock.runFor(3000);
      assert.ok((await gridState(page)).every((b) => b.opacity === '1'), 'all boxes faded in');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  it('keeps its rules through 1000 ticks, and a tick that would fill the grid leaves an empty box about 92 times in 100', async () => {
    const TICKS = 500;
    const SEEDS = [11, 12];
    let full = 0;
    for (const seed of SEEDS) {
      const { page, context } = await openReport(suite, { clock: true, seed });
      full += await runTicks(page, TICKS, seed);
      await context.close();
    }
    /*
     * A tick's assignment fills the grid exactly when none of its n random picks (1 to 4, equal odds)
     * goes empty: each is allowed to until one does, with chance 0.25, so the chance is the mean of
     * 0.75^n, whatever the grid shows. A grid left full at the end of a tick is such a tick whose
     * draw kept it full; the rest of those ticks still showed an empty box.
     */
    const fillChance = [1, 2, 3, 4].reduce((a, n) => a + 0.75 ** n, 0) / 4;
    const wouldFill = SEEDS.length * TICKS * fillChance;
    const share = 1 - full / wouldFill;
    // About four standard deviations of the estimate on either side.
    assert.ok(Math.abs(share - 0.92) < 0.05, `share ${share.toFixed(3)} (${full} full grids in ${SEEDS.length * TICKS} ticks)`);
  });

  it('a group B still pending at the next tick is cancelled without breaking the rules', async () => {
    const { page, context } = await openReport(suite, { clock: true, seed: 21 });
    // From just after the ticks' timer has started, group B's timer is held back past the next
    // tick, as a hidden tab may do with timers.
    await page.clock.runFor(4000);
    await page.evaluate(() => {
      window.__realSetTimeout = window.setTimeout;
      window.setTimeout = (fn, ms, ...args) => window.__realSetTimeout(fn, ms >= 2500 ? ms + 9000 : ms, ...args);
    });
    await page.clock.runFor(FIRST_TICK_MS - 4000);
    const before = await gridState(page);
    await page.clock.runFor(TICK_MS);
    const next = await gridState(page);
    checkStep(next, 'next tick');
    assert.ok(fadedBoxes(before, next, 'next tick').length >= 1);
    // The held-back group never fades: the tick after it finds its boxes as they were.
    await page.evaluate(() => {
      window.setTimeout = window.__realSetTimeout;
    });
    await page.clock.runFor(TICK_MS + GROUP_B_LATEST_MS);
    const settled = await gridState(page);
    checkStep(settled, 'a tick later');
    assert.deepEqual(empties(next).filter((i) => !settled[i].pic), [], 'an empty box filled by the following tick');
    assert.ok(empties(settled).length <= 3 && apart(empties(settled)));
    await context.close();
  });
});

describe('cover hover colours and layout', () => {
  const suite = useSuite();

  it('empty boxes turn amber, brown, amber in box order under the pointer, following each tick', async () => {
    const { page, context } = await openReport(suite, { clock: true, seed: 5 });
    await page.clock.runFor(FIRST_TICK_MS + GROUP_B_LATEST_MS);
    let sawThree = false;
    for (let t = 0; t < 200 && !sawThree; t++) {
      const state = await gridState(page);
      const empty = empties(state);
      if (empty.length >= 2) {
        sawThree = empty.length === 3;
        for (const [k, i] of empty.entries()) {
          const point = await reachablePoint(page, i);
          assert.ok(point, `box ${i} can be pointed at`);
          await page.mouse.move(point.x, point.y);
          const colour = await page.evaluate((index) => getComputedStyle(document.querySelectorAll('.cvr-img-box')[index]).backgroundColor, i);
          assert.equal(colour, k % 2 === 0 ? AMBER : BROWN, `empty box ${i}, number ${k + 1} in order`);
        }
        // A box that shows a picture keeps its translucent ground.
        const filled = state.findIndex((b) => b.pic);
        const point = await reachablePoint(page, filled);
        await page.mouse.move(point.x, point.y);
        assert.equal(await page.evaluate((index) => getComputedStyle(document.querySelectorAll('.cvr-img-box')[index]).backgroundColor, filled), 'rgba(255, 255, 255, 0.2)');
      }
      await page.clock.runFor(TICK_MS);
    }
    assert.ok(sawThree, 'a tick left three empty boxes');
    await context.close();
  });

  // Below 900 px the reading view sets it 16 px from the edge; from 900 px on, 7% of the window.
  for (const [width, left] of [[768, 16 / 768], [899, 16 / 899], [900, 0.07]]) {
    it(`the title block starts ${(left * width).toFixed(0)} px from the left at ${width} px`, async () => {
      const { page, context } = await openReport(suite, { width, height: 700 });
      const box = await page.evaluate(() => {
        const r = document.querySelector('.cover-content').getBoundingClientRect();
        return { left: r.left, width: r.width };
      });
      assert.ok(Math.abs(box.left - width * left) < 0.5, `left ${box.left}`);
      assert.ok(box.width <= 560);
      await context.close();
    });
  }
});

describe('cover controls', () => {
  const suite = useSuite();

  for (const [selector, col, row] of [['.btn-primary', 1, 0], ['.scroll-right-indicator', 1, 0], ['.scroll-down-indicator', 0, 1]]) {
    it(`a click on ${selector} moves to (${col},${row})`, async () => {
      const { page, context } = await openReport(suite);
      await page.click(`#panel-cover ${selector}`);
      await waitForRest(page);
      const s = await navState(page);
      assert.deepEqual([s.col, s.row, s.history], [col, row, [[0, 0]]]);
      // The link's own "#" never reaches the address: it names the panel reached.
      const panel = await page.evaluate(() => currentPage().id.replace('panel-', ''));
      assert.equal(new URL(page.url()).hash, `#page=${panel}`, 'the address names the panel reached');
      await context.close();
    });
  }

  it('the gear does nothing without the settings bar and calls toggleDebugBar once it exists', async () => {
    const { page, context, errors } = await openReport(suite);
    await page.click('.cvr-gear-btn');
    assert.deepEqual(errors, []);
    await page.evaluate(() => {
      window.__toggles = 0;
      window.toggleDebugBar = () => window.__toggles++;
    });
    await page.click('.cvr-gear-btn');
    assert.equal(await page.evaluate(() => window.__toggles), 1);
    await context.close();
  });
});
