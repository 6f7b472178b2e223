// The export behind a real static host: nginx with the README's configuration serves the exported
// files with the web edition's headers, sends the stored Brotli streams as they are, and the report
// runs from it in Chromium with its cache worker.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');
const { CHROMIUM_PATH, CHROMIUM_ARGS, startServer } = require('./helpers');
const { startStaticHost } = require('./static-host');

const SERVE_BIN = process.env.VREL_SERVE_BIN || path.resolve(__dirname, '..', '..', 'build', 'bin', 'vrel-serve');
const HEADERS = ['content-type', 'cache-control', 'x-content-type-options', 'content-encoding'];
const PATHS = ['index.html', 'stories-data.js', 'contents-data.js', 'sw.js', 'manifest.json', 'assets/icon.svg',
  'assets/images/01.jpg', 'assets/icon-192.png', 'assets/auditors.pdf'];
const THUMBNAILS = ['01', '02', '03', '04', '05'].map((n) => `assets/images/${n}.jpg`);

async function answer(url, acceptEncoding) {
  const response = await fetch(url, { headers: { 'accept-encoding': acceptEncoding } });
  const headers = Object.fromEntries(HEADERS.map((name) => [name, response.headers.get(name)]));
  // fetch decodes a br body itself; what matters is that both sent the same bytes once decoded.
  return { status: response.status, headers, body: Buffer.from(await response.arrayBuffer()) };
}

describe('the export behind nginx', () => {
  let host;
  let server;
  let browser;
  before(async () => {
    host = await startStaticHost(SERVE_BIN);
    server = await startServer();
    browser = await chromium.launch({ executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
    await host?.stop();
  });

  it('answers with the same types, caching, nosniff, encoding and bytes as vrel-serve', async () => {
    for (const file of PATHS) {
      for (const acceptEncoding of ['identity', 'gzip, deflate, br']) {
        const [fromNginx, fromServe] = [await answer(host.url + file, acceptEncoding), await answer(server.url + file, acceptEncoding)];
        const label = `${file} (${acceptEncoding})`;
        assert.equal(fromNginx.status, 200, label);
        assert.deepEqual(fromNginx.headers, fromServe.headers, label);
        assert.ok(fromNginx.body.equals(fromServe.body), `${label}: same bytes`);
      }
    }
    // The page goes out as its stored stream, which decodes to the exported page.
    const raw = await new Promise((resolve, reject) => {
      require('node:http').get(host.url + 'index.html', { headers: { 'accept-encoding': 'br' } }, (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ vary: res.headers.vary, body: Buffer.concat(chunks) }));
      }).on('error', reject);
    });
    assert.equal(raw.vary, 'Accept-Encoding');
    assert.ok(raw.body.equals(fs.readFileSync(path.join(host.exportDir, 'index.html.br'))));
    assert.ok(zlib.brotliDecompressSync(raw.body).equals(fs.readFileSync(path.join(host.exportDir, 'index.html'))));
  });

  it('runs the report: every panel built, the worker installed, the thumbnails there offline', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e));
    await page.goto(host.url + 'index.html');
    const panels = await page.evaluate(() =>
      PAGES.map((p) => {
        const panel = document.getElementById(p.id);
        return [p.id, !!panel && panel.children.length > 0 && panel.textContent.trim().length > 0];
      })
    );
    assert.equal(panels.length, 19);
    assert.deepEqual(panels.filter(([, built]) => !built), []);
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
});
