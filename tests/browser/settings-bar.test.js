// Settings bar: resolution of pinned, stored and coded values, the adjusters and their record, CLR,
// the size badge and the remembered visibility.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, withContentsData, shippedContentsData } = require('./helpers');

const RECORD = 'vrel-contents-debug';
const PROPS = ['--scale', '--img1-h', '--img2-h', '--img3-h', '--panel1-h', '--panel2-h', '--panel3-h'];
const CODED = { '--scale': '1.00', '--img1-h': '280px', '--img2-h': '180px', '--img3-h': '180px', '--panel1-h': '160px', '--panel2-h': '160px', '--panel3-h': '160px' };
const CODED_RECORD = { scale: 1, img1Height: 280, img2Height: 180, img3Height: 180, panel1Height: 160, panel2Height: 160, panel3Height: 160 };
const NO_PINS = { scale: 0, img1Height: 0, img2Height: 0, img3Height: 0, panelHeight: 0, panel1Height: 0, panel2Height: 0, panel3Height: 0, demo: true };

function dataWith(settings) {
  const data = shippedContentsData();
  if (settings === undefined) delete data.settings;
  else data.settings = settings;
  return data;
}

function state(page) {
  return page.evaluate(
    ([props, key]) => {
      const root = document.documentElement.style;
      const text = (id) => document.getElementById(id).textContent;
      let record = null;
      try {
        record = JSON.parse(localStorage.getItem(key));
      } catch (err) {
        record = 'damaged';
      }
      return {
        props: Object.fromEntries(props.map((p) => [p, root.getPropertyValue(p)])),
        labels: [text('scale-label'), text('img-label'), text('panel-label')],
        record,
      };
    },
    [PROPS, RECORD]
  );
}

// Opens the report with the bar left open, so its controls can be clicked.
function openWithBar(suite, options = {}) {
  return openReport(suite, { ...options, storage: { 'vrel-debug-bar': 'visible', ...(options.storage || {}) } });
}

const press = async (page, id, times = 1) => {
  for (let i = 0; i < times; i++) await page.click(`#${id}`);
};

