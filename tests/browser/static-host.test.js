// The export behind a real static host and a real shared cache: nginx with the README's
// configuration serves the exported files with the web edition's headers, sends the stored Brotli
// streams as they are and answers a missing file as vrel-serve does; Varnish with the README's
// configuration in front of it hands Brotli clients Brotli and others the plain file whichever
// asked first; and the report runs through both in Chromium with its cache worker.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { CHROMIUM_PATH, CHROMIUM_ARGS, PRECACHED_THUMBNAILS: THUMBNAILS, startServer } = require('./helpers');
const { startStaticHost, startCache } = require('./static-host');

const SERVE_BIN = process.env.VREL_SERVE_BIN || path.resolve(__dirname, '..', '..', 'build', 'bin', 'vrel-serve');
const HEADERS = ['content-type', 'cache-control', 'x-content-type-options', 'content-encoding', 'vary'];
const PATHS = ['index.html', 'contents-standalone.html', 'stories-data.js', 'contents-data.js', 'sw.js', 'manifest.json',
  'robots.txt', 'favicon.ico', 'assets/icon.svg', 'assets/images/01.jpg', 'assets/images/01-360.webp', 'assets/icon-192.png',
  'assets/auditors.pdf'];
// Names the export lacks, or holds only as a stored stream: each answered with the start page.
const MISSING = ['nothing-here', 'missing.svg', 'assets/missing.jpg', 'assets/', 'index.html.br', 'assets/icon.svg.br'];
const CLIENTS = { brotli: 'gzip, deflate, br', gzip: 'gzip', identity: 'identity' };

// One answer as it came over the wire (the body not decoded).
function get(url, acceptEncoding, method = 'GET') {
  return new Promise((resolve, reject) => {
    const request = http.request(url, { method, headers: { 'accept-encoding': acceptEncoding } }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => {
        const headers = Object.fromEntries(HEADERS.map((name) => [name, response.headers[name] ?? null]));
        resolve({ status: response.statusCode, headers, body: Buffer.concat(chunks), raw: response.headers });
      });
    });
    request.on('error', reject).end();
  });
}

// The exported bytes a client of this kind must get for `file`: its stored stream for a Brotli
// client where there is one, else the file.
function expectedBody(exportDir, file, kind) {
  const plain = path.join(exportDir, file);
  return fs.readFileSync(kind === 'brotli' && fs.existsSync(`${plain}.br`) ? `${plain}.br` : plain);
}

