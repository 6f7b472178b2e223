// Lighthouse's performance audit (desktop preset) of the web edition through vrel-serve, in Debian's
// Chromium: the report beside the same page with the story data refused (empty story panels),
// loaded alternately. Prints each one's medians and the long tasks Lighthouse found during start.
// With --mobile: Lighthouse's default audit (a phone's screen, its network and processor), the report
// beside the same page with its pictures refused, with the bytes fetched and the phone's goals.
import { createRequire } from 'node:module';
import { loadavg } from 'node:os';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

const require = createRequire(import.meta.url);
const { startServer, CHROMIUM_PATH, CHROMIUM_ARGS } = require('../helpers.js');
const { median } = require('./stats.js');

const MOBILE = process.argv.includes('--mobile');
const RUNS = MOBILE ? 3 : 5;
const LONG_TASK_MS = 50;
const VARIANTS = MOBILE
  ? [
      { name: 'the report', blocked: [] },
      { name: 'baseline: the pictures refused', blocked: ['*.jpg', '*.jpeg', '*.png', '*.webp', '*.svg'] },
    ]
  : [
      { name: 'the report', blocked: [] },
      { name: 'baseline: the story data refused (empty story panels)', blocked: ['*stories-data.js'] },
    ];
// The phone's goals: largest contentful paint, performance score, kilobytes fetched during the load.
const MOBILE_GOALS = { lcp: 2500, score: 95, kb: 400 };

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
      MOBILE ? undefined : desktopConfig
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
      kb: value('total-byte-weight') / 1024,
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
    `Lighthouse ${require('lighthouse/package.json').version}, ${MOBILE ? 'default (mobile) audit' : 'desktop preset'}, performance only (median of ${RUNS} alternating audits; ` +
      `load average ${loadAtStart} at the start, ${loadavg()[0].toFixed(2)} at the end)`
  );
  for (const [k, v] of VARIANTS.entries()) {
    const m = (key) => median(runs[k].map((r) => r[key]));
    const withLong = runs[k].filter((r) => r.longTasks > 0).length;
    const longest = Math.max(...runs[k].map((r) => r.longest));
    const goal = k === 0 && !MOBILE ? `  goal no long task  ${withLong === 0 ? 'ok' : 'MISSED'}` : '';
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
    if (MOBILE) {
      const met = (ok) => (ok ? 'ok' : 'MISSED');
      const goals =
        k === 0
          ? `  goals: largest ${met(m('lcp') <= MOBILE_GOALS.lcp)}, score ${met(m('score') >= MOBILE_GOALS.score)}, ` +
            `bytes ${met(m('kb') <= MOBILE_GOALS.kb)}`
          : '';
      console.log(`    fetched during the load ${m('kb').toFixed(0)} KB${goals}`);
    }
  }
} finally {
  await server.stop();
}
