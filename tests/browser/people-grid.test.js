// People grid: opening, switching and closing the groups and the information panel, used as a reader.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { useSuite, openReport, moveTo, speedUpSlides } = require('./helpers');

const FIXTURE = path.join(__dirname, 'fixtures', 'stories-edge.js');
const PG = 'pg-panel-story3';

// What the reader sees: heading, band, block, map, active toggles, cells, selected cell, info panel.
function grid(page) {
  return page.evaluate((pg) => {
    const $ = (suffix) => document.getElementById(pg + suffix);
    const shown = (el) => getComputedStyle(el).display !== 'none';
    return {
      heading: $('-title').textContent,
      band: shown($('-band')),
      block: shown($('-block')),
      map: $('-map').classList.contains('visible'),
      toggles: ['directors', 'senior'].filter((m) => $(`-tab-${m}`).classList.contains('active')),
      cells: $('-grid').querySelectorAll('.pg-cell').length,
      selected: Array.from($('-grid').querySelectorAll('.pg-cell.selected')).map((c) => c.id),
      info: Array.from($('-info').querySelectorAll('.pg-info-name, .pg-info-title, .pg-info-zone-label, .pg-info-zone-name')).map((el) => el.textContent),
    };
  }, PG);
}

async function openDirectors(suite, options = {}) {
  const opened = await openReport(suite, options);
  await speedUpSlides(opened.page);
  await moveTo(opened.page, 0, 1);
  await moveTo(opened.page, 9, 1);
  return opened;
}

describe('people grid over the shipped board', () => {
  const suite = useSuite();
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await openDirectors(suite));
  });

  it('starts closed: band shown, block hidden, map transparent, both toggles dim with their first portraits', async () => {
    const g = await grid(page);
    assert.deepEqual(g, { heading: 'Our Strong Team of Directors', band: true, block: false, map: false, toggles: [], cells: 0, selected: [], info: [] });
    const toggles = await page.$$eval('.pg-toggle', (ts) => ts.map((t) => [getComputedStyle(t).opacity, t.querySelector('img').alt]));
    assert.deepEqual(toggles, [['0.65', 'Hendrik Aalders'], ['0.65', 'Graham Tessier']]);
  });

  it('Directors opens eleven cells with the first selected and fades the map in; again closes it', async () => {
    await page.click(`#${PG}-tab-directors`);
    let g = await grid(page);
    assert.deepEqual(
      { ...g, info: g.info.slice(0, 2) },
      { heading: 'Our Strong Team of Directors', band: false, block: true, map: true, toggles: ['directors'], cells: 11, selected: [`${PG}-d-0`], info: ['Hendrik Aalders', 'Director'] }
    );
    await page.waitForFunction((pg) => getComputedStyle(document.getElementById(`${pg}-map`)).opacity === '1', PG);

    await page.click(`#${PG}-tab-directors`);
    g = await grid(page);
    assert.deepEqual([g.heading, g.band, g.block, g.map, g.toggles], ['Our Strong Team of Directors', true, false, false, []]);
    await page.waitForFunction((pg) => getComputedStyle(document.getElementById(`${pg}-map`)).opacity === '0', PG);
  });

  it('Senior Management while the directors are open switches at once: six cells, map hidden', async () => {
    await page.click(`#${PG}-tab-directors`);
    await page.click(`#${PG}-tab-senior`);
    const g = await grid(page);
    assert.deepEqual(g, {
      heading: 'Our Strong Team of Senior Management',
      band: false,
      block: true,
      map: false,
      toggles: ['senior'],
      cells: 6,
      selected: [`${PG}-s-0`],
      info: ['Graham Tessier', 'Chief Executive Officer'],
    });
  });

  // Director index -> what the information panel shows (stats as value/caption pairs).
  const PERSON_CASES = [
    { idx: 2, name: 'zone director without role: zone number only; eqh without pqh: two figures', info: ['Daniel Okafor', 'Director', 'Zone 3', 'Carrow District and the Township of Eastmere'], stats: [['29', 'Egg Quota Holders'], ['0.84M', 'Layers']] },
    { idx: 1, name: 'zone director with role and pullets: four figures', info: ['Margaret Coyle', 'Director', 'Zone 2 · Vice-Chair', 'Brackley and Hollin counties'], stats: [['52', 'Egg Quota Holders'], ['1.49M', 'Layers'], ['9', 'Pullet Quota Holders'], ['1.16M', 'Pullets']] },
    { idx: 10, name: 'director without zone: role alone and the organization-wide totals', info: ['Jacob Stroud', 'Director', 'Pullet Director'], stats: [['52', 'Total Pullet Quota Holders'], ['6.87M', 'Total Pullets']] },
  ];
  for (const c of PERSON_CASES) {
    it(`selecting a ${c.name}`, async () => {
      if (!(await grid(page)).toggles.includes('directors')) await page.click(`#${PG}-tab-directors`);
      await page.click(`#${PG}-d-${c.idx}`);
      const g = await grid(page);
      assert.deepEqual(g.selected, [`${PG}-d-${c.idx}`]);
      assert.deepEqual(g.info, c.info);
      const stats = await page.$$eval(`#${PG}-info .pg-info-stats > div`, (cells) => cells.map((s) => [s.firstElementChild.textContent, s.lastElementChild.textContent]));
      assert.deepEqual(stats, c.stats);
    });
  }

  it('a senior manager shows only name and title; the keyboard selects cells too', async () => {
    await page.click(`#${PG}-tab-senior`);
    await page.focus(`#${PG}-s-3`);
    await page.keyboard.press('Enter');
    const g = await grid(page);
    assert.deepEqual([g.selected, g.info], [[`${PG}-s-3`], ['Owen Gallagher', 'Director, Programmes and Producer Services']]);
  });

  it('hovering a cell enlarges it and raises its opacity; the selected one stays opaque with an orange border', async () => {
    await page.hover(`#${PG}-s-1`);
    await page.waitForFunction((id) => getComputedStyle(document.getElementById(id)).opacity === '0.75', `${PG}-s-1`);
    const look = await page.evaluate((pg) => {
      const hovered = getComputedStyle(document.getElementById(`${pg}-s-1`));
      const selected = getComputedStyle(document.getElementById(`${pg}-s-3`));
      const rest = getComputedStyle(document.getElementById(`${pg}-s-2`));
      return { transform: hovered.transform, selected: [selected.opacity, selected.borderTopColor], rest: rest.opacity };
    }, PG);
    await page.waitForFunction((id) => getComputedStyle(document.getElementById(id)).transform === 'matrix(1.04, 0, 0, 1.04, 0, 0)', `${PG}-s-1`);
    assert.deepEqual(look.selected, ['1', 'rgb(232, 82, 26)']);
    assert.equal(look.rest, '0.35');
    assert.deepEqual(errors, []);
  });
});

