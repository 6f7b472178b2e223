// Bottom bar, page overlay, progress dots and story strips.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, assertNav, waitForRest, moveTo, speedUpSlides, ensureStrips, nextFrames, waitForActivePanels, indicatorAt } = require('./helpers');

const OVERLAY_TITLES = [
  'Cover',
  'Contents',
  'New Horizons',
  'Pricing & Stability',
  'Technologies & Progress',
  'Stories from the Field',
  'VREL Through the Years',
  'On-Farm Solutions',
  'VREL in the Community',
  'Working Together',
];

function overlayState(page) {
  return page.evaluate(() => ({
    open: document.getElementById('pages-overlay').classList.contains('visible'),
    button: document.getElementById('hamburger').classList.contains('open'),
    indicator: document.getElementById('bar-page-indicator').textContent,
  }));
}

// The options of a picture's background, as the engine serializes its image-set(): each copy's
// url, density and type, the JPEG last.
function backgroundOptions(backgroundImage) {
  return Array.from(backgroundImage.matchAll(/url\("([^"]+)"\) ([\d.]+)x type\("([^"]+)"\)/g), (m) => ({ url: m[1], density: Number(m[2]), type: m[3] }));
}
// The copy an engine with one device pixel per CSS pixel takes: the first dense enough.
const copyAtOneToOne = (options) => options.find((o) => o.density >= 1).url;

