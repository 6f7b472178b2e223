// Desktop start-up benchmark: the report in the desktop application against the engine's own
// MiniBrowser opening the same files (the marked copy of web/) from disk, and against MiniBrowser
// opening a page that holds the bottom bar alone (the engine's floor for painting it), on one virtual
// display, alternating, each run with fresh user folders. The probe times the first paint of the report's
// bottom bar and the load marker from process start, and the peak memory of all processes summed.
//   node tools/startup-bench/run.mjs BUILD_DIR [RUNS]
import {execFile, spawn} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

const run = promisify(execFile);
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const SCREEN = '1440x900x24';

const buildDir = path.resolve(process.argv[2] || 'build');
const runs = Number(process.argv[3] || 10);
const probe = path.join(buildDir, 'bin', 'vrel-startup-probe');
const page = `file://${path.join(buildDir, 'bench-web', 'index.html')}`;
// The floor: the bar as the report styles it, nothing else, with the same load marker.
const barOnly = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-bar-only-')), 'index.html');
fs.writeFileSync(barOnly, '<!DOCTYPE html><html><head><meta charset="UTF-8"><title>bar</title></head><body style="margin:0">' +
    '<nav style="position:fixed;left:0;right:0;bottom:0;height:52px;background:#111827"></nav>' +
    fs.readFileSync(new URL('load-marker.html', import.meta.url), 'utf8') + '</body></html>');
const contenders = [
  {name: 'desktop app', command: [path.join(buildDir, 'bin', 'vrel-annual-report-bench')]},
  {name: 'MiniBrowser', command: [MINIBROWSER, page]},
  {name: 'bar alone', command: [MINIBROWSER, `file://${barOnly}`]},
];
const FLOOR_GOAL = 1.5;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function startDisplay(env) {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'],
      {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  let number = '';
  for await (const chunk of xvfb.stdio[3]) {
    number += chunk;
    if (number.includes('\n')) break;
  }
  env.DISPLAY = `:${number.trim()}`;
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1', '--nopidfile'],
      {env, stdio: ['ignore', 'pipe', 'ignore']});
  let address = '';
  for await (const chunk of bus.stdout) {
    address += chunk;
    if (address.includes('\n')) break;
  }
  env.DBUS_SESSION_BUS_ADDRESS = address.trim();
  return async () => {
    for (const child of [bus, xvfb]) {
      child.kill('SIGTERM');
      await once(child, 'exit').catch(() => {});
    }
  };
}

async function measure(contender, env) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-startup-'));
  for (const dir of ['data', 'config', 'cache', 'run']) fs.mkdirSync(path.join(home, dir), {mode: 0o700});
  try {
    const {stdout} = await run(probe, contender.command, {env: {...env, HOME: home,
      XDG_DATA_HOME: path.join(home, 'data'), XDG_CONFIG_HOME: path.join(home, 'config'),
      XDG_CACHE_HOME: path.join(home, 'cache'), XDG_RUNTIME_DIR: path.join(home, 'run')}});
    const [paint, load, peakKb] = stdout.trim().split(' ').map(Number);
    return {paint, load, peakKb};
  } finally {
    fs.rmSync(home, {recursive: true, force: true});
  }
}

const env = {...process.env, NO_AT_BRIDGE: '1',
  // Software rendering on the virtual display, for both alike.
  WEBKIT_DISABLE_COMPOSITING_MODE: '1', WEBKIT_DISABLE_DMABUF_RENDERER: '1', LIBGL_ALWAYS_SOFTWARE: '1'};
delete env.WAYLAND_DISPLAY;
const stopDisplay = await startDisplay(env);
const results = new Map(contenders.map((contender) => [contender.name, []]));
try {
  for (let i = 0; i < runs; i++) {
    for (const contender of contenders) results.get(contender.name).push(await measure(contender, env));
  }
} finally {
  await stopDisplay();
  fs.rmSync(path.dirname(barOnly), {recursive: true, force: true});
}

const summary = Object.fromEntries(contenders.map(({name}) => {
  const samples = results.get(name);
  return [name, {paint: median(samples.map((s) => s.paint)), load: median(samples.map((s) => s.load)),
    peakMb: median(samples.map((s) => s.peakKb)) / 1024, maxPeakMb: Math.max(...samples.map((s) => s.peakKb)) / 1024}];
}));
console.log(`${runs} runs each, alternating, medians (ms from process start; memory: proportional set size of all processes summed)`);
for (const [name, s] of Object.entries(summary)) {
  console.log(`${name.padEnd(12)} first paint ${s.paint.toFixed(0).padStart(6)} ms   load event ${s.load.toFixed(0).padStart(6)} ms` +
      `   peak memory ${s.peakMb.toFixed(0).padStart(4)} MB (highest ${s.maxPeakMb.toFixed(0)} MB)`);
}
const app = summary['desktop app'];
const baseline = summary.MiniBrowser;
console.log(`ratio desktop app / MiniBrowser: first paint ${(app.paint / baseline.paint).toFixed(2)}x, ` +
    `load event ${(app.load / baseline.load).toFixed(2)}x (goal <= 1.1x), memory ${(app.peakMb / baseline.peakMb).toFixed(2)}x`);
const floor = summary['bar alone'];
console.log(`ratio desktop app / MiniBrowser with the bar alone: first paint ${(app.paint / floor.paint).toFixed(2)}x ` +
    `(goal <= ${FLOOR_GOAL}x), load event ${(app.load / floor.load).toFixed(2)}x`);