describe('people grid over the edge-case fixture', () => {
  const suite = useSuite();
  let page;

  before(async () => {
    ({ page } = await openDirectors(suite, { storiesData: FIXTURE }));
  });

  it('a three-word name without photo shows two initials; millions print with two decimals', async () => {
    await page.click(`#${PG}-tab-directors`);
    const got = await page.evaluate((pg) => ({
      placeholder: document.querySelector(`#${pg}-d-0 .pg-cell-placeholder`).textContent,
      images: document.querySelectorAll(`#${pg}-grid img`).length,
      toggleBox: document.querySelector(`#${pg}-tab-directors .pg-toggle-photo`).innerHTML,
      stats: Array.from(document.querySelectorAll(`#${pg}-info .pg-info-stat-val`)).map((v) => v.textContent),
      zone: document.querySelector(`#${pg}-info .pg-info-zone-label`).textContent,
    }), PG);
    assert.deepEqual(got, { placeholder: 'MA', images: 0, toggleBox: '', stats: ['1,234', '2.50M', '3', '0.00M'], zone: 'Zone 4' });
  });

  it('a zone of 0 counts as no zone: the role stands alone above the totals', async () => {
    await page.click(`#${PG}-d-1`);
    const info = await page.$eval(`#${PG}-info`, (el) => Array.from(el.querySelectorAll('.pg-info-zone-label, .pg-info-zone-name, .pg-info-stat-val')).map((e) => e.textContent));
    assert.deepEqual(info, ['Chair', '7', '1.00M']);
  });

  it('unknown ids, modes and indexes change nothing', async () => {
    const before = await grid(page);
    await page.evaluate((pg) => {
      pgMode('pg-none', 'directors');
      pgMode(pg, 'board');
      pgSelect(pg, 'directors', 5);
      pgSelect('pg-none', 'directors', 0);
    }, PG);
    assert.deepEqual(await grid(page), before);
  });
});
