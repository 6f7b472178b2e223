// The layout check of the browser suite run in the real window: every panel at the window's start
// size and at its least size, at rest and scrolled to its end; and the face the engine draws body
// text in. VREL_LAYOUT_SHOTS=DIR saves a screenshot of every state checked.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {describe, test} from 'node:test';
import {sizeView, useDesktop, waitFor} from './support.mjs';

const require = createRequire(import.meta.url);
const {layoutFaults, lineBreakRule, LINE_BREAK_RULE} = require('../browser/layout-check.js');
const SHOTS = process.env.VREL_LAYOUT_SHOTS;
// The face the page's stack (Helvetica Neue, Helvetica, Arial) should reach, and the engine's last resort.
const BODY_FACE = 'Liberation Sans';
const FALLBACK_FACE = 'DejaVu Sans';

// Drawn in the page: is body text set in `family`? The same line in the body's font and in that
// family gives the same pixels, and the family differs from the fallback face (a missing family
// would otherwise pass by falling back just as the body does).
function bodyFontIs(family, fallback) {
  const canvas = document.createElement('canvas');
  canvas.width = 480;
  canvas.height = 64;
  const g = canvas.getContext('2d');
  const draw = (font) => {
    g.clearRect(0, 0, canvas.width, canvas.height);
    g.font = font;
    g.fillText('Hamburgefonstiv Rag 0123', 4, 44);
    return g.getImageData(0, 0, canvas.width, canvas.height).data.join(',');
  };
  const wanted = draw(`32px "${family}"`);
  return {distinct: wanted !== draw(`32px "${fallback}"`), same: draw(`32px ${getComputedStyle(document.body).fontFamily}`) === wanted};
}

describe('layout in the desktop window', () => {
  const suite = useDesktop({session: true});
  const script = (fn, ...args) => suite.session.executeScript(`return (${fn})(...arguments)`, ...args);

  test('the cover\'s neighbours are rendered soon after the first paint, ready for a slide', async () => {
    // The first frame renders the cover alone; the leadership and contents panels follow.
    await waitFor(() => suite.session.executeScript(`return ['panel-ceo', 'panel-contents'].every((id) => {
      const el = document.getElementById(id);
      return el.classList.contains('active') && getComputedStyle(el).display !== 'none';
    })`), 'the neighbours rendered');
  });

  test('body text is drawn in the metric-compatible face the stack reaches', async () => {
    assert.deepEqual(await script(bodyFontIs, BODY_FACE, FALLBACK_FACE), {distinct: true, same: true});
  });

  test('lines break at spaces and soft hyphens only, as in a browser, though the engine has English patterns', async () => {
    assert.deepEqual(await script(lineBreakRule), LINE_BREAK_RULE);
    assert.equal(await suite.session.executeScript('return document.documentElement.lang'), 'en');
  });

  test('every panel lies within the window at 1280 x 800 and 900 x 600, clear of the dots, the bar and the pictures', async () => {
    const {session, desktop, window} = suite;
    if (SHOTS) fs.mkdirSync(SHOTS, {recursive: true});
    const panels = await session.executeScript('return PAGES.map((p) => [p.id, p.col, p.row])');
    const faults = [];
    for (const [width, height] of [[1280, 800], [900, 600]]) {
      await sizeView(desktop, window, session, width, height);
      for (const [id, col, row] of panels) {
        await session.executeScript('goTo(arguments[0], arguments[1])', col, row);
        await waitFor(() => session.executeScript('return !navLocked && canvas.getAnimations().length === 0'), `rest on ${id}`);
        for (const end of [false, true]) {
          await session.executeScript('const p = document.getElementById(arguments[0]); p.scrollTop = arguments[1] ? p.scrollHeight : 0;', id, end);
          await waitFor(() => session.executeScript(
              'return Array.from(document.getElementById(arguments[0]).querySelectorAll("img")).every((i) => i.complete)', id),
          `pictures of ${id}`);
          // Two animation frames: the scroll and the decoded pictures have been laid out and painted.
          await session.executeAsyncScript(
              'const done = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => done()));');
          const where = `${width}x${height} ${id}${end ? ', scrolled to the end' : ', at rest'}`;
          if (SHOTS) fs.writeFileSync(path.join(SHOTS, `${where.replace(/[^a-z0-9]+/gi, '-')}.png`), Buffer.from(await session.takeScreenshot(), 'base64'));
          // The page hyphenates only at soft hyphens, as in a browser: no word breaks elsewhere.
          for (const fault of await script(layoutFaults, id)) faults.push(`${where}: ${fault}`);
        }
      }
    }
    assert.deepEqual(faults, []);
  });

  // Last: the window does not grow back once at its least size.
  test('the leader\'s name and signature keep every word whole at 900 x 600', async () => {
    const {session, desktop, window} = suite;
    await sizeView(desktop, window, session, 900, 600);
    await session.executeScript('goToWithoutSlide(1, 0)');
    // Each word of the name and the signature lies on one line: none is hyphenated.
    const split = await session.executeScript(`
      const split = [];
      for (const el of document.querySelectorAll('.leader-identity > div')) {
        const text = el.firstChild;
        for (const match of text.data.matchAll(/\\S+/g)) {
          const range = document.createRange();
          range.setStart(text, match.index);
          range.setEnd(text, match.index + match[0].length);
          if (new Set(Array.from(range.getClientRects(), (r) => Math.round(r.top))).size > 1) split.push(match[0]);
        }
      }
      return split;`);
    assert.deepEqual(split, []);
  });
});
