// Every panel laid out right at the desktop window's start size and at its least size, and on phones
// and tablets (a phone's screen and touch): at rest and scrolled to its end, nothing runs sideways, no
// text is cut by an edge or lies under the progress dots, the bar or another fixed layer, no heading
// lies over a positioned picture, and every dot shows against what lies under it; at the desktop's
// sizes, at rest with the settings bar open, nothing of the panel lies under the bar's groups; in the
// narrow reading view text also keeps at least four words a line and every control is a touch target.
// VREL_LAYOUT_SHOTS=DIR also saves a screenshot of every state checked.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { useSuite, openReport, moveTo, speedUpSlides, nextFrames } = require('./helpers');
const { lineBreakRule, LINE_BREAK_RULE } = require('./layout-check');
const { DESKTOP_SIZES, SMALL_SCREENS, check, checkUnderSettings, declareLayoutTests, shotName } = require('./layout-plan');

const SIZES = [...DESKTOP_SIZES, ...SMALL_SCREENS.map((size) => ({ ...size, mobile: true }))];
const SHOTS = process.env.VREL_LAYOUT_SHOTS;

// Least contrast ratio at which a dot shows against the rail and the panel behind it (plain light
// dots over a white area gave 1; the dimmest ringed dot, over the orange band, about 1.44).
const DOT_CONTRAST = 1.4;

// The pixels of a screenshot (8-bit RGB or RGBA, not interlaced) as { width, height, channels, data }.
function decodePng(buffer) {
  let width = 0;
  let height = 0;
  let channels = 0;
  const idat = [];
  for (let at = 8; at < buffer.length; ) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'an 8-bit screenshot');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels && body[12] === 0, 'an RGB or RGBA screenshot, not interlaced');
    }
    if (type === 'IDAT') idat.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const data = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? data[y * stride + x - channels] : 0;
      const b = y > 0 ? data[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? data[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      const add = [0, a, b, (a + b) >> 1, paeth][filter];
      data[y * stride + x] = (v + add) & 0xff;
    }
  }
  return { width, height, channels, data };
}

