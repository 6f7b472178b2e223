// Installable web app: the manifest and head entries, and the offline cache worker's install,
// activation and fetch rules, exercised by a real worker in Chromium on a loopback origin.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { REPO_ROOT, PRECACHED_THUMBNAILS: THUMBNAILS, useSuite, sleep, waitForActivePanels } = require('./helpers');

const CACHE = 'vrel-ar2025-v38';
const WEB = path.join(REPO_ROOT, 'web');

// Width and height of a PNG, read from its header chunk.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

/*
 * A loopback origin in front of vrel-serve: passes every request on unchanged unless the test has
 * replaced the path's answer, and logs each path it was asked for. Lets a test change a file
 * between two loads (a new release) or fail a download, with the worker itself untouched.
 */
function startFrontDoor(upstream) {
  const replaced = new Map();
  const log = [];
  const server = http.createServer((req, res) => {
    const target = new URL(req.url, upstream);
    log.push(target.pathname + target.search);
    const answer = replaced.get(target.pathname + target.search) || replaced.get(target.pathname);
    if (answer) {
      res.writeHead(answer.status || 200, { 'Content-Type': answer.type || 'text/plain' });
      res.end(answer.body);
      return;
    }
    const forward = http.request(target, { method: req.method, headers: { accept: req.headers.accept || '*/*' } }, (up) => {
      res.writeHead(up.statusCode, up.headers);
      up.pipe(res);
    });
    forward.on('error', () => res.destroy());
    forward.end();
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        log,
        hits: (p) => log.filter((entry) => entry === p).length,
        replace: (p, answer) => replaced.set(p, answer),
        restore: (p) => replaced.delete(p),
        close: () => new Promise((done) => server.close(done)),
      });
    });
    server.on('connection', (socket) => socket.unref());
  });
}

// Opens the report at `url` in a fresh context and waits until the worker controls the page.
async function openControlled(suite, url) {
  const context = await suite.browser.newContext();
  const page = await context.newPage();
  await page.goto(url + 'index.html');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
  // The neighbours of the panel in view unfold after the load and fetch their pictures: let them
  // finish, so that a test counting requests counts its own.
  await waitForActivePanels(page);
  await page.waitForLoadState('networkidle');
  return { context, page };
}

// Fetches each path from the page (past the HTTP cache): [status and body text, or "failed"].
function fetchFromPage(page, paths) {
  return page.evaluate(async (list) => {
    const out = [];
    for (const p of list) {
      try {
        const response = await fetch(p, { cache: 'no-store' });
        out.push(`${response.status} ${(await response.text()).slice(0, 40)}`);
      } catch (error) {
        out.push('failed');
      }
    }
    return out;
  }, paths);
}

// Cache names of the origin and the paths each cache holds.
function cacheContents(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys()) {
      const keys = await (await caches.open(name)).keys();
      out[name] = keys.map((request) => new URL(request.url).pathname.slice(1));
    }
    return out;
  });
}

// Waits until the origin's cache names are exactly `names` (the activation deletes the old ones).
async function waitForCacheNames(page, names, limitMs = 20000) {
  const start = Date.now();
  for (;;) {
    const current = await page.evaluate(() => caches.keys());
    if (current.join() === names.join()) return;
    if (Date.now() - start > limitMs) assert.deepEqual(current, names, 'cache names');
    await sleep(50);
  }
}

