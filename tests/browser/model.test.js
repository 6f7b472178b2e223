// The page table as the one model of the report: a story panel added by one page-table record, one
// story record and one picture (tests/browser/fixtures/extra-panel) appears in every control that
// lists panels, with no other file changed.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { REPO_ROOT, useSuite, openReport, waitForRest, speedUpSlides, assertNav } = require('./helpers');
const extra = require('./fixtures/extra-panel/records');

const WEB = path.join(REPO_ROOT, 'web');
const shipped = (file) => fs.readFileSync(path.join(WEB, file), 'utf8');

// Serves the page with the fixture's record added to its page table (the build writes js/pages.js
// into the page as it is), the story data with the fixture's record added, and the fixture's
// picture; counts the requests for the picture.
function withExtraPanel(requests) {
  const table = shipped('js/pages.js');
  return async (page) => {
    await page.route(/\/index\.html(#.*)?$/, async (route) => {
      const response = await route.fetch();
      const body = await response.text();
      if (!body.includes(table)) throw new Error('the served page does not hold js/pages.js as it is');
      await route.fulfill({ response, body: body.replace(table, () => `${table}\nPAGES.push(${JSON.stringify(extra.page)});\n`) });
    });
    await page.route('**/stories-data.js', (route) =>
      route.fulfill({ contentType: 'text/javascript', body: `${shipped('stories-data.js')}\nSTORIES_DATA.push(${JSON.stringify(extra.story)});\n` })
    );
    await page.route(`**/${extra.PICTURE}`, (route) => {
      requests.push(route.request().url());
      return route.fulfill({ path: path.join(__dirname, 'fixtures', 'extra-panel', 'harvest.jpg'), contentType: 'image/jpeg' });
    });
  };
}

describe('a story panel added to the page table', () => {
  const suite = useSuite();
  const { page: record } = extra;
  let page;
  let errors;
  const pictureRequests = [];

  before(async () => {
    ({ page, errors } = await openReport(suite, { beforeLoad: withExtraPanel(pictureRequests) }));
    await speedUpSlides(page);
  });

  it('has a filled panel of its own, placed at its position, and the picture is fetched', async () => {
    const got = await page.evaluate((id) => {
      const panel = document.getElementById(id);
      return {
        classes: panel.className.split(' ').filter((c) => c === 'panel' || c === 'story-panel'),
        heading: panel.querySelector('h1').textContent,
        left: panel.style.left,
        canvasWidth: canvas.style.width,
        lastInCanvas: document.querySelector('#canvas > .panel:last-child').id,
      };
    }, record.id);
    assert.deepEqual(got, { classes: ['panel', 'story-panel'], heading: 'Harvest Fair', left: `${9 * 1280}px`, canvasWidth: `${10 * 1280}px`, lastInCanvas: record.id });
    assert.ok(pictureRequests.length >= 1, 'the picture was asked for');
    assert.deepEqual(errors, []);
  });

  it('is a chip of every story strip but its own, and its own strip offers the other stories', async () => {
    const strips = await page.evaluate((title) => {
      const out = {};
      for (const strip of document.querySelectorAll('.story-strip[id^="strip-"]')) {
        const chips = Array.from(strip.querySelectorAll('.story-chip')).map((chip) => chip.querySelector('.story-chip-label').textContent);
        out[strip.id] = { count: chips.length, hasIt: chips.some((text) => text.endsWith(title)) };
      }
      return out;
    }, record.title);
    assert.deepEqual(strips['strip-harvest'], { count: 7, hasIt: false });
    assert.deepEqual(strips['strip-financials'], { count: 2, hasIt: false });
    for (const id of ['strip-ceo', 'strip-story3', 'strip-story1', 'strip-community', 'strip-by-the-numbers']) {
      assert.deepEqual(strips[id], { count: id === 'strip-ceo' || id === 'strip-story3' || id === 'strip-by-the-numbers' ? 8 : 7, hasIt: true }, id);
    }
  });

  it('is listed in the overlay after the other feature-row panels, and has the last dot', async () => {
    const got = await page.evaluate(() => ({
      thumbs: Array.from(document.querySelectorAll('#pages-grid .page-thumb-title'), (el) => el.textContent),
      dots: Array.from(document.querySelectorAll('#progress-dots .dot'), (el) => el.title),
    }));
    assert.equal(got.thumbs.indexOf(record.title), got.thumbs.indexOf('VREL in the Community') + 1);
    assert.equal(got.dots.length, 10);
    assert.equal(got.dots[9], record.title);
  });

  it('is reached by its dot, by the right arrow key from its neighbour, and the indicator counts ten', async () => {
    await page.locator('#progress-dots .dot').nth(9).click();
    await waitForRest(page);
    await assertNav(page, { col: 9, row: 0, locked: false });
    const bar = () =>
      page.evaluate(() => ({
        indicator: document.getElementById('bar-page-indicator').textContent,
        lit: Array.from(document.querySelectorAll('.dot')).findIndex((dot) => dot.classList.contains('active')),
        hash: location.hash,
        announced: document.getElementById('nav-announcer').textContent,
      }));
    assert.deepEqual(await bar(), { indicator: '9 / 10', lit: 9, hash: '#page=harvest', announced: `9 / 10, ${record.title}` });

    await page.evaluate(() => goTo(8, 0));
    await waitForRest(page);
    await page.keyboard.press('ArrowRight');
    await waitForRest(page);
    await assertNav(page, { col: 9, row: 0 });
    await page.keyboard.press('ArrowRight');
    await waitForRest(page);
    await assertNav(page, { col: 9, row: 0 }, 'the last column of the row');
    await page.evaluate(() => goTo(1, 0));
    await waitForRest(page);
    assert.equal((await bar()).indicator, '1 / 10');
  });

  it('is found by search, and its result leads there', async () => {
    await page.evaluate(() => goTo(0, 0));
    await waitForRest(page);
    await page.click('#hamburger');
    await page.fill('#search-field', 'quillwort');
    const group = await page.locator('#search-results .search-group-title').first().textContent();
    assert.equal(group, `${record.num} ${record.title}`);
    await page.click('#search-result-0');
    await waitForRest(page);
    await assertNav(page, { col: 9, row: 0 });
  });

  it('is a section of the printed report, in table order after the directors', async () => {
    const titles = await page.evaluate(() => {
      window.dispatchEvent(new Event('beforeprint'));
      return Array.from(document.querySelectorAll('#print-contents .print-contents-title'), (el) => el.textContent);
    });
    assert.equal(titles[titles.length - 1], record.title);
    assert.equal(titles[titles.length - 2], 'Our Strong Team of Directors');
  });

  it('opens at its address', async () => {
    const { page: fresh } = await openReport(suite, { beforeLoad: withExtraPanel([]), path: 'index.html#page=harvest' });
    await waitForRest(fresh);
    await assertNav(fresh, { col: 9, row: 0, history: [[0, 0]] });
  });
});
