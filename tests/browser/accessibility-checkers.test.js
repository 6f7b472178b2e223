// The report through checkers written elsewhere: the Nu HTML checker over both served pages, and
// HTML_CodeSniffer (WCAG 2 AA) and axe-core (WCAG 2.2 A and AA, best practices) over every panel and
// the states a reader opens, in the default view and in the high-contrast view.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { useSuite, openReport, ensureStrips } = require('./helpers');
const { waitForArrival } = require('./focus-helpers');
const { htmlcsMessages, axeViolations, vnuMessages } = require('./checkers');

// The brand's colours, as the theme's tokens give them (web/css/theme.css's first rule).
const THEME = fs.readFileSync(path.join(__dirname, '..', '..', 'web', 'css', 'theme.css'), 'utf8');
const TOKENS = Object.fromEntries([...THEME.slice(0, THEME.indexOf('}')).matchAll(/--vrel-([a-z]+):\s*(#[0-9a-f]{6})/gi)].map((m) => [m[1], m[2].toLowerCase()]));
// The brand's hues: every token but the neutral grounds (white and light grey) that any colour may sit on.
const BRAND_HUES = Object.entries(TOKENS).filter(([name]) => name !== 'white' && name !== 'light').map(([, c]) => c);

// The checker's CSS parser predates container queries; those findings are the parser's, not the page's.
const CONTAINER_QUERY_FINDINGS = [/“container-type”: Property “container-type” doesn't exist/, /^CSS: “[a-z-]+”: Parse Error\.$/];

function hex(rgb) {
  const m = /^rgba?\((\d+),\s*(\d+),\s*(\d+)(?:,\s*([\d.]+))?\)$/.exec(rgb || '');
  if (!m || (m[4] !== undefined && Number(m[4]) !== 1)) return rgb;
  return '#' + [m[1], m[2], m[3]].map((v) => Number(v).toString(16).padStart(2, '0')).join('');
}

// Elements whose ground is a brand hue drawn translucent by design, so that the measured ground is a
// blend no token names.
const TRANSLUCENT_BRAND_GROUNDS = [['#aspect-badge', 'the brand orange at 85 % while the window is wider than high']];

// A contrast finding that the default view allows: text in a brand hue, or on one, at 3:1 or more.
// Everything else, and anything under 3:1, is a fault in every view.
function brandContrast(f) {
  if (f.ratio === null || f.ratio < 3) return false;
  if (TRANSLUCENT_BRAND_GROUNDS.some(([where]) => f.where === where)) return true;
  return BRAND_HUES.includes(String(f.fg).toLowerCase()) || BRAND_HUES.includes(String(f.bg).toLowerCase());
}

// The page states the checkers look at beside every panel at rest: label, panel to stand on, and
// what to do there.
const STATES = [
  ['overlay with search results', 'panel-cover', async (page) => {
    await page.click('#hamburger');
    await page.fill('#search-field', 'egg');
    await page.waitForFunction(() => document.querySelectorAll('#search-results .search-result').length > 0);
    await page.waitForFunction(() => getComputedStyle(document.getElementById('pages-overlay')).opacity === '1');
  }],
  ['a statement', 'panel-financials', (page) => page.evaluate(() => finView('fin-financials', 'detail-0'))],
  ['the notes', 'panel-financials', (page) => page.evaluate(() => finView('fin-financials', 'notes'))],
  ['the people grid open', 'panel-story3', (page) => page.evaluate(() => pgMode('pg-panel-story3', 'directors'))],
];

// Every finding of both checkers in the page as it stands, contrast findings with their colours.
async function findings(page, where) {
  const out = [];
  // HTML_CodeSniffer's errors, and among its warnings a data table without a caption.
  const htmlcs = (await htmlcsMessages(page, [1, 2])).filter((m) => m.type === 1 || m.code.endsWith('.NoCaption'));
  for (const m of htmlcs) out.push({ tool: 'htmlcs', rule: m.code, where: m.where, ratio: m.ratio, fg: m.fg, bg: m.bg, at: where });
  for (const v of await axeViolations(page)) out.push({ tool: 'axe', rule: v.id, where: v.where, ratio: v.ratio, fg: v.fg, bg: v.bg, at: where });
  return out.map((f) => ({ ...f, fg: hex(f.fg), bg: hex(f.bg) }));
}

// One line per finding, for the failure message.
function line(f) {
  return `${f.at}: ${f.tool} ${f.rule} at ${f.where}${f.ratio !== null ? ` (${f.ratio}:1, ${f.fg} on ${f.bg})` : ''}`;
}

async function goToPanel(page, id) {
  await page.evaluate((id) => {
    const p = pageById(id);
    goTo(p.col, p.row);
  }, id);
  await waitForArrival(page);
}

describe('third-party checkers', () => {
  const suite = useSuite();

  it('the Nu HTML checker finds no error in either served page', async () => {
    for (const file of ['index.html', 'contents-standalone.html']) {
      const res = await fetch(suite.url + file);
      assert.equal(res.status, 200);
      const errors = vnuMessages(await res.text(), file)
        .filter((m) => m.type === 'error' || m.subType === 'fatal')
        .filter((m) => !CONTAINER_QUERY_FINDINGS.some((re) => re.test(m.message)));
      assert.deepEqual(errors, [], `${file}: ${JSON.stringify(errors, null, 1)}`);
    }
  });

  for (const view of ['high contrast', 'default']) {
    it(`HTML_CodeSniffer and axe on every panel and open state, ${view} view`, { timeout: 600000 }, async () => {
      const storage = { 'vrel-debug-bar': 'visible' };
      if (view === 'high contrast') storage['vrel-high-contrast'] = 'on';
      const { page, errors } = await openReport(suite, { storage, beforeLoad: (p) => p.emulateMedia({ reducedMotion: 'reduce' }) });
      await ensureStrips(page);
      assert.equal(await page.evaluate(() => document.documentElement.classList.contains('high-contrast')), view === 'high contrast');
      const found = [];
      for (const id of await page.evaluate(() => PAGES.map((p) => p.id))) {
        await goToPanel(page, id);
        found.push(...(await findings(page, id)));
      }
      for (const [label, panel, open] of STATES) {
        await goToPanel(page, panel);
        await open(page);
        found.push(...(await findings(page, label)));
        if (label.startsWith('overlay')) await page.keyboard.press('Escape');
      }
      const faults = view === 'default' ? found.filter((f) => !brandContrast(f)) : found;
      assert.deepEqual(faults.map(line), []);
      if (view === 'default') assert.ok(found.some(brandContrast), 'the default view keeps white on the brand orange');
      assert.deepEqual(errors.map(String), []);
    });
  }

  it('the standalone contents page, with its settings bar, in both views', async () => {
    for (const view of ['high contrast', 'default']) {
      const storage = view === 'high contrast' ? { 'vrel-high-contrast': 'on' } : {};
      const { page } = await openReport(suite, { path: 'contents-standalone.html', storage });
      const found = await findings(page, view);
      assert.deepEqual((view === 'default' ? found.filter((f) => !brandContrast(f)) : found).map(line), [], view);
    }
  });
});
