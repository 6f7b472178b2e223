// Front-end benchmark in Chromium at 1280 x 800: start-up script time, the story renderer, one
// read-marker refresh over every marker, frame intervals while the canvas slides and while the
// cover grid crossfades, the script time of one cover tick, the card renderer and a resize's
// layout on the contents panel, and the first build of the search index. Prints figures against
// their goals or baselines.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { REPO_ROOT, startSuite, openReport, ensureStrips, waitForRest, moveTo } = require('../helpers');
const { median, percentile } = require('./stats');

const LOAD_RUNS = 10;
const MARKER_RUNS = 2000;
const SLIDES = 20;
const CARD_RUNS = 200;
const RESIZES = 20;
// Markers of the complete report: 9 thumbnails, 105 chips, 16 heroes, the leadership header, 14 cards.
const FULL_MARKERS = 145;
const GOALS = { dcl: 150, longTask: 50, markers: 1, p95: 20, tick: 1, shells: 2, empty: 3, inp: 100, searchIndex: 30 };
// A task longer than this blocks input; its excess counts as blocking time.
const LONG_TASK_MS = 50;
const TRACE_RUNS = 5;
// Clicks of the menu button and arrow-key moves per starting panel.
const INTERACTIONS = 6;
// The shortest interaction Event Timing reports.
const EVENT_TIMING_FLOOR_MS = 16;
// The cover's first two ticks come 12.9 s and 21.9 s after start; the run ends after the second.
const COVER_RUN_MS = 23000;
// A crossfade lasts 0.8 s; frames up to this long after a fade starts count as crossfading.
const FADE_WINDOW_MS = 850;
// Until then the boxes fade in: no steady state to compare with.
const COVER_INTRO_MS = 4000;
// Pause after closing a measured page, so that its teardown does not run beside the next load: a
// reader's start has the machine to itself.
const SETTLE_MS = 500;

const fmt = (ms) => `${ms.toFixed(ms < 10 ? 3 : 1)} ms`;
const verdict = (ok) => (ok ? 'ok' : 'MISSED');

// Navigation start to the end of DOMContentLoaded for one load of path, with the long tasks seen.
// route, when given, answers the requests for routeUrl (default: the page itself).
async function timedLoad(suite, path, route, routeUrl = `${suite.url}${path}`) {
  const context = await suite.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  if (route) await page.route(routeUrl, route);
  await page.addInitScript(() => {
    window.__long = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__long.push(e.duration);
    }).observe({ type: 'longtask', buffered: true });
  });
  await page.goto(`${suite.url}${path}`, { waitUntil: 'load' });
  await page.waitForTimeout(300);
  const r = await page.evaluate(() => ({
    dcl: performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd,
    long: window.__long,
  }));
  await context.close();
  await new Promise((done) => setTimeout(done, SETTLE_MS));
  return r;
}

// The report's start-up, each load side by side with two baselines loaded alternately: the same page
// with the story data refused (every story panel left an empty shell), and an empty page of the same
// origin, which shows what the browser and the machine cost by themselves at that moment.
async function startup(suite) {
  const dcl = [];
  const base = [];
  const shells = [];
  const longSums = [];
  let longest = 0;
  const empty = (route) => route.fulfill({ contentType: 'text/html', body: '<!DOCTYPE html><title>baseline</title>' });
  const refuse = (route) => route.abort();
  for (let i = 0; i < LOAD_RUNS; i++) {
    base.push((await timedLoad(suite, 'bench-baseline.html', empty)).dcl);
    shells.push((await timedLoad(suite, 'index.html', refuse, '**/stories-data.js')).dcl);
    const r = await timedLoad(suite, 'index.html');
    dcl.push(r.dcl);
    longSums.push(r.long.reduce((a, b) => a + b, 0));
    longest = Math.max(longest, ...r.long, 0);
  }
  return { dcl: median(dcl), dclMax: Math.max(...dcl), base: median(base), shells: median(shells), longSum: median(longSums), longest };
}

/*
 * Tasks of the page's main thread from the start of navigation to 1 s after the load event, read
 * from a trace of each load: the longest, and the total blocking time (the part of every task beyond
 * 50 ms, summed), as a lab check of a web page's start counts them.
 */
