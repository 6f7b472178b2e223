// Every panel laid out right at the desktop window's start size and at its least size: at rest and
// scrolled to its end, nothing runs sideways, no text is cut by an edge or lies under the progress
// dots or the bar, and no heading lies over a positioned picture. VREL_LAYOUT_SHOTS=DIR also saves a
// screenshot of every state checked.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { useSuite, openReport, moveTo, speedUpSlides, nextFrames } = require('./helpers');
const { layoutFaults, lineBreakRule, LINE_BREAK_RULE } = require('./layout-check');

const SIZES = [
  { width: 1280, height: 800 },
  { width: 900, height: 600 },
];
const SHOTS = process.env.VREL_LAYOUT_SHOTS;
const STATEMENTS = 8;

// States beyond a panel's first look: the views that the panel's own controls open.
const EXTRA_STATES = {
  'panel-ceo': [{ name: 'ceo', run: () => switchLeader('ceo') }],
  'panel-financials': [
    ...Array.from({ length: STATEMENTS }, (_, i) => ({ name: `detail-${i}`, run: `finView('fin-financials', 'detail-${i}')` })),
    { name: 'notes', run: "finView('fin-financials', 'notes')" },
    { name: 'auditors', run: "finView('fin-financials', 'auditors')" },
    { name: 'dashboard', run: "finBack('fin-financials')" },
  ],
  'panel-story3': [
    { name: 'directors', run: "pgMode('pg-panel-story3', 'directors')" },
    { name: 'senior', run: "pgMode('pg-panel-story3', 'senior')" },
  ],
};

// Waits until the panel's pictures have arrived (a picture's size can move what lies beside it).
async function settle(page, id) {
  await page.waitForFunction((pid) => Array.from(document.getElementById(pid).querySelectorAll('img')).every((img) => img.complete), id);
  await page.evaluate(() => document.fonts.ready);
  await nextFrames(page, 2);
}

// The faults of one panel at rest and scrolled to its end, each prefixed with where it was seen.
async function check(page, id, where) {
  const found = [];
  for (const end of [false, true]) {
    await page.evaluate(([pid, toEnd]) => {
      const panel = document.getElementById(pid);
      panel.scrollTop = toEnd ? panel.scrollHeight : 0;
    }, [id, end]);
    await settle(page, id);
    const label = `${where}${end ? ', scrolled to the end' : ', at rest'}`;
    if (SHOTS) await page.screenshot({ path: path.join(SHOTS, `${label.replace(/[^a-z0-9]+/gi, '-')}.png`) });
    for (const fault of await page.evaluate(layoutFaults, id)) found.push(`${label}: ${fault}`);
  }
  return found;
}

for (const size of SIZES) {
  describe(`layout at ${size.width} x ${size.height}`, () => {
    const suite = useSuite();
    let page;
    let panels;

    before(async () => {
      if (SHOTS) fs.mkdirSync(SHOTS, { recursive: true });
      ({ page } = await openReport(suite, { ...size, seed: 7 }));
      await speedUpSlides(page);
      panels = await page.evaluate(() => PAGES.map((p) => ({ id: p.id, col: p.col, row: p.row })));
    });

    it('every panel and every view its controls open lies within the window, clear of the dots, the bar and the pictures', async () => {
      const faults = [];
      for (const { id, col, row } of panels) {
        await moveTo(page, col, row);
        const where = `${size.width}x${size.height} ${id}`;
        faults.push(...(await check(page, id, where)));
        for (const state of EXTRA_STATES[id] || []) {
          await page.evaluate(state.run);
          faults.push(...(await check(page, id, `${where} (${state.name})`)));
        }
      }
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
