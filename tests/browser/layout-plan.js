// The states the layout check walks through, and the walk itself, shared by the browser suite
// (Chromium through Playwright) and the desktop suite (WebKitGTK through WebDriver). Each engine
// hands in a view: the few things that differ between the two drivers.
//
// A view is { evaluate(source), waitFor(source), moveTo(col, row), fill(selector, text),
// shot(label), pixelFaults(label) }: evaluate runs a script expression in the report's page and
// resolves with its value (awaiting a promise); waitFor resolves once the expression is true;
// moveTo goes to a panel and waits until the slide has ended; fill types text into a field as a
// reader does; shot saves a screenshot when asked for; pixelFaults returns faults only the pixels
// show (an engine without such a check returns none).
'use strict';

const assert = require('node:assert/strict');
const { it } = require('node:test');
const { layoutFaults, chromeFaults } = require('./layout-check');

// reading: the window gets the narrow reading view. 1024 x 768 is a tablet held sideways, which gets
// the desktop's layout.
const DESKTOP_SIZES = [
  { width: 1280, height: 800 },
  { width: 900, height: 600 },
];
const SMALL_SCREENS = [
  { width: 360, height: 740, reading: true },
  { width: 390, height: 844, reading: true },
  { width: 844, height: 390, reading: true },
  { width: 768, height: 1024, reading: true },
  { width: 1024, height: 768 },
];
const STATEMENTS = 8;

// States beyond a panel's first look: the views that the panel's own controls open.
const EXTRA_STATES = {
  'panel-ceo': [{ name: 'ceo', run: "switchLeader('ceo')" }],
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

const sizeLabel = (size) => `${size.width}x${size.height}`;
const call = (fn, ...args) => `(${fn})(${args.map((a) => JSON.stringify(a)).join(', ')})`;

// Waits until the panel's pictures have arrived (a picture's size can move what lies beside it).
// Pictures that wait until they come into view are asked for first: the layout checked is the one
// the reader sees once they have arrived.
async function settle(view, id) {
  await view.evaluate(call((pid) => {
    document.getElementById(pid).querySelectorAll('img[loading="lazy"]').forEach((img) => {
      img.loading = 'eager';
    });
  }, id));
  await view.waitFor(call((pid) => Array.from(document.getElementById(pid).querySelectorAll('img')).every((img) => img.complete), id));
  await view.evaluate('document.fonts.ready.then(() => true)');
  // Two animation frames: the scroll and the decoded pictures have been laid out and painted.
  await view.evaluate('new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))');
}

// The faults of one panel at rest and scrolled to its end, each prefixed with where it was seen.
async function check(view, id, where, options = {}) {
  const found = [];
  for (const end of [false, true]) {
    await view.evaluate(call((pid, toEnd) => {
      const panel = document.getElementById(pid);
      panel.scrollTop = toEnd ? panel.scrollHeight : 0;
      return true;
    }, id, end));
    await settle(view, id);
    const label = `${where}${end ? ', scrolled to the end' : ', at rest'}`;
    await view.shot(label);
    for (const fault of await view.evaluate(call(layoutFaults, id, options))) found.push(`${label}: ${fault}`);
    for (const fault of await view.pixelFaults(label)) found.push(`${label}: ${fault}`);
  }
  return found;
}

// The faults of one panel at rest with the settings bar open over it.
async function checkUnderSettings(view, id, where) {
  await view.evaluate(call((pid) => {
    document.getElementById(pid).scrollTop = 0;
    toggleDebugBar();
    return true;
  }, id));
  await settle(view, id);
  const label = `${where}, settings bar open`;
  await view.shot(label);
  const faults = await view.evaluate(call(layoutFaults, id, { settingsBar: true }));
  await view.evaluate('(toggleDebugBar(), true)');
  return faults.map((fault) => `${label}: ${fault}`);
}

// Every panel and every view its controls open, at rest and at its end; outside the reading view
// also at rest under the open settings bar.
async function panelFaults(view, size) {
  const options = { reading: !!size.reading };
  const panels = await view.evaluate('PAGES.map((p) => ({ id: p.id, col: p.col, row: p.row }))');
  const faults = [];
  for (const { id, col, row } of panels) {
    await view.moveTo(col, row);
    const where = `${sizeLabel(size)} ${id}`;
    faults.push(...(await check(view, id, where, options)));
    if (!size.reading) faults.push(...(await checkUnderSettings(view, id, where)));
    for (const state of EXTRA_STATES[id] || []) {
      await view.evaluate(`(${state.run}, true)`);
      faults.push(...(await check(view, id, `${where} (${state.name})`, options)));
      if (!size.reading) faults.push(...(await checkUnderSettings(view, id, `${where} (${state.name})`)));
    }
  }
  return faults;
}

// The bar, then the overlay, then its search results: within the window, controls of touch size.
async function chromeStateFaults(view, size) {
  const where = sizeLabel(size);
  const options = { reading: !!size.reading };
  const chrome = async (label) => (await view.evaluate(call(chromeFaults))).map((f) => `${where} ${label}: ${f}`);
  await view.moveTo(2, 0);
  const faults = await chrome('bar');
  await view.evaluate('(toggleOverlay(), true)');
  // Shown, and done fading in.
  await view.waitFor("document.getElementById('pages-overlay').classList.contains('visible') && document.getElementById('pages-overlay').getAnimations().length === 0");
  faults.push(...(await check(view, 'pages-overlay', `${where} overlay`, options)));
  faults.push(...(await chrome('overlay')));
  await view.fill('#search-field', 'producers');
  await view.waitFor("!!document.querySelector('#search-results .search-result')");
  faults.push(...(await check(view, 'pages-overlay', `${where} search results`, options)));
  faults.push(...(await chrome('search results')));
  await view.fill('#search-field', '');
  await view.evaluate('(closeOverlay(), true)');
  return faults;
}

// With the settings bar open: the cover and a story below it, and the bar's own controls.
async function settingsStateFaults(view, size) {
  const where = `${sizeLabel(size)} settings bar`;
  const options = { reading: !!size.reading };
  await view.evaluate('(toggleDebugBar(), true)');
  const faults = [];
  try {
    for (const [col, row, id] of [[0, 0, 'panel-cover'], [2, 0, 'panel-story1']]) {
      await view.moveTo(col, row);
      faults.push(...(await check(view, id, `${where} ${id}`, options)));
    }
    faults.push(...(await check(view, 'debug-bar', where, options)));
  } finally {
    await view.evaluate('(toggleDebugBar(), true)');
  }
  return faults;
}

// Declares the walk's tests at one size inside the enclosing describe block; viewOf() gives the view
// its before hook opened.
function declareLayoutTests(size, viewOf) {
  it('every panel and every view its controls open lies within the window, clear of the dots, the bar and the pictures', async () => {
    assert.deepEqual(await panelFaults(viewOf(), size), []);
  });
  if (!size.reading) return;
  it('the bar, the overlay and its search results keep to the window, with controls of touch size', async () => {
    assert.deepEqual(await chromeStateFaults(viewOf(), size), []);
  });
  it('with the settings bar open, the cover and a story lie below it and its controls are touch targets', async () => {
    assert.deepEqual(await settingsStateFaults(viewOf(), size), []);
  });
}

// A file name for a screenshot of the state named `label`.
const shotName = (label) => `${label.replace(/[^a-z0-9]+/gi, '-')}.png`;

module.exports = { DESKTOP_SIZES, SMALL_SCREENS, check, checkUnderSettings, declareLayoutTests, shotName };