async function startTasks(suite) {
  const longest = [];
  const blocking = [];
  for (let i = 0; i < TRACE_RUNS; i++) {
    const context = await suite.browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    await suite.browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    await page.goto(`${suite.url}index.html`, { waitUntil: 'load' });
    await page.waitForTimeout(1000);
    const events = JSON.parse((await suite.browser.stopTracing()).toString()).traceEvents;
    await context.close();
    await new Promise((done) => setTimeout(done, SETTLE_MS));
    const parser = events.find((e) => e.name === 'ParseHTML');
    const main = events.find((e) => e.name === 'thread_name' && e.pid === parser.pid && e.tid === parser.tid);
    const tasks = events
      .filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.name === 'RunTask' && e.dur)
      .map((e) => e.dur / 1000);
    longest.push(Math.max(0, ...tasks));
    blocking.push(tasks.reduce((sum, d) => sum + Math.max(0, d - LONG_TASK_MS), 0));
  }
  return { longest: median(longest), longestMax: Math.max(...longest), tbt: median(blocking) };
}

/*
 * Interaction to next paint, from the Event Timing entries of real input: the menu button clicked
 * (toggleOverlay opening, then closing the overlay) and the right and left arrow keys (a move), on
 * the cover and on a story panel. The baseline is the same input on a page whose button and key only
 * toggle a class: the browser's own floor for an interaction at that moment.
 */
async function interactions(suite) {
  const observe = () => {
    window.__inp = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) if (e.interactionId) window.__inp.push([e.name, e.duration]);
    }).observe({ type: 'event', durationThreshold: 16 }); // the API's least threshold
  };
  const run = async (page, clickSelector) => {
    const out = { click: [], key: [] };
    for (let i = 0; i < INTERACTIONS; i++) {
      await page.evaluate(observe);
      await page.click(clickSelector);
      await page.waitForTimeout(500);
      await page.keyboard.press(i % 2 ? 'ArrowLeft' : 'ArrowRight');
      await page.waitForTimeout(1200);
      const entries = await page.evaluate(() => window.__inp);
      const worst = (names) => Math.max(0, ...entries.filter((e) => names.includes(e[0])).map((e) => e[1]));
      out.click.push(worst(['pointerdown', 'pointerup', 'click']));
      out.key.push(worst(['keydown', 'keyup']));
    }
    return out;
  };
  const report = { click: [], key: [] };
  for (const start of [[0, 0], [3, 0]]) {
    const { page, context } = await openReport(suite);
    await page.evaluate(([c, r]) => goTo(c, r), start);
    await page.waitForTimeout(1500);
    const r = await run(page, '#hamburger');
    report.click.push(...r.click);
    report.key.push(...r.key);
    await context.close();
  }
  const context = await suite.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.route('**/bench-floor.html', (route) =>
    route.fulfill({
      contentType: 'text/html',
      body: '<!DOCTYPE html><title>floor</title><button id="b" onclick="document.body.classList.toggle(\'x\')">menu</button>' +
        '<script>addEventListener("keydown", () => document.body.classList.toggle("y"))</script>',
    })
  );
  await page.goto(`${suite.url}bench-floor.html`);
  const floor = await run(page, '#b');
  await context.close();
  return { click: report.click, key: report.key, floorClick: floor.click, floorKey: floor.key };
}

/*
 * The story renderer: the page loaded with all story panels built against the same page without the
 * story data (the request refused), alternately; and the renderer's own script time, measured by
 * running it in a page loaded without the data, after the data, exactly as the page would.
 */
