// Lighthouse's performance audit (desktop preset) of the web edition through vrel-serve, in Debian's
// Chromium: the report beside the same page with the story data refused (empty story panels),
// loaded alternately. Prints each one's medians and the long tasks Lighthouse found during start.
import { createRequire } from 'node:module';
import { loadavg } from 'node:os';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

const require = createRequire(import.meta.url);
const { startServer, CHROMIUM_PATH, CHROMIUM_ARGS } = require('../helpers.js');
const { median } = require('./stats.js');

const RUNS = 5;
const LONG_TASK_MS = 50;
const VARIANTS = [
  { name: 'the report', blocked: [] },
  { name: 'baseline: the story data refused (empty story panels)', blocked: ['*stories-data.js'] },
];

// One audit in a fresh browser: the figures of one load.
async function audit(url, blockedUrlPatterns) {
  const chrome = await chromeLauncher.launch({
    chromePath: CHROMIUM_PATH,
    chromeFlags: ['--headless=new', ...CHROMIUM_ARGS],
  });
  try {
    const result = await lighthouse(
      url,
      { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: ['performance'], blockedUrlPatterns },
      desktopConfig
    );
    const { lhr } = result;
    if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
    const value = (id) => lhr.audits[id].numericValue;
    const tasks = (lhr.audits['long-tasks'].details?.items ?? []).map((t) => t.duration).filter((d) => d >= LONG_TASK_MS);
    return {
      score: lhr.categories.performance.score * 100,
      fcp: value('first-contentful-paint'),
      lcp: value('largest-contentful-paint'),
      tbt: value('total-blocking-time'),
      // The longest task after the first contentful paint.
      maxTask: value('max-potential-fid'),
      longTasks: tasks.length,
      longest: Math.max(0, ...tasks),
    };
  } finally {
    await chrome.kill();
  }
}

const loadAtStart = loadavg()[0].toFixed(2);
const server = await startServer();
try {
  const runs = VARIANTS.map(() => []);
  for (let i = 0; i < RUNS; i++) {
    for (const [k, v] of VARIANTS.entries()) runs[k].push(await audit(server.url, v.blocked));
  }
  console.log(
    `Lighthouse ${require('lighthouse/package.json').version}, desktop preset, performance only (median of ${RUNS} alternating audits; ` +
      `load average ${loadAtStart} at the start, ${loadavg()[0].toFixed(2)} at the end)`
  );
  for (const [k, v] of VARIANTS.entries()) {
    const m = (key) => median(runs[k].map((r) => r[key]));
    const withLong = runs[k].filter((r) => r.longTasks > 0).length;
    const longest = Math.max(...runs[k].map((r) => r.longest));
    const goal = k === 0 ? `  goal no long task  ${withLong === 0 ? 'ok' : 'MISSED'}` : '';
    console.log(`  ${v.name}`);
    console.log(
      `    score ${m('score').toFixed(0)}, first contentful paint ${m('fcp').toFixed(0)} ms, largest ${m('lcp').toFixed(0)} ms, ` +
        `total blocking time ${m('tbt').toFixed(0)} ms, longest task after first paint ${m('maxTask').toFixed(0)} ms`
    );
    console.log(
      `    audits with a task of ${LONG_TASK_MS} ms or more: ${withLong} of ${RUNS}` +
        (withLong ? ` (longest ${longest.toFixed(0)} ms)` : '') +
        goal
    );
  }
} finally {
  await server.stop();
}
