// Search from the page overlay: what a query finds first, keyboard-only use, and results that open a
// statement, a note and a director.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const { useSuite, openReport, waitForRest, assertNav } = require('./helpers');

// How long a match stays marked (web/js/search.js).
const MARK_MS = 2400;

// The first group and the first result as the reader sees them.
function firstResult(page) {
  return page.evaluate(() => {
    const group = document.querySelector('#search-results .search-group-title');
    const result = document.querySelector('#search-results .search-result');
    const empty = document.querySelector('#search-results .search-empty');
    return {
      group: group ? group.textContent : null,
      place: result && result.querySelector('.search-result-place') ? result.querySelector('.search-result-place').textContent : '',
      text: result ? result.querySelector('.search-result-text').textContent : null,
      marked: result ? Array.from(result.querySelectorAll('mark'), (m) => m.textContent) : [],
      empty: empty ? empty.textContent : null,
      gridHidden: document.getElementById('pages-grid').hidden,
    };
  });
}

async function search(page, query) {
  await page.fill('#search-field', query);
  return firstResult(page);
}

describe('search results', () => {
  const suite = useSuite();
  let page;
  before(async () => {
    ({ page } = await openReport(suite));
    await page.click('#hamburger');
  });

  // query, then what its first result must show: group (panel), place (statement or list), text, marks.
  const CASES = [
    { query: 'zone 4', group: 'Our Strong Team of Directors', place: 'Director', text: /^Ruth Brennan · Director · Zone 4 · Chair/, marked: ['Zone', '4'] },
    { query: 'aalders', group: 'Our Strong Team of Directors', place: 'Director', text: /^Hendrik Aalders/, marked: ['Aalders'] },
    { query: 'Purchase of investments', group: 'Financial Overview', place: 'Statement of Cash Flows', text: /^Purchase of investments · \$\(18\.7\) · \$\(16\.0\)$/, marked: ['Purchase', 'of', 'investments'] },
    { query: 'EGG PRODUCER LEVIES', group: 'Financial Overview', place: 'Statement of Operations', text: /^Egg producer levies · /, marked: ['Egg', 'producer', 'levies'] },
    { query: 'post-retirement health benefit', group: 'Financial Overview', place: 'Notes to the Financial Statements', text: /pension plan and a post-retirement health benefit plan\./, marked: ['post-retirement', 'health', 'benefit', 'health', 'benefit'] },
    { query: 'keel bone', group: '04 Stories from the Field', place: '', text: /^Keel bone health in multi-tier aviaries$/, marked: ['Keel', 'bone'] },
    { query: '8.5', group: 'Financial Overview', place: 'Statement of Financial Position', text: /^Cash and cash equivalents · \$8\.5 · \$6\.4$/, marked: ['8.5'] },
    { query: 'glossary', group: 'Working Together', place: '', text: /^Glossary$/, marked: ['Glossary'] },
    { query: 'research funding', group: 'Financial Overview', place: 'Notes to the Financial Statements', text: /^15\. Research funding$/, marked: ['Research', 'funding'] },
  ];

  for (const c of CASES) {
    it(`finds "${c.query}" first in ${c.group}`, async () => {
      const r = await search(page, c.query);
      assert.equal(r.group, c.group);
      assert.equal(r.place, c.place);
      assert.match(r.text, c.text);
      assert.deepEqual(r.marked, c.marked);
      assert.equal(r.gridHidden, true, 'the results take the thumbnails\u2019 place');
    });
  }

  it('takes a number as a whole number: "4" is not the start of "403"', async () => {
    await search(page, 'zone 4');
    const texts = await page.$$eval('#search-results .search-result-text', (els) => els.map((el) => el.textContent));
    assert.ok(texts.length >= 2);
    assert.deepEqual(texts.filter((t) => /403/.test(t)), []);
  });

  it('says so when nothing matches, and shows the thumbnails again for an empty query', async () => {
    const r = await search(page, 'zzqx');
    assert.equal(r.empty, 'No results for \u201czzqx\u201d');
    assert.equal(r.text, null);
    const cleared = await search(page, '');
    assert.equal(cleared.gridHidden, false);
    assert.equal(await page.isHidden('#search-results'), true);
  });

  it('reads a bounded query as plain text: a huge word or thousands of words throw nothing and are cut short', async () => {
    const errors = [];
    const onError = (err) => errors.push(err.message);
    page.on('pageerror', onError);
    try {
      const huge = 'x'.repeat(50000);
      await search(page, huge);
      const hugeRead = await page.evaluate((q) => {
        const found = window.searchReport(q);
        return { lengths: found.terms.map((t) => t.length), groups: found.groups.length };
      }, huge);
      assert.deepEqual(hugeRead, { lengths: [200], groups: 0 });
      const many = Array.from({ length: 10000 }, (_, i) => String.fromCharCode(97 + (i % 26))).join(' ');
      await search(page, many);
      const read = await page.evaluate((q) => window.searchReport(q), many);
      assert.deepEqual(read.terms, 'abcdefghijkl'.split(''));
      // Characters a pattern would take as operators are matched as themselves.
      for (const query of ['(((', '[a-', 'a{2}', '\\', '*+?']) {
        await page.evaluate((q) => window.searchReport(q), query);  // a throw fails the test
        await search(page, query);
      }
      assert.deepEqual(errors, []);
    } finally {
      page.off('pageerror', onError);
    }
  });

  it('shorts long texts to an excerpt around the match', async () => {
    const r = await search(page, 'actuarial valuation');
    assert.ok(r.text.startsWith('\u2026'), r.text);
    assert.ok(r.text.length < 170, r.text);
    assert.deepEqual(r.marked, ['actuarial', 'valuation']);
  });
});

