// Reading progress: the dwell rule, the read set in local storage, the percentage and the read markers.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, waitForRest, ensureStrips } = require('./helpers');

const PROGRESS_IDS = ['cvr-progress-text', 'contents-progress-text', 'overlay-progress-text'];

function progress(page) {
  return page.evaluate((ids) => {
    const shown = Array.from(document.querySelectorAll('[data-marker-for].show')).map((m) => m.getAttribute('data-marker-for'));
    return {
      texts: ids.map((id) => document.getElementById(id).textContent),
      shown: [...new Set(shown)].sort(),
      stored: localStorage.getItem('vrel-visited'),
    };
  }, PROGRESS_IDS);
}

async function move(page, col, row) {
  await page.evaluate(([c, r]) => goTo(c, r), [col, row]);
  await waitForRest(page);
}

const texts = (p) => Array(3).fill(`${p}% Report Viewed`);

describe('reading progress', () => {
  const suite = useSuite();

  it('starts empty and marks the cover after four seconds without counting it', async () => {
    const { page } = await openReport(suite, { clock: true });
    let p = await progress(page);
    assert.deepEqual(p, { texts: texts(0), shown: [], stored: null });
    await page.clock.runFor(3999);
    assert.equal((await progress(page)).stored, null);
    await page.clock.runFor(1);
    p = await progress(page);
    assert.deepEqual(p, { texts: texts(0), shown: ['panel-cover'], stored: '["panel-cover"]' });
    const thumb = await page.evaluate(() => {
      const m = document.querySelector('.page-thumb .read-check[data-marker-for="panel-cover"]');
      return m.classList.contains('show');
    });
    assert.equal(thumb, true);
  });

  it('leaving after 3 s does not mark a panel; staying 4 s marks it everywhere', async () => {
    const { page } = await openReport(suite, { clock: true });
    await ensureStrips(page);
    await move(page, 2, 0);
    await page.clock.runFor(3000);
    await move(page, 3, 0);
    await page.clock.runFor(1500);
    assert.equal((await progress(page)).shown.includes('panel-story1'), false);

    await move(page, 2, 0);
    await page.clock.runFor(4000);
    const p = await progress(page);
    assert.deepEqual(p.texts, texts(6));
    assert.deepEqual(JSON.parse(p.stored), ['panel-story1']);
    // Every marker that stands for the panel shows its check: overlay thumbnail and the chips.
    const markers = await page.$$eval('[data-marker-for="panel-story1"]', (els) => els.map((m) => m.classList.contains('show')));
    assert.ok(markers.length >= 8, `${markers.length} markers for panel-story1`);
    assert.ok(markers.every(Boolean));
  });

  it('counts seventeen panels: the cover, the contents and unknown ids never count', async () => {
    const { page } = await openReport(suite);
    const results = await page.evaluate(() => {
      const countable = PAGES.map((p) => p.id).filter((id) => id !== 'panel-cover' && id !== 'panel-contents');
      const out = [];
      for (let k = 0; k <= countable.length; k++) {
        const set = ['panel-cover', 'panel-contents', 'panel-unknown', ...countable.slice(0, k)];
        localStorage.setItem('vrel-visited', JSON.stringify(set));
        window.renderReadMarkers();
        out.push(document.getElementById('overlay-progress-text').textContent);
      }
      return [countable.length, out];
    });
    const table = [0, 6, 12, 18, 24, 29, 35, 41, 47, 53, 59, 65, 71, 76, 82, 88, 94, 100];
    assert.equal(results[0], 17);
    assert.deepEqual(results[1], table.map((p) => `${p}% Report Viewed`));
  });

  // Damaged stored values read as an empty set and are replaced at the next dwell.
  for (const stored of ['not json', '{"panel-ceo":true}', '"panel-ceo"', 'null', '42', '["panel-ceo"']) {
    it(`reads ${JSON.stringify(stored)} as an empty set`, async () => {
      const { page, errors } = await openReport(suite, { clock: true, storage: { 'vrel-visited': stored } });
      assert.deepEqual((await progress(page)).texts, texts(0));
      assert.deepEqual((await progress(page)).shown, []);
      await page.clock.runFor(4000);
      assert.equal((await progress(page)).stored, '["panel-cover"]');
      assert.deepEqual(errors, []);
    });
  }

  it('takes a stored array as it is: foreign entries never count, match no marker and are kept', async () => {
    const stored = '["panel-ceo",7,null,{"id":"panel-story1"},["panel-story2"],"panel-unknown"]';
    const { page, errors } = await openReport(suite, { clock: true, storage: { 'vrel-visited': stored } });
    let p = await progress(page);
    assert.deepEqual([p.texts, p.shown], [texts(6), ['panel-ceo']]);
    await page.clock.runFor(4000);
    p = await progress(page);
    assert.deepEqual(JSON.parse(p.stored), [...JSON.parse(stored), 'panel-cover']);
    assert.deepEqual([p.texts, p.shown], [texts(6), ['panel-ceo', 'panel-cover']]);
    assert.deepEqual(errors, []);
  });

  it('keeps the marks and the percentage across a restart', async () => {
    const stored = JSON.stringify(['panel-ceo', 'panel-story3', 'panel-financials', 'panel-by-the-numbers', 'panel-maiden', 'panel-catch', 'panel-story6']);
    const { page } = await openReport(suite, { storage: { 'vrel-visited': stored } });
    let p = await progress(page);
    assert.deepEqual(p.texts, texts(41));
    // The leadership header's marker is in the page's markup and refreshed at start.
    assert.equal(await page.evaluate(() => document.querySelector('#panel-ceo [data-marker-for="panel-ceo"]').classList.contains('show')), true);
    await page.reload();
    p = await progress(page);
    assert.deepEqual([p.texts, p.stored], [texts(41), stored]);
  });

  it('ignores a failing store: nothing is shown as read and no error surfaces', async () => {
    const { page, errors } = await openReport(suite, { clock: true });
    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    });
    await page.clock.runFor(4000);
    assert.deepEqual(await progress(page), { texts: texts(0), shown: [], stored: null });
    assert.deepEqual(errors, []);
  });
});