describe('bar and page overlay', () => {
  const suite = useSuite();

  it('lists nine thumbnails in order, each with its number, title, picture and marker', async () => {
    const { page } = await openReport(suite);
    const thumbs = await page.$$eval('#pages-grid > .page-thumb', (els) =>
      els.map((el) => ({
        num: el.querySelector('.page-thumb-num').textContent,
        title: el.querySelector('.page-thumb-title').textContent,
        img: el.style.backgroundImage,
        marker: el.querySelector(':scope > .read-check[data-marker-for]').getAttribute('data-marker-for'),
        children: Array.from(el.children).map((c) => c.className),
      }))
    );
    assert.deepEqual(thumbs.map((t) => t.title), OVERLAY_TITLES);
    assert.deepEqual(thumbs.map((t) => t.num), ['00', '00', '01', '02', '03', '04', '05', '06', '07', '']);
    const options = backgroundOptions(thumbs[3].img);
    const stem = 'assets/images/headers/pricing';
    assert.deepEqual(options.map((o) => o.url), [...[360, 720, 1280, 1920].map((w) => `${stem}-${w}.webp`), `${stem}.jpg`]);
    assert.deepEqual(options.map((o) => o.type), [...Array(4).fill('image/webp'), 'image/jpeg']);
    // A third of the 1280-pixel window wide: the 720 copy.
    assert.equal(copyAtOneToOne(options), `${stem}-720.webp`);
    assert.equal(thumbs[1].marker, 'panel-contents');
    assert.deepEqual(thumbs[0].children, ['page-thumb-img', 'read-check', 'page-thumb-label']);
  });

  it('lists the feature row before the other rows, whatever the table order', async () => {
    const { page } = await openReport(suite);
    // A page table whose later rows are interleaved with the feature row: rebuilt from it, the
    // overlay still lists the cover, the contents, the feature row, then the other rows' listed panels.
    const titles = await page.evaluate(() => {
      const extra = [
        { col: 10, row: 1, id: 'x-listed-row1', num: '', title: 'Row 1 listed', img: 'a.jpg', inMenu: true },
        { col: 0, row: 2, id: 'x-col0-row2', num: '', title: 'Row 2 column 0', img: 'b.jpg', inMenu: true },
        { col: 1, row: 2, id: 'x-listed-row2', num: '', title: 'Row 2 listed', img: '', inMenu: true },
        { col: 2, row: 2, id: 'x-unlisted-row2', num: '', title: 'Row 2 unlisted', img: 'c.jpg' },
      ];
      PAGES.splice(2, 0, ...extra);
      PAGES.push({ col: 9, row: 0, id: 'x-hidden-row0', num: '08', title: 'Row 0 hidden', img: 'd.jpg', inMenu: false });
      buildPagesGrid();
      return Array.from(document.querySelectorAll('#pages-grid .page-thumb-title')).map((el) => el.textContent);
    });
    assert.deepEqual(titles, [...OVERLAY_TITLES.slice(0, -1), 'Row 1 listed', 'Row 2 listed', OVERLAY_TITLES[OVERLAY_TITLES.length - 1]]);
  });

  it('opens with "Stories" in the bar and closes back to the panel\'s indicator', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    for (const [col, row, text] of [[0, 0, ''], [0, 1, 'Contents'], [3, 0, await indicatorAt(page, 3)]]) {
      await moveTo(page, col, row);
      await page.click('#hamburger');
      assert.deepEqual(await overlayState(page), { open: true, button: true, indicator: 'Stories' });
      await page.click('#hamburger');
      assert.deepEqual(await overlayState(page), { open: false, button: false, indicator: text });
    }
  });

  it('a thumbnail jumps to its panel; the thumbnail of the panel in view only closes', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    await moveTo(page, 4, 0);
    await page.click('#hamburger');
    await page.locator('.page-thumb', { hasText: 'Technologies & Progress' }).click();
    await nextFrames(page);
    await assertNav(page, { col: 4, locked: false, history: [[0, 0]] });
    assert.equal((await overlayState(page)).open, false);

    await page.click('#hamburger');
    await page.locator('.page-thumb', { hasText: 'Contents' }).click();
    await waitForRest(page);
    await assertNav(page, { col: 0, row: 1, history: [[0, 0], [4, 0]] });
  });

  it('stays open on a click of its background, and lies between the dots and the bar', async () => {
    const { page } = await openReport(suite);
    await page.click('#hamburger');
    await page.mouse.click(600, 40);
    assert.equal((await overlayState(page)).open, true);
    const hits = await page.evaluate(() => {
      const dots = document.getElementById('progress-dots').getBoundingClientRect();
      const at = (x, y) => document.elementFromPoint(x, y);
      return {
        overDots: at(dots.x + dots.width / 2, dots.y + dots.height / 2).closest('#pages-overlay') !== null,
        menu: at(1242, 774).closest('#hamburger') !== null,
        overlayBottom: document.getElementById('pages-overlay').getBoundingClientRect().bottom,
      };
    });
    assert.deepEqual(hits, { overDots: true, menu: true, overlayBottom: 748 });
    // Closed, it lets the pointer through to the dots.
    await page.click('#hamburger');
    const dotHit = await page.evaluate(() => {
      const d = document.querySelectorAll('.dot')[4].getBoundingClientRect();
      return document.elementFromPoint(d.x + 4, d.y + 4).className;
    });
    assert.match(dotHit, /\bdot\b/);
  });

  it('keeps content of a panel under the fixed layers whatever its z-index', async () => {
    const { page } = await openReport(suite);
    const hits = await page.evaluate(() => {
      const cover = document.getElementById('panel-cover');
      cover.insertAdjacentHTML('beforeend', '<div id="tall-layer" style="position:absolute;inset:0;z-index:5000"></div>');
      const dot = document.querySelectorAll('.dot')[3].getBoundingClientRect();
      const at = (x, y) => document.elementFromPoint(x, y);
      const result = { dot: at(dot.x + 4, dot.y + 4).classList.contains('dot'), bar: at(640, 790).closest('#bar') !== null };
      toggleOverlay();
      result.overlay = at(300, 300).closest('#pages-overlay') !== null;
      return result;
    });
    assert.deepEqual(hits, { dot: true, bar: true, overlay: true });
  });

  it('the bar logo goes to the cover with a history entry', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    await moveTo(page, 2, 0);
    await page.click('.bar-logo');
    await waitForRest(page);
    await assertNav(page, { col: 0, row: 0, history: [[0, 0], [2, 0]] });
  });

  // Below 900 px the reading view sets the thumbnails as bands at least 260 px wide, as many as fit.
  it('has three thumbnail columns in a desktop window, as many 260 px bands as fit below 900 px', async () => {
    const cases = [[360, 1], [480, 1], [768, 2], [820, 3], [900, 3], [1280, 3]];
    const { page } = await openReport(suite);
    for (const [width, columns] of cases) {
      await page.setViewportSize({ width, height: 600 });
      const n = await page.evaluate(() => getComputedStyle(document.getElementById('pages-grid')).gridTemplateColumns.split(' ').length);
      assert.equal(n, columns, `at ${width} px`);
    }
  });

  it('preloads the listed pictures when idle, 80 ms apart, in overlay order', async () => {
    const { page } = await openReport(suite, { clock: true, path: 'index.html' });
    await page.evaluate(() => {
      window.__preloads = [];
      const desc = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');
      Object.defineProperty(HTMLImageElement.prototype, 'src', {
        configurable: true,
        get: desc.get,
        set(value) {
          if (!this.isConnected) window.__preloads.push([value, Date.now(), this.srcset]);
          desc.set.call(this, value);
        },
      });
    });
    const listed = await page.evaluate(() => document.querySelectorAll('.page-thumb').length);
    await page.clock.runFor(3000 + (listed - 1) * 80 + 1);
    const preloads = await page.evaluate(() => window.__preloads);
    const expected = await page.evaluate(() =>
      Array.from(document.querySelectorAll('.page-thumb')).map((t) => t.style.backgroundImage)
    );
    // Each preload names the thumbnail's JPEG and its copies, from which the engine picks as it does
    // for the thumbnail's background.
    assert.deepEqual(preloads.map((p) => p[0]), expected.map((bg) => backgroundOptions(bg).pop().url));
    assert.deepEqual(preloads.map((p) => p[2].split(', ').map((c) => c.split(' ')[0])), expected.map((bg) => backgroundOptions(bg).slice(0, -1).map((o) => o.url)));
    const gaps = preloads.slice(1).map((p, i) => p[1] - preloads[i][1]);
    assert.deepEqual(gaps, Array(listed - 1).fill(80));
  });
});

