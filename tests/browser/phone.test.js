// The report read on a phone (a phone's screen, touch input, the narrow reading view): opened from a
// panel's address, each panel read to its end with the thumb, the overlay, the search, the contents
// cards and the back buttons worked by taps, and the dwell rule marking the panel read; and the
// pictures a phone fetches at start, those of the first panels only.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, waitForRest, speedUpSlides } = require('./helpers');

const PHONES = [
  { width: 390, height: 844 },
  { width: 360, height: 740 },
];

const current = (page) => page.evaluate(() => currentPage().id);

// Taps the middle of the element the selector names, once it is scrolled into view and has stopped
// moving (the overlay slides in).
async function tap(page, selector) {
  const box = await page.evaluate(async (s) => {
    const el = document.querySelector(s);
    el.scrollIntoView({ block: 'center' });
    const frame = () => new Promise((done) => requestAnimationFrame(done));
    let last = '';
    for (;;) {
      await frame();
      const r = el.getBoundingClientRect();
      const now = `${r.left},${r.top},${r.width},${r.height}`;
      if (now === last) return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      last = now;
    }
  }, selector);
  await page.touchscreen.tap(box.x, box.y);
}

// A thumb's upward drag through the browser's touch input, from low in the window to high in it.
async function thumbScroll(cdp, size) {
  const x = Math.round(size.width / 2);
  const from = Math.round(size.height * 0.8);
  const to = Math.round(size.height * 0.2);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y: from }] });
  for (let i = 1; i <= 10; i++) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: from + ((to - from) * i) / 10 }] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

for (const size of PHONES) {
  describe(`on a ${size.width} x ${size.height} phone`, () => {
    const suite = useSuite();

    it('a panel opened from its address reads from its top to its end with the thumb, and stays', async () => {
      const { page } = await openReport(suite, { ...size, mobile: true, path: 'index.html#page=story1' });
      const cdp = await speedUpSlides(page);
      assert.equal(await current(page), 'panel-story1');
      const before = await page.evaluate(() => {
        const p = document.getElementById('panel-story1');
        return { top: p.scrollTop, room: p.scrollHeight - p.clientHeight };
      });
      assert.equal(before.top, 0);
      assert.ok(before.room > size.height, `the story is one column longer than the window (${before.room} px to scroll)`);
      for (let i = 0; i < 20; i++) {
        const atEnd = await page.evaluate(() => {
          const p = document.getElementById('panel-story1');
          return p.scrollTop + p.clientHeight >= p.scrollHeight - 1;
        });
        if (atEnd) break;
        await thumbScroll(cdp, size);
      }
      const after = await page.evaluate(() => {
        const p = document.getElementById('panel-story1');
        return { end: p.scrollTop + p.clientHeight >= p.scrollHeight - 1, pageX: scrollX, pageY: scrollY };
      });
      assert.deepEqual(after, { end: true, pageX: 0, pageY: 0 });
      assert.equal(await current(page), 'panel-story1');
    });

    it('taps move through the overlay, a contents card, its back button and the search', async () => {
      const { page } = await openReport(suite, { ...size, mobile: true });
      await speedUpSlides(page);

      // The overlay, and a thumbnail in it.
      await tap(page, '#hamburger');
      await page.waitForFunction(() => document.getElementById('pages-overlay').classList.contains('visible'));
      await page.evaluate(() => {
        const target = PAGES.find((p) => p.id === 'panel-contents');
        const thumbs = Array.from(document.querySelectorAll('.page-thumb'));
        thumbs.find((t) => (t.getAttribute('onclick') || '').includes(`goTo(${target.col},${target.row})`)).id = 'tapped-thumb';
      });
      await tap(page, '#tapped-thumb');
      await waitForRest(page);
      assert.equal(await current(page), 'panel-contents');
      assert.equal(await page.evaluate(() => document.getElementById('pages-overlay').classList.contains('visible')), false);

      // A contents card leads to its panel; its back button returns to the contents.
      const card = await page.evaluate(() => {
        const el = Array.from(document.querySelectorAll('#panel-contents .card')).find((c) => c.style.cursor === 'pointer' && c.querySelector('.card__title'));
        el.setAttribute('data-tapped', '');
        return el.querySelector('.card__title').textContent;
      });
      await tap(page, '[data-tapped] .card__title');
      await waitForRest(page);
      const story = await current(page);
      assert.notEqual(story, 'panel-contents', `the card "${card}" opened a panel`);
      await tap(page, `#${story} .back-btn`);
      await waitForRest(page);
      assert.equal(await current(page), 'panel-contents');

      // The search: a typed word, a tapped result, the panel it names.
      await tap(page, '#hamburger');
      await page.waitForFunction(() => document.getElementById('pages-overlay').classList.contains('visible'));
      await tap(page, '#search-field');
      await page.keyboard.type('auditors');
      await page.waitForSelector('#search-result-0');
      await tap(page, '#search-result-0');
      await waitForRest(page);
      assert.equal(await current(page), 'panel-financials');

      assert.match(page.url(), /#page=financials$/);
    });

    it('four seconds on a panel scrolled with the thumb mark it read, and the share viewed grows', async () => {
      const { page } = await openReport(suite, { ...size, mobile: true, clock: true, path: 'index.html#page=ceo' });
      await page.clock.runFor(100);
      await waitForRest(page);
      await page.evaluate(() => {
        const p = document.getElementById('panel-ceo');
        p.scrollTop = p.scrollHeight;
      });
      const text = () => page.evaluate(() => document.getElementById('overlay-progress-text').textContent);
      assert.equal(await text(), '0% Report Viewed');
      await page.clock.runFor(4000);
      assert.notEqual(await text(), '0% Report Viewed');
      assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('vrel-visited'))), ['panel-ceo']);
    });
  });
}

