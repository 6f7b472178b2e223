// What every desktop test file needs: a virtual display with a window manager, fresh per-user
// folders, WebKitWebDriver, WebDriver sessions on the test build, and window and process probes.
import {spawn, execFile} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';
import {fileURLToPath} from 'node:url';
import {after, before} from 'node:test';
import {Builder} from 'selenium-webdriver';

const run = promisify(execFile);

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const BUILD_DIR = path.resolve(ROOT, process.env.VREL_BUILD_DIR || 'build');
export const APP = path.join(BUILD_DIR, 'bin', 'vrel-annual-report');
export const TEST_APP = path.join(BUILD_DIR, 'bin', 'vrel-annual-report-test');
export const ORIGIN = 'vrel://localhost';
export const TITLE = 'VREL Annual Report 2025';
export const IDENTIFIER = 'com.calvenor.vrel-annual-report-2025';
export const START_FAILURE = 'Running the application failed: ';

const WALKER = path.join(ROOT, 'tests', 'desktop', 'accessibility-tree.py');
// The program's name, under which it registers with the accessibility bus.
const PROGRAM = 'vrel-annual-report';

const squash = (s) => s.replace(/\s+/g, ' ').trim();

// The application's accessibility tree as a screen reader walks it (AT-SPI, on the desktop's
// session bus; `env` without NO_AT_BRIDGE): [{depth, role, name, text, focused, children}]
// entries in document order, each with the entries below it.
export async function accessibilityTree(env) {
  const {stdout} = await run('/usr/bin/python3', [WALKER, PROGRAM], {env, maxBuffer: 64 << 20});
  const flat = JSON.parse(stdout).map(([depth, role, name, text, focused]) => ({depth, role, name: squash(name), text: squash(text), focused}));
  flat.forEach((node, i) => {
    let end = i + 1;
    while (end < flat.length && flat[end].depth > node.depth) end++;
    node.children = flat.slice(i + 1, end);
  });
  return flat;
}
const SCREEN = {width: 1920, height: 1080};
const WAIT_MS = 20000;
const POLL_MS = 100;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `probe` until it returns a truthy value, which is returned; fails after `timeoutMs`.
export async function waitFor(probe, what, timeoutMs = WAIT_MS) {
  const deadline = Date.now() + timeoutMs;
  let lastError;
  while (Date.now() < deadline) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      lastError = error;
    }
    await sleep(POLL_MS);
  }
  throw new Error(`timed out waiting for ${what}${lastError ? `: ${lastError.message}` : ''}`);
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A child process whose standard error is collected; stop() ends it (by its own id) and waits.
function startProcess(command, args, env) {
  const child = spawn(command, args, {env, stdio: ['ignore', 'ignore', 'pipe']});
  const handle = {child, stderr: '', exit: once(child, 'exit')};
  child.stderr.on('data', (chunk) => (handle.stderr += chunk));
  handle.stop = async () => {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill('SIGTERM');
      await handle.exit;
    }
  };
  return handle;
}

// Records every address handed to the system's default handlers (web, mail, telephone, PDF) in
// `log`, through a desktop entry made the default for those types in the fresh per-user folders.
function installRecordingHandler(home, log) {
  const script = path.join(home, 'record-open');
  fs.writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${log}'\n`, {mode: 0o755});
  const types = ['x-scheme-handler/http', 'x-scheme-handler/https', 'x-scheme-handler/mailto',
    'x-scheme-handler/tel', 'application/pdf'];
  const applications = path.join(home, 'data', 'applications');
  fs.mkdirSync(applications, {recursive: true});
  fs.writeFileSync(path.join(applications, 'vrel-test-recorder.desktop'), [
    '[Desktop Entry]', 'Type=Application', 'Name=Recorder', `Exec=${script} %u`,
    `MimeType=${types.join(';')};`, 'NoDisplay=true', ''].join('\n'));
  fs.writeFileSync(path.join(home, 'config', 'mimeapps.list'),
      ['[Default Applications]', ...types.map((t) => `${t}=vrel-test-recorder.desktop`), ''].join('\n'));
}

// A session bus of the desktop's own (as a logged-in desktop has), so the application can find a
// running instance of itself; resolves with the bus process and its address.
async function startSessionBus(env) {
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1', '--nopidfile'],
      {env, stdio: ['ignore', 'pipe', 'ignore']});
  let address = '';
  for await (const chunk of bus.stdout) {
    address += chunk;
    if (address.includes('\n')) break;
  }
  if (!address.trim()) throw new Error('the session bus did not start');
  return {bus, address: address.trim()};
}

