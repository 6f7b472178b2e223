// Checks the report's content: the two data files' shape and rules, the arithmetic of the
// financial statements, the people figures, and every picture, icon, logo and PDF they use.
'use strict';

const test = require('node:test');
const { describe, it } = test;
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const zlib = require('node:zlib');
const { quotedFigures, knownFigures, statementFigureTenths, readStatement } = require('../../tools/content-check/check');

const WEB = path.join(__dirname, '..', '..', 'web');

const KB = 1024;
const HEADER_BUDGET = 350 * KB;
const PICTURE_BUDGET = 200 * KB;
const PORTRAIT_BUDGET = 80 * KB;
const WEB_BUDGET = 25 * KB * KB;

// The page's panels by grid position: [col, row, id] of each record of the page table, which takes
// its titles from the edition's words, loaded before it as in the page.
function loadPageTable() {
  const ctx = vm.createContext({});
  for (const f of ['words.js', 'js/pages.js']) vm.runInContext(fs.readFileSync(path.join(WEB, f), 'utf8'), ctx, { filename: f });
  return JSON.parse(vm.runInContext('JSON.stringify(PAGES)', ctx));
}
const PANELS = loadPageTable().map((p) => [p.col, p.row, p.id]);
const panelAt = (col, row) => (PANELS.find((p) => p[0] === col && p[1] === row) || [])[2];

// Loads both data files into one context, as the page's classic scripts would see them.
function loadData() {
  const ctx = vm.createContext({});
  for (const f of ['stories-data.js', 'contents-data.js']) {
    vm.runInContext(fs.readFileSync(path.join(WEB, f), 'utf8'), ctx, { filename: f });
  }
  // Passed out as JSON so that the values are this realm's plain arrays and objects.
  return JSON.parse(vm.runInContext('JSON.stringify({ stories: STORIES_DATA, contents: CONTENTS_DATA })', ctx));
}

const { stories, contents } = loadData();
const record = (id) => stories.find((r) => r.panelId === id);
const dashboard = record('panel-financials').blocks.find((b) => b.type === 'financial-dashboard');
const peopleGrid = record('panel-story3').blocks.find((b) => b.type === 'people-grid');

// ---------------------------------------------------------------- story records

// A compact description of a block, to compare with the report's table of records.
function shape(b) {
  const items = (list) => (list || []).map((i) => i.type).join(',');
  switch (b.type) {
    case 'quote-band': case 'heading-band': return `${b.type}:${b.style}`;
    case 'stats-band': return `stats-band:${b.style}:${b.stats.length}`;
    case 'timeline-band': return `timeline-band:${b.style}:${b.entries.length}`;
    case 'body': return `body:${b.paragraphs.length}`;
    case 'two-col': return `two-col:${items(b.left)}|${items(b.right)}`;
    case 'photo-grid': return `photo-grid:${b.columns}:${b.items.length}`;
    case 'progress-bars': {
      const kind = b.groups[0].items.every((i) => typeof i.pct === 'number') ? 'pct' : 'value';
      return `progress-bars:${b.groups.length}x${b.groups[0].items.length}:${kind}`;
    }
    case 'bar-chart': return `bar-chart:${b.bars.length}`;
    case 'financial-dashboard': return `financial-dashboard:${b.statements.length}:${b.notes.sections.length}:${b.auditors.sections.length}`;
    case 'people-grid': return `people-grid:${b.directors.length}:${b.seniorManagement.length}`;
    default: return `unknown:${b.type}`;
  }
}
const rep = (type, n) => Array(n).fill(type).join(',');
const H = 'assets/images/headers/';

const RECORDS = [
  ['panel-story1', H + 'horizons.jpg', null, ['quote-band:orange', `two-col:${rep('text', 5)}|image,${rep('text', 7)}`,
    'stats-band:dark:3', 'two-col:person|', 'body:1'], 'More stories', 'written'],
  ['panel-story2', H + 'pricing.jpg', null, ['body:5'], 'More stories', 'written'],
  ['panel-marvels', H + 'technologicaladvances.jpg', null, ['body:1'], 'More stories', 'placeholder'],
  ['panel-story3', null, '44vh', ['people-grid:11:6', 'body:3', 'body:7', 'stats-band:teal:5'], 'More stories', 'written'],
  ['panel-story4', H + 'farm-stories.jpg', null, [`two-col:person,person,${rep('text', 8)}|image,${rep('text', 6)}`,
    'photo-grid:4:4', 'stats-band:teal:5', 'body:3', 'body:16'], 'More stories', 'written'],
  ['panel-story5', H + 'time-tides.jpg', null, ['timeline-band:navy:1', 'body:1'], 'More stories', 'coming'],
  ['panel-story6', H + 'supplyman.jpg', null, ['body:1', 'photo-grid:4:4'], 'More stories', 'placeholder'],
  ['panel-community', H + 'inthecommunity.jpg', null, ['body:1'], 'Discover more stories', 'placeholder'],
  ['panel-maiden', H + 'marketgrowth.jpg', null, ['stats-band:navy:4', 'body:6'], 'Discover more stories', 'written'],
  ['panel-seafarer', H + 'stakeholderrel.jpg', null, ['body:8', `two-col:${rep('text', 4)}|${rep('text', 4)}`], 'Discover more stories', 'written'],
  ['panel-new-horizons', null, null, ['body:1'], 'Discover more stories', 'placeholder'],
  ['panel-catch', H + 'recipes.jpg', null, ['body:1'], 'Discover more stories', 'placeholder'],
  ['panel-interview', H + 'OX9A6870.jpg', null, ['body:14'], 'Discover more stories', 'written'],
  ['panel-beyond-helm', H + 'pullet.jpg', null, ['body:1'], 'Discover more stories', 'placeholder'],
  ['panel-by-the-numbers', H + 'bynumbers.jpg', '32vh', ['stats-band:dark:4', 'stats-band:navy:5', 'body:3', 'bar-chart:5', 'heading-band:light',
    'progress-bars:2x3:value', 'heading-band:orange', 'progress-bars:1x8:pct', 'quote-band:orange'], 'Discover more stories', 'written'],
  ['panel-financials', null, '26vh', ['financial-dashboard:8:24:5'], 'Financial Sections in Detail', 'written'],
];
const PLACEHOLDER = /^Content coming soon — this page is reserved for [^<]+\.$/;

test('story records: the sixteen panels in order, with their heroes, blocks and strip labels', async (t) => {
  assert.deepEqual(stories.map((r) => r.panelId), RECORDS.map((r) => r[0]));
  for (const [id, image, height, blocks, strip, state] of RECORDS) {
    await t.test(id, () => {
      const r = record(id);
      if (image) {
        assert.equal(r.hero.image, image);
        assert.equal(r.hero.imagePosition, 'center');
      } else {
        assert.ok(!r.hero.image, 'no hero picture');
      }
      assert.equal(r.hero.heroHeight, height === null ? undefined : height);
      assert.deepEqual(r.blocks.map(shape), blocks);
      assert.equal(r.stripLabel, strip);
      const bodies = r.blocks.filter((b) => b.type === 'body').flatMap((b) => b.paragraphs);
      if (state === 'placeholder') assert.match(bodies[0], PLACEHOLDER);
      else bodies.forEach((p) => assert.doesNotMatch(p, /Content coming soon/));
    });
  }
  assert.equal(record('panel-story3').hero.heroBg, 'linear-gradient(135deg, #1a6e6e 0%, #0d4a4a 100%)');
  assert.equal(record('panel-new-horizons').hero.gradient, 'linear-gradient(135deg, #E8521A, #b83e10)');
  assert.equal(record('panel-financials').hero.gradient, 'linear-gradient(135deg, #16213E 0%, #1a6e6e 100%)');
  assert.equal(record('panel-story1').blocks[2].stats[0].value, '12,400');
  assert.deepEqual(record('panel-story1').blocks[1].right.filter((i) => i.content === '&nbsp;').length, 2, 'two spacers');
  assert.deepEqual(record('panel-story5').blocks[1].paragraphs, ['&nbsp;']);
  const letter = record('panel-interview').blocks[0].paragraphs;
  const dashed = letter.map((p, i) => (p.startsWith('— ') ? i : -1)).filter((i) => i >= 0);
  assert.ok(dashed.length >= 3 && dashed[0] > 0 && dashed[dashed.length - 1] < letter.length - 1, 'middle paragraphs open with an em dash');
  const housing = record('panel-by-the-numbers').blocks.find((b) => b.type === 'progress-bars').groups.map((g) => g.label);
  housing.forEach((l) => assert.match(l, /^[A-Z ]+ — [0-9,]+ [A-Z ]+$/));
});