async function storyRenderer(suite) {
  const withData = [];
  const without = [];
  let longestWith = 0;
  let longestWithout = 0;
  const refuse = (route) => route.abort();
  for (let i = 0; i < LOAD_RUNS; i++) {
    const a = await timedLoad(suite, 'index.html', refuse, '**/stories-data.js');
    const b = await timedLoad(suite, 'index.html');
    without.push(a.dcl);
    withData.push(b.dcl);
    longestWithout = Math.max(longestWithout, ...a.long, 0);
    longestWith = Math.max(longestWith, ...b.long, 0);
  }
  const data = fs.readFileSync(path.join(REPO_ROOT, 'web', 'stories-data.js'), 'utf8');
  const renderer = fs.readFileSync(path.join(REPO_ROOT, 'web', 'js', 'stories.js'), 'utf8');
  const script = [];
  const cpu = [];
  const panels = [];
  const run = (text) => {
    const el = document.createElement('script');
    el.textContent = text;
    document.body.appendChild(el);
  };
  for (let i = 0; i < LOAD_RUNS; i++) {
    const { page, context } = await openReport(suite, { storiesData: false });
    await page.evaluate(`(${run})(${JSON.stringify(data)})`);
    // Wall time in the page, and the main thread's own CPU time from a trace, which a loaded machine
    // does not stretch: the renderer is the longest script evaluated while tracing.
    await suite.browser.startTracing(page, { categories: ['devtools.timeline'] });
    const ms = await page.evaluate(`(() => { const t0 = performance.now(); (${run})(${JSON.stringify(renderer)}); return performance.now() - t0; })()`);
    const events = JSON.parse((await suite.browser.stopTracing()).toString()).traceEvents;
    const evals = events.filter((e) => e.name === 'EvaluateScript' && e.ph === 'X' && e.tdur).map((e) => e.tdur / 1000);
    script.push(ms);
    cpu.push(Math.max(0, ...evals));
    panels.push(await page.evaluate(() => document.querySelectorAll('.story-hero').length));
    await context.close();
  }
  return {
    dcl: median(withData),
    dclWithout: median(without),
    longestWith,
    longestWithout,
    script: median(script),
    scriptMax: Math.max(...script),
    cpu: median(cpu),
    cpuMax: Math.max(...cpu),
    panels: Math.min(...panels),
  };
}

// Main-thread time of the page's own scripts during one traced load.
async function scriptEvaluation(suite) {
  const context = await suite.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await suite.browser.startTracing(page, { categories: ['devtools.timeline'] });
  await page.goto(`${suite.url}index.html`, { waitUntil: 'load' });
  const events = JSON.parse((await suite.browser.stopTracing()).toString()).traceEvents;
  await context.close();
  let total = 0;
  for (const e of events) {
    // The page's own scripts are inline in index.html; the data files are not counted.
    if (e.name === 'EvaluateScript' && e.ph === 'X' && e.dur && /index\.html$/.test(e.args.data.url || '')) total += e.dur / 1000;
  }
  return total;
}

async function markerRefresh(suite) {
  const { page, context } = await openReport(suite, {
    storage: { 'vrel-visited': JSON.stringify(['panel-ceo', 'panel-story1', 'panel-story4', 'panel-catch', 'panel-financials', 'panel-story3', 'panel-cover']) },
  });
  await ensureStrips(page);
  const r = await page.evaluate(
    ([full, runs]) => {
      // Stand-ins for the hero and card markers that the story and contents renderers add.
      const ids = PAGES.map((p) => p.id);
      let n = document.querySelectorAll('[data-marker-for]').length;
      const box = document.createElement('div');
      box.hidden = true;
      for (let i = 0; n < full; i++, n++) {
        box.insertAdjacentHTML('beforeend', `<div class="read-check" data-marker-for="${ids[i % ids.length]}"></div>`);
      }
      document.body.appendChild(box);
      const times = [];
      for (let i = 0; i < runs; i++) {
        const t0 = performance.now();
        window.renderReadMarkers();
        times.push(performance.now() - t0);
      }
      const total = times.reduce((a, b) => a + b, 0);
      return { markers: document.querySelectorAll('[data-marker-for]').length, mean: total / runs };
    },
    [FULL_MARKERS, MARKER_RUNS]
  );
  await context.close();
  return r;
}