describe('web app manifest and head entries', () => {
  const suite = useSuite();

  it('names the app, its identity, colours, start page and icons of the stated sizes', async () => {
    const response = await fetch(suite.url + 'manifest.json');
    assert.equal(response.headers.get('content-type'), 'application/json');
    const manifest = await response.json();
    assert.deepEqual(manifest, {
      name: 'VREL Annual Report 2025',
      short_name: 'VREL AR 2025',
      description: 'VREL Annual Report 2025 — Interactive Digital Document',
      id: './',
      start_url: './index.html',
      display: 'standalone',
      orientation: 'landscape',
      background_color: '#1A1A2E',
      theme_color: '#1A1A2E',
      icons: [
        { src: 'assets/icon-192.png', sizes: '192x192', type: 'image/png' },
        { src: 'assets/icon-512.png', sizes: '512x512', type: 'image/png' },
        { src: 'assets/icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable' },
        { src: 'assets/icon.svg', sizes: 'any', type: 'image/svg+xml' },
      ],
    });
    for (const icon of manifest.icons) {
      const served = await fetch(suite.url + icon.src);
      assert.equal(served.headers.get('content-type'), icon.type, icon.src);
      const bytes = Buffer.from(await served.arrayBuffer());
      if (icon.type === 'image/png') {
        assert.equal(pngSize(bytes).join('x'), icon.sizes, icon.src);
      } else {
        assert.match(bytes.toString('utf8'), /^<svg[^>]* viewBox="0 0 1024 1024"/, icon.src);
      }
    }
    const touchIcon = Buffer.from(await (await fetch(suite.url + 'assets/apple-touch-icon.png')).arrayBuffer());
    assert.deepEqual(pngSize(touchIcon), [180, 180]);
  });

  it('carries the head entries, colours equal to the dark theme, and Chromium accepts the manifest', async () => {
    const context = await suite.browser.newContext();
    const page = await context.newPage();
    await page.goto(suite.url + 'index.html');
    const head = await page.evaluate(() => {
      const attr = (selector, name) => document.head.querySelector(selector)?.getAttribute(name);
      return {
        manifest: attr('link[rel="manifest"]', 'href'),
        touchIcon: attr('link[rel="apple-touch-icon"]', 'href'),
        capable: attr('meta[name="apple-mobile-web-app-capable"]', 'content'),
        statusBar: attr('meta[name="apple-mobile-web-app-status-bar-style"]', 'content'),
        viewport: attr('meta[name="viewport"]', 'content'),
        dark: getComputedStyle(document.documentElement).getPropertyValue('--vrel-dark').trim().toUpperCase(),
      };
    });
    assert.deepEqual(head, {
      manifest: 'manifest.json',
      touchIcon: 'assets/apple-touch-icon.png',
      capable: 'yes',
      statusBar: 'black',
      viewport: 'width=device-width, initial-scale=1.0, viewport-fit=cover',
      dark: '#1A1A2E',
    });
    const cdp = await context.newCDPSession(page);
    const parsed = await cdp.send('Page.getAppManifest');
    assert.equal(parsed.url, suite.url + 'manifest.json');
    assert.deepEqual(parsed.errors, []);
    // The app's identity is the folder the report is published in, whatever its start page.
    const { appId } = await cdp.send('Page.getAppId');
    assert.equal(appId, suite.url);
    await context.close();
  });

  it('serves the worker as a script that a browser checks anew on each visit', async () => {
    const worker = await fetch(suite.url + 'sw.js');
    assert.equal(worker.headers.get('content-type'), 'text/javascript');
    assert.equal(worker.headers.get('cache-control'), 'no-cache');
    assert.equal(worker.headers.get('x-content-type-options'), 'nosniff');
  });
});