describe('progress dots', () => {
  const suite = useSuite();

  // The pointer's target is the whole 24px box; only an 8px circle in its middle is drawn, over a
  // dark panel as over a light one (whose own dot colours must not paint the whole box).
  it('are 24px targets that draw a small circle, on a dark and on a light panel', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    for (const [col, ground] of [[0, 'dark'], [1, 'light']]) {
      await moveTo(page, col, 0);
      await waitForRest(page);
      assert.equal(await page.evaluate(() => document.getElementById('progress-dots').classList.contains('on-light')), ground === 'light');
      const box = await page.evaluate(() => {
        const r = document.querySelectorAll('.dot')[4].getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      });
      assert.ok(box.width >= 24 && box.height >= 24, `${ground}: ${box.width} x ${box.height}`);
      const png = await page.screenshot({ clip: { x: box.x - 2, y: box.y, width: box.width + 2, height: box.height } });
      // [the pill beside the box, the box 8px above its middle, its middle] as RGBA, read back in the page.
      const [pill, ring, middle] = await page.evaluate(async (b64) => {
        const img = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
        const ctx = Object.assign(document.createElement('canvas'), { width: img.width, height: img.height }).getContext('2d');
        ctx.drawImage(img, 0, 0);
        const at = (x, y) => Array.from(ctx.getImageData(x, y, 1, 1).data);
        return [at(0, img.height / 2), at(2 + (img.width - 2) / 2, img.height / 2 - 8), at(2 + (img.width - 2) / 2, img.height / 2)];
      }, png.toString('base64'));
      const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 8);
      assert.ok(near(ring, pill), `${ground}: around the circle ${ring} is the pill's ${pill}`);
      assert.ok(!near(middle, pill), `${ground}: the middle ${middle} is drawn`);
    }
  });

  it('stand for the nine feature-row panels, with titles as tooltips, and jump to them', async () => {
    const { page } = await openReport(suite);
    await speedUpSlides(page);
    const titles = await page.$$eval('#progress-dots > .dot', (els) => els.map((el) => el.title));
    assert.deepEqual(titles, [
      'Cover',
      'CEO / COO Message',
      'New Horizons',
      'Pricing & Stability',
      'Technologies & Progress',
      'Stories from the Field',
      'VREL Through the Years',
      'On-Farm Solutions',
      'VREL in the Community',
    ]);
    await page.locator('.dot[title="Technologies & Progress"]').click();
    await waitForRest(page);
    await assertNav(page, { col: 4, row: 0, history: [[0, 0]] });
  });
});