// Openbox on the desktop's display, started once more if it is not up in time (on a busy machine
// it has been seen to stall at start); the error names what it wrote when both tries fail.
async function startWindowManager(env) {
  const up = async () => (await run('wmctrl', ['-m'], {env})).stdout.includes('Openbox');
  let last;
  for (let attempt = 1; attempt <= 2; attempt++) {
    const windowManager = startProcess('openbox', ['--sm-disable'], env);
    try {
      await waitFor(up, 'the window manager');
      return windowManager;
    } catch (err) {
      last = new Error(`${err.message} (openbox: ${windowManager.stderr.trim() || 'no output'})`);
      await windowManager.stop();
    }
  }
  throw last;
}

// The environment of one desktop: a display with a window manager, a session bus, and a fresh
// home with its user folders (data, config, cache, runtime, downloads) so website data starts
// empty and what the application writes can be inspected.
export async function startDesktop() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-desktop-'));
  for (const dir of ['data', 'config', 'cache', 'run', 'Downloads']) fs.mkdirSync(path.join(home, dir), {mode: 0o700});
  fs.writeFileSync(path.join(home, 'config', 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  const opened = path.join(home, 'opened.txt');
  installRecordingHandler(home, opened);

  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${SCREEN.width}x${SCREEN.height}x24`,
    '-nolisten', 'tcp'], {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  let number = '';
  for await (const chunk of xvfb.stdio[3]) {
    number += chunk;
    if (number.includes('\n')) break;
  }
  if (!number.trim()) throw new Error('Xvfb did not start');
  const display = `:${number.trim()}`;

  const env = {...process.env};
  for (const name of ['WAYLAND_DISPLAY', 'DBUS_SESSION_BUS_ADDRESS', 'GDK_BACKEND']) delete env[name];
  Object.assign(env, {
    HOME: home,
    DISPLAY: display,
    XDG_DATA_HOME: path.join(home, 'data'),
    XDG_CONFIG_HOME: path.join(home, 'config'),
    XDG_CACHE_HOME: path.join(home, 'cache'),
    XDG_RUNTIME_DIR: path.join(home, 'run'),
    NO_AT_BRIDGE: '1',
    // Software rendering on the virtual display (set here only, never in the application).
    WEBKIT_DISABLE_COMPOSITING_MODE: '1',
    WEBKIT_DISABLE_DMABUF_RENDERER: '1',
    LIBGL_ALWAYS_SOFTWARE: '1',
  });
  const sessionBus = await startSessionBus(env);
  env.DBUS_SESSION_BUS_ADDRESS = sessionBus.address;
  let windowManager;
  try {
    windowManager = await startWindowManager(env);
  } catch (err) {
    // Nothing of a desktop that could not start stays behind to keep the test run alive.
    sessionBus.bus.kill('SIGTERM');
    xvfb.kill('SIGTERM');
    fs.rmSync(home, {recursive: true, force: true});
    throw err;
  }

  return {
    home, display, env, screen: SCREEN, opened,
    dataDirectory: path.join(home, 'data', IDENTIFIER),
    openedAddresses: () => (fs.existsSync(opened) ? fs.readFileSync(opened, 'utf8').split('\n').filter(Boolean) : []),
    async stop() {
      await windowManager.stop();
      sessionBus.bus.kill('SIGTERM');
      await once(sessionBus.bus, 'exit').catch(() => {});
      xvfb.kill('SIGTERM');
      await once(xvfb, 'exit').catch(() => {});
      fs.rmSync(home, {recursive: true, force: true});
    },
  };
}

// WebKitWebDriver on a free loopback port, in the desktop's environment.
export async function startDriver(desktop) {
  const port = await freePort();
  const driver = startProcess('WebKitWebDriver', [`--port=${port}`], desktop.env);
  const url = `http://127.0.0.1:${port}`;
  await waitFor(async () => (await fetch(`${url}/status`)).ok, 'WebKitWebDriver');
  return {
    url, process: driver,
    async stop() {
      await driver.stop();
      // What the application wrote to standard error, kept for a look after a failure.
      if (process.env.VREL_DESKTOP_LOG) fs.appendFileSync(process.env.VREL_DESKTOP_LOG, driver.stderr);
    },
  };
}

// A WebDriver session on the test build, with the start page loaded.
export async function openSession(driver) {
  const session = await new Builder().usingServer(driver.url).withCapabilities({
    'browserName': TITLE,
    'webkitgtk:browserOptions': {binary: TEST_APP, args: ['--automation']},
  }).build();
  await waitFor(async () => (await session.executeScript('return document.readyState')) === 'complete',
      'the start page');
  return session;
}

// Ends a session whose application may already be gone.
export async function closeSession(session) {
  await session.quit().catch(() => {});
}

// Registers a describe block's set-up and tear-down: a desktop, and with `driver` WebKitWebDriver,
// and with `session` a WebDriver session on the test build (and its window). Returns the object
// that the hooks fill in: {desktop, driver, session, window}.
export function useDesktop({driver = false, session = false} = {}) {
  const suite = {};
  before(async () => {
    suite.desktop = await startDesktop();
    if (driver || session) suite.driver = await startDriver(suite.desktop);
    if (session) {
      suite.session = await openSession(suite.driver);
      suite.window = await appWindow(suite.desktop);
    }
  });
  after(async () => {
    if (suite.session) await closeSession(suite.session);
    await suite.driver?.stop();
    await suite.desktop?.stop();
  });
  return suite;
}

// The X window of the report (the visible one titled with the product name).
export async function appWindow(desktop) {
  return waitFor(async () => {
    const {stdout} = await run('xdotool', ['search', '--onlyvisible', '--name', `^${TITLE}$`], {env: desktop.env});
    return stdout.trim().split('\n').filter(Boolean).pop();
  }, 'the report window');
}

export async function windowPid(desktop, window) {
  const {stdout} = await run('xdotool', ['getwindowpid', window], {env: desktop.env});
  return Number(stdout.trim());
}

export async function xdotool(desktop, ...args) {
  return (await run('xdotool', args, {env: desktop.env})).stdout;
}

/*
 * Brings the report's view to 1280 x 800 (the size the window opens at) or 900 x 600: asked for
 * less, the window stops at its least size. Waits until the page sees the new size.
 */
export async function sizeView(desktop, window, session, width, height) {
  if (width === 900) await xdotool(desktop, 'windowsize', window, '500', '300');
  await waitFor(async () => {
    const [w, h] = await session.executeScript('return [innerWidth, innerHeight]');
    return w === width && h === height;
  }, `a ${width} x ${height} view`);
}

export async function wmctrl(desktop, ...args) {
  return (await run('wmctrl', args, {env: desktop.env})).stdout;
}

// Types `keys` (blank-separated, such as "alt+e Down Return") into the report window the way a
// user does: the window is activated, then the X server delivers the keys.
export async function pressKeys(desktop, window, keys) {
  await xdotool(desktop, 'windowactivate', '--sync', window);
  await xdotool(desktop, 'key', '--clearmodifiers', '--delay', '60', ...keys.split(' '));
}

// The number of distinct colours in a screenshot of `window`, or of the part of it given as
// {left, top, width, height} in window pixels: a blank area has one or two.
export async function colourCount(desktop, window, area) {
  const file = path.join(desktop.home, `shot-${window}.png`);
  await run('import', ['-window', window, file], {env: desktop.env});
  const crop = area ? ['-crop', `${area.width}x${area.height}+${area.left}+${area.top}`] : [];
  return Number((await run('convert', [file, ...crop, '-format', '%k', 'info:'])).stdout.trim());
}

// True while `pid` is a live process (a zombie counts as ended).
export function isRunning(pid) {
  try {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2)[0] !== 'Z';
  } catch {
    return false;
  }
}

