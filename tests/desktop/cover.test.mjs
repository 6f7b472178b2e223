// The cover in the real window: its picture grid changes over time, and its controls lead to the
// leadership panel.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {promisify} from 'node:util';
import {before, describe, test} from 'node:test';
import {useDesktop, waitFor} from './support.mjs';

const run = promisify(execFile);
// The grid's first tick comes 12.9 s after the page's scripts ran, then one every 9 s, on the page's
// own clock: once that clock is past the second tick with no change, the grid stands still.
const FIRST_TICK_MS = 12900;
const TICK_MS = 9000;
// How long the test itself waits, at most, for the page's clock to get there: only a stalled page
// takes this long, and the failure then says so.
const PAGE_STALL_MS = 120000;

describe('the cover in the desktop window', () => {
  let desktop;
  let session;

  // Picture per box as the page shows it: the front layer's background, or null when empty.
  const grid = () => session.executeScript(`
    return Array.from(document.querySelectorAll('#cvr-image-grid .cvr-img-box'), (box) => {
      const b = box.querySelector('.cvr-layer-b');
      const front = b.style.opacity === '1' ? b : box.querySelector('.cvr-layer-a');
      const m = /url\\(["']?([^"')]+)/.exec(front.style.backgroundImage);
      return {pic: m ? m[1] : null, shown: box.style.opacity === '1'};
    });`);

  // A screenshot of the web view cropped to the picture grid, saved as name; returns its path.
  async function gridShot(name) {
    const rect = await session.executeScript(
        'const r = document.getElementById("cvr-image-grid").getBoundingClientRect(); ' +
        'return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)];');
    const full = path.join(desktop.home, `${name}-full.png`);
    fs.writeFileSync(full, Buffer.from(await session.takeScreenshot(), 'base64'));
    const file = path.join(desktop.home, `${name}.png`);
    const [left, top, width, height] = rect;
    await run('convert', [full, '-crop', `${width}x${height}+${left}+${top}`, '+repage', file]);
    return file;
  }

  // Share of the pixels of two same-sized pictures that differ by more than a little.
  async function differingShare(a, b) {
    const {stdout} = await run('convert', [a, '-format', '%w %h', 'info:']);
    const [w, h] = stdout.trim().split(' ').map(Number);
    // compare prints the count on standard error and exits with 1 when the pictures differ.
    const result = await run('compare', ['-metric', 'AE', '-fuzz', '8%', a, b, 'null:']).catch((e) => e);
    return Number(String(result.stderr).trim().split(' ')[0]) / (w * h);
  }

  // Waits until every box's crossfade is over and the pictures its front layers show are decoded, so a
  // screenshot shows the grid at rest.
  async function gridAtRest() {
    await waitFor(() => session.executeScript(
        'return document.getElementById("cvr-image-grid").getAnimations({subtree: true}).length === 0'), 'the crossfades to end');
    assert.equal(await session.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const pictures = Array.from(document.querySelectorAll('#cvr-image-grid .cvr-layer'), (layer) =>
        (/url\\(["']?([^"')]+)/.exec(layer.style.backgroundImage) || [])[1]).filter(Boolean);
      Promise.all(pictures.map((src) => Object.assign(new Image(), {src}).decode())).then(() => done(true), (e) => done(String(e)));`), true);
  }

  // The page's clock (ms) since its scripts ran, for the grid's schedule.
  const pageTime = () => session.executeScript(
      'return performance.now() - performance.getEntriesByType("navigation")[0].domContentLoadedEventStart');

  const atRest = () => session.executeScript('return !navLocked && currentCol === 1 && currentRow === 0');

  const suite = useDesktop({session: true});
  before(() => {
    ({desktop, session} = suite);
  });

  test('the grid shows seven pictures and two empty boxes, then changes at its first tick', async () => {
    await waitFor(async () => (await grid()).every((box) => box.shown), 'the boxes to fade in');
    const start = await grid();
    assert.equal(start.filter((box) => box.pic).length, 7);
    await gridAtRest();
    const before = await gridShot('grid-before');

    // The test's own timeout only catches a page that stopped; the page's clock decides lateness.
    const changed = async () => (await grid()).some((box, i) => box.pic !== start[i].pic);
    await waitFor(async () => (await changed()) || (await pageTime()) > FIRST_TICK_MS + TICK_MS,
        'the page\'s clock to reach the first tick', PAGE_STALL_MS);
    assert.ok(await changed(), `no box changed by ${Math.round(await pageTime())} ms of the page's clock`);
    await gridAtRest();
    const afterTick = await gridShot('grid-after');
    const share = await differingShare(before, afterTick);
    // At least one of nine boxes crossfaded to another picture or to empty.
    assert.ok(share > 0.03, `only ${(share * 100).toFixed(1)}% of the grid changed`);
  });

  for (const selector of ['.btn-primary', '.scroll-right-indicator']) {
    test(`a click on ${selector} slides to the leadership panel`, async () => {
      await session.executeScript('if (currentCol !== 0 || currentRow !== 0) goTo(0, 0)');
      await waitFor(() => session.executeScript('return !navLocked && currentCol === 0'), 'the cover');
      await session.findElement({css: `#panel-cover ${selector}`}).click();
      await waitFor(atRest, 'the leadership panel');
      const name = await session.executeScript('return document.getElementById("leader-name").textContent');
      assert.equal(name, 'Ruth Brennan');
    });
  }
});