async function slideFrames(suite) {
  const { page, context } = await openReport(suite);
  await ensureStrips(page);
  const intervals = [];
  for (let i = 0; i < SLIDES; i++) {
    const [col, row] = [[1, 0], [2, 0], [0, 1], [3, 1], [0, 0]][i % 5];
    const frames = await page.evaluate(
      ([c, r]) =>
        new Promise((resolve) => {
          const stamps = [];
          let done = false;
          const tick = (t) => {
            stamps.push(t);
            if (!done) requestAnimationFrame(tick);
          };
          canvas.addEventListener(
            'transitionend',
            () => {
              done = true;
              resolve(stamps);
            },
            { once: true }
          );
          requestAnimationFrame(tick);
          goTo(c, r);
        }),
      [col, row]
    );
    for (let k = 1; k < frames.length; k++) intervals.push(frames[k] - frames[k - 1]);
    await waitForRest(page);
  }
  await context.close();
  return { count: intervals.length, median: median(intervals), p95: percentile(intervals, 95), max: Math.max(...intervals) };
}

// The card renderer: all three columns built from CONTENTS_DATA, beside a baseline that inserts the
// same finished markup as one string (the browser's own cost of those elements).
async function cardRenderer(suite) {
  const { page, context } = await openReport(suite);
  const r = await page.evaluate((runs) => {
    const ids = ['col1', 'col2', 'col3'];
    const cols = ids.map((id) => document.getElementById(id));
    const markup = cols.map((c) => c.innerHTML);
    const render = [];
    const base = [];
    for (let i = 0; i < runs; i++) {
      cols.forEach((c) => (c.textContent = ''));
      let t0 = performance.now();
      renderColumn(CONTENTS_DATA.col1, 'col1');
      renderColumn(CONTENTS_DATA.col2, 'col2');
      renderColumn(CONTENTS_DATA.col3, 'col3');
      render.push(performance.now() - t0);
      cols.forEach((c) => (c.textContent = ''));
      t0 = performance.now();
      cols.forEach((c, k) => (c.innerHTML = markup[k]));
      base.push(performance.now() - t0);
    }
    const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
    return { cards: document.querySelectorAll('.card').length, render: mean(render), base: mean(base) };
  }, CARD_RUNS);
  await context.close();
  return r;
}

/*
 * The search index's first build (the reader's first use of the field), each in a freshly loaded
 * page, beside a baseline in other fresh pages loaded alternately: reading the text of every panel
 * once (textContent), the least any index of the report's text must do.
 */
async function searchIndex(suite) {
  const build = [];
  const base = [];
  let entries = 0;
  for (let i = 0; i < LOAD_RUNS; i++) {
    for (const baseline of [false, true]) {
      const { page, context } = await openReport(suite);
      const r = await page.evaluate((readOnly) => {
        const t0 = performance.now();
        let n = 0;
        if (readOnly) for (const p of PAGES) n += document.getElementById(p.id).textContent.length;
        else n = buildSearchIndex();
        return { ms: performance.now() - t0, n };
      }, baseline);
      (baseline ? base : build).push(r.ms);
      if (!baseline) entries = r.n;
      await context.close();
    }
  }
  return { entries, build: median(build), buildMax: Math.max(...build), base: median(base) };
}

// Layout and style time of window resizes on the contents panel, with the settings bar open and,
// as the baseline, closed; from a trace of RESIZES alternating sizes.
async function resizeLayout(suite, barOpen) {
  const { page, context } = await openReport(suite, { storage: { 'vrel-debug-bar': barOpen ? 'visible' : 'hidden' } });
  await moveTo(page, 0, 1);
  await page.waitForTimeout(300);
  await suite.browser.startTracing(page, { categories: ['devtools.timeline'] });
  for (let i = 0; i < RESIZES; i++) {
    await page.setViewportSize(i % 2 ? { width: 1280, height: 800 } : { width: 1100, height: 700 });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }
  const events = JSON.parse((await suite.browser.stopTracing()).toString()).traceEvents;
  await context.close();
  let total = 0;
  for (const e of events) {
    if ((e.name === 'Layout' || e.name === 'UpdateLayoutTree') && e.ph === 'X' && e.dur) total += e.dur / 1000;
  }
  return total / RESIZES;
}

/*
 * Frame intervals on the cover while its grid crossfades, beside the intervals of the same page at
 * rest (frames outside every fade), and the main-thread script time of each tick (cvrTick) and of
 * each delayed second group, read from a trace.
 */