test('story records keep the data rules', () => {
  const pageIds = new Set(PANELS.map((p) => p[2]));
  const seen = new Set();
  let dashboards = 0;
  for (const r of stories) {
    // 1. A panel of the page, named once.
    assert.match(r.panelId, /^panel-[a-z0-9-]+$/);
    assert.ok(pageIds.has(r.panelId), `${r.panelId} is a panel of the page`);
    assert.ok(!seen.has(r.panelId), `${r.panelId} named twice`);
    seen.add(r.panelId);
    // 2. A hero with its three texts.
    for (const k of ['label', 'heading', 'subheading']) assert.ok(r.hero[k], `${r.panelId} hero.${k}`);
    // 3 and 4. One dashboard in the file; at most one people grid per record, both lists filled.
    dashboards += r.blocks.filter((b) => b.type === 'financial-dashboard').length;
    const grids = r.blocks.filter((b) => b.type === 'people-grid');
    assert.ok(grids.length <= 1);
    for (const g of grids) assert.ok(g.directors.length >= 1 && g.seniorManagement.length >= 1);
    // 7. Required lists present.
    for (const b of r.blocks) {
      const need = { 'stats-band': ['stats'], 'timeline-band': ['entries'], body: ['paragraphs'], 'photo-grid': ['items'],
        'progress-bars': ['groups'] }[b.type] || [];
      for (const k of need) assert.ok(Array.isArray(b[k]), `${r.panelId} ${b.type}.${k}`);
      if (b.type === 'progress-bars') b.groups.forEach((g) => assert.ok(Array.isArray(g.items)));
    }
  }
  assert.equal(dashboards, 1);
  // 5 and 6. Four metrics and four bars per statement, and a positive bar in every chart.
  assert.ok(dashboard.statements.length >= 1);
  for (const s of dashboard.statements) {
    assert.equal(s.metrics.length, dashboard.statements[0].metrics.length, s.title);
    assert.equal(s.chart.length, dashboard.statements[0].chart.length, s.title);
    assert.ok(s.chart.some((b) => b.v2025 > 0 || b.v2024 > 0), `${s.title} has a positive bar`);
    assert.ok(Array.isArray(s.detail));
  }
  assert.equal(dashboard.statements[0].metrics.length, 4);
  assert.equal(dashboard.statements[0].chart.length, 4);
  for (const part of [dashboard.notes, dashboard.auditors]) {
    assert.ok(part.title);
    part.sections.forEach((s) => assert.ok(s.heading && Array.isArray(s.body) && s.body.length > 0));
  }
});

// Every string reachable from a value, with its key path.
function* strings(value, at = '') {
  if (typeof value === 'string') yield [at, value];
  else if (value && typeof value === 'object') {
    for (const [k, v] of Object.entries(value)) yield* strings(v, at ? `${at}.${k}` : k);
  }
}