describe('pictures on a phone', () => {
  const suite = useSuite();

  // The pictures asked for, by path, from the moment the page starts loading.
  async function openWatched(options) {
    const asked = [];
    const opened = await openReport(suite, {
      ...options,
      beforeLoad: async (page) => {
        page.on('request', (r) => {
          if (r.resourceType() === 'image') asked.push(decodeURI(new URL(r.url()).pathname.slice(1)));
        });
        if (options.beforeLoad) await options.beforeLoad(page);
      },
    });
    return { ...opened, asked };
  }

  // Waits until the page has been idle for a while, on the page's own clock, so that idle work has run.
  const settleIdle = (page) => page.evaluate(() => new Promise((done) => setTimeout(done, 3000)));

  it("at start only the pictures of the cover and its neighbours are fetched; a strip's chip gets its picture in view", async () => {
    const { page, asked } = await openWatched({ width: 390, height: 844, mobile: true });
    await settleIdle(page);
    const far = asked.filter((p) => /headers\/|directors-seniorman\/|zones-map|cover-thumb|images\/0[1-5]\.jpg/.test(p));
    assert.deepEqual(far, [], 'pictures of panels that are not near');
    assert.ok(asked.some((p) => p.startsWith('start-images/')), "the cover's own pictures are fetched");

    await page.evaluate(() => goTo(1, 0));
    await waitForRest(page);
    const chip = '#panel-ceo .story-chip-img';
    assert.equal(await page.$eval(chip, (el) => el.style.backgroundImage), '');
    await page.evaluate((s) => document.querySelector(s).scrollIntoView(), chip);
    await page.waitForFunction((s) => document.querySelector(s).style.backgroundImage.includes('headers/'), chip);
  });

  // The pictures a phone fetches at start, by path, on an engine that decodes WebP: the small copies
  // (a cover box and an avatar are under 180 CSS pixels, the portrait 280, the contents cards the
  // page's width, on a screen of two device pixels to one) and no JPEG or PNG at all.
  it('a phone fetches the WebP copies that fit its screen and no JPEG', async () => {
    const { page, asked } = await openWatched({ width: 390, height: 844, mobile: true });
    await settleIdle(page);
    const cover = asked.filter((p) => p.startsWith('start-images/'));
    assert.ok(cover.length >= 5, `the cover's pictures: ${cover}`);
    assert.deepEqual(cover.filter((p) => !/^start-images\/[A-Z]+-[A-Z0-9]+-360\.webp$/.test(p)), [], 'cover pictures of another size');
    const portraits = asked.filter((p) => /portrait-/.test(p)).sort();
    assert.deepEqual(portraits, ['assets/images/portrait-ceo-360.webp', 'assets/images/portrait-chair-360.webp', 'assets/images/portrait-chair-720.webp']);
    const cards = asked.filter((p) => p.includes('/contents/'));
    assert.ok(cards.length > 0 && cards.every((p) => /-720\.webp$/.test(p)), `the cards' pictures: ${cards}`);
    assert.deepEqual(asked.filter((p) => /\.(jpg|png)$/.test(p)), [], 'pictures fetched as JPEG or PNG');
    // A story chip's picture, once in view, is the copy for its width too.
    await page.evaluate(() => goTo(1, 0));
    await waitForRest(page);
    const chip = '#panel-ceo .story-chip-img';
    await page.evaluate((s) => document.querySelector(s).scrollIntoView(), chip);
    await page.waitForFunction(() => performance.getEntriesByType('resource').some((e) => /headers\/[a-z-]+-720\.webp$/.test(e.name)));
  });

  // Chromium's own switch for an engine that decodes no WebP reaches the <picture> elements' choice
  // (its image-set() choice keeps WebP): there every portrait and card comes as its JPEG, decoded.
  it('an engine that refuses WebP gets the JPEGs of the portraits and cards', async () => {
    const refuseWebp = async (page) => {
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Emulation.setDisabledImageTypes', { imageTypes: ['webp'] });
    };
    const { page, asked } = await openWatched({ width: 390, height: 844, mobile: true, beforeLoad: refuseWebp });
    await settleIdle(page);
    const inPictures = asked.filter((p) => /portrait-|\/contents\//.test(p));
    assert.ok(inPictures.length >= 3, `portraits and cards: ${inPictures}`);
    assert.deepEqual(inPictures.filter((p) => !/^assets\/images\/(portrait-(chair|ceo)|contents\/[a-z-]+)\.jpg$/.test(p)), [], 'copies fetched');
    const photo = await page.$eval('#leader-photo', (img) => ({ shown: new URL(img.currentSrc).pathname, width: img.naturalWidth }));
    assert.deepEqual(photo, { shown: '/assets/images/portrait-chair.jpg', width: 720 });
  });

  it('printing asks for every picture that waited', async () => {
    const { page } = await openWatched({ width: 390, height: 844, mobile: true });
    await page.evaluate(() => preparePrint());
    const waiting = await page.evaluate(() => ({
      lazy: document.querySelectorAll('img[loading="lazy"]').length,
      named: document.querySelectorAll('[data-picture]').length,
      eager: document.querySelectorAll('img[loading="eager"]').length,
    }));
    assert.equal(waiting.lazy, 0);
    assert.equal(waiting.named, 0);
    assert.ok(waiting.eager > 0, 'pictures that waited were asked for');
  });

  it('a desktop window fetches as before: nothing waits', async () => {
    const { page } = await openWatched({ width: 900, height: 600 });
    const waiting = await page.evaluate(() => document.querySelectorAll('img[loading="lazy"], [data-picture]').length);
    assert.equal(waiting, 0);
  });
});
