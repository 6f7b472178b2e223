// The standalone contents page: where it differs from the contents panel, and the settings record
// it shares with the main page.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, withContentsData, shippedContentsData } = require('./helpers');

const PAGE = 'contents-standalone.html';
const RECORD = 'vrel-contents-debug';
const NAVY = 'rgb(26, 26, 46)';
const NO_PINS = { scale: 0, img1Height: 0, img2Height: 0, img3Height: 0, panelHeight: 0, panel1Height: 0, panel2Height: 0, panel3Height: 0, demo: true };

function withoutPins() {
  return withContentsData({ ...shippedContentsData(), settings: NO_PINS });
}

const record = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key)), RECORD);
const labels = (page) => page.evaluate(() => ['scale-label', 'img-label', 'panel-label'].map((id) => document.getElementById(id).textContent));

describe('standalone contents page', () => {
  const suite = useSuite();

  it('is a page of its own: the bar always open, no canvas, watermark, markers or progress', async () => {
    const { page, context, errors } = await openReport(suite, { path: PAGE, storage: { 'vrel-debug-bar': 'hidden' } });
    const r = await page.evaluate(() => ({
      title: document.title,
      bar: getComputedStyle(document.getElementById('debug-bar')).display,
      missing: ['canvas', 'bar', 'demo-pill', 'contents-progress', 'install-band', 'panel-col-select'].filter((id) => !document.getElementById(id)),
      toggle: typeof toggleDebugBar,
      manifest: !!document.querySelector('link[rel="manifest"]'),
      markers: document.querySelectorAll('[data-marker-for]').length,
      panelGroup: document.getElementById('panel-down').parentElement.firstElementChild.textContent,
      cards: document.querySelectorAll('.card').length,
      scrolls: document.scrollingElement.scrollHeight > innerHeight,
    }));
    assert.deepEqual(r, {
      title: 'Contents — VREL Annual Report 2025',
      bar: 'flex',
      missing: ['canvas', 'bar', 'demo-pill', 'contents-progress', 'install-band', 'panel-col-select'],
      toggle: 'undefined',
      manifest: false,
      markers: 0,
      panelGroup: 'PANEL',
      cards: 16,
      scrolls: true,
    });
    // Every value pinned by the shipped data: 100%, pictures 320 (COL1), panels 160.
    assert.deepEqual(await labels(page), ['100%', '320px', '160px']);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('has five variants, always "Read more →", and a white link on solid orange', async () => {
    const { page, context } = await openReport(suite, { path: PAGE });
    const r = await page.evaluate(() => {
      const look = (id) => {
        const el = document.getElementById(id);
        const more = el.querySelector('.card__read-more');
        return [el.className, getComputedStyle(el.querySelector('.card__body')).backgroundColor, more && more.textContent, more && getComputedStyle(more).color];
      };
      return ['field-stories', 'maiden-programme', 'ceo-message', 'financial-overview', 'grand-arrival-feature', 'we-connect'].map(look);
    });
    assert.deepEqual(r, [
      ['card', NAVY, 'Read more →', 'rgb(232, 82, 26)'],
      ['card', NAVY, 'Read more →', 'rgb(232, 82, 26)'],
      ['card card--orange', 'rgb(232, 82, 26)', 'Read more →', 'rgb(255, 255, 255)'],
      ['card card--dark', 'rgb(13, 13, 26)', 'Read more →', 'rgb(232, 82, 26)'],
      ['card card--solid-orange', 'rgba(0, 0, 0, 0)', 'Read more →', 'rgb(255, 255, 255)'],
      ['card card--callout', 'rgba(0, 0, 0, 0)', null, null],
    ]);
    await context.close();
  });

  it('a card click follows its link; a callout takes none', async () => {
    const { page, context } = await openReport(suite, { path: PAGE });
    await page.click('#we-connect');
    assert.deepEqual(await page.evaluate(() => [location.hash, scrollY]), ['', 0]);
    await page.click('#catch-month .card__copy');
    await page.waitForFunction(() => location.hash === '#catch-month');
    // The page scrolled to the card itself (its top at the window's top, or the page at its end).
    const scrolled = await page.evaluate(() => {
      const top = document.getElementById('catch-month').getBoundingClientRect().top;
      const atEnd = innerHeight + scrollY >= document.scrollingElement.scrollHeight - 1;
      return scrollY > 0 && (Math.abs(top) < 2 || (atEnd && top >= 0));
    });
    assert.equal(scrolled, true);
    await page.click('#grand-arrival-feature .card__title');
    assert.equal(await page.evaluate(() => location.hash), '#grand-arrival-feature');
    await context.close();
  });

  it('hover grows the picture by 5% without brightening it', async () => {
    const { page, context } = await openReport(suite, { path: PAGE });
    await page.hover('#ceo-message .card__title');
    await page.waitForFunction(() => {
      const s = getComputedStyle(document.querySelector('#ceo-message img'));
      return Math.abs(new DOMMatrixReadOnly(s.transform).a - 1.35 * 1.05) < 1e-3;
    });
    const s = await page.evaluate(() => {
      const st = getComputedStyle(document.querySelector('#ceo-message img'));
      return [st.filter, st.transitionProperty, st.transitionDuration];
    });
    assert.deepEqual(s, ['none', 'transform', '0.25s']);
    await context.close();
  });

  it('one panel height for every column: 200 is stored as panelHeight, which the main page ignores', async () => {
    const { page, context } = await openReport(suite, { path: PAGE, beforeLoad: withoutPins() });
    await page.click('#panel-up');
    await page.click('#panel-up');
    const heights = await page.evaluate(() =>
      ['col1', 'col2', 'col3'].map((id) => getComputedStyle(document.querySelector(`#${id} .card__body`)).minHeight)
    );
    assert.deepEqual([heights, (await labels(page))[2], await record(page)], [['200px', '200px', '200px'], '200px', { panelHeight: 200 }]);
    const main = await context.newPage();
    await withoutPins()(main);
    await main.goto(`${suite.url}index.html`);
    assert.deepEqual(await labels(main), ['100%', '280px', '160px']);
    await context.close();
  });

  it('shares the record with the main page, each keeping the other\'s keys', async () => {
    const { page: standalone, context } = await openReport(suite, { path: PAGE, beforeLoad: withoutPins() });
    const main = await context.newPage();
    await withoutPins()(main);
    await main.goto(`${suite.url}index.html`);
    await main.evaluate(() => toggleDebugBar());
    // Both pages open at once: every save rereads the record first.
    await standalone.click('#panel-down');
    await main.click('#panel-up');
    await main.click('#img-up');
    await standalone.click('#scale-up');
    assert.deepEqual(await record(main), { panelHeight: 140, panel1Height: 180, img1Height: 300, scale: 1.05 });
    // A stored picture height is read by both pages.
    await standalone.reload();
    await main.reload();
    assert.deepEqual(await labels(standalone), ['105%', '300px', '140px']);
    assert.deepEqual(await labels(main), ['105%', '300px', '180px']);
    await context.close();
  });

  it('CLR shows the coded defaults until the next load brings back the pins', async () => {
    const { page, context } = await openReport(suite, { path: PAGE, storage: { [RECORD]: '{"panel2Height":300,"img2Height":400}' } });
    await page.click('#img-up');
    await page.click('#clr-storage');
    assert.deepEqual(await labels(page), ['100%', '280px', '160px']);
    assert.deepEqual(await record(page), { scale: 1, panelHeight: 160, img1Height: 280, img2Height: 180, img3Height: 180 });
    await page.reload();
    assert.deepEqual(await labels(page), ['100%', '320px', '160px']);
    await context.close();
  });

  it('a wide window shows CLAMPED in orange and keeps the cards as wide as the window is high', async () => {
    const { page, context } = await openReport(suite, { path: PAGE, width: 1440, height: 900 });
    const r = await page.evaluate(() => {
      const badge = document.getElementById('aspect-badge');
      return [badge.textContent, getComputedStyle(badge).backgroundColor, Math.round(document.getElementById('content-wrap').getBoundingClientRect().width)];
    });
    assert.deepEqual(r, ['1440 × 900  |  1.600 (8:5)  ⬛ CLAMPED', 'rgba(232, 82, 26, 0.85)', 900]);
    await context.close();
  });
});
