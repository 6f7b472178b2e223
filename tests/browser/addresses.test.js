// Panel addresses: #page=ID opens that panel, the address follows the reader, Back and Forward move
// between the report's own addresses, other fragments keep their rule, and "Copy link" copies one.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, navState, waitForRest, moveTo, speedUpSlides } = require('./helpers');

const atRest = (page) => page.evaluate(() => [currentCol, currentRow, currentPage().id]);

describe('panel addresses', () => {
  const suite = useSuite();

  it('each panel\'s address opens that panel at once, as if reached from the cover', async () => {
    const { page, context } = await openReport(suite);
    // Every panel of the page table, read from the page.
    const ids = await page.evaluate(() => PAGES.map((p) => p.id));
    assert.ok(ids.includes('panel-cover') && ids.includes('panel-story3'), 'the table holds the panels');
    for (const id of ids) {
      const name = id.replace('panel-', '');
      // A fresh document for each address: the opening rule runs at load.
      await page.goto('about:blank');
      await page.goto(`${suite.url}index.html#page=${name}`);
      await waitForRest(page);
      const s = await navState(page);
      const [, , here] = await atRest(page);
      assert.equal(here, id, `#page=${name}`);
      const { vw, vh } = await page.evaluate(() => panelSize());
      assert.deepEqual([s.tx, s.ty], [0 - s.col * vw, 0 - s.row * vh], `${id}: canvas in place`);
      assert.deepEqual(s.history, id === 'panel-cover' ? [] : [[0, 0]], `${id}: history`);
      const info = await page.evaluate(() => ({
        transition: canvas.style.transition,
        labels: [...new Set(Array.from(document.querySelectorAll('.back-label')).map((el) => el.textContent))],
        hash: location.hash,
        built: document.querySelectorAll('.story-hero').length,
      }));
      if (id !== 'panel-cover') {
        assert.equal(info.transition, 'none', `${id}: no slide`);
        assert.deepEqual(info.labels, ['Cover'], `${id}: back labels`);
      }
      assert.equal(info.hash, `#page=${name}`);
      assert.ok(info.built >= 16, 'the story panels are built as usual');
    }
    await context.close();
  });

  it('the address follows every move without growing the browser\'s list; Back and Forward move between addresses', async () => {
    const { page, context } = await openReport(suite, { path: 'index.html#page=story1' });
    await speedUpSlides(page);
    await waitForRest(page);
    const length = await page.evaluate(() => history.length);
    await moveTo(page, 3, 0);
    await moveTo(page, 0, 1);
    assert.equal(await page.evaluate(() => location.hash), '#page=contents');
    assert.equal(await page.evaluate(() => history.length), length, 'replaced, not added');
    // A link to a panel followed inside the report adds an address; Back and Forward move along them.
    await page.evaluate(() => {
      location.hash = '#page=financials';
    });
    await page.waitForFunction(() => currentCol === 8 && currentRow === 1);
    await waitForRest(page);
    await page.goBack();
    await page.waitForFunction(() => currentCol === 0 && currentRow === 1);
    await waitForRest(page);
    await page.goForward();
    await page.waitForFunction(() => currentCol === 8 && currentRow === 1);
    await waitForRest(page);
    assert.equal(await page.evaluate(() => location.hash), '#page=financials');
    await context.close();
  });

  it('an unknown or damaged panel address opens the cover; other fragments keep their own rule', async () => {
    const cases = [
      // [fragment, panel in view]
      ['#page=nowhere', 'panel-cover'],
      ['#page=', 'panel-cover'],
      ['#page=%E0%A4%A', 'panel-cover'],
      ['#page=panel-ceo', 'panel-cover'],
      ['#page=CEO', 'panel-cover'],
      ['#ceo-message', 'panel-cover'],
      ['#page=ceo&x=1', 'panel-cover'],
    ];
    for (const [fragment, expected] of cases) {
      const { page, context, errors } = await openReport(suite, { path: `index.html${fragment}` });
      await waitForRest(page);
      assert.equal((await atRest(page))[2], expected, fragment);
      assert.deepEqual(errors.map(String), [], fragment);
      await context.close();
    }
    // A card's own fragment changes nothing once the report is open.
    const { page, context } = await openReport(suite, { path: 'index.html#page=contents' });
    await waitForRest(page);
    await page.evaluate(() => {
      location.hash = '#ceo-message';
    });
    await page.waitForFunction(() => location.hash === '#ceo-message');
    assert.equal((await atRest(page))[2], 'panel-contents');
    await context.close();
  });

  it('"Copy link" copies the address of the panel in view', async () => {
    const { page, context } = await openReport(suite, { path: 'index.html#page=story4' });
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: suite.url.replace(/\/$/, '') });
    await waitForRest(page);
    await page.click('#hamburger');
    await page.click('#copy-link-btn');
    await page.waitForFunction(() => document.getElementById('copy-link-btn').textContent === 'Link copied');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), `${suite.url}index.html#page=story4`);
    // The desktop app names the web edition's address instead of its own.
    await page.evaluate(() => {
      window.VREL_WEB_EDITION_ADDRESS = 'https://report.example.org/2025/';
    });
    await page.click('#copy-link-btn');
    await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t.startsWith('https://')));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'https://report.example.org/2025/#page=story4');
    await context.close();
  });
});
