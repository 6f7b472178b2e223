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

// HTML_CodeSniffer's warnings that the report must not draw: a data table without a caption, text
// that looks like a heading but is not marked up as one, and an empty heading.
const WARNINGS_AS_FAULTS = [/\.NoCaption$/, /\.H42$/, /\.H42\.2$/];

// A link to "#page=ID" is a panel address, answered by the address script rather than by an element
// of that id: the checker's missing-anchor error stands unless the address names a panel.
async function isPanelAddress(page, href) {
  return page.evaluate((href) => {
    const wanted = typeof pageForFragment === 'function' ? pageForFragment(href) : null;
    return !!(wanted && wanted.page && href === `#${pageFragment(wanted.page)}`);
  }, href);
}

/*
 * Every finding of both checkers in the page as it stands, contrast findings with their colours; an
 * element whose click handler the checker asks to verify stands as a finding unless the keyboard
 * reaches and works it (checkers.js says how).
 */
async function findings(page, where) {
  const out = [];
  for (const m of await htmlcsMessages(page, [1, 2])) {
    if (m.code.endsWith('.NoSuchID') && m.href && (await isPanelAddress(page, m.href))) continue;
    const fault = m.type === 1 || WARNINGS_AS_FAULTS.some((re) => re.test(m.code)) || (m.code.endsWith('.G90') && m.keyboard === null);
    if (fault) out.push({ tool: 'htmlcs', rule: m.code, where: m.where, ratio: m.ratio, fg: m.fg, bg: m.bg, at: where });
  }
  for (const v of await axeViolations(page)) out.push({ tool: 'axe', rule: v.id, where: v.where, ratio: v.ratio, fg: v.fg, bg: v.bg, at: where });
  for (const f of await structureFindings(page)) out.push({ tool: 'structure', rule: f.rule, where: f.where, ratio: null, at: where });
  return out.map((f) => ({ ...f, fg: hex(f.fg), bg: hex(f.bg) }));
}

/*
 * What the checkers do not look at, checked in the page as it stands:
 * - heading order: in each panel (and on a page without panels, in the page) the first heading is
 *   of level one and no heading is more than one level below the one before it;
 * - charts: every chart (progress bars and bar charts, the statements' paired bars, the static
 *   overview's bar and ring charts) is a figure named by visible text, and every figure it draws is
 *   in the text that assistive technology reads (nothing of it hidden from it); in a chart with a
 *   legend of years every bar's row names its year;
 * - maps: every map picture points to a description of what it shows.
 */
