// Start-up: what the page costs before the reader does anything (which panels the renderer may
// skip, which pictures load before the idle preload) and the files browsers ask for on their own.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, waitForActivePanels, sleep } = require('./helpers');

// The cover's thumbnail, in any of its copies, is used by the page overlay alone, so only the
// preload fetches it.
const OVERLAY_ONLY_PICTURE = /\/assets\/images\/cover-thumb(-\d+\.webp|\.jpg)$/;

describe('start-up', () => {
  const suite = useSuite();

  it('renders the panel in view alone for the first paint, and its neighbours after it, one per frame', async () => {
    const rendered = () =>
      ['panel-cover', 'panel-ceo', 'panel-contents'].map((id) => {
        const el = document.getElementById(id);
        return [id, el.classList.contains('active'), getComputedStyle(el).display !== 'none'];
      });
    // Counts animation frames and notes the frame count at which each panel becomes reached.
    const frameLog = () => {
      window.frameCount = 0;
      window.reachedAt = {};
      const tick = () => {
        window.frameCount++;
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
      new MutationObserver((records) => {
        for (const r of records) {
          if (r.target.classList.contains('reached') && !(r.target.id in window.reachedAt)) window.reachedAt[r.target.id] = window.frameCount;
        }
      }).observe(document, { subtree: true, attributeFilter: ['class'] });
    };
    const { page } = await openReport(suite, {
      waitUntil: 'commit',
      init: [
        `(${frameLog})();`,
        `document.addEventListener('DOMContentLoaded', () => { window.atParsed = (${rendered})(); });`,
      ],
    });
    await page.waitForFunction(() => window.atParsed);
    assert.deepEqual(await page.evaluate(() => window.atParsed), [
      ['panel-cover', true, true],
      ['panel-ceo', true, false],
      ['panel-contents', true, false],
    ]);
    await waitForActivePanels(page);
    assert.deepEqual(await page.evaluate(rendered), [
      ['panel-cover', true, true],
      ['panel-ceo', true, true],
      ['panel-contents', true, true],
    ]);
    const at = await page.evaluate(() => window.reachedAt);
    assert.ok(at['panel-cover'] < at['panel-ceo'] && at['panel-ceo'] < at['panel-contents'], JSON.stringify(at));
  });

  it('unfolds a neighbour a few elements a frame, and shows one the reader moves to whole at once', async () => {
    // After each frame: the elements of a panel still left out, and the largest piece of them.
    const pending = (id) =>
      page.evaluate((panelId) => {
        const el = document.getElementById(panelId);
        const sizes = [...el.querySelectorAll('.unfolding')].map(elementCount);
        return {
          reached: el.classList.contains('reached'),
          elements: sizes.reduce((a, b) => a + b, 0),
          largest: Math.max(0, ...sizes),
          shown: el.querySelector('h2').checkVisibility(),
        };
      }, id);
    let { page } = await openReport(suite, { clock: true });
    const limit = await page.evaluate(() => UNFOLD_ELEMENTS);
    const frames = [];
    for (let i = 0; i < 200 && !(frames.length && frames.at(-1).reached && frames.at(-1).elements === 0); i++) {
      await page.clock.runFor(16); // one animation frame
      frames.push(await pending('panel-ceo'));
    }
    const log = JSON.stringify(frames);
    const unfolding = frames.filter((f) => f.reached && f.elements > 0);
    assert.ok(unfolding.length >= 2, `the leadership panel unfolds over several frames: ${log}`);
    assert.ok(unfolding.every((f) => f.largest <= limit), `no piece is larger than the limit: ${log}`);
    for (let i = 1; i < frames.length; i++) {
      assert.ok(frames[i - 1].elements - frames[i].elements <= limit, `no frame shows more than the limit: ${log}`);
    }
    assert.deepEqual(frames.at(-1), { reached: true, elements: 0, largest: 0, shown: true });

    // A move to a neighbour still unfolding shows it whole before the slide's first frame.
    ({ page } = await openReport(suite, { clock: true }));
    for (let i = 0; i < 200 && !(await pending('panel-ceo')).elements; i++) await page.clock.runFor(16);
    assert.ok((await pending('panel-ceo')).elements > limit);
    await page.evaluate(() => goTo(1, 0));
    assert.deepEqual(await pending('panel-ceo'), { reached: true, elements: 0, largest: 0, shown: true });

    // One left half unfolded by a move away goes on unfolding once it is a neighbour again.
    ({ page } = await openReport(suite, { clock: true }));
    for (let i = 0; i < 200 && !(await pending('panel-ceo')).elements; i++) await page.clock.runFor(16);
    await page.evaluate(() => goToWithoutSlide(0, 1));
    await page.clock.runFor(500);
    const away = await pending('panel-ceo');
    assert.ok(away.elements > 0, 'not active, it stays as it was');
    await page.evaluate(() => goToWithoutSlide(0, 0));
    await page.clock.runFor(500);
    assert.deepEqual(await pending('panel-ceo'), { reached: true, elements: 0, largest: 0, shown: true });
  });

  it('skips the content of every panel that is not active, built or not', async () => {
    const { page } = await openReport(suite, { clock: true });
    await waitForActivePanels(page); // the neighbours unfold after the first frame
    const panels = await page.evaluate(() =>
      PAGES.map((p) => {
        const el = document.getElementById(p.id);
        // checkVisibility reports content the renderer skips (content-visibility) as not visible.
        const inside = el.querySelector('h1, h2, p, .card, .story-hero');
        return {
          id: p.id,
          active: el.classList.contains('active'),
          cv: getComputedStyle(el).contentVisibility,
          built: !!inside,
          rendered: inside ? inside.checkVisibility({ contentVisibilityAuto: true }) : null,
        };
      })
    );
    const built = panels.filter((p) => p.built).map((p) => p.id);
    assert.ok(built.length >= 18, `story, leadership, contents and cover panels are built: ${built}`);
    for (const p of panels) {
      assert.equal(p.cv, p.active ? 'visible' : 'hidden', p.id);
      if (p.built) assert.equal(p.rendered, p.active, `${p.id} content rendered only while active`);
    }
    // The closed overlay's thumbnails are skipped too.
    const thumbRendered = await page.evaluate(() => document.querySelector('.page-thumb').checkVisibility({ contentVisibilityAuto: true }));
    assert.equal(thumbRendered, false);
  });

  it('renders a panel only once it has been painted; a painted one keeps its scroll position, and paper shows every panel', async () => {
    const { page } = await openReport(suite);
    // The second story, two columns from the cover: neither in view nor a neighbour at start.
    const story = () =>
      page.evaluate(() => {
        const el = document.getElementById('panel-story2');
        return { display: getComputedStyle(el).display, active: el.classList.contains('active'), scrollTop: el.scrollTop };
      });
    assert.deepEqual(await story(), { display: 'none', active: false, scrollTop: 0 });
    await page.evaluate(() => goToWithoutSlide(3, 0));
    await page.evaluate(() => {
      document.getElementById('panel-story2').scrollTop = 300;
    });
    // Three columns on it is skipped again, not dropped: it comes back where the reader left it.
    await page.evaluate(() => goToWithoutSlide(6, 0));
    const away = await story();
    assert.equal(away.active, false);
    assert.notEqual(away.display, 'none');
    await page.evaluate(() => goToWithoutSlide(3, 0));
    assert.equal((await story()).scrollTop, 300);

    await page.emulateMedia({ media: 'print' });
    const offPaper = await page.evaluate(() =>
      PAGES.filter((p) => getComputedStyle(document.getElementById(p.id)).display === 'none').map((p) => p.id)
    );
    // Only the contents panel, which the printed report leaves out by its own rule.
    assert.deepEqual(offPaper, ['panel-contents']);
  });

  it('fetches the overlay thumbnails only through the idle preload', async () => {
    const requested = [];
    // Idle callbacks are held back, so everything the page fetches by itself shows first.
    const { page } = await openReport(suite, {
      init: ['window.__heldIdle = []; window.requestIdleCallback = (callback) => window.__heldIdle.push(callback);'],
      beforeLoad: (p) => p.on('request', (r) => requested.push(r.url())),
    });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    assert.equal(requested.filter((u) => OVERLAY_ONLY_PICTURE.test(u)).length, 0, 'not at first paint');
    await page.evaluate(() => window.__heldIdle.forEach((callback) => callback()));
    await page.waitForFunction(() => performance.getEntriesByType('resource').some((e) => /cover-thumb-\d+\.webp$/.test(e.name)));
    // Once open, the thumbnails show their pictures.
    await page.evaluate(() => toggleOverlay());
    const bg = await page.evaluate(() => getComputedStyle(document.querySelector('.page-thumb')).backgroundImage);
    assert.match(bg, /cover-thumb\.jpg/);
  });

  it('without idle callbacks, groups the counts after 500 ms and preloads the thumbnails after 1500 ms', async () => {
    const requested = [];
    const { page } = await openReport(suite, {
      clock: true,
      locale: 'de-DE',
      init: ['delete window.requestIdleCallback;'],
      beforeLoad: (p) => p.on('request', (r) => requested.push(r.url())),
    });
    // The first housing count: the bar rows whose meta reads "count of total".
    const firstCount = () =>
      Array.from(document.querySelectorAll('#panel-by-the-numbers .pb-row-meta'), (el) => el.textContent)
        .find((text) => text.includes(' '))
        .split(' ')[0];
    assert.equal(await page.evaluate(firstCount), '6,351,000');
    await page.clock.runFor(499);
    assert.equal(await page.evaluate(firstCount), '6,351,000');
    await page.clock.runFor(2);
    assert.equal(await page.evaluate(firstCount), '6.351.000');
    assert.equal(requested.filter((u) => OVERLAY_ONLY_PICTURE.test(u)).length, 0, 'no thumbnail before 1500 ms');
    await page.clock.runFor(1000);
    // The page's animation frames stand still with its clock, so the request is awaited from here.
    for (let waited = 0; !requested.some((u) => OVERLAY_ONLY_PICTURE.test(u)); waited += 50) {
      assert.ok(waited < 10000, 'the thumbnail was not requested after 1500 ms');
      await sleep(50);
    }
  });

  it('answers the files browsers ask for on their own, never with the start page', async () => {
    const { page } = await openReport(suite);
    const cases = [
      // [path, content type, what the body must hold]
      ['favicon.ico', 'image/x-icon', (b) => b.length > 0 && b.readUInt32LE(0) === 0x00010000],
      ['robots.txt', 'text/plain', (b) => /^User-agent: \*$/m.test(b.toString())],
      ['assets/icon.svg', 'image/svg+xml', (b) => b.toString().includes('<svg')],
    ];
    for (const [path, type, check] of cases) {
      const res = await page.request.get(suite.url + path);
      assert.equal(res.status(), 200, path);
      assert.equal(res.headers()['content-type'].split(';')[0], type, path);
      assert.ok(check(await res.body()), `${path} body`);
    }
    const head = await page.evaluate(() => ({
      description: document.querySelector('meta[name="description"]')?.content,
      icon: document.querySelector('link[rel="icon"]')?.getAttribute('href'),
    }));
    assert.match(head.description, /VREL Annual Report 2025/);
    assert.equal(head.icon, 'assets/icon.svg');
  });
});
