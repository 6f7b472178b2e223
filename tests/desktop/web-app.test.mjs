// The web app pieces inside the desktop window: the app's own origin counts as the installed app,
// so the install band never shows; the worker's registration fails quietly; the manifest and the
// worker are still served with their content types.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {promisify} from 'node:util';
import {before, describe, test} from 'node:test';
import {BUILD_DIR, ORIGIN, TITLE, appWindow, useDesktop, waitFor, xdotool} from './support.mjs';

const run = promisify(execFile);
const SHOTS = path.join(BUILD_DIR, 'screenshots');

describe('web app pieces in the desktop window', () => {
  let desktop;
  let session;

  const bandState = () => session.executeScript(`
    const band = document.getElementById('install-band');
    return {
      present: !!band,
      visible: band.classList.contains('visible'),
      top: band.getBoundingClientRect().bottom,
      // A band on its way in is a running transition from the moment its class changes.
      moving: band.getAnimations().length > 0,
      stored: localStorage.getItem('vrel-install-dismissed'),
    };`);

  const suite = useDesktop({session: true});
  before(() => {
    ({desktop, session} = suite);
  });

  test('the web view names Safari and not Chrome, yet the band never shows', async () => {
    // The reason for the rule: this user agent passes the desktop Safari test of a browser.
    const agent = (await session.executeScript('return navigator.userAgent')).toLowerCase();
    assert.ok(agent.includes('safari') && !agent.includes('chrome'), agent);
    assert.equal(await session.executeScript('return location.origin'), ORIGIN);

    assert.deepEqual(await bandState(), {present: true, visible: false, top: 0, moving: false, stored: null});
    // Not even when an install-prompt event arrives: the page answers it during the dispatch, so a band
    // it showed would be visible, and sliding, as soon as the dispatch returns.
    await session.executeScript(`
      const event = new Event('beforeinstallprompt', {cancelable: true});
      event.prompt = () => Promise.resolve();
      event.userChoice = Promise.resolve({outcome: 'accepted'});
      window.dispatchEvent(event);`);
    assert.deepEqual(await bandState(), {present: true, visible: false, top: 0, moving: false, stored: null});

    fs.mkdirSync(SHOTS, {recursive: true});
    const window = await appWindow(desktop);
    for (const [width, height] of [[1280, 800], [900, 600]]) {
      await xdotool(desktop, 'windowsize', '--sync', window, String(width), String(height));
      await waitFor(async () => (await session.executeScript('return innerWidth')) === width, `width ${width}`);
      const file = path.join(SHOTS, `desktop-no-install-band-${width}x${height}.png`);
      await run('import', ['-window', window, file], {env: desktop.env});
      assert.deepEqual(await bandState(), {present: true, visible: false, top: 0, moving: false, stored: null});
    }
  });

  test('the worker cannot register on the app scheme and the page goes on without it', async () => {
    const result = await session.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      (async () => {
        const registration = navigator.serviceWorker
          ? await navigator.serviceWorker.getRegistration().catch(() => undefined)
          : undefined;
        const read = async (p) => {
          const response = await fetch(p);
          return [response.status, response.headers.get('content-type'), await response.text()];
        };
        return {
          registered: !!registration,
          ready: document.readyState,
          manifest: await read('manifest.json'),
          worker: await read('sw.js'),
        };
      })().then(done, (error) => done(String(error)));`);
    const {manifest, worker, ...page} = result;
    assert.deepEqual(page, {registered: false, ready: 'complete'});
    assert.deepEqual([manifest[0], manifest[1], JSON.parse(manifest[2]).name], [200, 'application/json', TITLE]);
    assert.deepEqual(worker.slice(0, 2), [200, 'text/javascript']);
    assert.match(worker[2], /^const CACHE = 'vrel-ar2025-v\d+';$/m);
  });
});
