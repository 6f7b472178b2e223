// Starting and ending the shipped application: quit and close end the process cleanly, a dead
// content process brings the start page back, a start without a display or without the
// application's bus name is a fatal report.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import net from 'node:net';
import path from 'node:path';
import {describe, test} from 'node:test';
import {BUILD_DIR, IDENTIFIER, START_FAILURE, appWindow, childProcesses, colourCount, freePort, launchApp, pressKeys,
  useDesktop, waitFor, wmctrl} from './support.mjs';

const CRASH_NOTE = 'vrel-annual-report: the web content process crashed; reloading the start page\n';
// A blank or unpainted view shows one or two colours; the report's start page shows many.
const MIN_PAGE_COLOURS = 16;

describe('the shipped application', () => {
  const suite = useDesktop();

  const endings = [
    {how: 'Quit (Ctrl+Q)', end: (window) => pressKeys(suite.desktop, window, 'ctrl+q')},
    {how: 'File > Close Window (Ctrl+W)', end: (window) => pressKeys(suite.desktop, window, 'ctrl+w')},
    {how: 'the window manager closing the window', end: (window) => wmctrl(suite.desktop, '-i', '-c', window)},
    {how: 'SIGTERM (as at logout)', end: async (window, app) => app.app.kill('SIGTERM')},
  ];
  for (const {how, end} of endings) {
    test(`ends with status 0 after ${how}`, async () => {
      const app = launchApp(suite.desktop);
      const window = await appWindow(suite.desktop);
      await end(window, app);
      const {code, signal, stderr} = await app.ended;
      assert.deepEqual({code, signal}, {code: 0, signal: null}, stderr);
      assert.doesNotMatch(stderr, /CRITICAL|WARNING|web content process/, stderr);
    });
  }

  test('reloads the start page when the web content process dies', async () => {
    const app = launchApp(suite.desktop);
    const window = await appWindow(suite.desktop);
    const webProcess = () => childProcesses(app.app.pid).find((child) => child.name.startsWith('WebKitWebProces'));
    const first = await waitFor(webProcess, 'the web content process');
    await waitFor(async () => (await colourCount(suite.desktop, window)) > MIN_PAGE_COLOURS, 'the painted page');
    process.kill(first.pid, 'SIGKILL');
    await waitFor(() => app.stderr().includes(CRASH_NOTE), 'the crash noted on standard error');
    const second = await waitFor(() => webProcess()?.pid !== first.pid && webProcess(), 'a new web process');
    assert.notEqual(second.pid, first.pid);
    await waitFor(async () => (await colourCount(suite.desktop, window)) > MIN_PAGE_COLOURS, 'the page painted again');
    assert.equal(app.stderr().split(CRASH_NOTE).length - 1, 1, 'noted once');
    await pressKeys(suite.desktop, window, 'ctrl+q');
    assert.equal((await app.ended).code, 0);
  });

  test('serves no inspector, even when the engine\'s inspector-server variables are set', async () => {
    const [socketPort, httpPort] = [await freePort(), await freePort()];
    const app = launchApp(suite.desktop, {...suite.desktop.env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${socketPort}`,
      WEBKIT_INSPECTOR_HTTP_SERVER: `127.0.0.1:${httpPort}`});
    const window = await appWindow(suite.desktop);
    await waitFor(async () => (await colourCount(suite.desktop, window)) > MIN_PAGE_COLOURS, 'the painted page');
    for (const port of [socketPort, httpPort]) {
      const refused = await new Promise((resolve) => {
        const socket = net.connect(port, '127.0.0.1', () => {
          socket.destroy();
          resolve(false);
        });
        socket.on('error', (error) => resolve(error.code === 'ECONNREFUSED'));
      });
      assert.ok(refused, `nothing listens on ${port}`);
    }
    app.app.kill('SIGTERM');
    assert.equal((await app.ended).code, 0);
  });

  test('without a display writes the fatal start report and aborts', async () => {
    const env = {...suite.desktop.env};
    delete env.DISPLAY;
    const {code, signal, stderr} = await launchApp(suite.desktop, env).ended;
    assert.deepEqual({code, signal}, {code: null, signal: 'SIGABRT'});
    assert.equal(stderr, `${START_FAILURE}cannot open display\n`);
  });

  test('when another program holds the application\'s bus name writes the fatal start report and aborts', async () => {
    const holder = spawn(path.join(BUILD_DIR, 'bin', 'vrel-bus-name-holder'), [IDENTIFIER],
        {env: suite.desktop.env, stdio: ['ignore', 'pipe', 'inherit']});
    let held = '';
    holder.stdout.on('data', (chunk) => (held += chunk));
    try {
      await waitFor(() => held.includes(`holding ${IDENTIFIER}`), 'the bus name held');
      const {code, signal, stderr} = await launchApp(suite.desktop).ended;
      assert.deepEqual({code, signal}, {code: null, signal: 'SIGABRT'});
      assert.match(stderr, new RegExp(`^${START_FAILURE}cannot register ${IDENTIFIER.replace(/\./g, '\\.')} on the session bus: .+\n$`));
    } finally {
      holder.kill('SIGTERM');
      await once(holder, 'exit');
    }
  });
});