// Child processes of `pid` as {pid, name}.
export function childProcesses(pid) {
  const children = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (parent === pid) children.push({pid: Number(entry), name});
    } catch {
      // the process ended while being read
    }
  }
  return children;
}

// Runs the shipped application (or a copy of it at `program`) directly; resolves with {code, signal,
// stderr} when it ends.
export function launchApp(desktop, env = desktop.env, program = APP) {
  const app = spawn('sh', ['-c', 'ulimit -c 0; exec "$0"', program], {env, stdio: ['ignore', 'ignore', 'pipe']});
  let stderr = '';
  app.stderr.on('data', (chunk) => (stderr += chunk));
  const ended = once(app, 'exit').then(([code, signal]) => ({code, signal, stderr}));
  return {app, ended, stderr: () => stderr};
}

// The box {left, top, width, height} (window pixels) around the pixels of `window` close to
// `colour` (such as a link's blue), or nothing when none shows.
export async function areaOfColour(desktop, window, colour) {
  const file = path.join(desktop.home, `shot-${window}.png`);
  await run('import', ['-window', window, file], {env: desktop.env});
  const {stdout} = await run('convert', [file, '-fuzz', '8%', '-fill', 'black', '+opaque', colour,
    '-fuzz', '8%', '-fill', 'white', '-opaque', colour, '-format', '%@', 'info:']);
  const [width, height, left, top] = (/^(\d+)x(\d+)\+(\d+)\+(\d+)$/.exec(stdout.trim()) || []).slice(1).map(Number);
  return width > 1 && height > 1 ? {left, top, width, height} : undefined;
}
