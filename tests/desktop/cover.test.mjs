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
// The first tick comes 12.9 s after start; give a loaded machine room.
const TICK_WAIT_MS = 40000;
// Long enough for a 0.8 s crossfade to finish.
const FADE_MS = 1500;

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

  const atRest = () => session.executeScript('return !navLocked && currentCol === 1 && currentRow === 0');

  const suite = useDesktop({session: true});
  before(() => {
    ({desktop, session} = suite);
  });

  test('the grid shows seven pictures and two empty boxes, then changes at its first tick', async () => {
    await waitFor(async () => (await grid()).every((box) => box.shown), 'the boxes to fade in');
    const start = await grid();
    assert.equal(start.filter((box) => box.pic).length, 7);
    await new Promise((resolve) => setTimeout(resolve, FADE_MS));
    const before = await gridShot('grid-before');

    await waitFor(async () => (await grid()).some((box, i) => box.pic !== start[i].pic), 'the first tick', TICK_WAIT_MS);
    await new Promise((resolve) => setTimeout(resolve, FADE_MS));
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
