// Shared fixtures of the browser suites: the web edition server, one Chromium, pages opened at a window
// size with a controlled clock, seeded randomness and preset local storage, and slide helpers.
'use strict';

const assert = require('node:assert/strict');
const { before, after, beforeEach, afterEach } = require('node:test');
const { spawn } = require('node:child_process');
const path = require('node:path');
const { chromium } = require('playwright-core');

const REPO_ROOT = path.resolve(__dirname, '..', '..');
const SERVE_BIN = process.env.VREL_SERVE_BIN || path.join(REPO_ROOT, 'build', 'bin', 'vrel-serve');
const CHROMIUM_PATH = '/usr/bin/chromium';
const CHROMIUM_ARGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
];
const SERVER_START_TIMEOUT_MS = 15000;
const SERVE_LINE = /Serving the report at (http:\/\/127\.0\.0\.1:(\d+)\/)/;

// Starts vrel-serve on a free loopback port, with any further arguments; resolves to
// { url, stop, stdout, stderr } where stdout() and stderr() are everything the server has written
// there so far.
function startServer(args = []) {
  return new Promise((resolve, reject) => {
    const child = spawn(SERVE_BIN, ['--port', '0', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    let err = '';
    let settled = false;
    const timer = setTimeout(() => fail(new Error(`vrel-serve printed no address within ${SERVER_START_TIMEOUT_MS} ms`)), SERVER_START_TIMEOUT_MS);
    function fail(error) {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      child.kill();
      reject(error);
    }
    child.on('error', (e) => fail(new Error(`cannot start ${SERVE_BIN}: ${e.message}`)));
    child.on('exit', (code) => fail(new Error(`vrel-serve exited with ${code} before serving: ${err.trim()}`)));
    child.stderr.on('data', (d) => {
      err += d;
    });
    child.stdout.on('data', (d) => {
      out += d;
      const m = SERVE_LINE.exec(out);
      if (m && !settled) {
        settled = true;
        clearTimeout(timer);
        child.removeAllListeners('exit');
        resolve({
          url: m[1],
          stdout: () => out,
          stderr: () => err,
          stop: () =>
            new Promise((done) => {
              if (child.exitCode !== null) return done();
              child.once('exit', () => done());
              child.kill();
            }),
        });
      }
    });
  });
}

// One server and one browser for a whole test file.
async function startSuite() {
  const server = await startServer();
  const browser = await chromium.launch({ executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
  return {
    browser,
    url: server.url,
    async close() {
      await browser.close();
      await server.stop();
    },
  };
}

/*
 * Starts a server and a browser before the tests of the enclosing describe block and stops them
 * after it (which also closes every context the block opened). Returns the suite object, filled in
 * once the block starts: pass it to openReport. A context that openReport opens inside a test is
 * closed when that test ends, passed or failed; one opened in a before hook lives for the block.
 */
function useSuite() {
  const suite = {};
  before(async () => {
    Object.assign(suite, await startSuite());
  });
  beforeEach(() => {
    suite.testContexts = [];
  });
  afterEach(async () => {
    const contexts = suite.testContexts || [];
    suite.testContexts = null;
    for (const context of contexts) await context.close();
  });
  after(async () => {
    if (suite.close) await suite.close();
  });
  return suite;
}

// A small seeded generator (mulberry32), used in the page and in the tests alike.
function seededRandom(seed) {
  let a = seed >>> 0;
  return function random() {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/*
 * Opens the report in a fresh context.
 * options: width, height (window size, default 1280 x 800); storage (object of local-storage items
 * written before the first load only, so reloads keep what the page stored); seed (replaces
 * Math.random by a seeded generator); clock (true: install the clock, paused, before load: timers and
 * animation frames run only as the test runs it with page.clock.runFor or waitForRest);
 * touch (enable touch input); mobile (a phone's screen: the meta viewport honoured, touch input, a
 * phone's pixel ratio of 2, unless deviceScaleFactor says otherwise); path (page to open, default index.html); userAgent (the browser's
 * user-agent string); locale (the reader's language, default the browser's); serviceWorkers
 * ('allow' lets the cache worker register; by default it is blocked, since requests it answers
 * bypass the tests' routes); init (scripts run before
 * the page's own, after the storage presets); beforeLoad (async function given the page, run just
 * before the first load: routes, init scripts); waitUntil (load state that ends the opening,
 * default "load"); storiesData (a file served in place of stories-data.js, or false to refuse
 * that request).
 * Returns { page, context, errors } where errors collects uncaught page errors.
 */
async function openReport(suite, options = {}) {
  const width = options.width || 1280;
  const height = options.height || 800;
  const context = await suite.browser.newContext({
    viewport: { width, height },
    hasTouch: !!(options.touch || options.mobile),
    isMobile: !!options.mobile,
    deviceScaleFactor: options.deviceScaleFactor || (options.mobile ? 2 : 1),
    userAgent: options.userAgent,
    locale: options.locale,
    serviceWorkers: options.serviceWorkers || 'block',
  });
  if (suite.testContexts) suite.testContexts.push(context);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  if (options.storage) {
    await page.addInitScript((items) => {
      if (sessionStorage.getItem('__test-storage-set')) return;
      sessionStorage.setItem('__test-storage-set', '1');
      for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
    }, options.storage);
  }
  if (options.seed !== undefined) {
    await page.addInitScript(`Math.random = (${seededRandom.toString()})(${Number(options.seed)});`);
  }
  if (options.clock) {
    // Timers and animation frames stand still until the test runs the clock; CSS transitions run in
    // real time.
    const t0 = new Date('2026-01-05T09:00:00Z').getTime();
    await page.clock.install({ time: t0 });
    await page.clock.pauseAt(t0 + 1000);
    clockedPages.add(page);
  }
  for (const script of options.init || []) await page.addInitScript(script);
  if (options.storiesData !== undefined) await routeStoriesData(context, options.storiesData);
  if (options.beforeLoad) await options.beforeLoad(page);
  await page.goto(suite.url + (options.path || 'index.html'), { waitUntil: options.waitUntil });
  // A test starts from the settled start-up unless it stops the clock or looks earlier on purpose.
  if (!options.clock && (options.waitUntil || 'load') === 'load') await waitForActivePanels(page);
  return { page, context, errors };
}

// Waits until every panel marked active is rendered whole: the ones besides the panel in view unfold
// a few pieces a frame, after the first paint and after every move (on a page with the paused clock,
// the clock runs frame by frame).
async function waitForActivePanels(page) {
  const unfolded = () => !document.querySelector('.panel.active:not(.reached), .panel.active .unfolding');
  if (!clockedPages.has(page)) return page.waitForFunction(unfolded);
  for (let frames = 0; !(await page.evaluate(unfolded)); frames++) {
    if (frames > 200) throw new Error('the active panels never unfolded');
    await page.clock.runFor(17);
  }
}

/*
 * Serves a contents data file declaring CONTENTS_DATA = data in place of the shipped one (data null:
 * the file is missing). Pass as openReport's beforeLoad: { beforeLoad: withContentsData(data) }.
 */
function withContentsData(data) {
  return (page) =>
    page.route(/\/contents-data\.js(\?.*)?$/, (route) =>
      data === null
        ? route.fulfill({ status: 404, contentType: 'text/plain', body: 'missing' })
        : route.fulfill({ contentType: 'text/javascript', body: `const CONTENTS_DATA = ${JSON.stringify(data)};` })
    );
}

// The shipped contents data file's CONTENTS_DATA, read from web/ (tests derive fixtures from it).
function shippedContentsData() {
  const source = require('node:fs').readFileSync(path.join(REPO_ROOT, 'web', 'contents-data.js'), 'utf8');
  return new Function(`${source}; return CONTENTS_DATA;`)();
}

// Serves a fixture file in place of the story data, or refuses the request when file is false.
async function routeStoriesData(context, file) {
  await context.route('**/stories-data.js', (route) =>
    file === false ? route.abort() : route.fulfill({ path: file, contentType: 'text/javascript; charset=utf-8' })
  );
}

// Position, lock, history and canvas translation as the page holds them.
function navState(page) {
  return page.evaluate(() => {
    const m = new DOMMatrixReadOnly(getComputedStyle(canvas).transform);
    return {
      col: currentCol,
      row: currentRow,
      locked: navLocked,
      history: navHistory.map((p) => [p.col, p.row]),
      tx: m.m41,
      ty: m.m42,
      inlineTransform: canvas.style.transform,
      active: Array.from(document.querySelectorAll('.panel.active')).map((el) => el.id).sort(),
    };
  });
}

/*
 * Reads the navigation state and asserts the fields named in expected (col, row, locked, history,
 * tx, ty, inlineTransform, active: as navState returns them); returns the whole state.
 */
async function assertNav(page, expected, message) {
  const s = await navState(page);
  const actual = Object.fromEntries(Object.keys(expected).map((key) => [key, s[key]]));
  assert.deepEqual(actual, expected, message);
  return s;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// What the bar's indicator says at a column of the feature row: the column over the number of the
// feature row's panels, read from the page's own table.
async function indicatorAt(page, col) {
  const total = await page.evaluate(() => PAGES.filter((p) => p.row === 0).length);
  return `${col} / ${total}`;
}

/*
 * Waits for the page to draw n animation frames (on a page with the real clock). Input the browser
 * has sent reaches the page's handlers before its next frame, so this replaces a fixed pause after
 * input however slowly the machine draws.
 */
function nextFrames(page, n = 2) {
  return page.evaluate(
    (count) =>
      new Promise((done) => {
        const step = (left) => (left === 0 ? done() : requestAnimationFrame(() => step(left - 1)));
        step(count);
      }),
    n
  );
}

// Waits until the canvas's slide (its transform transition) is running.
function waitForSlide(page) {
  return page.waitForFunction(() => canvas.getAnimations().some((a) => a.playState === 'running'));
}

// Pages opened with the paused clock: their animation frames wait for the clock too.
const clockedPages = new WeakSet();

// Lets the two animation frames before a slide run on a page with the paused clock.
async function startFrames(page) {
  if (clockedPages.has(page)) await page.clock.runFor(40);
}

// True in the page while a move is under way: the lock held, or the canvas still sliding (a slide the
// 700 ms fallback gave up on still ends, and paints the neighbours, when it arrives).
function moveBusy() {
  return navLocked || _slideRunning || canvas.getAnimations().length > 0;
}

/*
 * Waits until the lock is released and the canvas's slide has run out (on a loaded machine the 700 ms
 * fallback can release the lock before the slide ends and paints the neighbours). On a page with the
 * paused clock it first runs the clock by 40 ms, for the two animation frames before the slide; the
 * slide's transition runs in real time. Returns the real milliseconds waited. The limit only guards
 * against a lock that never drops; it is generous so that a loaded machine still passes.
 */
async function waitForRest(page, { limitMs = 10000 } = {}) {
  const start = Date.now();
  await startFrames(page);
  for (;;) {
    if (!(await page.evaluate(moveBusy))) return Date.now() - start;
    if (Date.now() - start > limitMs) throw new Error(`navigation still locked after ${limitMs} ms`);
    await sleep(10);
  }
}

// Renders every panel as if the reader had been to each: panels never painted have no boxes, and a
// test that measures the content of one it did not move to needs them. The panels stay skipped as at
// rest, so a measurement lays their content out on demand.
async function renderEveryPanel(page) {
  await page.evaluate(() => document.querySelectorAll('.panel').forEach(showWholePanel));
}

// Moves by goTo (as a control would) and waits for the slide to end.
async function moveTo(page, col, row) {
  await page.evaluate(([c, r]) => goTo(c, r), [col, row]);
  await waitForRest(page);
}

// Runs CSS transitions faster (rate 10 = ten times), so suites that need many slides stay quick.
async function speedUpSlides(page, rate = 10) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Animation.enable');
  await cdp.send('Animation.setPlaybackRate', { playbackRate: rate });
  return cdp;
}

// Builds the strips the way the story renderer does when its output is not in the page yet:
// a strip wrapper with its strip at the foot of every story and financials panel, then buildStrips.
async function ensureStrips(page) {
  await page.evaluate(() => {
    if (document.querySelector('.story-chip')) return;
    document.querySelectorAll('.story-panel, .financials-panel').forEach((panel) => {
      const stripId = panel.id.replace('panel-', 'strip-');
      if (document.getElementById(stripId)) return;
      panel.insertAdjacentHTML(
        'beforeend',
        `<div class="story-strip-wrapper"><h2 class="story-strip-label">Discover more stories</h2><div class="story-strip" id="${stripId}"></div></div>`
      );
    });
    buildStrips();
  });
}

// What the offline cache worker pre-caches: the five generic thumbnails as phones and desktops show
// them, their WebP copies 360 and 720 wide.
const PRECACHED_THUMBNAILS = ['01', '02', '03', '04', '05'].flatMap((n) => [360, 720].map((w) => `assets/images/${n}-${w}.webp`));

module.exports = {
  REPO_ROOT,
  PRECACHED_THUMBNAILS,
  SERVE_BIN,
  CHROMIUM_PATH,
  CHROMIUM_ARGS,
  startServer,
  startSuite,
  useSuite,
  openReport,
  routeStoriesData,
  seededRandom,
  navState,
  assertNav,
  nextFrames,
  waitForSlide,
  waitForRest,
  startFrames,
  moveBusy,
  moveTo,
  renderEveryPanel,
  waitForActivePanels,
  speedUpSlides,
  ensureStrips,
  sleep,
  indicatorAt,
  withContentsData,
  shippedContentsData,
};