async function coverGrid(suite) {
  const context = await suite.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.__frames = [];
    window.__fades = [];
    const frame = (t) => {
      window.__frames.push(t);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    document.addEventListener('DOMContentLoaded', () => {
      const observer = new MutationObserver(() => window.__fades.push(performance.now()));
      document.querySelectorAll('.cvr-layer').forEach((layer) => observer.observe(layer, { attributes: true, attributeFilter: ['style'] }));
    });
  });
  await suite.browser.startTracing(page, { categories: ['devtools.timeline'] });
  await page.goto(`${suite.url}index.html`, { waitUntil: 'load' });
  await page.waitForTimeout(COVER_RUN_MS);
  const { frames, fades } = await page.evaluate(() => ({ frames: window.__frames, fades: window.__fades }));
  const events = JSON.parse((await suite.browser.stopTracing()).toString()).traceEvents;
  await context.close();

  const fading = [];
  const resting = [];
  for (let k = 1; k < frames.length; k++) {
    const t = frames[k];
    const inFade = fades.some((f) => t >= f && t <= f + FADE_WINDOW_MS);
    if (inFade) fading.push(t - frames[k - 1]);
    else if (t > COVER_INTRO_MS) resting.push(t - frames[k - 1]);
  }
  const calls = (name) =>
    events.filter((e) => e.name === 'FunctionCall' && e.ph === 'X' && e.args.data && e.args.data.functionName === name).map((e) => e.dur / 1000);
  return { fading, resting, ticks: calls('cvrTick'), groupB: calls('cvrFadeGroupB'), fades: fades.length };
}