describe('offline cache worker', () => {
  const suite = useSuite();
  let door;
  before(async () => {
    door = await startFrontDoor(suite.url);
  });
  after(async () => {
    await door.close();
  });

  it('pre-caches exactly the five thumbnails at install and controls the first page without a reload', async () => {
    const { context, page } = await openControlled(suite, suite.url);
    assert.deepEqual(await cacheContents(page), { [CACHE]: THUMBNAILS });
    const registration = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return { scope: reg.scope, script: reg.active.scriptURL, waiting: reg.waiting };
    });
    assert.deepEqual(registration, { scope: suite.url, script: suite.url + 'sw.js', waiting: null });
    await context.close();
  });

  it('offline, answers the five thumbnails from its cache and neither the page nor other files', async () => {
    const { context, page } = await openControlled(suite, suite.url);
    await context.setOffline(true);
    const answers = await page.evaluate(async (paths) => {
      const out = [];
      for (const p of paths) {
        try {
          const response = await fetch(p, { cache: 'no-store' });
          out.push([response.status, (await response.arrayBuffer()).byteLength]);
        } catch (error) {
          out.push('failed');
        }
      }
      return out;
    }, [...THUMBNAILS, 'index.html', 'stories-data.js', 'manifest.json', 'assets/images/headers/pricing.jpg']);
    const sizes = THUMBNAILS.map((p) => [200, fs.statSync(path.join(WEB, p)).size]);
    assert.deepEqual(answers, [...sizes, 'failed', 'failed', 'failed', 'failed']);
    await assert.rejects(page.reload(), /ERR_/);
    await context.setOffline(false);
    await context.close();
  });

  it('sends pictures outside the list and the manifest to the network every time and stores nothing', async () => {
    const { context, page } = await openControlled(suite, door.url);
    const probes = ['/assets/images/headers/pricing.jpg', '/manifest.json'];
    const before = probes.map((p) => door.hits(p));
    const answers = await fetchFromPage(page, [...probes, ...probes].map((p) => p.slice(1)));
    assert.deepEqual(answers.map((a) => a.slice(0, 3)), ['200', '200', '200', '200']);
    // The browser may fetch the manifest once more on its own, never fewer times than asked.
    const [pictureHits, manifestHits] = probes.map((p, i) => door.hits(p) - before[i]);
    assert.equal(pictureHits, 2);
    assert.ok(manifestHits >= 2, `manifest fetched ${manifestHits} times`);
    assert.deepEqual(await cacheContents(page), { [CACHE]: THUMBNAILS });
    await context.close();
  });

  it('answers pages, scripts and styles from the network first and everything else from the cache first', async () => {
    const { context, page } = await openControlled(suite, door.url);
    // Every probe has an entry in the worker's cache and a different answer on the network.
    const probes = {
      'probe.html': 'network',
      'PROBE.HTML': 'cache',
      'probe.js': 'network',
      'probe.css': 'network',
      'probe.html?release=2': 'network',
      'probe.json': 'cache',
      'probe.svg': 'cache',
    };
    for (const p of Object.keys(probes)) door.replace(`/${p}`, { body: `network ${p}` });
    await page.evaluate(
      async ([cacheName, paths]) => {
        const cache = await caches.open(cacheName);
        for (const p of paths) await cache.put(p, new Response(`cache ${p}`));
      },
      [CACHE, Object.keys(probes)]
    );
    const answers = await fetchFromPage(page, Object.keys(probes));
    assert.deepEqual(answers, Object.entries(probes).map(([p, from]) => `200 ${from} ${p}`));

    // An error status is the network's answer; only a failed request falls back to the cache.
    door.replace('/probe.js', { status: 500, body: 'network error page' });
    assert.deepEqual(await fetchFromPage(page, ['probe.js']), ['500 network error page']);
    await context.setOffline(true);
    assert.deepEqual(await fetchFromPage(page, ['probe.html', 'probe.js', 'index.html']), [
      '200 cache probe.html',
      '200 cache probe.js',
      'failed',
    ]);
    await context.setOffline(false);
    for (const p of Object.keys(probes)) door.restore(`/${p}`);
    await context.close();
  });

  // The page carries its style sheets and scripts inline, so a changed style or script arrives as a
  // changed page; the data files are separate requests of their own.
  it('shows a changed page, its inlined style and a data file at the next reload', async () => {
    const { context, page } = await openControlled(suite, door.url);
    const marks = () =>
      page.evaluate(() => ({
        page: document.documentElement.dataset.release || null,
        data: window.releaseMark || null,
        style: getComputedStyle(document.documentElement).getPropertyValue('--release-mark').trim() || null,
      }));
    assert.deepEqual(await marks(), { page: null, data: null, style: null });
    const original = async (p) => (await fetch(suite.url + p)).text();
    const shipped = await original('index.html');
    assert.ok(shipped.includes('</style>'), 'the page carries its styles inline');
    door.replace('/index.html', {
      type: 'text/html',
      body: shipped
        .replace('<html lang="en">', '<html lang="en" data-release="2">')
        .replace('</style>', ':root { --release-mark: 2; }</style>'),
    });
    door.replace('/stories-data.js', {
      type: 'text/javascript',
      body: (await original('stories-data.js')) + '\nwindow.releaseMark = "2";\n',
    });
    await page.reload();
    assert.deepEqual(await marks(), { page: '2', data: '2', style: '2' });
    for (const p of ['/index.html', '/stories-data.js']) door.restore(p);
    await context.close();
  });

  it('a release with the next cache name replaces the old cache; a failed pre-cache keeps the old worker', async () => {
    const { context, page } = await openControlled(suite, door.url);
    const worker = await (await fetch(suite.url + 'sw.js')).text();
    const release = (number) => ({ type: 'text/javascript', body: worker.replace(CACHE, `vrel-ar2025-v${number}`) });
    // Another application on the same origin keeps its cache; an older release's cache goes.
    await page.evaluate(async () => {
      await (await caches.open('another-app-v1')).put('note.txt', new Response('theirs'));
      await caches.open('vrel-ar2025-v12');
    });

    // The reader's next visit finds the new worker, which takes over and drops the old caches.
    door.replace('/sw.js', release(39));
    await page.reload();
    await waitForCacheNames(page, ['another-app-v1', 'vrel-ar2025-v39']);
    assert.deepEqual((await cacheContents(page))['another-app-v1'], ['note.txt']);
    await page.evaluate(() => caches.delete('another-app-v1'));
    const controller = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return { controlled: navigator.serviceWorker.controller === reg.active, waiting: reg.waiting };
    });
    assert.deepEqual(controller, { controlled: true, waiting: null });
    assert.deepEqual(await cacheContents(page), { 'vrel-ar2025-v39': THUMBNAILS });

    // One thumbnail of the next release cannot be downloaded: its installation fails as a whole.
    door.replace('/sw.js', release(40));
    door.replace('/assets/images/03-360.webp', { status: 404, body: 'missing' });
    const outcome = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      await reg.update();
      const installing = reg.installing;
      if (installing && installing.state !== 'redundant') {
        // Either end: thrown away (redundant) or taken over (activated), so a wrong outcome fails
        // the assertion below instead of hanging.
        await new Promise((resolve) =>
          installing.addEventListener('statechange', () => ['redundant', 'activated'].includes(installing.state) && resolve())
        );
      }
      return { installing: installing && installing.state, active: reg.active.state };
    });
    assert.deepEqual(outcome, { installing: 'redundant', active: 'activated' });
    // No cache of the failed release is left, not even an empty one.
    assert.deepEqual(await cacheContents(page), { 'vrel-ar2025-v39': THUMBNAILS });
    // The old worker still answers: its cache serves the thumbnails offline.
    await context.setOffline(true);
    assert.equal((await fetchFromPage(page, ['assets/images/03-360.webp']))[0].slice(0, 3), '200');
    await context.setOffline(false);
    door.restore('/sw.js');
    door.restore('/assets/images/03-360.webp');
    await context.close();
  });
});