describe('settings bar', () => {
  const suite = useSuite();

  // Pin (non-zero data value) over stored number over coded default, per adjuster.
  const RESOLUTION = [
    ['shipped pins win over stored values', shippedContentsData().settings, { scale: 1.3, img1Height: 500, panel2Height: 300 },
      { '--scale': '1.00', '--img1-h': '320px', '--img2-h': '200px', '--img3-h': '200px', '--panel1-h': '140px', '--panel2-h': '140px', '--panel3-h': '140px' }],
    ['0 pins let stored values through', NO_PINS, { scale: 1.25, img2Height: 260, panel3Height: 250.6 },
      { ...CODED, '--scale': '1.25', '--img2-h': '260px', '--panel3-h': '251px' }],
    ['0 pins without stored values give the coded defaults', NO_PINS, null, CODED],
    ['no settings object counts as all zeros', undefined, { img3Height: 220 }, { ...CODED, '--img3-h': '220px' }],
    ['stored values that are not numbers count as absent', NO_PINS, { scale: '1.5', img1Height: null, img2Height: true, panel1Height: 200 },
      { ...CODED, '--panel1-h': '200px' }],
    ['a pin outside the range applies unchanged', { ...NO_PINS, img1Height: 700, scale: 2.5 }, null, { ...CODED, '--img1-h': '700px', '--scale': '2.50' }],
    ['a damaged record reads as empty', NO_PINS, 'not json', CODED],
    ['an array record reads as empty', NO_PINS, '[1.5, 300]', CODED],
    ['a number record reads as empty', NO_PINS, '42', CODED],
  ];
  for (const [name, settings, stored, expected] of RESOLUTION) {
    it(`resolution: ${name}`, async () => {
      const storage = stored === null ? {} : { [RECORD]: typeof stored === 'string' ? stored : JSON.stringify(stored) };
      const { page, context, errors } = await openReport(suite, { storage, beforeLoad: withContentsData(dataWith(settings)) });
      assert.deepEqual((await state(page)).props, expected);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  it('the adjusters\' script defines its globals on both pages, the panel column group on the main page only', async () => {
    const { page } = await openReport(suite);
    const globalsOf = () =>
      page.evaluate(() => ({
        functions: [loadLS, saveLS, clearLS, resolve, makeAdjuster].map((f) => typeof f),
        key: LS,
        resets: adjusters.map((adjuster) => typeof adjuster.reset),
        imgColReset: typeof window._imgColReset,
        panelColReset: typeof window._panelColReset,
      }));
    const shared = { functions: Array(5).fill('function'), key: 'vrel-contents-debug' };
    assert.deepEqual(await globalsOf(), { ...shared, resets: ['function'], imgColReset: 'function', panelColReset: 'function' });
    await page.goto(`${suite.url}contents-standalone.html`);
    assert.deepEqual(await globalsOf(), { ...shared, resets: ['function', 'function'], imgColReset: 'function', panelColReset: 'undefined' });
  });

  it('a height out of range comes back in range with the next step', async () => {
    for (const [button, result] of [['img-up', '600px'], ['img-down', '680px']]) {
      const { page, context } = await openWithBar(suite, { beforeLoad: withContentsData(dataWith({ ...NO_PINS, img1Height: 700 })) });
      await press(page, button);
      assert.equal((await state(page)).props['--img1-h'], result);
      await context.close();
    }
  });

  it('text size: a stored 1.3 yields to the pin; "+" shows 105% and stores 1.05; a reload shows 100%', async () => {
    const { page, context } = await openWithBar(suite, { storage: { [RECORD]: '{"scale":1.3}' } });
    assert.equal((await state(page)).labels[0], '100%');
    await press(page, 'scale-up');
    let s = await state(page);
    assert.deepEqual([s.labels[0], s.props['--scale'], s.record.scale], ['105%', '1.05', 1.05]);
    // The contents' fonts follow: the title is 17px at 100%.
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#ceo-message .card__title')).fontSize), '17.85px');
    await page.reload();
    s = await state(page);
    assert.deepEqual([s.labels[0], s.record.scale], ['100%', 1.05]);
    await context.close();
  });

  it('text size stops at 200% after exactly twenty presses and at 50%', async () => {
    const { page, context } = await openWithBar(suite);
    await press(page, 'scale-up', 20);
    let s = await state(page);
    assert.deepEqual([s.labels[0], s.props['--scale'], s.record.scale], ['200%', '2.00', 2]);
    await press(page, 'scale-up');
    assert.equal((await state(page)).record.scale, 2);
    await press(page, 'scale-down', 31);
    s = await state(page);
    assert.deepEqual([s.labels[0], s.props['--scale'], s.record.scale], ['50%', '0.50', 0.5]);
    await press(page, 'scale-reset');
    assert.deepEqual((await state(page)).record.scale, 1);
    await context.close();
  });

  it('the column choice changes only the label; the steps then change that column only', async () => {
    const { page, context } = await openWithBar(suite);
    const before = await state(page);
    assert.deepEqual(before.labels, ['100%', '320px', '140px']);
    await page.selectOption('#img-col-select', '3');
    let s = await state(page);
    assert.deepEqual([s.labels, s.props, s.record], [['100%', '200px', '140px'], before.props, null]);
    await press(page, 'img-up');
    s = await state(page);
    assert.deepEqual([s.labels[1], s.props, s.record], ['220px', { ...before.props, '--img3-h': '220px' }, { img3Height: 220 }]);
    // The masks of column 3 follow the property.
    assert.equal(await page.evaluate(() => document.querySelector('#col3 .card__img-wrap').getBoundingClientRect().height), 220);
    await page.selectOption('#panel-col-select', '2');
    await press(page, 'panel-down');
    await press(page, 'panel-reset');
    s = await state(page);
    assert.deepEqual([s.labels[2], s.props['--panel2-h'], s.props['--panel1-h'], s.record], ['160px', '160px', '140px', { img3Height: 220, panel2Height: 160 }]);
    await context.close();
  });

  it('CLR stores the coded defaults and shows them until a reload brings back the pins', async () => {
    const visited = '["panel-ceo"]';
    const { page, context } = await openWithBar(suite, {
      clock: true, // no dwell adds to the read set while the test runs
      storage: { [RECORD]: '{"scale":1.4,"img2Height":400,"panelHeight":300}', 'vrel-visited': visited },
    });
    await press(page, 'img-up');
    await press(page, 'clr-storage');
    let s = await state(page);
    assert.deepEqual(s.labels, ['100%', '280px', '160px']);
    assert.deepEqual(s.props, CODED);
    assert.deepEqual(s.record, CODED_RECORD);
    assert.equal(await page.evaluate(() => localStorage.getItem('vrel-visited')), visited);
    await page.reload();
    s = await state(page);
    assert.deepEqual(s.labels, ['100%', '320px', '140px']);
    await context.close();
  });

  it('works for the open page when storage fails', async () => {
    const { page, context, errors } = await openReport(suite, {
      beforeLoad: (p) =>
        p.addInitScript(() => {
          for (const name of ['getItem', 'setItem', 'removeItem']) {
            Storage.prototype[name] = () => {
              throw new Error('storage unavailable');
            };
          }
        }),
    });
    // Nothing remembered the bar as open: open it for this page.
    await page.evaluate(() => toggleDebugBar());
    assert.equal(await page.evaluate(() => document.getElementById('debug-bar').style.display), 'flex');
    await press(page, 'scale-up', 2);
    await press(page, 'clr-storage');
    await press(page, 'img-down');
    const labels = await page.evaluate(() => ['scale-label', 'img-label'].map((id) => document.getElementById(id).textContent));
    assert.deepEqual(labels, ['100%', '260px']);
    await page.evaluate(() => toggleDebugBar());
    assert.equal(await page.evaluate(() => document.getElementById('debug-bar').style.display), 'none');
    assert.deepEqual(errors, []);
    await context.close();
  });

  // The badge: size, ratio, reduced form below 50, and CLAMPED in orange when wider than high.
  const ORANGE_BADGE = 'rgba(232, 82, 26, 0.85)';
  const DARK_BADGE = 'rgba(0, 0, 0, 0.75)';
  const BADGES = [
    [1440, 900, '1440 × 900  |  1.600 (8:5)  ⬛ CLAMPED', ORANGE_BADGE],
    [1366, 768, '1366 × 768  |  1.779  ⬛ CLAMPED', ORANGE_BADGE],
    [768, 1024, '768 × 1024  |  0.750 (3:4)', DARK_BADGE],
    [1000, 1000, '1000 × 1000  |  1.000 (1:1)', DARK_BADGE],
    [900, 600, '900 × 600  |  1.500 (3:2)  ⬛ CLAMPED', ORANGE_BADGE],
    [1280, 800, '1280 × 800  |  1.600 (8:5)  ⬛ CLAMPED', ORANGE_BADGE],
    [601, 907, '601 × 907  |  0.663', DARK_BADGE],
  ];
  it('the size badge names the window size and ratio, at start and after each resize', async () => {
    const { page, context } = await openReport(suite, { storage: { 'vrel-debug-bar': 'visible' } });
    const badge = () => page.evaluate(() => {
      const el = document.getElementById('aspect-badge');
      return [el.textContent, getComputedStyle(el).backgroundColor];
    });
    assert.deepEqual(await badge(), [BADGES[5][2], ORANGE_BADGE]);
    for (const [w, h, text, bg] of BADGES) {
      await page.setViewportSize({ width: w, height: h });
      await page.waitForFunction(([ww, hh]) => innerWidth === ww && innerHeight === hh, [w, h]);
      await page.waitForFunction((t) => document.getElementById('aspect-badge').textContent === t, text).catch(() => {});
      assert.deepEqual(await badge(), [text, bg], `${w} x ${h}`);
    }
    await context.close();
  });

  it('the gear button opens and closes the bar; the state survives a reload', async () => {
    const { page, context } = await openReport(suite);
    const look = () =>
      page.evaluate(() => ({
        shown: getComputedStyle(document.getElementById('debug-bar')).display !== 'none',
        stored: localStorage.getItem('vrel-debug-bar'),
        labelMoved: document.getElementById('cvr-progress').classList.contains('debug-open'),
      }));
    assert.deepEqual(await look(), { shown: false, stored: null, labelMoved: false });
    await page.click('.cvr-gear-btn svg');
    assert.deepEqual(await look(), { shown: true, stored: 'visible', labelMoved: true });
    // The open bar covers the top right corner above every layer; the progress label moved left.
    const place = await page.evaluate(() => {
      const bar = document.getElementById('debug-bar').getBoundingClientRect();
      return { right: Math.round(innerWidth - bar.right), top: Math.round(bar.top), z: getComputedStyle(document.getElementById('debug-bar')).zIndex };
    });
    assert.deepEqual(place, { right: 10, top: 10, z: '9999' });
    await page.reload();
    assert.deepEqual(await look(), { shown: true, stored: 'visible', labelMoved: true });
    await page.click('.cvr-gear-btn svg');
    assert.deepEqual(await look(), { shown: false, stored: 'hidden', labelMoved: false });
    await page.reload();
    assert.deepEqual(await look(), { shown: false, stored: 'hidden', labelMoved: false });
    await context.close();
  });
});