describe('the export behind nginx and Varnish', () => {
  let host;
  let cache;
  let server;
  let browser;
  before(async () => {
    host = await startStaticHost(SERVE_BIN);
    cache = await startCache(host.url);
    server = await startServer();
    browser = await chromium.launch({ executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    await cache?.stop();
    await host?.stop();
  });

  it('nginx answers with the same types, caching, nosniff, encoding, Vary and bytes as vrel-serve', async () => {
    for (const file of PATHS) {
      for (const [kind, acceptEncoding] of Object.entries(CLIENTS)) {
        const [fromNginx, fromServe] = [await get(host.url + file, acceptEncoding), await get(server.url + file, acceptEncoding)];
        const label = `${file} (${kind})`;
        assert.equal(fromNginx.status, 200, label);
        assert.deepEqual(fromNginx.headers, fromServe.headers, label);
        assert.ok(fromNginx.body.equals(fromServe.body), `${label}: same bytes`);
        assert.ok(fromNginx.body.equals(expectedBody(host.exportDir, file, kind)), `${label}: the exported bytes`);
      }
    }
  });

  it('nginx answers a missing name or a stored stream with the start page, and errors with nosniff', async () => {
    for (const [kind, acceptEncoding] of Object.entries(CLIENTS)) {
      const start = await get(host.url + 'index.html', acceptEncoding);
      for (const file of MISSING) {
        const answer = await get(host.url + file, acceptEncoding);
        assert.equal(answer.status, 200, `${file} (${kind})`);
        assert.deepEqual(answer.headers, start.headers, `${file} (${kind})`);
        assert.ok(answer.body.equals(start.body), `${file} (${kind}): the start page`);
      }
      for (const file of ['nothing-here', 'index.html.br']) {
        const fromServe = await get(server.url + file, acceptEncoding);
        assert.deepEqual(start.headers, fromServe.headers, `${file} (${kind}) from vrel-serve`);
        assert.ok(start.body.equals(fromServe.body), `${file} (${kind}) from vrel-serve`);
      }
    }
    const refused = await get(host.url + 'index.html', 'identity', 'POST');
    assert.equal(refused.status, 405);
    assert.equal(refused.headers['x-content-type-options'], 'nosniff');
  });

  it('Varnish hands Brotli clients Brotli and the others the plain file, whichever asked first', async () => {
    // Cached for a day (a picture that is compressible, and the icon), and revalidated (a page, a data file).
    const files = ['assets/icon.svg', 'favicon.ico', 'index.html', 'stories-data.js', 'assets/images/02.jpg'];
    const orders = [['brotli', 'gzip', 'identity'], ['identity', 'gzip', 'brotli'], ['gzip', 'brotli', 'identity']];
    for (const file of files) {
      for (const order of orders) {
        // A query of its own per order: a cold entry in the cache, the same file from nginx.
        const url = `${cache.url}${file}?first=${order[0]}`;
        // Each kind twice in turn, so every kind's second fetch comes after another kind's.
        for (const kind of [...order, ...order]) {
          const label = `${file}, ${order.join(' then ')}: ${kind}`;
          const answer = await get(url, CLIENTS[kind]);
          assert.equal(answer.status, 200, label);
          assert.ok(answer.body.equals(expectedBody(host.exportDir, file, kind)), `${label}: its own bytes`);
          const fromNginx = await get(host.url + file, CLIENTS[kind]);
          assert.deepEqual(answer.headers, fromNginx.headers, label);
        }
      }
    }
    // The day-long files come from the cache after the first fetch of each kind: the cache is in play.
    const url = `${cache.url}assets/icon.svg?first=brotli`;
    for (const kind of Object.keys(CLIENTS)) {
      const hit = (await get(url, CLIENTS[kind])).raw['x-varnish'];
      assert.match(hit, /^\d+ \d+$/, `${kind}: a hit (X-Varnish names the request and the stored copy)`);
    }
  });

  for (const through of ['nginx', 'Varnish']) {
    it(`runs the report through ${through}: every panel built, compressed, the worker installed, the thumbnails there offline`, async () => {
      const base = through === 'nginx' ? host.url : cache.url;
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(e));
      await page.goto(base + 'index.html');
      const panels = await page.evaluate(() =>
        PAGES.map((p) => {
          const panel = document.getElementById(p.id);
          return [p.id, !!panel && panel.children.length > 0 && panel.textContent.trim().length > 0];
        })
      );
      assert.equal(panels.length, 19);
      assert.deepEqual(panels.filter(([, built]) => !built), []);
      // Chromium asks for Brotli; the page and the data came compressed (fewer bytes over the wire
      // than decoded), the pictures as they are.
      const sizes = await page.evaluate(() =>
        Object.fromEntries(
          performance.getEntries()
            .filter((e) => e.encodedBodySize > 0)
            .map((e) => [new URL(e.name).pathname.slice(1), e.encodedBodySize < e.decodedBodySize])
        )
      );
      assert.equal(sizes['index.html'], true, 'the page compressed');
      assert.equal(sizes['stories-data.js'], true, 'the story data compressed');
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
        }
      });
      const cached = await page.evaluate(async () => {
        const out = {};
        for (const name of await caches.keys()) {
          out[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1));
        }
        return out;
      });
      assert.deepEqual(Object.values(cached), [THUMBNAILS]);
      await context.setOffline(true);
      const offline = await page.evaluate(async (paths) => {
        const out = [];
        for (const p of paths) {
          try {
            out.push((await fetch(p, { cache: 'no-store' })).status);
          } catch (error) {
            out.push('failed');
          }
        }
        return out;
      }, THUMBNAILS);
      assert.deepEqual(offline, THUMBNAILS.map(() => 200));
      await context.setOffline(false);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});
