// The words the scripts write come from the edition's word file: a copy of web/ whose words.js is a
// test edition (every English word marked at both ends), served as a folder the way the build
// serves web/, shows the test edition's words in every generated label, title and line, and no
// script file changes.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');
const { chromium } = require('playwright-core');
const { REPO_ROOT, CHROMIUM_PATH, CHROMIUM_ARGS, startServer, openReport } = require('./helpers');

const WEB = path.join(REPO_ROOT, 'web');
const WORDS_FILE = 'words.js';

// The test edition's word for an English one; a phrase's {places} stay as they are inside.
const testWord = (english) => `⟦${english}⟧`;

// The English edition's words, as the page's scripts see them.
function englishWords() {
  const context = vm.createContext({});
  vm.runInContext(`${fs.readFileSync(path.join(WEB, WORDS_FILE), 'utf8')}\nthis.words = WORDS;`, context);
  return JSON.parse(JSON.stringify(context.words));
}

// Every word of `words` (nested objects and lists alike) in the test edition.
function translated(words) {
  if (typeof words === 'string') return testWord(words);
  if (Array.isArray(words)) return words.map(translated);
  return Object.fromEntries(Object.entries(words).map(([key, value]) => [key, translated(value)]));
}

// A copy of web/ with the test edition's word file in place of the English one.
function testEditionFolder() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-edition-'));
  fs.cpSync(WEB, dir, { recursive: true });
  fs.writeFileSync(path.join(dir, WORDS_FILE), `const WORDS = ${JSON.stringify(translated(englishWords()), null, 2)};\n`);
  return dir;
}

describe('a second edition of the words', () => {
  const W = englishWords();
  const suite = {};
  let dir;
  let server;
  let page;
  let errors;

  before(async () => {
    dir = testEditionFolder();
    server = await startServer(['--root', dir]);
    suite.browser = await chromium.launch({ executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
    suite.url = server.url;
    ({ page, errors } = await openReport(suite));
  });

  after(async () => {
    await suite.browser?.close();
    await server?.stop();
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
  });

  it('is served as the folder holds it, with no script file changed', async () => {
    const served = await (await fetch(`${server.url}index.html`)).text();
    assert.ok(served.includes(testWord(W.overlayIndicator)), 'the page carries the test edition');
    for (const script of fs.readdirSync(path.join(WEB, 'js'))) {
      assert.equal(fs.readFileSync(path.join(dir, 'js', script), 'utf8'), fs.readFileSync(path.join(WEB, 'js', script), 'utf8'), script);
    }
  });

  // What the scripts write, where: each read in the page, and the test edition's word it must be.
  const CASES = [
    ['a panel title on its landmark', () => document.getElementById('panel-story1').getAttribute('aria-label'), testWord(W.pageTitles['panel-story1'])],
    ['a progress dot', () => document.querySelector('#progress-dots .dot').title, testWord(W.pageTitles['panel-cover'])],
    ['a back button', () => document.querySelector('#panel-ceo .back-label').textContent, testWord(W.pageTitles['panel-cover'])],
    ['the reading percentage', () => document.getElementById('cvr-progress-text').textContent, `0${testWord(W.progressViewed)}`],
    ['a strip scroll button', () => document.querySelector('.strip-btn-left').getAttribute('aria-label'), testWord(W.stripScroll.left)],
    [
      "the financial strip's chips",
      () => Array.from(document.querySelectorAll('#strip-financials .story-chip-label'), (label) => label.textContent).filter((text) => text.startsWith('⟦Notes')),
      [testWord(W.financials.notesTag) + testWord(W.financials.notes)],
    ],
    ['the statements list', () => document.querySelector('.fin-list-eyebrow').textContent, testWord(W.financials.selectStatement)],
    ["the auditors' PDF caption", () => document.querySelector('.fin-pdf-caption').textContent, testWord(W.financials.auditorsReport)],
    ['a statement CSV button', () => document.querySelector('.fin-csv-btn').textContent, testWord(W.csv.downloadButton)],
    ['a people grid toggle', () => document.querySelector('.pg-toggle .pg-toggle-label').textContent, testWord(W.people.directors)],
    ['the zones map', () => document.querySelector('.pg-hero-map').alt, testWord(W.people.zonesMapAlt)],
    ['a contents card link', () => document.querySelector('#col1 .card__read-more').textContent, testWord(W.readMore)],
    ['the settings bar', () => document.getElementById('debug-bar').getAttribute('aria-label'), testWord(W.settings.region)],
    // A phrase takes its value inside the test edition's words.
    ['a phrase with a value', () => document.getElementById('scale-down').title, testWord(W.settings.decrease.replace('{what}', testWord(W.settings.textSize)))],
  ];

  it('shows its words wherever the scripts write one', async () => {
    for (const [what, read, expected] of CASES) assert.deepEqual(await page.evaluate(read), expected, what);
    assert.deepEqual(errors, []);
  });

  it('shows its words in the overlay, a search and a person of the grid', async () => {
    await page.click('#hamburger');
    assert.equal(await page.textContent('#bar-page-indicator'), testWord(W.overlayIndicator));
    const thumb = await page.getAttribute('.page-thumb', 'aria-label');
    assert.ok(thumb.endsWith(testWord(W.pageTitles['panel-cover'])), thumb);

    await page.fill('#search-field', 'qqqzzz');
    assert.equal(await page.textContent('.search-empty'), testWord(W.search.noneFor.replace('{query}', 'qqqzzz')));
    assert.equal(await page.textContent('#search-status'), testWord(W.search.none));
    await page.fill('#search-field', 'zone 4');
    assert.match(await page.textContent('#search-status'), /^⟦\d+ results⟧$/);
    assert.match(await page.textContent('#search-results'), /⟦Zone 4⟧/);
    await page.keyboard.press('Escape');

    const zone = await page.evaluate(() => {
      const pg = document.querySelector('.pg-toggle').id.replace(/-tab-.*$/, '');
      pgMode(pg, 'directors');
      for (let i = 0; document.getElementById(`${pg}-d-${i}`); i++) {
        pgSelect(pg, 'directors', i);
        const label = document.querySelector(`#${pg}-info .pg-info-zone-label`);
        if (label && /\d/.test(label.textContent)) return label.textContent;
      }
      return null;
    });
    assert.match(zone, /^⟦Zone \d+⟧/);
    assert.deepEqual(errors, []);
  });

  it('the standalone contents page shows them too', async () => {
    const { page: standalone, errors: standaloneErrors } = await openReport(suite, { path: 'contents-standalone.html' });
    assert.equal(await standalone.textContent('#col1 .card__read-more'), testWord(W.readMore));
    assert.equal(await standalone.getAttribute('#debug-bar', 'aria-label'), testWord(W.settings.region));
    assert.deepEqual(standaloneErrors, []);
  });
});
