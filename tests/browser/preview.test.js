// The preview of a report folder (vrel-serve --root DIR [--watch]): each request reads the folder as
// it is, pages are inlined as the build inlines them, a watched page reloads itself after an edit,
// the content check's findings reach the terminal and a banner, and no path leads out of the folder.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const { REPO_ROOT, SERVE_BIN, CHROMIUM_PATH, CHROMIUM_ARGS, startServer } = require('./helpers');

const STORY_TEXT = 'In March the board adopted Horizons 2030';
const STORY_PANEL_ID = "panelId: 'panel-story1'";
const BANNER = '#preview-findings';

// A fresh copy of web/ to edit.
function copyOfWeb() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-preview-'));
  fs.cpSync(path.join(REPO_ROOT, 'web'), dir, { recursive: true });
  return dir;
}

// Replaces `from` by `to` in the folder's story data, as an editor saving the file would.
function editStories(dir, from, to) {
  const file = path.join(dir, 'stories-data.js');
  const text = fs.readFileSync(file, 'utf8');
  assert.ok(text.includes(from), `stories-data.js holds ${from}`);
  fs.writeFileSync(file, text.replace(from, to));
}

// A GET with the path sent exactly as given (no normalising of "..").
function rawGet(base, rawPath, headers = {}) {
  const { hostname, port } = new URL(base);
  return new Promise((resolve, reject) => {
    http
      .get({ hostname, port, path: rawPath, headers }, (res) => {
        let body = '';
        res.on('data', (c) => (body += c));
        res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
      })
      .on('error', reject);
  });
}

// Resolves once the page has reloaded and its new document has shown the state it was answered
// and asked to wait for the next change (the old document's questions do not count).
function reloadedAndSettled(page) {
  return new Promise((resolve) => {
    let navigated = false;
    const onNavigated = (frame) => {
      if (frame === page.mainFrame()) navigated = true;
    };
    const onRequest = (request) => {
      if (!navigated || !request.url().includes('/.vrel-preview/state?since=')) return;
      page.off('framenavigated', onNavigated);
      page.off('request', onRequest);
      resolve();
    };
    page.on('framenavigated', onNavigated);
    page.on('request', onRequest);
  });
}

async function storyText(page) {
  return page.locator('#panel-story1').textContent();
}

/*
 * Before the tests of the enclosing describe block: a fresh copy of web/ (fixture.dir), vrel-serve
 * previewing it with `args` after --root (fixture.preview) and Chromium (fixture.browser); all
 * stopped and removed after the block.
 */