describe('story strips', () => {
  const suite = useSuite();
  let page;
  before(async () => {
    ({ page } = await openReport(suite, { clock: true }));
    await ensureStrips(page);
    await waitForActivePanels(page); // the cover's neighbours unfold after the first frame
  });

  it('holds the other stories of the feature row in every strip', async () => {
    const strips = await page.evaluate(() =>
      Object.fromEntries(
        Array.from(document.querySelectorAll('.story-strip')).map((s) => [
          s.id,
          Array.from(s.querySelectorAll('.story-chip')).map((c) => c.getAttribute('data-col') === null ? 'fin' : `${c.dataset.col},${c.dataset.row}`),
        ])
      )
    );
    const stories = [2, 3, 4, 5, 6, 7, 8];
    const own = {
      'strip-story1': 2, 'strip-story2': 3, 'strip-marvels': 4, 'strip-story4': 5,
      'strip-story5': 6, 'strip-story6': 7, 'strip-community': 8,
    };
    const all = ['strip-ceo', 'strip-story3', 'strip-maiden', 'strip-seafarer', 'strip-new-horizons',
      'strip-catch', 'strip-interview', 'strip-beyond-helm', 'strip-by-the-numbers'];
    for (const id of all) assert.deepEqual(strips[id], stories.map((c) => `${c},0`), id);
    for (const [id, col] of Object.entries(own)) {
      assert.deepEqual(strips[id], stories.filter((c) => c !== col).map((c) => `${c},0`), id);
    }
    assert.deepEqual(strips['strip-financials'], ['fin', 'fin']);
    // The static financial overview and its strip are gone once the story renderer has built the panel.
    assert.equal(strips['strip-fin'], undefined);
  });

  it('shows each chip with its tag, title, picture and marker', async () => {
    const chips = await page.$$eval('#strip-story2 .story-chip', (els) =>
      els.map((c) => ({
        tag: c.querySelector('.story-chip-tag').textContent,
        text: c.querySelector('.story-chip-label').textContent,
        marker: c.querySelector('.story-chip-img > .read-check').getAttribute('data-marker-for'),
        img: c.querySelector('.story-chip-img').style.backgroundImage,
      }))
    );
    assert.deepEqual(chips.map((c) => c.tag), ['01', '03', '04', '05', '06', '07']);
    assert.deepEqual(chips.map((c) => c.text.slice(c.tag.length)), [
      'New Horizons', 'Technologies & Progress', 'Stories from the Field',
      'VREL Through the Years', 'On-Farm Solutions', 'VREL in the Community',
    ]);
    assert.equal(chips[0].marker, 'panel-story1');
    const options = backgroundOptions(chips[1].img);
    assert.equal(options.pop().url, 'assets/images/headers/technologicaladvances.jpg');
    // A chip is 254 CSS pixels wide: the 360 copy.
    assert.equal(copyAtOneToOne(options), 'assets/images/headers/technologicaladvances-360.webp');
    // Sizes are read in the leadership panel's strip, which is painted at start.
    const tail = await page.evaluate(() => {
      const last = document.getElementById('strip-ceo').lastElementChild;
      const cs = getComputedStyle(last);
      return [last.classList.contains('story-chip'), last.getBoundingClientRect().width, cs.flexShrink, cs.pointerEvents];
    });
    assert.deepEqual(tail, [false, 508, '0', 'none']);
    // Chips are 240 wide at a pitch of 254, the unit strips are seeded in.
    const boxes = await page.$$eval('#strip-ceo .story-chip', (els) => els.map((c) => c.getBoundingClientRect()));
    assert.deepEqual([boxes[0].width, boxes[1].x - boxes[0].x], [240, 254]);
  });

  it('gives the financial strip two section chips that open dashboard views without moving', async () => {
    const fin = await page.$$eval('#strip-financials .story-chip', (els) =>
      els.map((c) => [c.querySelector('.story-chip-tag').textContent, c.querySelector('.story-chip-img').style.backgroundColor, !!c.querySelector('.read-check'), !!c.querySelector('svg')])
    );
    assert.deepEqual(fin, [
      ['Audit', 'rgb(22, 33, 62)', false, true],
      ['Notes', 'rgb(26, 110, 110)', false, false],
    ]);
    const calls = await page.evaluate(() => {
      const calls = [];
      const original = window.finView;
      window.finView = (...args) => calls.push(args);
      document.querySelectorAll('#strip-financials .story-chip').forEach((c) => c.click());
      window.finView = original;
      return [calls, navLocked];
    });
    assert.deepEqual(calls, [[['fin-financials', 'auditors'], ['fin-financials', 'notes']], false]);
  });

  it('a chip moves to its panel and pushes the position left', async () => {
    await page.evaluate(() => goTo(1, 0));
    await waitForRest(page);
    await page.locator('#strip-ceo .story-chip').nth(2).click();
    await waitForRest(page);
    await assertNav(page, { col: 4, row: 0, history: [[0, 0], [1, 0]] });
  });

  it('scrolls while the pointer rests on a button, stops when it leaves; a click scrolls 300 px', async () => {
    await page.evaluate(() => goTo(1, 0));
    await waitForRest(page);
    await page.clock.runFor(1000);
    const strip = page.locator('#strip-ceo');
    await strip.evaluate((s) => s.scrollTo({ left: 0 }));
    const right = page.locator('#panel-ceo .strip-btn-right');
    await right.hover();
    await page.clock.runFor(16 * 10);
    assert.equal(await strip.evaluate((s) => s.scrollLeft), 80);
    await page.mouse.move(640, 600);
    await page.clock.runFor(16 * 10);
    assert.equal(await strip.evaluate((s) => s.scrollLeft), 80);
    // The left button scrolls back and stops at the start.
    await page.locator('#panel-ceo .strip-btn-left').hover();
    await page.clock.runFor(16 * 20);
    assert.equal(await strip.evaluate((s) => s.scrollLeft), 0);
    await page.mouse.move(640, 600);

    await page.evaluate(() => {
      // Ensure the click below starts from a known offset and that no hover timer runs.
      document.getElementById('strip-ceo').scrollLeft = 0;
    });
    await right.dispatchEvent('click');
    await page.waitForFunction(() => document.getElementById('strip-ceo').scrollLeft === 300);
  });

  it('takes the pointer away from the dots while it is over a strip', async () => {
    const wrapper = page.locator('#panel-ceo .story-strip-wrapper');
    await wrapper.hover({ position: { x: 300, y: 20 } });
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('progress-dots')).pointerEvents), 'none');
    await page.mouse.move(640, 5);
    await page.mouse.move(640, 770);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('progress-dots')).pointerEvents), 'auto');
  });
});