// Relative luminance of an sRGB pixel.
function luminance(d, i) {
  const lin = (v) => (v / 255 <= 0.04045 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * lin(d[i]) + 0.7152 * lin(d[i + 1]) + 0.0722 * lin(d[i + 2]);
}

/*
 * The dots that do not show: the window is taken with the dots and again with only the dots hidden
 * (the rail stays), and each dot's best contrast between the two, pixel by pixel over its box and
 * ring, must reach DOT_CONTRAST.
 */
async function faintDots(page) {
  const boxes = await page.evaluate(() => {
    const box = document.getElementById('progress-dots');
    if (!box || getComputedStyle(box).display === 'none') return [];
    return Array.from(box.querySelectorAll('.dot'), (dot) => {
      const r = dot.getBoundingClientRect();
      // Out to 3 px round the dot's box: a ring drawn as its shadow is part of the dot.
      return { title: dot.title, left: Math.floor(r.left) - 3, top: Math.floor(r.top) - 3, right: Math.ceil(r.right) + 3, bottom: Math.ceil(r.bottom) + 3 };
    });
  });
  if (!boxes.length) return [];
  const shown = decodePng(await page.screenshot());
  await page.evaluate(() => {
    const style = document.createElement('style');
    style.id = 'test-dots-hidden';
    style.textContent = '#progress-dots .dot { visibility: hidden !important; }';
    document.head.append(style);
  });
  await nextFrames(page, 2);
  const hidden = decodePng(await page.screenshot());
  await page.evaluate(() => document.getElementById('test-dots-hidden').remove());
  await nextFrames(page, 2);
  const faults = [];
  for (const b of boxes) {
    let best = 1;
    for (let y = Math.max(0, b.top); y < Math.min(shown.height, b.bottom); y++) {
      for (let x = Math.max(0, b.left); x < Math.min(shown.width, b.right); x++) {
        const i = (y * shown.width + x) * shown.channels;
        const [l1, l2] = [luminance(shown.data, i), luminance(hidden.data, i)];
        best = Math.max(best, (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05));
      }
    }
    if (best < DOT_CONTRAST) faults.push(`the dot "${b.title}" hardly shows (contrast ${best.toFixed(2)})`);
  }
  return faults;
}

// What the shared walk needs of a Playwright page.
function pageView(page) {
  return {
    evaluate: (source) => page.evaluate(source),
    waitFor: (source) => page.waitForFunction(source),
    moveTo: (col, row) => moveTo(page, col, row),
    fill: (selector, text) => page.fill(selector, text),
    shot: async (label) => {
      if (SHOTS) await page.screenshot({ path: path.join(SHOTS, shotName(label)) });
    },
    pixelFaults: () => faintDots(page),
  };
}

for (const size of SIZES) {
  describe(`layout at ${size.width} x ${size.height}${size.mobile ? ' on a touch screen' : ''}`, () => {
    const suite = useSuite();
    let view;

    before(async () => {
      if (SHOTS) fs.mkdirSync(SHOTS, { recursive: true });
      const { page } = await openReport(suite, { ...size, seed: 7, deviceScaleFactor: 1 });
      await speedUpSlides(page);
      view = pageView(page);
    });

    declareLayoutTests(size, () => view);
  });
}

// In a browser without an install prompt the install band invites the reader at the top of the
// window (an iPhone's or desktop Safari's agent shows it): every panel starts below it, and on the
// desktop the settings bar opens below it too. On a phone held sideways the band leaves the cover's
// title block little room below the logo.
const PHONE_AGENT = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Mobile/15E148 Safari/604.1';
const SAFARI_AGENT = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15';
const PHONE_PANELS = ['panel-cover', 'panel-ceo', 'panel-story1', 'panel-contents'];
const BAND_SIZES = [
  { width: 390, height: 844, mobile: true, userAgent: PHONE_AGENT, reading: true, panels: PHONE_PANELS },
  { width: 844, height: 390, mobile: true, userAgent: PHONE_AGENT, reading: true, panels: PHONE_PANELS },
  { width: 1280, height: 800, userAgent: SAFARI_AGENT },
  { width: 900, height: 600, userAgent: SAFARI_AGENT },
];
for (const { reading, panels: only, ...size } of BAND_SIZES) {
  describe(`layout under the install band at ${size.width} x ${size.height}`, () => {
    const suite = useSuite();

    it('no text of a panel lies under the band or the logo, nor under the settings bar opened below the band', async () => {
      const { page } = await openReport(suite, { ...size, deviceScaleFactor: 1 });
      await speedUpSlides(page);
      await page.waitForFunction(() => document.getElementById('install-band').classList.contains('visible'));
      await page.waitForFunction(() => document.getElementById('install-band').getBoundingClientRect().top === 0);
      const view = pageView(page);
      const panels = await page.evaluate(() => PAGES.map((p) => ({ id: p.id, col: p.col, row: p.row })));
      const faults = [];
      for (const { id, col, row } of panels.filter((p) => !only || only.includes(p.id))) {
        await moveTo(page, col, row);
        const where = `${size.width}x${size.height} install band ${id}`;
        faults.push(...(await check(view, id, where, { reading: !!reading })));
        if (!reading) faults.push(...(await checkUnderSettings(view, id, where)));
      }
      await page.evaluate(() => toggleOverlay());
      await page.waitForFunction(() => document.getElementById('pages-overlay').classList.contains('visible'));
      faults.push(...(await page.evaluate(() => {
        const band = document.getElementById('install-band').getBoundingClientRect();
        return ['#search-field', '#pages-overlay .page-thumb']
          .filter((selector) => document.querySelector(selector).getBoundingClientRect().top < band.bottom)
          .map((selector) => `the overlay's ${selector} lies under the band`);
      })));
      await page.evaluate(() => closeOverlay());
      faults.push(...(await check(view, 'install-band', `${size.width}x${size.height} install band itself`, { reading: !!reading })));
      assert.deepEqual(faults, []);
    });
  });
}

describe('fonts', () => {
  const suite = useSuite();

  it('lines break at spaces and soft hyphens only, as in the desktop window', async () => {
    const { page } = await openReport(suite);
    assert.deepEqual(await page.evaluate(lineBreakRule), LINE_BREAK_RULE);
  });

  it('the engine draws body text, titles and italics in the free metric-compatible face of the stack', async () => {
    const { page } = await openReport(suite);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
    const used = {};
    for (const selector of ['#msg-chair p', '.cover-title', '.leader-msg em']) {
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
      const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
      used[selector] = fonts.map((f) => f.postScriptName).sort();
    }
    assert.deepEqual(used, {
      '#msg-chair p': ['LiberationSans', 'LiberationSans-Italic'],
      '.cover-title': ['LiberationSans-Bold'],
      '.leader-msg em': ['LiberationSans-Italic'],
    });
  });
});