(async () => {
  // Each load keeps both cores busy, so the run raises the load average itself: both ends are printed.
  const loadAtStart = require('node:os').loadavg()[0].toFixed(2);
  const suite = await startSuite();
  try {
    const s = await startup(suite);
    const t = await startTasks(suite);
    const i = await interactions(suite);
    const evaluation = await scriptEvaluation(suite);
    const st = await storyRenderer(suite);
    const m = await markerRefresh(suite);
    const f = await slideFrames(suite);
    const cards = await cardRenderer(suite);
    const open = await resizeLayout(suite, true);
    const closed = await resizeLayout(suite, false);
    const c = await coverGrid(suite);
    const search = await searchIndex(suite);
    const loadAtEnd = require('node:os').loadavg()[0].toFixed(2);
    console.log(`Front-end benchmark (Chromium, 1280 x 800; load average ${loadAtStart} at the start, ${loadAtEnd} at the end, on ${require('node:os').availableParallelism()} cores)`);
    console.log(`  DOMContentLoaded (median of ${LOAD_RUNS} loads)  ${fmt(s.dcl)} (max ${fmt(s.dclMax)})  goal < ${GOALS.dcl} ms  ${verdict(s.dcl < GOALS.dcl)}`);
    console.log(`    baseline: the same page with the story data refused (empty story panels)  ${fmt(s.shells)}; report / that ${(s.dcl / s.shells).toFixed(2)}x  goal <= ${GOALS.shells}x  ${verdict(s.dcl / s.shells <= GOALS.shells)}`);
    console.log(`    baseline: empty page of the same origin, loaded alternately  ${fmt(s.base)}; report / empty ${(s.dcl / s.base).toFixed(2)}x  goal <= ${GOALS.empty}x  ${verdict(s.dcl / s.base <= GOALS.empty)}`);
    console.log(`  main-thread tasks from navigation to 1 s after load (trace, median of ${TRACE_RUNS})  longest ${fmt(t.longest)} (max ${fmt(t.longestMax)}), total blocking time ${fmt(t.tbt)}  goal none > ${LONG_TASK_MS} ms  ${verdict(t.longestMax <= LONG_TASK_MS)}`);
    const p75 = (xs) => percentile(xs, 75);
    console.log(`  interaction to next paint, p75 of ${i.click.length}: menu button (overlay opens or closes) ${fmt(p75(i.click))}, arrow key (a move) ${fmt(p75(i.key))}  goal < ${GOALS.inp} ms  ${verdict(p75(i.click) < GOALS.inp && p75(i.key) < GOALS.inp)}`);
    // Event Timing reports only interactions of 16 ms or more: a shorter one counts as 16 ms.
    const floorOf = (xs) => Math.max(EVENT_TIMING_FLOOR_MS, p75(xs));
    console.log(`    baseline: a page whose button and key only toggle a class  click ${fmt(floorOf(i.floorClick))}, key ${fmt(floorOf(i.floorKey))} (16 ms means 16 ms or less); ratios ${(floorOf(i.click) / floorOf(i.floorClick)).toFixed(2)}x, ${(floorOf(i.key) / floorOf(i.floorKey)).toFixed(2)}x`);
    console.log(`  evaluation of the page's scripts during one load  ${fmt(evaluation)}`);
    console.log(`  long tasks during start-up (median sum)  ${fmt(s.longSum)}; longest ${fmt(s.longest)}  goal none > ${GOALS.longTask} ms  ${verdict(s.longest <= GOALS.longTask)}`);
    console.log(`  story renderer over the shipped data (${st.panels} panels; median of ${LOAD_RUNS})  main-thread CPU ${fmt(st.cpu)} (max ${fmt(st.cpuMax)})  goal one task < ${GOALS.longTask} ms  ${verdict(st.cpuMax < GOALS.longTask)}`);
    console.log(`    wall time of the same runs  ${fmt(st.script)} (max ${fmt(st.scriptMax)}); empty-page baseline above ${fmt(s.base)}`);
    console.log(`    DOMContentLoaded with all panels built  ${fmt(st.dcl)}; without the story data ${fmt(st.dclWithout)}; ratio ${(st.dcl / st.dclWithout).toFixed(2)}`);
    console.log(`    longest task during those loads  ${fmt(st.longestWith)} with the data, ${fmt(st.longestWithout)} without`);
    console.log(`  renderReadMarkers over ${m.markers} markers (mean of ${MARKER_RUNS})  ${fmt(m.mean)}  goal < ${GOALS.markers} ms  ${verdict(m.mean < GOALS.markers)}`);
    console.log(`  card renderer, ${cards.cards} cards in three columns (mean of ${CARD_RUNS})  ${fmt(cards.render)}; baseline: the same markup as one string ${fmt(cards.base)}; ratio ${(cards.render / cards.base).toFixed(2)}`);
    console.log(`  layout and style per resize on the contents (${RESIZES} resizes), settings bar open  ${fmt(open)}; baseline bar closed ${fmt(closed)}; ratio ${(open / closed).toFixed(2)}`);
    console.log(`  frame interval during ${SLIDES} slides (${f.count} frames)  median ${fmt(f.median)}, p95 ${fmt(f.p95)}, max ${fmt(f.max)}  goal p95 < ${GOALS.p95} ms  ${verdict(f.p95 < GOALS.p95)}`);
    const mean = (xs) => xs.reduce((a, b) => a + b, 0) / Math.max(1, xs.length);
    const fadeP95 = percentile(c.fading, 95);
    console.log(`  frame interval while the cover grid crossfades (${c.fading.length} frames)  median ${fmt(median(c.fading))}, p95 ${fmt(fadeP95)}, max ${fmt(Math.max(...c.fading))}  goal p95 < ${GOALS.p95} ms  ${verdict(fadeP95 < GOALS.p95)}`);
    console.log(`    baseline: the same cover at rest (${c.resting.length} frames)  median ${fmt(median(c.resting))}, p95 ${fmt(percentile(c.resting, 95))}; crossfade / rest p95 ${(fadeP95 / percentile(c.resting, 95)).toFixed(2)}`);
    console.log(`  script time of one cover tick (${c.ticks.length} ticks)  mean ${fmt(mean(c.ticks))}, max ${fmt(Math.max(0, ...c.ticks))}; its delayed group B mean ${fmt(mean(c.groupB))}  goal < ${GOALS.tick} ms  ${verdict(c.ticks.length > 0 && Math.max(...c.ticks) < GOALS.tick)}`);
    console.log(`  search index, first build in a fresh page (${search.entries} entries; median of ${LOAD_RUNS})  ${fmt(search.build)} (max ${fmt(search.buildMax)})  goal < ${GOALS.searchIndex} ms  ${verdict(search.build < GOALS.searchIndex)}`);
    console.log(`    baseline: reading every panel's text once (textContent)  ${fmt(search.base)}; index / that ${(search.build / search.base).toFixed(2)}x`);
  } finally {
    await suite.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