function structureFindings(page) {
  return page.evaluate(() => {
    const out = [];
    const name = (el) => {
      if (!el || !el.tagName) return String(el);
      if (el.id) return `${el.tagName.toLowerCase()}#${el.id}`;
      const panel = el.closest('.panel');
      return `${panel ? `#${panel.id} ` : ''}${el.tagName.toLowerCase()}.${String(el.className).trim().split(/\s+/).join('.')}`;
    };
    const groups = document.querySelector('.panel') ? [...document.querySelectorAll('.panel')] : [document.body];
    for (const group of groups) {
      let previous = 0;
      for (const h of group.querySelectorAll('h1, h2, h3, h4, h5, h6')) {
        const level = Number(h.tagName[1]);
        if (!h.textContent.trim()) out.push({ rule: 'empty-heading', where: name(h) });
        if (level > previous + 1) out.push({ rule: `heading-order h${previous}-h${level}`, where: name(h) });
        previous = level;
      }
    }
    // The text of an element with its elements' texts kept apart (panels out of view are not laid
    // out, so the rendered text is not to be had); spoken leaves out what is hidden from assistive
    // technology, drawn keeps what is only for it out.
    const walk = (skip) => {
      const text = (el) => {
        if (el.nodeType === Node.TEXT_NODE) return el.textContent;
        if (el.nodeType !== Node.ELEMENT_NODE || skip(el)) return ' ';
        return ' ' + [...el.childNodes].map(text).join('') + ' ';
      };
      return text;
    };
    const spoken = walk((el) => el.getAttribute('aria-hidden') === 'true');
    const drawn = walk((el) => el.classList.contains('visually-hidden'));
    const squash = (t) => t.replace(/\s+/g, ' ').trim();
    for (const chart of document.querySelectorAll('.pb-section, .fin-chart, .bar-chart, .ring-chart')) {
      const role = chart.getAttribute('role') || (chart.tagName === 'FIGURE' ? 'figure' : '');
      const labels = (chart.getAttribute('aria-labelledby') || '').split(/\s+/).filter(Boolean).map((id) => document.getElementById(id));
      const label = labels.map((el) => (el ? el.textContent : '')).join(' ').trim();
      if (role !== 'figure' || !label) out.push({ rule: 'chart-without-named-figure', where: name(chart) });
      const heard = squash(spoken(chart));
      const figures = squash(drawn(chart)).match(/[$−-]?\d[\d,.]*(?:[%M]|\s?%)?/g) || [];
      for (const figure of figures) if (!heard.includes(figure)) out.push({ rule: `chart-figure-unspoken ${figure}`, where: name(chart) });
      if (chart.querySelector('.fin-chart-legend')) {
        for (const row of chart.querySelectorAll('.fin-bar-row')) {
          if (!/^20\d\d\b/.test(squash(spoken(row)))) out.push({ rule: 'chart-bar-without-year', where: name(row) });
        }
      }
    }
    // A map's alternative text names it; what it shows is told by the description it points to.
    for (const map of document.querySelectorAll('img[class*="map"]')) {
      const described = (map.getAttribute('aria-describedby') || '').split(/\s+/).filter(Boolean).map((id) => document.getElementById(id));
      if (!described.length || described.some((el) => !el || !el.textContent.trim())) out.push({ rule: 'map-without-description', where: name(map) });
    }
    return out;
  });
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

/*
 * The targets that the pointer can reach in the page as it stands (what is inert is out of reach) and
 * are smaller than 24 x 24 px without the room the rule allows instead: a circle of 24 px across,
 * centred on the target, that touches no other target and no other such circle. A link inside a
 * line of text is exempt, as the rule allows. [{ where, width, height }]
 */
function smallTargets(page) {
  return page.evaluate((min) => {
    const seen = [...document.querySelectorAll('button, a[href], input:not([type="hidden"]), select, textarea, summary, [role="button"], [role="option"], [role="link"], [role="tab"], [tabindex="0"]')]
      .filter((el) => !el.closest('[inert]'))
      .filter((el) => {
        const style = getComputedStyle(el);
        return style.visibility === 'visible' && style.display !== 'none' && el.getClientRects().length > 0;
      })
      .filter((el) => !(el.tagName === 'A' && getComputedStyle(el).display === 'inline' && el.parentElement.closest('p, li, td')));
    // A target inside another target (a thumbnail's label) is the outer one's.
    const targets = seen.filter((el) => !seen.some((o) => o !== el && o.contains(el))).map((el) => ({ el, r: el.getBoundingClientRect() }));
    const centre = (r) => [r.left + r.width / 2, r.top + r.height / 2];
    const distanceToRect = ([x, y], r) => Math.hypot(Math.max(r.left - x, 0, x - r.right), Math.max(r.top - y, 0, y - r.bottom));
    const small = targets.filter((t) => t.r.width < min - 0.01 || t.r.height < min - 0.01);
    const out = [];
    for (const t of small) {
      const c = centre(t.r);
      const crowded = targets.some((o) => o !== t && (small.includes(o) ? Math.hypot(c[0] - centre(o.r)[0], c[1] - centre(o.r)[1]) < min : distanceToRect(c, o.r) < min / 2));
      if (crowded) {
        const el = t.el;
        out.push({ where: `${el.tagName.toLowerCase()}${el.id ? '#' + el.id : ''}.${String(el.className).trim().split(/\s+/).join('.')}`, width: Math.round(t.r.width * 100) / 100, height: Math.round(t.r.height * 100) / 100 });
      }
    }
    return out;
  }, 24);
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

  for (const [label, size] of [['a desktop window', { width: 1280, height: 800 }], ['a phone', { width: 390, height: 844, mobile: true }]]) {
    it(`every target is at least 24 by 24 px or stands clear of the others, in ${label}`, { timeout: 300000 }, async () => {
      const { page } = await openReport(suite, { ...size, storage: { 'vrel-debug-bar': 'visible' }, beforeLoad: (p) => p.emulateMedia({ reducedMotion: 'reduce' }) });
      await ensureStrips(page);
      const found = [];
      const look = async (at) => {
        // Sizes are read at rest, once every transition (a dot growing into the lit one) has ended.
        await page.waitForFunction(() => document.getAnimations().every((a) => a.playState !== 'running' || a.effect.getTiming().iterations === Infinity));
        for (const t of await smallTargets(page)) found.push(`${at}: ${t.where} ${t.width} x ${t.height}`);
      };
      for (const id of await page.evaluate(() => PAGES.map((p) => p.id))) {
        await goToPanel(page, id);
        await look(id);
      }
      for (const [state, panel, open] of STATES) {
        await goToPanel(page, panel);
        await open(page);
        await look(state);
        if (state.startsWith('overlay')) await page.keyboard.press('Escape');
      }
      assert.deepEqual(found, []);
      // The measure finds two 16 px buttons side by side, and lets one stand alone.
      await goToPanel(page, 'panel-cover');
      const cramped = async (buttons) => {
        await page.evaluate((html) => {
          document.getElementById('sample-targets')?.remove();
          document.getElementById('panel-cover').insertAdjacentHTML('beforeend', `<div id="sample-targets" style="position:absolute;left:300px;top:300px;display:flex">${html}</div>`);
        }, buttons);
        return (await smallTargets(page)).map((t) => t.where);
      };
      const tiny = '<button class="sample" type="button" style="width:16px;height:16px;padding:0"></button>';
      assert.deepEqual(await cramped(tiny + tiny), ['button.sample', 'button.sample']);
      assert.deepEqual(await cramped(tiny), []);
    });
  }

  it('the static financial overview, shown without the story data, in both views', async () => {
    for (const view of ['high contrast', 'default']) {
      const storage = view === 'high contrast' ? { 'vrel-high-contrast': 'on' } : {};
      const { page, errors } = await openReport(suite, { storage, storiesData: false, beforeLoad: (p) => p.emulateMedia({ reducedMotion: 'reduce' }) });
      await goToPanel(page, 'panel-financials');
      assert.equal(await page.locator('#panel-financials .ring-chart').count(), 1);
      const found = await findings(page, view);
      assert.deepEqual((view === 'default' ? found.filter((f) => !brandContrast(f)) : found).map(line), [], view);
      assert.deepEqual(errors.map(String), []);
    }
  });

  it('the checks catch what they are for: a bold line for a heading, a skipped level, a chart without a named figure or with a figure hidden, a click only the pointer can work', async () => {
    const { page } = await openReport(suite, { beforeLoad: (p) => p.emulateMedia({ reducedMotion: 'reduce' }) });
    const clean = (await findings(page, 'cover')).map(line);
    await page.evaluate(() => {
      document.querySelector('#panel-cover .cover-content').insertAdjacentHTML(
        'beforeend',
        '<p><strong>Looks like a heading</strong></p><h3>Two levels down</h3>' +
          '<div class="pb-section"><div class="pb-row">Share <span aria-hidden="true">42%</span><div class="pb-fill" style="width:42%"></div></div></div>' +
          '<div class="sample-click" onclick="void 0">Click only</div>'
      );
    });
    const found = (await findings(page, 'cover')).map(line).filter((l) => !clean.includes(l));
    const rules = found.map((l) => l.replace(/^cover: (\S+ \S+).*$/, '$1'));
    for (const rule of ['htmlcs WCAG2AA.Principle1.Guideline1_3.1_3_1.H42', 'structure heading-order', 'structure chart-without-named-figure', 'structure chart-figure-unspoken', 'htmlcs WCAG2AA.Principle2.Guideline2_1.2_1_1.G90']) {
      assert.ok(rules.includes(rule), `${rule} in ${JSON.stringify(found, null, 1)}`);
    }
  });

  it('the standalone contents page, with its settings bar, in both views', async () => {
    for (const view of ['high contrast', 'default']) {
      const storage = view === 'high contrast' ? { 'vrel-high-contrast': 'on' } : {};
      const { page } = await openReport(suite, { path: 'contents-standalone.html', storage });
      const found = await findings(page, view);
      assert.deepEqual((view === 'default' ? found.filter((f) => !brandContrast(f)) : found).map(line), [], view);
    }
  });
});
