// Front-end benchmark in Chromium at 1280 x 800: start-up script time, the story renderer, one
// read-marker refresh over every marker, and frame intervals while the canvas slides. Prints figures
// against their goals.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { REPO_ROOT, startSuite, openReport, ensureStrips, waitForRest } = require('../helpers');

const LOAD_RUNS = 10;
const MARKER_RUNS = 2000;
const SLIDES = 20;
// Markers of the complete report: 9 thumbnails, 105 chips, 16 heroes, the leadership header, 14 cards.
const FULL_MARKERS = 145;
const GOALS = { dcl: 150, longTask: 50, markers: 1, p95: 20 };

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)];
};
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
  return r;
}

// The report's start-up, each load side by side with a baseline: an empty page of the same origin,
// which shows what the browser and the machine cost by themselves at that moment.
async function startup(suite) {
  const dcl = [];
  const base = [];
  const longSums = [];
  let longest = 0;
  const empty = (route) => route.fulfill({ contentType: 'text/html', body: '<!DOCTYPE html><title>baseline</title>' });
  for (let i = 0; i < LOAD_RUNS; i++) {
    base.push((await timedLoad(suite, 'bench-baseline.html', empty)).dcl);
    const r = await timedLoad(suite, 'index.html');
    dcl.push(r.dcl);
    longSums.push(r.long.reduce((a, b) => a + b, 0));
    longest = Math.max(longest, ...r.long, 0);
  }
  return { dcl: median(dcl), dclMax: Math.max(...dcl), base: median(base), longSum: median(longSums), longest };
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
    if (e.name === 'EvaluateScript' && e.ph === 'X' && e.dur && /\/js\//.test(e.args.data.url || '')) total += e.dur / 1000;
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

(async () => {
  const suite = await startSuite();
  try {
    const s = await startup(suite);
    const evaluation = await scriptEvaluation(suite);
    const st = await storyRenderer(suite);
    const m = await markerRefresh(suite);
    const f = await slideFrames(suite);
    const load = require('node:os').loadavg()[0].toFixed(2);
    console.log(`Front-end benchmark (Chromium, 1280 x 800; load average ${load} on ${require('node:os').availableParallelism()} cores)`);
    console.log(`  DOMContentLoaded (median of ${LOAD_RUNS} loads)  ${fmt(s.dcl)} (max ${fmt(s.dclMax)})  goal < ${GOALS.dcl} ms  ${verdict(s.dcl < GOALS.dcl)}`);
    console.log(`    baseline: empty page of the same origin, loaded alternately  ${fmt(s.base)}; report / baseline ${(s.dcl / s.base).toFixed(1)}`);
    console.log(`  evaluation of the page's scripts during one load  ${fmt(evaluation)}`);
    console.log(`  long tasks during start-up (median sum)  ${fmt(s.longSum)}; longest ${fmt(s.longest)}  goal none > ${GOALS.longTask} ms  ${verdict(s.longest <= GOALS.longTask)}`);
    console.log(`  story renderer over the shipped data (${st.panels} panels; median of ${LOAD_RUNS})  main-thread CPU ${fmt(st.cpu)} (max ${fmt(st.cpuMax)})  goal one task < ${GOALS.longTask} ms  ${verdict(st.cpuMax < GOALS.longTask)}`);
    console.log(`    wall time of the same runs  ${fmt(st.script)} (max ${fmt(st.scriptMax)}); empty-page baseline above ${fmt(s.base)}`);
    console.log(`    DOMContentLoaded with all panels built  ${fmt(st.dcl)}; without the story data ${fmt(st.dclWithout)}; ratio ${(st.dcl / st.dclWithout).toFixed(2)}`);
    console.log(`    longest task during those loads  ${fmt(st.longestWith)} with the data, ${fmt(st.longestWithout)} without`);
    console.log(`  renderReadMarkers over ${m.markers} markers (mean of ${MARKER_RUNS})  ${fmt(m.mean)}  goal < ${GOALS.markers} ms  ${verdict(m.mean < GOALS.markers)}`);
    console.log(`  frame interval during ${SLIDES} slides (${f.count} frames)  median ${fmt(f.median)}, p95 ${fmt(f.p95)}, max ${fmt(f.max)}  goal p95 < ${GOALS.p95} ms  ${verdict(f.p95 < GOALS.p95)}`);
  } finally {
    await suite.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