test('text conventions: markup is well-formed, plain-text fields hold no markup, CSS and paths no quotes', () => {
  const entity = /&(?!(#\d+;|#x[0-9a-f]+;|[a-z]+;?))/i;
  const looseLt = /<(?![a-z/])/i;
  for (const [at, s] of strings(stories)) {
    assert.doesNotMatch(s, entity, `bare & in ${at}`);
    assert.doesNotMatch(s, looseLt, `bare < in ${at}`);
    if (/(^|\.)(image|photo)$/.test(at)) assert.ok(!s.includes("'"), `quote in path ${at}`);
    if (/(gradient|heroBg|Gradient|color)$/.test(at)) assert.ok(!s.includes('"'), `double quote in CSS ${at}`);
  }
  const plain = [];
  for (const s of dashboard.statements) {
    plain.push(s.title, s.subtitle);
    s.metrics.forEach((m) => plain.push(m.label, m.value, m.change));
    s.chart.forEach((b) => plain.push(b.label, b.fmt2025, b.fmt2024));
  }
  [...peopleGrid.directors, ...peopleGrid.seniorManagement].forEach((p) => {
    plain.push(p.name);
    assert.ok(!p.name.includes('"'), p.name);
  });
  plain.push(record('panel-story3').hero.heading);
  for (const s of plain) assert.doesNotMatch(s, /[<>&]/, `markup in a plain-text field: ${s}`);
});

// ---------------------------------------------------------------- the financial statements

// "$1,234.5" -> 12345 tenths, "$(6.9)" -> -69, "—" -> 0, read as the page and the content check read
// them; metric forms end in "M".
function tenths(s) {
  const v = statementFigureTenths(String(s).replace(/M$/, ''));
  assert.ok(v !== null, `a formatted amount: ${s}`);
  return v;
}

const YEARS = ['v2025', 'v2024'];

// A statement's lines as label -> [2025, 2024] in tenths, after the content check's reading of its
// subtotals, totals and derived lines found nothing wrong.
function statementLines(s) {
  const { figures, faults } = readStatement(s.detail);
  assert.deepEqual(faults, [], `${s.title} adds up`);
  return figures;
}

test('financial statements: the eight tables with their row counts, each total the sum of its lines', () => {
  assert.deepEqual(dashboard.statements.map((s) => s.detail.length), [38, 29, 39, 33, 18, 12, 16, 9]);
  assert.equal(dashboard.notes.sections.length, 24);
  assert.equal(dashboard.auditors.sections.length, 5);
  dashboard.statements.forEach(statementLines);
});

test('financial statements tie to each other', () => {
  const [pos, net, ops, cash, ipp, mdp, adm, trust] = dashboard.statements.map(statementLines);
  const cases = [
    ['the statement of financial position balances', pos['Total assets'], pos['Total liabilities and net assets']],
    ['net assets agree with their statement of changes', pos['Total net assets'], net['Net assets, end of year']],
    ['the surplus carries into net assets', ops['Excess of revenue over expenses'], net['Excess of revenue over expenses']],
    ['the surplus opens the cash-flow statement', ops['Excess of revenue over expenses'], cash['Excess of revenue over expenses']],
    ['cash at the end of the year', cash['Cash and cash equivalents, end of year'], pos['Cash and cash equivalents']],
    ['cash at the start of 2025 is cash at the end of 2024', [cash['Cash and cash equivalents, beginning of year'][0]],
      [pos['Cash and cash equivalents'][1]]],
    ['the change in cash', [cash['Net increase in cash and cash equivalents'][0]],
      [pos['Cash and cash equivalents'][0] - pos['Cash and cash equivalents'][1]]],
    ['schedule 1', ipp['Total Industrial Product Programme'], ops['Industrial Product Programme (Schedule 1)']],
    ['schedule 2', mdp['Total Market Development Programme'], ops['Market Development Programme (Schedule 2)']],
    ['schedule 3', adm['Total administrative expenses'], ops['Administrative expenses (Schedule 3)']],
    ['the trust balances', trust['Total trust assets'], trust['Total liabilities and fund balance']],
    ['the trust owes what VREL is owed', trust['Due to VREL'], pos['Due from Flock Health Indemnity Trust']],
    ['unrestricted net assets', pos.Unrestricted, net['Unrestricted, end of year']],
    ['invested in capital assets', pos['Invested in capital assets'], net['Invested in capital assets, end of year']],
    ['market stabilization reserve', pos['Internally restricted — market stabilization reserve'], net['Market stabilization reserve, end of year']],
    ['research reserve', pos['Internally restricted — research reserve'], net['Research reserve, end of year']],
    ['flock health contingency', pos['Internally restricted — flock health contingency'], net['Flock health contingency, end of year']],
  ];
  for (const [what, a, b] of cases) {
    assert.ok(a && b, `${what}: both lines exist`);
    assert.deepEqual(a, b, what);
  }
});

// A chart bar's drawn length for a figure in tenths: its size, so that an outflow is as long as it
// is large; the sign lives in the bar's text.
const barLength = (t) => Math.abs(t) / 10;

test('the cash-flow chart draws sizes, writes signs and names each year\'s direction', () => {
  const cash = dashboard.statements.find((s) => s.title === 'Statement of Cash Flows');
  const investing = cash.chart.find((b) => /^Investing/.test(b.label));
  assert.deepEqual([investing.fmt2025, investing.v2025, investing.fmt2024, investing.v2024], ['$(6.9)M', 6.9, '$2.5M', 2.5]);
  assert.equal(investing.label, 'Investing: cash used in 2025, provided in 2024');
  assert.equal(cash.chart.find((b) => /^Operating/.test(b.label)).label, 'Operating: cash provided');
  // A use of cash is named as one and shown by its size: never "used" beside a bracketed amount.
  const metric = cash.metrics.find((m) => /investing/.test(m.label));
  assert.deepEqual([metric.label, metric.value, metric.change, metric.up], ['Cash used in investing', '$6.9M', 'vs $2.5M provided in 2024', false]);
  for (const m of cash.metrics) assert.ok(!(/used in/.test(m.label) && /\(/.test(m.value)), `double negative: ${m.label} ${m.value}`);
});

test('metrics and chart bars agree with the detail rows', () => {
  for (const s of dashboard.statements) {
    const rows = s.detail.filter((r) => 'v2025' in r).map((r) => YEARS.map((y) => tenths(r[y])));
    for (const m of s.metrics) {
      // A cash flow named "used in" shows the size of an outflow.
      const v = /^Cash used in /.test(m.label) ? -tenths(m.value) : tenths(m.value);
      const row = rows.find((r) => r[0] === v);
      assert.ok(row, `${s.title}: metric ${m.label} ${m.value} is a figure of the table`);
      // The arrow shows a rise or a fall: a figure that did not change cannot be a headline.
      assert.notEqual(v, row[1], `${s.title}: ${m.label} is unchanged but carries an arrow`);
      assert.equal(m.up, v > row[1], `${s.title}: ${m.label} arrow`);
      const pct = /^(\d+\.\d)% vs 2024$/.exec(m.change);
      const prior = /^vs (\S+)( provided| used)? in 2024$/.exec(m.change);
      assert.ok(pct || prior, `${s.title}: ${m.label} change ${m.change}`);
      if (pct) assert.equal(Number(pct[1]), Math.round(Math.abs(v - row[1]) / Math.abs(row[1]) * 1000) / 10, `${s.title}: ${m.label} change`);
      else assert.equal(prior[2] === ' used' ? -tenths(prior[1]) : tenths(prior[1]), row[1], `${s.title}: ${m.label} prior figure`);
      if (prior && prior[2]) assert.equal(prior[2] === ' used', row[1] < 0, `${s.title}: ${m.label} names the prior year's direction`);
    }
    for (const b of s.chart) {
      const row = rows.find((r) => r[0] === tenths(b.fmt2025) && r[1] === tenths(b.fmt2024));
      assert.ok(row, `${s.title}: bar ${b.label} ${b.fmt2025} / ${b.fmt2024} is a line of the table`);
      assert.deepEqual([b.v2025, b.v2024], row.map(barLength), `${s.title}: ${b.label} bars`);
    }
  }
});

test('financial figures quoted in the stories are figures of the statements', () => {
  const all = new Set(dashboard.statements.flatMap((s) => s.detail.filter((r) => 'v2025' in r).map((r) => tenths(r.v2025))));
  const teal = record('panel-by-the-numbers').blocks[1].stats;
  for (const st of teal) assert.ok(all.has(tenths(st.value)), `${st.label} ${st.value}`);
});

// ---------------------------------------------------------------- the people

test('people grid: eleven directors and six managers, photographs named by the rule', () => {
  const dirs = peopleGrid.directors;
  assert.equal(dirs.length, 11);
  assert.equal(peopleGrid.seniorManagement.length, 6);
  assert.deepEqual(dirs.filter((d) => d.zone).map((d) => d.zone).sort((a, b) => a - b), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  assert.equal(dirs.filter((d) => d.zone && d.role).length, 3);
  const pullet = dirs.filter((d) => !d.zone);
  assert.equal(pullet.length, 1);
  assert.ok(pullet[0].role && pullet[0].totalPqh && pullet[0].totalPullets);
  const first = (n) => n.split(' ')[0];
  const shared = dirs.filter((d) => dirs.filter((e) => first(e.name) === first(d.name)).length > 1);
  assert.equal(shared.length, 2, 'two directors share a first name');
  const dir = 'assets/images/directors-seniorman/';
  for (const d of dirs) {
    assert.equal(d.photo, `${dir}D-${shared.includes(d) ? d.name : first(d.name)}.jpg`);
  }
  for (const m of peopleGrid.seniorManagement) {
    assert.deepEqual(Object.keys(m).sort(), ['name', 'photo', 'title']);
    assert.equal(m.photo, `${dir}SM-${m.name}.jpg`);
  }
});

test('zone figures add up to the organization-wide figures', () => {
  const dirs = peopleGrid.directors.filter((d) => d.zone);
  const sum = (k) => dirs.reduce((a, d) => a + (d[k] || 0), 0);
  const pullet = peopleGrid.directors.find((d) => !d.zone);
  assert.equal(pullet.totalPqh, sum('pqh'));
  assert.equal(pullet.totalPullets, sum('pullets'));
  dirs.forEach((d) => assert.equal(Boolean(d.pqh), Boolean(d.pullets), `zone ${d.zone}: quota holders with pullets`));
  const numbers = record('panel-by-the-numbers').blocks;
  const stat = (label) => numbers[0].stats.find((s) => s.label === label).value;
  assert.equal(Number(stat('Egg quota holders')), sum('eqh'));
  assert.equal(Number(stat('Pullet quota holders')), sum('pqh'));
  assert.equal(stat('Laying hens'), (sum('layers') / 1e6).toFixed(2) + 'M');
  assert.equal(stat('Pullets placed'), (sum('pullets') / 1e6).toFixed(2) + 'M');
  const [layers, farms] = numbers.find((b) => b.type === 'progress-bars' && /Housing/.test(b.heading)).groups;
  for (const [group, total] of [[layers, sum('layers')], [farms, sum('eqh')]]) {
    group.items.forEach((i) => assert.equal(i.total, total, i.label));
    assert.equal(group.items.reduce((a, i) => a + i.value, 0), total);
  }
  const grades = numbers.find((b) => b.type === 'progress-bars' && /grade/.test(b.heading)).groups[0];
  assert.equal(grades.label, '');
  assert.equal(Math.round(grades.items.reduce((a, i) => a + i.pct, 0) * 10), 1000);
});

// ---------------------------------------------------------------- contents

const C = 'assets/images/contents/';
// [column, id, type, picture shown, imageScale, imagePosition, link, nav panel, tag count]
const CARDS = [
  [1, 'ceo-message', 'orange', true, 1.35, 'top', '#ceo-message', 'panel-ceo', 2],
  [1, 'grand-arrival', 'normal', true, 1.5, 'center right', '#grand-arrival', 'panel-story1', 3],
  [1, 'field-stories', 'teal', true, 1.0, 'center', '#field-stories', 'panel-story4', 3],
  [1, 'time-tides', 'orange', true, 1.0, 'center', '#time-tides', 'panel-story5', 2],
  [1, 'financial-overview', 'dark', true, 1.0, 'center', '#financial-overview', 'panel-financials', 2],
  [2, 'network-marvels', 'teal', true, 1.0, 'top', '#network-marvels', 'panel-story3', 2],
  [2, 'redefining-scale', 'dark', true, 1.0, 'center', '#redefining-scale', 'panel-story2', 2],
  [2, 'maiden-programme', 'slate', true, 1.0, 'center', '#maiden-programme', 'panel-maiden', 2],
  [2, 'seafarer-stories', 'solid-orange', false, 1.0, 'center', '#seafarer-stories', 'panel-seafarer', 3],
  [2, 'new-horizons', 'callout', false, 1.0, 'center', null, null, 0],
  [2, 'catch-month', 'slate', true, 1.15, 'center', '#catch-month', 'panel-catch', 3],
  [3, 'we-connect', 'callout', false, 1.0, 'center', null, undefined, 0],
  [3, 'interview-leader', 'slate', true, 1.0, 'center', '#interview-leader', 'panel-interview', 2],
  [3, 'grand-arrival-feature', 'solid-orange', false, 1.0, 'center', '#grand-arrival-feature', 'panel-by-the-numbers', 2],
  [3, 'your-photos', 'normal', true, 1.0, 'center', '#your-photos', 'panel-story6', 2],
  [3, 'beyond-helm', 'teal', true, 1.5, 'center right', '#beyond-helm', 'panel-beyond-helm', 2],
];

test('contents: settings as shipped and the sixteen cards in their columns', async (t) => {
  assert.deepEqual({ ...contents.settings }, { scale: 1.0, img1Height: 320, img2Height: 200, img3Height: 200, panelHeight: 160,
    panel1Height: 140, panel2Height: 140, panel3Height: 140, demo: true });
  assert.deepEqual({ ...contents.header }, { label: 'Contents', sublabel: 'Annual Report 2025' });
  const placed = [1, 2, 3].flatMap((c) => contents['col' + c].map((card) => [c, card]));
  assert.deepEqual(placed.map(([c, card]) => [c, card.id]), CARDS.map((r) => [r[0], r[1]]));
  for (const [, id, type, picture, scale, pos, link, nav, tags] of CARDS) {
    await t.test(id, () => {
      const card = placed.find(([, k]) => k.id === id)[1];
      assert.equal(card.type, type);
      assert.equal(card.imageScale, scale);
      assert.equal(card.imagePosition, pos);
      assert.equal(card.link, link);
      assert.ok(card.title && card.body);
      assert.equal((card.tags || []).length, tags);
      if (nav === undefined) assert.ok(!('nav' in card));
      else if (nav === null) assert.equal(card.nav, null);
      else assert.equal(typeof card.nav === 'string' ? card.nav : panelAt(card.nav.col, card.nav.row), nav);
      const shown = Boolean(card.image) && type !== 'solid-orange' && type !== 'callout';
      assert.equal(shown, picture);
      if (card.image) assert.equal(card.image, `${C}${id}.jpg`);
      if (shown) assert.ok(card.imageAlt, 'alternative text');
    });
  }
  const find = (id) => placed.find(([, k]) => k.id === id)[1];
  assert.equal(find('seafarer-stories').image, `${C}seafarer-stories.jpg`, 'path given, ignored by its type');
  assert.equal(find('we-connect').readMore, false);
  assert.equal(find('grand-arrival-feature').readMoreLabel, 'See Numbers →');
  assert.match(find('interview-leader').title, /^[^<]+<br>[^<]+$/, 'title on two lines');
});

// ---------------------------------------------------------------- artwork

// The files of the file set that the pages use, outside the root folder: every path under assets/ or
// start-images/ that the pages, their scripts and style sheets, the manifest, the cache worker or the
// data files name (a path may hold spaces; a query or fragment after it is not part of it).
const DM = 'assets/images/directors-seniorman/';
const NAMED_PATH = /(?:assets|start-images)\/[^'"`()<>\n]*?\.(?:jpg|jpeg|png|svg|pdf|ico|webp)\b/g;
function namingFiles() {
  const inDir = (dir, ext) => fs.readdirSync(path.join(WEB, dir)).filter((f) => f.endsWith(ext)).map((f) => path.join(dir, f));
  return ['index.html', 'contents-standalone.html', 'manifest.json', 'sw.js', 'stories-data.js', 'contents-data.js',
    ...inDir('js', '.js'), ...inDir('css', '.css')];
}
const USED = [...new Set(namingFiles().flatMap((f) => fs.readFileSync(path.join(WEB, f), 'utf8').match(NAMED_PATH) || []))].sort();
// Made with the other logos (tools/artwork) though no page shows it: the logo for light grounds.
const KEPT_UNUSED = ['assets/egg1-light.svg'];

// The pages' own naming of a picture's WebP copies (js/pictures.js over the widths table).
function loadPictureVariants() {
  const ctx = vm.createContext({});
  for (const f of ['js/picture-widths.js', 'js/pictures.js']) vm.runInContext(fs.readFileSync(path.join(WEB, f), 'utf8'), ctx, { filename: f });
  return (rel) => JSON.parse(vm.runInContext(`JSON.stringify(pictureVariants(${JSON.stringify(rel)}))`, ctx));
}
const pictureVariants = loadPictureVariants();
// The pictures the pages show, each through those copies: the scenes, portraits and the zones map
// (the icons are named by the manifest and the page's head, which want them as they are).
const SHOWN = USED.filter((rel) => rel.endsWith('.jpg') || rel.endsWith('-zones-map.png'));
const COPIES = SHOWN.flatMap((rel) => pictureVariants(rel).map((v) => v.url));

// True when the path exists with exactly this spelling, letter case included.
function existsExactly(rel) {
  let dir = WEB;
  for (const part of rel.split('/')) {
    if (!fs.existsSync(dir) || !fs.readdirSync(dir).includes(part)) return false;
    dir = path.join(dir, part);
  }
  return true;
}

function walk(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}

// Width and height from a PNG's IHDR chunk or a JPEG's start-of-frame marker.
function pictureSize(file) {
  const b = fs.readFileSync(file);
  if (b.readUInt32BE(0) === 0x89504e47) return { type: 'png', w: b.readUInt32BE(16), h: b.readUInt32BE(20) };
  assert.equal(b.readUInt16BE(0), 0xffd8, `${file} is a PNG or JPEG`);
  let i = 2;
  while (i < b.length) {
    const marker = b.readUInt16BE(i);
    const len = b.readUInt16BE(i + 2);
    if (marker >= 0xffc0 && marker <= 0xffcf && ![0xffc4, 0xffc8, 0xffcc].includes(marker)) {
      return { type: 'jpeg', h: b.readUInt16BE(i + 5), w: b.readUInt16BE(i + 7) };
    }
    i += 2 + len;
  }
  throw new Error(`${file}: no frame header`);
}

test('every asset path named in either data file exists under web/ with exact case', () => {
  const named = new Set();
  for (const [, s] of [...strings(stories), ...strings(contents)]) {
    if (/^(assets|start-images)\//.test(s)) named.add(s.split(/[?#]/)[0]);
  }
  assert.ok(named.size > 40);
  for (const rel of named) assert.ok(existsExactly(rel), `missing or misspelt: ${rel}`);
  assert.ok(!existsExactly('assets/images/headers/Horizons.jpg'), 'the case check sees letter case');
});

test('the artwork is exactly the used file set: nothing missing, nothing extra', () => {
  const maps = fs.readdirSync(path.join(WEB, 'assets/images')).filter((f) => f.endsWith('-zones-map.png'));
  assert.equal(maps.length, 1, 'one zones map');
  // The scan finds what each kind of source names: the page's icons, the cover grid's pictures (a
  // script), the thumbnails, the people's portraits and the cards' pictures (data), the zones map.
  const expected = ['assets/icon.svg', 'assets/icon-512.png', 'start-images/PIC-1.jpg', 'assets/images/01.jpg',
    peopleGrid.directors[0].photo, `${C}seafarer-stories.jpg`, `assets/images/${maps[0]}`, 'assets/auditors.pdf'];
  assert.deepEqual(expected.filter((rel) => !USED.includes(rel)), [], 'named paths the scan missed');
  for (const rel of USED) assert.ok(existsExactly(rel), `missing: ${rel}`);
  const present = [...walk(path.join(WEB, 'assets')), ...walk(path.join(WEB, 'start-images'))]
    .map((f) => path.relative(WEB, f).split(path.sep).join('/'));
  assert.deepEqual(KEPT_UNUSED.filter((rel) => USED.includes(rel) || !present.includes(rel)), [], 'kept files that are used or gone');
  assert.deepEqual(present.filter((f) => !USED.includes(f) && !COPIES.includes(f) && !KEPT_UNUSED.includes(f)), [], 'files the pages do not use');
});

// Width and height from a WebP's first chunk: lossy (VP8), lossless (VP8L) or extended (VP8X).
function webpSize(file) {
  const b = fs.readFileSync(file);
  assert.ok(b.toString('latin1', 0, 4) === 'RIFF' && b.toString('latin1', 8, 12) === 'WEBP', `${file} is a WebP`);
  const chunk = b.toString('latin1', 12, 16);
  if (chunk === 'VP8 ') return { w: b.readUInt16LE(26) & 0x3fff, h: b.readUInt16LE(28) & 0x3fff };
  if (chunk === 'VP8L') {
    const bits = b.readUInt32LE(21);
    return { w: (bits & 0x3fff) + 1, h: ((bits >>> 14) & 0x3fff) + 1 };
  }
  assert.equal(chunk, 'VP8X', file);
  return { w: b.readUIntLE(24, 3) + 1, h: b.readUIntLE(27, 3) + 1 };
}

test('every picture the pages show has its WebP copies: widths as listed, the last its full size, each smaller', () => {
  assert.ok(SHOWN.length > 50 && SHOWN.includes('start-images/PIC-1.jpg') && SHOWN.includes(peopleGrid.directors[0].photo));
  for (const rel of SHOWN) {
    const copies = pictureVariants(rel);
    assert.ok(copies.length >= 2, `${rel} has copies for small and large screens`);
    const { w, h } = pictureSize(path.join(WEB, rel));
    const bytes = fs.statSync(path.join(WEB, rel)).size;
    assert.equal(copies[copies.length - 1].width, w, `${rel}: the widest copy is the full picture`);
    for (const [i, copy] of copies.entries()) {
      assert.ok(existsExactly(copy.url), `missing: ${copy.url}`);
      const size = webpSize(path.join(WEB, copy.url));
      assert.equal(size.w, copy.width, copy.url);
      assert.ok(Math.abs(size.h - (h * copy.width) / w) <= 1, `${copy.url} keeps the picture's shape (${size.w}x${size.h})`);
      if (i > 0) assert.ok(copy.width > copies[i - 1].width, `${rel}: narrowest first`);
      assert.ok(fs.statSync(path.join(WEB, copy.url)).size < bytes, `${copy.url} is smaller than ${rel}`);
    }
  }
  assert.deepEqual(pictureVariants('assets/images/no-such.jpg'), [], 'a picture without copies has none');
});

test('icons, pictures and the PDF: formats, exact sizes and budgets', () => {
  for (const [rel, size] of [['assets/apple-touch-icon.png', 180], ['assets/icon-192.png', 192], ['assets/icon-512.png', 512]]) {
    assert.deepEqual(pictureSize(path.join(WEB, rel)), { type: 'png', w: size, h: size }, rel);
  }
  const icon = fs.readFileSync(path.join(WEB, 'assets/icon.svg'), 'utf8');
  assert.match(icon, /<svg[^>]*viewBox="0 0 1024 1024"/);
  for (const f of ['egg1.svg', 'egg1-light.svg', 'egg2.svg', 'icon.svg']) {
    const svg = fs.readFileSync(path.join(WEB, 'assets', f), 'utf8');
    assert.match(svg, /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg"[^>]*viewBox="[\d. ]+"/);
    assert.doesNotMatch(svg, /<(image|script)\b/, `${f} is drawn, not embedded`);
    // Type as outlines: the logo looks the same whatever fonts the viewer has.
    assert.doesNotMatch(svg, /<text\b/, `${f} sets no live text`);
  }
  for (const rel of USED.filter((f) => f.endsWith('.jpg'))) {
    const file = path.join(WEB, rel);
    const { type, w, h } = pictureSize(file);
    assert.equal(type, 'jpeg', rel);
    const bytes = fs.statSync(file).size;
    const portrait = rel.startsWith(DM) || /portrait-/.test(rel);
    const budget = rel.startsWith(H) ? HEADER_BUDGET : portrait ? PORTRAIT_BUDGET : PICTURE_BUDGET;
    assert.ok(bytes < budget, `${rel}: ${bytes} bytes over ${budget}`);
    if (portrait) assert.equal(w, h, `${rel} is square`);
    else assert.ok(w > h && w >= 1000, `${rel} is a landscape picture (${w}x${h})`);
  }
  const map = fs.readdirSync(path.join(WEB, 'assets/images')).find((f) => f.endsWith('-zones-map.png'));
  assert.equal(pictureSize(path.join(WEB, 'assets/images', map)).type, 'png');
  const pdf = fs.readFileSync(path.join(WEB, 'assets/auditors.pdf')).toString('latin1');
  assert.ok(pdf.startsWith('%PDF-'));
  assert.ok((pdf.match(/\/Type \/Page\b/g) || []).length >= 2, 'a multi-page PDF');
  assert.match(pdf, /\/ToUnicode/, 'text that can be selected and copied');
  const total = walk(WEB).reduce((a, f) => a + fs.statSync(f).size, 0);
  assert.ok(total < WEB_BUDGET, `web/ holds ${total} bytes`);
});

// ---------------------------------------------------------------- claims the pictures and files must back

// The housing band's text and the housing bars tell one story: if the text says conventional cages
// are still to close, the bars leave those hens out of the total; if it says they have closed, the
// enriched, free-run and free-range bars hold every hen.
function housingConsistent(text, group) {
  const housed = group.items.reduce((a, i) => a + i.value, 0);
  const total = group.items[0].total;
  const cagesRemain = /cages[^.]*(scheduled to close|will close|remain|by the end of)/i.test(text);
  const cagesClosed = /cages[^.]*closed\b/i.test(text);
  return cagesRemain ? housed < total : cagesClosed ? housed === total : false;
}

test('housing: every text about the region\'s conventional cages agrees with the housing bars', () => {
  const blocks = record('panel-by-the-numbers').blocks;
  const band = blocks.find((b) => b.type === 'heading-band' && /housed/i.test(b.heading));
  const layers = blocks[blocks.indexOf(band) + 1].groups[0];
  const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  const claims = [...[...strings(stories)].map(([, s]) => s), ...html.split(/<\/p>/)].filter((s) =>
    /cages[^.]*(scheduled to close|will close|remain|by the end of|closed\b)/i.test(s)
  );
  assert.ok(claims.length >= 2, 'the band and the chief executive speak of the cages');
  for (const claim of claims) assert.ok(housingConsistent(claim, layers), claim);
  const full = { items: [{ value: 6, total: 10 }, { value: 4, total: 10 }] };
  const partial = { items: [{ value: 6, total: 10 }, { value: 3, total: 10 }] };
  assert.equal(housingConsistent('The last cages are scheduled to close by the end of 2027.', full), false);
  assert.equal(housingConsistent('The last cages are scheduled to close by the end of 2027.', partial), true);
  assert.equal(housingConsistent('The last cages closed in 2025.', partial), false);
});

// ---------------------------------------------------------------- statements that must agree

const notes = dashboard.notes.sections;
const note = (n) => notes.find((sec) => sec.heading.startsWith(`${n}. `));
const plain = (html) => html.replace(/<[^>]*>/g, ' ').replace(/\s+/g, ' ').trim();

// The rows of a table written into a note, each a list of cell texts (head row first).
function tableRows(html) {
  return Array.from(html.matchAll(/<tr[^>]*>(.*?)<\/tr>/g), (tr) => Array.from(tr[1].matchAll(/<t[hd]>(.*?)<\/t[hd]>/g), (c) => c[1]));
}

/*
 * What the notes say VREL owns and leases: each site (the office, the laboratory) is owned or leased,
 * never both, and a land and building must name its site, so a reader can tell it from the leased one.
 */
function premisesFaults(sections) {
  const SITES = ['office', 'laboratory'];
  const claims = new Map(SITES.map((site) => [site, new Set()]));
  const faults = [];
  for (const sec of sections) {
    for (const body of sec.body) {
      for (const row of tableRows(body)) {
        if (!/land and building/i.test(row[0])) continue;
        const site = SITES.find((x) => row[0].toLowerCase().includes(x));
        if (site) claims.get(site).add('owned');
        else faults.push(`${sec.heading}: "${row[0]}" names no site`);
      }
      for (const sentence of plain(body).split(/(?<=\.)\s/)) {
        for (const site of SITES) {
          if (!sentence.toLowerCase().includes(site)) continue;
          if (/\bleas(e|es|ed)\b/i.test(sentence) && new RegExp(`leas\\w*[^.;]*\\b${site}|${site}[^.;]*\\bleas`, 'i').test(sentence)) claims.get(site).add('leased');
          if (new RegExp(`\\bowns?\\b[^.;]*\\b${site}`, 'i').test(sentence)) claims.get(site).add('owned');
        }
      }
    }
  }
  for (const [site, c] of claims) if (c.size > 1) faults.push(`the ${site} is both owned and leased`);
  return faults;
}

test('owned or leased: the notes agree on every site, and the lease ends when its inducements run out', () => {
  assert.deepEqual(premisesFaults(notes), []);
  const fixture = (body) => [{ heading: '6. Capital assets', body: [body] }, { heading: '17. Commitments', body: ['VREL leases its office premises.'] }];
  const unnamed = '<table><tr><td>Land and building</td><td>$9.8</td></tr></table>';
  assert.deepEqual(premisesFaults(fixture(unnamed)), ['6. Capital assets: "Land and building" names no site']);
  assert.deepEqual(premisesFaults(fixture('VREL owns its office in the city.')), ['the office is both owned and leased']);
  // The deferred lease inducements run out, at their yearly amortization, in the lease's last year.
  const line = (title, label) => dashboard.statements.find((st) => st.title === title).detail.find((r) => r.label === label);
  const left = tenths(line('Statement of Financial Position', 'Deferred lease inducements').v2025);
  const yearly = Math.abs(tenths(line('Statement of Cash Flows', 'Amortization of deferred lease inducements').v2025));
  const commitments = note(17).body.join(' ');
  const expiry = Number(/lease expiring in (?:[A-Z][a-z]+ )?(\d{4})/.exec(commitments)[1]);
  assert.equal(expiry, 2025 + left / yearly, `the lease expires in ${expiry}`);
  const years = tableRows(commitments).slice(1).map((r) => Number(r[0]));
  assert.deepEqual(years, Array.from({ length: expiry - 2025 }, (_, i) => 2026 + i), 'a payment for every year left');
});

test('notes write their tables as tables, whose totals add up and tie to the statements', () => {
  for (const sec of [...notes, ...dashboard.auditors.sections]) {
    for (const body of sec.body) assert.doesNotMatch(plain(body), /\S \/ \S/, `${sec.heading}: columns written as slash-separated text`);
  }
  const rows = tableRows(note(6).body.find((b) => b.startsWith('<table')));
  const [head, ...lines] = rows;
  assert.deepEqual(head.slice(1), ['Cost', 'Accumulated amortization', 'Net']);
  const total = lines.pop();
  for (const r of lines) assert.equal(tenths(r[1]) - tenths(r[2]), tenths(r[3]), `${r[0]}: cost less amortization`);
  for (const col of [1, 2, 3]) assert.equal(lines.reduce((a, r) => a + tenths(r[col]), 0), tenths(total[col]), `${head[col]} total`);
  const position = dashboard.statements[0].detail.find((r) => r.label === 'Capital assets (Note 6)');
  assert.equal(tenths(total[3]), tenths(position.v2025), 'Note 6 ties to the statement of financial position');
});

test('one quotation, one wording; the letter adds to the chief executive\'s message rather than repeating it', () => {
  const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  const quotes = [
    ...Array.from(html.matchAll(/<div class="pull-quote"><p>(.*?)<\/p>/g), (m) => m[1]),
    ...[...strings(stories)].filter(([at]) => /\.quote$/.test(at)).map(([, q]) => q.replace(/^“|”$/g, '')),
  ];
  const opening = (q) => plain(q).split(/(?<=\.) /)[0];
  for (const a of quotes) {
    for (const b of quotes) if (a !== b) assert.notEqual(opening(a), opening(b), `one quotation in two wordings:\n${a}\n${b}`);
  }
  // Word runs of eight shared by two texts: a repetition, not a reference.
  const runs = (text) => {
    const words = plain(text).toLowerCase().match(/[\p{L}\d’$.,]+/gu) || [];
    return new Set(words.slice(0, -7).map((_, i) => words.slice(i, i + 8).join(' ')));
  };
  const ceo = /id="msg-ceo">([\s\S]*?)<div class="ceo-body-spacer">/.exec(html)[1];
  const letter = record('panel-interview').blocks.flatMap((b) => b.paragraphs || []).join(' ');
  const shared = [...runs(letter)].filter((r) => runs(ceo).has(r));
  assert.deepEqual(shared, [], 'the letter repeats the message');
  assert.doesNotMatch(plain(letter), /\breport\b[^.]*\bin this report\b/i, 'a report that reports in itself');
  assert.equal([...runs('one two three four five six seven eight nine')].length, 2);
});

test('the auditors\' PDF carries the date the auditors signed and their signature', () => {
  const pdf = fs.readFileSync(path.join(WEB, 'assets/auditors.pdf')).toString('latin1');
  const signing = dashboard.auditors.sections[dashboard.auditors.sections.length - 1];
  const signed = new Date(signing.body[signing.body.length - 1] + ' 12:00 UTC');
  assert.ok(!Number.isNaN(signed.getTime()), 'the signing section ends with a date');
  const stamp = signed.toISOString().slice(0, 10).replace(/-/g, '');
  for (const key of ['CreationDate', 'ModDate']) {
    assert.match(pdf, new RegExp(`/${key} \\(D:${stamp}`), `${key} is the signing date`);
  }
  assert.doesNotMatch(signing.heading, /^Signature$/, 'no bare signature heading');
  assert.ok((pdf.match(/\/Subtype \/Image/g) || []).length >= 2, 'the signature is drawn in the PDF');
});

// The page descriptions of the PDF (the streams that draw text), decoded.
function pdfPages(pdf) {
  const pages = [];
  for (const m of pdf.matchAll(/\/Filter \[ \/ASCII85Decode \/FlateDecode \][^>]*>>\s*stream\r?\n([\s\S]*?)~>\s*endstream/g)) {
    const text = zlib.inflateSync(ascii85(m[1])).toString('latin1');
    if (text.includes('BT ')) pages.push(text);
  }
  return pages;
}

function ascii85(s) {
  const out = [];
  const chars = s.replace(/\s/g, '');
  for (let i = 0; i < chars.length; ) {
    if (chars[i] === 'z') {
      out.push(0, 0, 0, 0);
      i++;
      continue;
    }
    const group = chars.slice(i, i + 5);
    i += 5;
    const padded = group.padEnd(5, 'u');
    let n = 0;
    for (const c of padded) n = n * 85 + (c.charCodeAt(0) - 33);
    const bytes = [n >>> 24, (n >>> 16) & 255, (n >>> 8) & 255, n & 255];
    out.push(...bytes.slice(0, group.length - 1));
  }
  return Buffer.from(out);
}

test('the auditors\' PDF: body aligned with its letterhead, no lone line atop a page, its own producer', () => {
  const pdf = fs.readFileSync(path.join(WEB, 'assets/auditors.pdf')).toString('latin1');
  assert.match(pdf, /\/Creator \(Halloran Birch LLP\)/, 'written by the audit firm');
  assert.doesNotMatch(pdf, /\/Producer \([^)]*(VREL|Annual Report)/, 'the producer is the software that made it, not the report');
  const pages = pdfPages(pdf);
  assert.ok(pages.length >= 2, `${pages.length} pages`);
  pages.forEach((page, i) => {
    // The letterhead's rule starts where its mark does; every paragraph is placed at that edge.
    const rule = /n ([\d.]+) [\d.]+ m ([\d.]+) [\d.]+ l S/.exec(page);
    assert.ok(rule, `page ${i + 1} has its letterhead rule`);
    const placed = [...new Set(Array.from(page.matchAll(/\n1 0 0 1 ([\d.]+) [\d.]+ cm/g), (m) => m[1]))];
    assert.deepEqual(placed, [rule[1]], `page ${i + 1}: paragraphs start at the letterhead's edge`);
    // The first paragraph of a later page is never the lone last line of one begun before it.
    if (i === 0) return;
    const first = /BT 1 0 0 1 [\d.]+ [\d.]+ Tm \/F\S+ 10\.5 Tf 16 TL ([\s\S]*?) ET/.exec(page.slice(page.indexOf('\nQ\n')));
    if (first) assert.ok((first[1].match(/Tj/g) || []).length >= 2, `page ${i + 1} opens with a lone line`);
  });
});

// ---------------------------------------------------------------- cover and leadership copy

// ---------------------------------------------------------------- passages that must reconcile

// A table written in a text: its rows as lists of cell texts (head row first), markup inside cells
// and attributes on the tags allowed.
function cells(html) {
  return Array.from(html.matchAll(/<tr\b[^>]*>(.*?)<\/tr>/g), (tr) => Array.from(tr[1].matchAll(/<t[hd]\b[^>]*>(.*?)<\/t[hd]>/g), (c) => plain(c[1])));
}
const blocksOf = (id) => record(id).blocks;
const textOf = (id) => [...strings(record(id))].map(([, v]) => v).join(' ');
const WORD_NUMBERS = { twelve: 12, fourteen: 14, 'twenty-six': 26 };

test('the five-year summary adds up year by year, and its chart draws its bottom line by size', () => {
  const numbers = blocksOf('panel-by-the-numbers');
  const table = numbers.flatMap((b) => b.paragraphs || []).find((p) => /five-year-summary/.test(p));
  const [head, ...rows] = cells(table);
  assert.deepEqual(head.slice(1), ['2021', '2022', '2023', '2024', '2025']);
  const line = (label) => rows.find((r) => r[0] === label).slice(1).map(tenths);
  const [revenue, expenses, fromOps, excess, netAssets] = ['Total revenue', 'Total expenses', 'Excess of revenue over expenses from operations',
    'Excess of revenue over expenses', 'Total net assets'].map(line);
  head.slice(1).forEach((year, i) => {
    assert.equal(fromOps[i], revenue[i] - expenses[i], `${year}: surplus from operations is revenue less expenses`);
    if (i > 0) assert.equal(netAssets[i] - netAssets[i - 1], excess[i], `${year}: net assets grow by the year's surplus`);
  });
  const chart = numbers.find((b) => b.type === 'bar-chart');
  assert.deepEqual(chart.bars.map((b) => [b.label, b.text, Math.round(b.value * 10)]), head.slice(1).map((y, i) => [y, `${rows.find((r) => r[0] === 'Excess of revenue over expenses')[i + 1]}M`, excess[i]]));
});

test('governance: attendance, committees and honoraria agree with the directors and the statements', () => {
  const governance = blocksOf('panel-story3').flatMap((b) => b.paragraphs || []);
  const [, ...attendance] = cells(governance.find((p) => /board-attendance/.test(p)));
  const [, ...committees] = cells(governance.find((p) => /board-committees/.test(p)));
  assert.deepEqual(attendance.map((r) => r[0]), peopleGrid.directors.map((d) => d.name), 'every director, in the grid\'s order');
  const members = committees.map(([name, meetings, list]) => [name, Number(meetings), list.replace(/ \(chair\)/, '').split(', ')]);
  for (const [name, attended, committeeCell] of attendance.map((r) => [r[0], r[2], r[3]])) {
    const [, , board] = /^(\d+) of (\d+)$/.exec(attended);
    assert.equal(Number(board), 14, `${name}: the board's meetings`);
    const own = members.filter(([, , list]) => list.includes(name)).reduce((a, [, n]) => a + n, 0);
    assert.equal(Number(/ of (\d+)$/.exec(committeeCell)[1]), own, `${name}: the meetings of the committees they sit on`);
  }
  const said = governance.find((p) => /^The board met/.test(p));
  const [met, further, least] = [/met (\S+) times/, /a further (\S+) times/, /at least (\S+) of/].map((re) => WORD_NUMBERS[re.exec(said)[1]]);
  assert.equal(met, 14);
  assert.equal(further, members.reduce((a, [, n]) => a + n, 0), 'the committees\' meetings');
  assert.equal(least, Math.min(...attendance.map((r) => Number(/^(\d+)/.exec(r[2])[1]))), 'the fewest attended');
  // Honoraria: the Chair, two officers and eight directors; with expenses they make Note 19's figure.
  const honoraria = plain(governance.find((p) => /Honoraria/.test(p)));
  const money = Array.from(honoraria.matchAll(/\$([\d,]+)(?!\.)\b/g), (m) => Number(m[1].replace(/,/g, '')));
  const [chairFee, officerFee, directorFee, total, expenses] = money;
  assert.equal(chairFee + 2 * officerFee + 8 * directorFee, total);
  assert.equal(1 + 2 + 8, peopleGrid.directors.length);
  assert.equal(Math.round((total + expenses) / 1e5), Number(/honoraria and expenses of \$(\d+\.\d)/.exec(note(19).body.join(' '))[1]) * 10);
});

test('flock health, staff and the 2026 outlook agree with the quota holders, the notes and the messages', () => {
  const stats = (id, heading) => Object.fromEntries(blocksOf(id).find((b) => b.type === 'stats-band' && b.heading.startsWith(heading)).stats.map((x) => [x.label, x.value]));
  const holders = stats('panel-by-the-numbers', blocksOf('panel-by-the-numbers')[0].heading);
  const flock = stats('panel-story4', 'Flock health');
  const audited = Number(holders['Egg quota holders']) + Number(holders['Pullet quota holders']);
  assert.equal(Number(flock['Farms audited for animal care and food safety']), audited, 'every egg and pullet farm');
  const audits = plain(textOf('panel-story4'));
  const [passed, second] = /(\d+) passed at the first visit; the other (\d+)/.exec(audits).slice(1).map(Number);
  assert.deepEqual([passed, passed + second], [Number(flock['Passed at the first visit']), audited]);
  const [claims, before] = /approved claims of \$(\d+\.\d) million in the year, against \$(\d+\.\d) million in 2024/.exec(audits).slice(1);
  assert.deepEqual([claims, before], Array.from(/Claims of \$(\d+\.\d) \(2024 — \$(\d+\.\d)\)/.exec(note(16).body.join(' '))).slice(1));
  const staff = stats('panel-story3', 'Our staff');
  const sites = ['At the office in the City of Vardenne', 'At the flock health laboratory, Glassford', 'Field staff in the zones'];
  assert.equal(sites.reduce((a, k) => a + Number(staff[k]), 0), Number(staff['People employed']));
  const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  assert.match(plain(html), new RegExp(`the ${staff['People employed']} people on VREL’s staff`));
  // The outlook: the programme's net cost per dozen graded, and the levy cut over the rest of 2026
  // (from the first week of April: 39 of 52 weeks) on 2025's volume.
  const outlook = plain(textOf('panel-maiden'));
  const dozens = Number(/the (\d+) million dozen they graded in 2025/.exec(outlook)[1]) * 1e6;
  const net = Number(/net cost of the programme was therefore \$(\d+\.\d)/.exec(note(13).body.join(' '))[1]) * 1e6;
  assert.equal(Math.round((net / dozens) * 100), Number(/about (\d+) cents for every dozen graded/.exec(outlook)[1]));
  const cut = Number(/cut of (\d\.\d) cents a dozen/.exec(outlook)[1]);
  assert.match(note(24).body.join(' '), new RegExp(`reduction of the producer levy of ${cut} cents per dozen`));
  assert.equal(((cut / 100) * dozens * 39) / 52 / 1e6, 0.864);
  assert.match(outlook, /about \$0\.9 million more with producers/);
  const share = Number(/below the (\d+\.\d) per cent of eggs graded/.exec(outlook)[1]);
  const grades = blocksOf('panel-by-the-numbers').find((b) => b.type === 'progress-bars' && /grade/.test(b.heading)).groups[0].items;
  assert.equal(grades.find((i) => /^Industrial product/.test(i.label)).pct, share);
});

// Runs of ten words that two places of the prose share: a fact told twice rather than referred to.
// The auditors' report keeps its set wording, and the placeholders of unwritten panels their form.
function sharedRuns(texts) {
  const first = new Map();
  const shared = [];
  for (const [where, text] of texts) {
    const words = plain(text).toLowerCase().replace(/[“”"]/g, '').match(/[\p{L}\d][\p{L}\d’'$.,%-]*/gu) || [];
    for (let i = 0; i + 10 <= words.length; i++) {
      const run = words.slice(i, i + 10).join(' ').replace(/[.,]$/, '');
      if (!first.has(run)) first.set(run, where);
      else if (first.get(run) !== where) {
        shared.push(`${where} repeats ${first.get(run)}: "${run}"`);
        break;
      }
    }
  }
  return shared;
}

test('no run of ten words is told twice across the stories, the cards and the page', () => {
  const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8').replace(/<(script|style|svg)\b[\s\S]*?<\/\1>/g, ' ');
  const texts = [
    ...[...strings(stories)].filter(([at, v]) => !/\.auditors\./.test(at) && !PLACEHOLDER.test(v)),
    ...[...strings(contents)],
    ...html.split(/<\/(?:p|div|td|li|h\d)>/).map((part, i) => [`index.html part ${i}`, part]),
  ];
  assert.deepEqual(sharedRuns(texts), []);
  const message = 'Feed grain prices swung by almost a fifth between January and September, yet the formula held.';
  const story = 'Feed is the largest cost, and feed grain prices swung by almost a fifth between January and September.';
  assert.deepEqual(sharedRuns([['message', message], ['story', story]]), ['story repeats message: "feed grain prices swung by almost a fifth between january"']);
  assert.deepEqual(sharedRuns([['message', message], ['story', 'Feed grain prices swung by almost a fifth from January.']]), []);
});

test('the static overview agrees with the statements it stands in for', () => {
  const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  const overview = html.slice(html.indexOf('<div class="fin-stats-grid">'), html.indexOf('<div class="story-strip-wrapper">', html.indexOf('<div class="fin-stats-grid">')));
  const block = (label) => plain(new RegExp(`<div class="stat-value">(.*?)</div>\\s*<div class="stat-label">${label}</div>\\s*<div class="stat-change [a-z]+">(.*?)</div>`).exec(overview).slice(1).join(' | '));
  const ops = statementLines(dashboard.statements.find((st) => st.title === 'Statement of Operations'));
  const pct = (a, b) => ((Math.abs(a - b) / b) * 100).toFixed(1);
  const [rev, exp, prog] = ['Total revenue', 'Total expenses', 'Programme expenses'].map((l) => ops[l]);
  assert.equal(block('Total Revenue'), `$${(rev[0] / 10).toFixed(1)} M | ▲ ${pct(rev[0], rev[1])}% YoY`);
  assert.equal(block('Programme Expenditure'), `$${(prog[0] / 10).toFixed(1)} M | ▼ ${pct(prog[0], prog[1])}% YoY`);
  const ratio = (i) => (prog[i] / exp[i]) * 100;
  assert.equal(block('Programme Spend Ratio'), `${ratio(0).toFixed(1)} % | ▼ ${(ratio(1) - ratio(0)).toFixed(1)} pts YoY`);
  // Industrial product: its share of the dozens graded, as By the Numbers gives both.
  const grades = blocksOf('panel-by-the-numbers').find((b) => b.type === 'progress-bars' && /grade/.test(b.heading));
  const graded = Number(/sorted (\d+) million dozen/.exec(plain(blocksOf('panel-by-the-numbers').find((b) => b.type === 'heading-band' && /every egg/.test(b.heading)).body))[1]);
  const share = grades.groups[0].items.find((i) => /^Industrial product/.test(i.label)).pct;
  assert.match(overview, new RegExp(`<td>${((graded * share) / 100).toFixed(1)}M dozen</td>`));
});

describe('cover and leadership copy in the page', () => {
  const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  const between = (from, to) => {
    const start = html.indexOf(from);
    assert.ok(start >= 0, `the page holds ${from}`);
    return html.slice(start, html.indexOf(to, start));
  };
  const chairMsg = between('id="msg-chair"', 'id="msg-ceo"');
  const ceoMsg = between('id="msg-ceo"', 'class="ceo-body-spacer"');
  const subtitle = between('class="cover-subtitle"', '</p>');
  const plainText = (s) => s.replace(/<[^>]*>/g, ' ').replace(/&nbsp;/g, ' ');

  // The leaders as the people grid names them, and the leadership script's records.
  const chair = peopleGrid.directors.find((p) => p.role === 'Chair');
  const ceo = peopleGrid.seniorManagement.find((p) => p.title === 'Chief Executive Officer');
  const ctx = vm.createContext({});
  vm.runInContext(fs.readFileSync(path.join(WEB, 'js', 'leadership.js'), 'utf8'), ctx);
  const LEADERS = JSON.parse(vm.runInContext('JSON.stringify(LEADERS)', ctx));

  // The content checker's rule for quoted figures, applied to the page's copy.
  const figures = (text) => quotedFigures(plainText(text)).map((f) => f.key);
  const known = knownFigures(stories);
  const unknownFigures = (text) => figures(text).filter((k) => !known.has(k));

  it('the chair and the chief executive are the people grid\'s, with portraits that exist', () => {
    assert.ok(chair && ceo);
    for (const [key, person, title] of [['chair', chair, 'Chair'], ['ceo', ceo, 'Chief Executive Officer']]) {
      const l = LEADERS[key];
      assert.deepEqual([l.name, l.sig, l.title, l.alt], [person.name, person.name, title, `${person.name}, ${title}`]);
      assert.ok(existsExactly(l.photo), l.photo);
      assert.ok(html.includes(`id="avatar-${key}"`), `avatar of ${person.name}`);
    }
    assert.ok(html.includes(`<div id="leader-name">${chair.name}</div>`));
    assert.ok(html.includes(`title="${chair.name}, Chair"`) && html.includes(`title="${ceo.name}, CEO"`));
  });

  it('each message has its paragraphs and pull quote, with programme names in italics', () => {
    const shapeOf = (msg) => Array.from(msg.matchAll(/<div class="pull-quote"><p>|<p>/g), (m) => (m[0] === '<p>' ? 'p' : 'quote'));
    assert.deepEqual(shapeOf(chairMsg), ['p', 'p', 'quote', 'p', 'p', 'p', 'p']);
    assert.deepEqual(shapeOf(ceoMsg), ['p', 'p', 'quote', 'p', 'p', 'p']);
    for (const msg of [chairMsg, ceoMsg]) {
      const outside = msg.replace(/<em>[^<]*<\/em>/g, '');
      assert.doesNotMatch(outside, /Programme|Horizons 2030/, 'a programme name outside italics');
    }
  });

  it('every figure the messages and the cover quote is a figure of the stories or the statements', () => {
    for (const [what, text] of [['chair', chairMsg], ['ceo', ceoMsg], ['cover subtitle', subtitle]]) {
      assert.ok(figures(text).length > 0, `${what} quotes figures`);
      assert.deepEqual(unknownFigures(text), [], `${what} quotes figures the data does not hold`);
    }
  });

  it('the figure check sees a figure the data does not hold', () => {
    assert.deepEqual(unknownFigures('<p>A surplus of $8.2 million on $187.1M and 403 farms.</p>'), []);
    assert.deepEqual(unknownFigures('<p>A surplus of $8.25 million, 404 farms and 11.55 million hens.</p>'), ['$8250000', '404']);
  });

  it('the logo names the organization and its slogan', () => {
    const about = [...strings(stories)].map(([, s]) => /^(.+) \(VREL\) is the producer-run/.exec(s)).find(Boolean);
    assert.ok(about, 'the notes name the organization');
    const alt = /class="cvr-egg1-logo"[^>]*alt="([^"]+)"/.exec(html)[1];
    assert.ok(alt.startsWith(`${about[1]} — `), alt);
    assert.match(alt.slice(about[1].length + 3), /^[A-Z][^.]+\.$/, 'a slogan follows the name');
  });
});