function usePreview(args) {
  const fixture = {};
  before(async () => {
    fixture.dir = copyOfWeb();
    fixture.preview = await startServer(['--root', fixture.dir, ...args]);
    fixture.browser = await chromium.launch({ executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
  });
  after(async () => {
    await fixture.browser?.close();
    await fixture.preview?.stop();
    if (fixture.dir) fs.rmSync(fixture.dir, { recursive: true, force: true });
  });
  return fixture;
}

describe('vrel-serve --root', () => {
  const fixture = usePreview([]);
  let dir;
  let preview;
  let built;
  let browser;
  before(async () => {
    ({ dir, preview, browser } = fixture);
    built = await startServer();
  });
  after(async () => {
    await built?.stop();
  });

  it('answers the page inlined as the build does, with the preview script added, and nothing cached', async () => {
    // The folder is named in full before the usual address line.
    const [previewing, serving] = preview.stdout().split('\n');
    assert.equal(previewing, `Previewing ${fs.realpathSync(dir)}`);
    assert.match(serving, /^Serving the report at http:/);
    const [fromFolder, fromTable] = [await rawGet(preview.url, '/index.html'), await rawGet(built.url, '/index.html')];
    assert.equal(fromFolder.status, 200);
    assert.equal(fromFolder.headers['content-type'], fromTable.headers['content-type']);
    assert.equal(fromFolder.headers['x-content-type-options'], 'nosniff');
    const added = /<link rel="stylesheet" href="\/\.vrel-preview\/preview\.css">\n<script src="\/\.vrel-preview\/preview\.js" data-version="\d+"><\/script>\n/;
    assert.match(fromFolder.body, added);
    assert.equal(fromFolder.body.replace(added, ''), fromTable.body, 'the same inlined page as the built table');
    assert.doesNotMatch(fromTable.body, /vrel-preview/, 'the built table carries no preview script');
    for (const file of ['/index.html', '/stories-data.js', '/assets/images/01.jpg']) {
      const { headers } = await rawGet(preview.url, file, { 'accept-encoding': 'br' });
      assert.equal(headers['cache-control'], 'no-store', file);
      assert.equal(headers['content-encoding'], undefined, file);
    }
    // The preview's own path is reserved: a file of the folder there is not served.
    fs.mkdirSync(path.join(dir, '.vrel-preview'));
    fs.writeFileSync(path.join(dir, '.vrel-preview', 'preview.js'), 'folder file');
    assert.doesNotMatch((await rawGet(preview.url, '/.vrel-preview/preview.js')).body, /folder file/);
    // A missing file is answered as the table answers it: with the start page.
    const missing = await rawGet(preview.url, '/assets/images/no-such.jpg');
    assert.equal(missing.status, 200);
    assert.equal(missing.headers['content-type'], 'text/html');
    assert.match(missing.body, /<title>VREL Annual Report 2025/);
  });

  it('shows an edited story on the next load, with no offline worker in the way', async () => {
    const context = await browser.newContext({ serviceWorkers: 'allow' });
    try {
      const page = await context.newPage();
      await page.goto(preview.url);
      assert.ok((await storyText(page)).includes(STORY_TEXT));
      editStories(dir, STORY_TEXT, 'Edited while previewing');
      await page.reload();
      const text = await storyText(page);
      assert.ok(text.includes('Edited while previewing') && !text.includes(STORY_TEXT));
      assert.equal(await page.evaluate(() => navigator.serviceWorker.getRegistrations().then((all) => all.length)), 0);
      assert.equal(await page.locator(BANNER).count(), 0, 'clean data: no banner');
      // Without a watch, the check runs again as the page loads.
      editStories(dir, STORY_PANEL_ID, "panelId: 'panel-stroy1'");
      await page.reload();
      await page.locator(BANNER).waitFor();
      assert.match(await page.locator(BANNER).textContent(), /panelId: expected the id of a panel/);
      editStories(dir, "panelId: 'panel-stroy1'", STORY_PANEL_ID);
    } finally {
      await context.close();
    }
  });

  it('refuses every path that leads out of the folder and serves links that stay inside', async () => {
    fs.symlinkSync('/etc', path.join(dir, 'etc-link'));
    fs.symlinkSync('/etc/hostname', path.join(dir, 'outside.txt'));
    fs.symlinkSync('stories-data.js', path.join(dir, 'inside.js'));
    for (const rawPath of ['/../../../etc/passwd', '/%2e%2e/%2e%2e/%2e%2e/etc/passwd', '/assets/..%2f..%2f..%2fetc/passwd',
      '/etc-link/passwd', '/etc-link', '/outside.txt']) {
      const answer = await rawGet(preview.url, rawPath);
      assert.equal(answer.status, 403, rawPath);
      assert.match(answer.body, /leads outside the folder/, rawPath);
    }
    const inside = await rawGet(preview.url, '/inside.js');
    assert.equal(inside.status, 200);
    assert.equal(inside.body, fs.readFileSync(path.join(dir, 'stories-data.js'), 'utf8'));
    assert.match(preview.stderr(), /"GET \/etc-link\/passwd" 403/);
  });

  it('refuses bad preview arguments with the usage or the reason', () => {
    for (const [args, status, message] of [
      [['--watch'], 2, /--watch needs --root/],
      [['--root', path.join(dir, 'no-such-folder')], 1, /cannot serve the folder .*no-such-folder/],
      [['--root', path.join(dir, 'index.html')], 1, /not a folder/],
      [['--root', dir, '--export', path.join(dir, 'out')], 2, /takes no --root/],
    ]) {
      const run = spawnSync(SERVE_BIN, ['--port', '0', ...args], { encoding: 'utf8', timeout: 10000 });
      assert.equal(run.status, status, args.join(' '));
      assert.match(run.stderr, message, args.join(' '));
    }
  });
});

describe('vrel-serve --root --watch', () => {
  const fixture = usePreview(['--watch']);
  let dir;
  let preview;
  let page;
  before(async () => {
    ({ dir, preview } = fixture);
    page = await fixture.browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(preview.url);
  });

  it('holds a page\'s question for the next change about five seconds, then answers it unchanged', async () => {
    const { version } = JSON.parse((await rawGet(preview.url, '/.vrel-preview/state')).body);
    const asked = performance.now();
    const held = await rawGet(preview.url, `/.vrel-preview/state?since=${version}`);
    const waited = performance.now() - asked;
    assert.equal(JSON.parse(held.body).version, version);
    // The server answers no sooner than its five seconds; a busy machine may answer later.
    assert.ok(waited >= 4900 && waited < 30000, `held ${Math.round(waited)} ms`);
  });

  it('reloads an open page by itself after an edit', async () => {
    assert.ok((await storyText(page)).includes(STORY_TEXT));
    const reloaded = page.waitForEvent('load');
    editStories(dir, STORY_TEXT, 'Reloaded by the watch');
    await reloaded;
    assert.ok((await storyText(page)).includes('Reloaded by the watch'));
  });

  // A step whose change is missed never reloads: the time limit ends the test, and the last
  // diagnostic names the step.
  it('reloads for new folders, files in them, removals and saves by rename', { timeout: 120000 }, async (t) => {
    const steps = [
      ['a new folder', () => fs.mkdirSync(path.join(dir, 'drafts'))],
      ['a file in that new folder', () => fs.writeFileSync(path.join(dir, 'drafts', 'note.txt'), 'draft')],
      ['a removed file', () => fs.rmSync(path.join(dir, 'drafts', 'note.txt'))],
      ['a save by rename', () => {
        const file = path.join(dir, 'stories-data.js');
        fs.writeFileSync(`${file}.tmp`, fs.readFileSync(file, 'utf8').replace('Reloaded by the watch', 'Saved by rename'));
        fs.renameSync(`${file}.tmp`, file);
      }],
    ];
    for (const [label, change] of steps) {
      t.diagnostic(`waiting for the reload after ${label}`);
      const reloaded = reloadedAndSettled(page);
      change();
      await reloaded;
    }
    assert.ok((await storyText(page)).includes('Saved by rename'));
  });

  it('shows the checker findings in a dismissible banner and on the terminal, and drops them once mended', async () => {
    // The finding quotes the data as written; the banner shows it as text, never as markup.
    const wrong = 'panel-"<b>stroy1</b>';
    const finding = `stories-data.js:48: record 1 (${wrong}): panelId: expected a panel id: "panel-" and lower-case letters, digits and hyphens, found text`;
    const broken = page.waitForEvent('load');
    editStories(dir, STORY_PANEL_ID, `panelId: '${wrong}'`);
    await broken;
    const banner = page.locator(BANNER);
    await banner.waitFor();
    assert.match(await banner.textContent(), /1 content finding/);
    assert.equal(await banner.locator('li').allTextContents().then((items) => items.join('\n')), finding);
    assert.equal(await banner.locator('b').count(), 0);
    assert.ok(preview.stderr().includes(`vrel-serve: content: ${finding}\n`), 'the terminal has the finding');
    // Fixed at the top, above the panels, in the report's dark and orange.
    const look = await banner.evaluate((el) => {
      const style = getComputedStyle(el);
      const box = el.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + 8);
      return { position: style.position, top: box.top, background: style.backgroundColor, border: style.borderTopColor, onTop: el.contains(hit) };
    });
    assert.deepEqual(look, { position: 'fixed', top: 12, background: 'rgb(26, 26, 46)', border: 'rgb(232, 82, 26)', onTop: true });

    await page.getByRole('button', { name: 'Dismiss the findings' }).click();
    assert.equal(await banner.isVisible(), false);

    const mended = reloadedAndSettled(page);
    editStories(dir, `panelId: '${wrong}'`, STORY_PANEL_ID);
    await mended;
    assert.equal(await page.locator(BANNER).count(), 0);
    assert.match(preview.stderr(), /vrel-serve: content check: no findings\n[^]*$/);
  });
});