describe('search without accents', () => {
  const suite = useSuite();
  let dir;
  before(() => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-search-'));
    const shipped = fs.readFileSync(path.join(__dirname, '..', '..', 'web', 'stories-data.js'), 'utf8');
    const accented = shipped.replace("name: 'Daniel Okafor'", "name: 'Daniel Ókáfor-Côté'");
    assert.notEqual(accented, shipped);
    fs.writeFileSync(path.join(dir, 'stories-data.js'), accented);
  });
  after(() => fs.rmSync(dir, { recursive: true, force: true }));

  it('finds an accented surname typed plainly, and a plain one typed with accents', async () => {
    const { page } = await openReport(suite, { storiesData: path.join(dir, 'stories-data.js') });
    await page.click('#hamburger');
    const plain = await search(page, 'okafor cote');
    assert.match(plain.text, /^Daniel Ókáfor-Côté · Director · Zone 3/);
    assert.deepEqual(plain.marked, ['Ókáfor', 'Côté']);
    const accented = await search(page, 'BRÉNNAN');
    assert.match(accented.text, /^Ruth Brennan/);
    assert.deepEqual(accented.marked, ['Brennan']);
  });
});

describe('search by keyboard and the way to a match', () => {
  const suite = useSuite();

  it('opens with "/", moves with the arrows, goes to a director with Enter and marks the match briefly', async () => {
    const { page, errors } = await openReport(suite, { clock: true });
    await page.keyboard.press('/');
    assert.equal(await page.evaluate(() => document.getElementById('pages-overlay').classList.contains('visible')), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'search-field');
    await page.keyboard.type('zone 4');
    assert.equal(await page.inputValue('#search-field'), 'zone 4', 'the "/" is not typed into the field');
    const active = () => page.evaluate(() => document.querySelector('.search-result.active').id);
    assert.equal(await active(), 'search-result-0');
    await page.keyboard.press('ArrowDown');
    assert.equal(await active(), 'search-result-1');
    assert.equal(await page.getAttribute('#search-field', 'aria-activedescendant'), 'search-result-1');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    const count = await page.locator('.search-result').count();
    assert.equal(await active(), `search-result-${count - 1}`, 'up from the first wraps to the last');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await waitForRest(page);
    await assertNav(page, { col: 9, row: 1 });
    const state = await page.evaluate(() => ({
      overlay: document.getElementById('pages-overlay').classList.contains('visible'),
      selected: Array.from(document.querySelectorAll('.pg-cell.selected'), (c) => c.id),
      info: document.getElementById('pg-panel-story3-info').textContent,
      marked: Array.from(document.querySelectorAll('.search-mark'), (el) => el.id),
      focus: document.activeElement.id,
    }));
    assert.equal(state.overlay, false);
    assert.deepEqual(state.selected, ['pg-panel-story3-d-3']);
    assert.match(state.info, /^Ruth BrennanDirectorZone 4 · Chair/);
    assert.deepEqual(state.marked, ['pg-panel-story3-d-3', 'pg-panel-story3-info']);
    assert.equal(state.focus, 'pg-panel-story3-d-3');
    await page.clock.runFor(MARK_MS + 10);
    assert.equal(await page.locator('.search-mark').count(), 0, 'the mark fades after a moment');
    assert.deepEqual(errors, []);
  });

  it('opens at the field from the menu button worked by the keyboard; Escape clears, then closes', async () => {
    const { page } = await openReport(suite, { clock: true });
    await page.focus('#hamburger');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'search-field');
    await page.keyboard.type('levy');
    assert.ok((await page.locator('.search-result').count()) > 0);
    await page.keyboard.press('Escape');
    assert.equal(await page.inputValue('#search-field'), '');
    assert.equal(await page.evaluate(() => document.getElementById('pages-overlay').classList.contains('visible')), true);
    assert.equal(await page.isVisible('#pages-grid'), true);
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('pages-overlay').classList.contains('visible')), false);
    await assertNav(page, { col: 0, row: 0 });
  });

  it('opens the statement of a row with a click and brings the row into the panel\u2019s view', async () => {
    const { page } = await openReport(suite, { clock: true });
    await page.click('#hamburger');
    await page.fill('#search-field', 'purchase of investments');
    await page.click('#search-result-0');
    await waitForRest(page);
    await assertNav(page, { col: 8, row: 1 });
    const state = await page.evaluate(() => {
      const panel = document.getElementById('panel-financials');
      const mark = document.querySelector('.search-mark');
      const view = document.querySelector('#fin-financials > .fin-view.active');
      const p = panel.getBoundingClientRect();
      const m = mark.getBoundingClientRect();
      return {
        view: view.querySelector('.fin-detail-h').textContent,
        row: mark.textContent,
        inView: m.top >= p.top && m.bottom <= p.bottom && m.height > 0,
      };
    });
    assert.equal(state.view, 'Statement of Cash Flows');
    assert.equal(state.row, 'Purchase of investments$(18.7)$(16.0)');
    assert.equal(state.inView, true);
  });

  it('shows a note in the auditors\u2019 text form even when the PDF form was chosen', async () => {
    const { page } = await openReport(suite, { clock: true });
    await page.evaluate(() => {
      finView('fin-financials', 'auditors');
      finAuditToggle('fin-financials', 'pdf');
    });
    await page.click('#hamburger');
    await page.fill('#search-field', 'reasonable assurance');
    const first = await firstResult(page);
    assert.equal(first.place, 'Independent Auditor\u2019s Report');
    await page.click('#search-result-0');
    await waitForRest(page);
    const state = await page.evaluate(() => ({
      view: document.querySelector('#fin-financials > .fin-view.active').getAttribute('data-view'),
      textShown: getComputedStyle(document.getElementById('fin-financials-audit-text')).display !== 'none',
      mark: document.querySelector('.search-mark').closest('#fin-financials-audit-text') !== null,
    }));
    assert.deepEqual(state, { view: 'auditors', textShown: true, mark: true });
  });
});
