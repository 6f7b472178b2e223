// Contents panel: cards built from the contents data, their variants, pictures, links and read markers,
// the header texts, the width rule, the missing data file and the demo watermark.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, moveTo, waitForRest, navState, withContentsData, shippedContentsData } = require('./helpers');

// The shipped cards as a reader must find them: variant class, picture, read-more text and target,
// and the panel the card leads to (its read marker).
const SHIPPED = [
  ['ceo-message', 1, 'card--orange', true, 'Read more →', '#ceo-message', [1, 0], 'panel-ceo'],
  ['grand-arrival', 1, '', true, 'Read more →', '#grand-arrival', [2, 0], 'panel-story1'],
  ['field-stories', 1, 'card--teal', true, 'Read more →', '#field-stories', [5, 0], 'panel-story4'],
  ['time-tides', 1, 'card--orange', true, 'Read more →', '#time-tides', [6, 0], 'panel-story5'],
  ['financial-overview', 1, 'card--dark', true, 'Read more →', '#financial-overview', [8, 1], 'panel-financials'],
  ['network-marvels', 2, 'card--teal', true, 'Read more →', '#network-marvels', [9, 1], 'panel-story3'],
  ['redefining-scale', 2, 'card--dark', true, 'Read more →', '#redefining-scale', [3, 0], 'panel-story2'],
  ['maiden-programme', 2, 'card--slate', true, 'Read more →', '#maiden-programme', [1, 1], 'panel-maiden'],
  ['seafarer-stories', 2, 'card--solid-orange', false, 'Read more →', '#seafarer-stories', [2, 1], 'panel-seafarer'],
  ['new-horizons', 2, 'card--callout', false, null, null, null, null],
  ['catch-month', 2, 'card--slate', true, 'Read more →', '#catch-month', [4, 1], 'panel-catch'],
  ['we-connect', 3, 'card--callout', false, null, null, null, null],
  ['interview-leader', 3, 'card--slate', true, 'Read more →', '#interview-leader', [5, 1], 'panel-interview'],
  ['grand-arrival-feature', 3, 'card--solid-orange', false, 'See Numbers →', '#grand-arrival-feature', [7, 1], 'panel-by-the-numbers'],
  ['your-photos', 3, '', true, 'Read more →', '#your-photos', [7, 0], 'panel-story6'],
  ['beyond-helm', 3, 'card--teal', true, 'Read more →', '#beyond-helm', [6, 1], 'panel-beyond-helm'],
];

// Computed colours of each variant's text panel, tags, title, text and read-more link: the tags and
// text on the orange and teal grounds are drawn strong enough to read (white on the orange).
const WHITE = 'rgb(255, 255, 255)';
const ORANGE = 'rgb(232, 82, 26)';
// The deeper orange that readers who ask for more contrast get under small white text.
const ORANGE_DEEP = 'rgb(196, 65, 15)';
const VARIANTS = [
  ['normal', '', 'rgb(26, 26, 46)', 'rgba(255, 255, 255, 0.5)', WHITE, 'rgba(255, 255, 255, 0.7)', ORANGE],
  ['orange', 'card--orange', ORANGE, WHITE, WHITE, WHITE, WHITE],
  ['dark', 'card--dark', 'rgb(13, 13, 26)', 'rgba(255, 255, 255, 0.5)', WHITE, 'rgba(255, 255, 255, 0.6)', ORANGE],
  ['slate', 'card--slate', 'rgb(61, 81, 102)', 'rgba(255, 255, 255, 0.7)', WHITE, 'rgba(255, 255, 255, 0.8)', WHITE],
  ['teal', 'card--teal', 'rgb(26, 110, 110)', 'rgba(255, 255, 255, 0.85)', WHITE, 'rgba(255, 255, 255, 0.85)', WHITE],
  ['solid-orange', 'card--solid-orange', 'rgba(0, 0, 0, 0)', WHITE, WHITE, WHITE, WHITE],
  ['callout', 'card--callout', 'rgba(0, 0, 0, 0)', 'rgba(255, 255, 255, 0.5)', 'rgb(26, 26, 46)', 'rgba(26, 26, 46, 0.65)', ORANGE],
  ['unknown-type', '', 'rgb(26, 26, 46)', 'rgba(255, 255, 255, 0.5)', WHITE, 'rgba(255, 255, 255, 0.7)', ORANGE],
];
// In the high-contrast view: the deeper orange under white text, stronger tags and copy elsewhere.
const MORE_CONTRAST = {
  orange: { bg: ORANGE_DEEP },
  dark: { tag: 'rgba(255, 255, 255, 0.5)' },
  slate: { tag: 'rgba(255, 255, 255, 0.7)' },
  teal: { tag: 'rgba(255, 255, 255, 0.85)' },
  callout: { copy: 'rgba(26, 26, 46, 0.7)' },
};
const VARIANTS_MORE_CONTRAST = VARIANTS.map(([type, cls, bg, tag, title, copy, more]) => {
  const m = MORE_CONTRAST[type] || {};
  return [type, cls, m.bg || bg, m.tag || tag, title, m.copy || copy, more];
});

// One card per variant, all with tags and a link, so every colour of the table can be read.
function variantFixture() {
  const card = ([type]) => ({
    id: `v-${type}`,
    type,
    tags: ['One', 'Two'],
    title: `<em>${type}</em>`,
    body: 'Text',
    image: 'assets/images/contents/your-photos.jpg',
    link: `#v-${type}`,
    nav: { col: 2, row: 0 },
  });
  const data = shippedContentsData();
  return { ...data, col1: VARIANTS.slice(0, 3).map(card), col2: VARIANTS.slice(3, 6).map(card), col3: VARIANTS.slice(6).map(card) };
}

function cardFacts(page) {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll('#panel-contents .card')).map((el) => {
      const more = el.querySelector('.card__read-more');
      const marker = el.querySelector('.read-check');
      return {
        id: el.id,
        col: Number(el.parentElement.id.slice(3)),
        variant: Array.from(el.classList).filter((c) => c !== 'card').join(' '),
        picture: !!el.querySelector('.card__img-wrap img'),
        more: more ? more.textContent : null,
        href: more ? more.getAttribute('href') : null,
        marker: marker ? marker.getAttribute('data-marker-for') : null,
        cursor: getComputedStyle(el).cursor,
      };
    })
  );
}

describe('contents cards', () => {
  const suite = useSuite();

  it('renders the shipped cards in their columns, variants, pictures, links and markers', async () => {
    const { page, context, errors } = await openReport(suite);
    const facts = await cardFacts(page);
    assert.deepEqual(
      facts,
      SHIPPED.map(([id, col, variant, picture, more, href, , marker]) => ({
        id,
        col,
        variant,
        picture,
        more,
        href,
        marker,
        cursor: href ? 'pointer' : 'auto',
      }))
    );
    // The header cell takes its texts from the data; the data file's title markup stays markup.
    const texts = await page.evaluate(() => [
      document.getElementById('header-label').textContent,
      document.getElementById('header-sublabel').textContent,
      document.querySelector('#interview-leader .card__title').innerHTML,
      document.querySelectorAll('#grand-arrival .card__tag').length,
      document.querySelectorAll('#new-horizons .card__tags').length,
    ]);
    assert.deepEqual(texts, ['Contents', 'Annual Report 2025', 'Redefining<br>Impact', 3, 0]);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('colours every variant as the table gives, an unknown type taking the base look; more contrast on request', async () => {
    const { page, context } = await openReport(suite, { beforeLoad: withContentsData(variantFixture()) });
    const colours = () =>
      page.evaluate(() =>
        Array.from(document.querySelectorAll('.card')).map((el) => {
          const css = (sel, prop) => getComputedStyle(el.querySelector(sel))[prop];
          return [
            el.id.slice(2),
            Array.from(el.classList).filter((c) => c !== 'card').join(' '),
            css('.card__body', 'backgroundColor'),
            css('.card__tag', 'color'),
            css('.card__title', 'color'),
            css('.card__copy', 'color'),
            css('.card__read-more', 'color'),
          ];
        })
      );
    assert.deepEqual(await colours(), VARIANTS);
    await page.emulateMedia({ contrast: 'more' });
    await page.waitForFunction(() => document.documentElement.classList.contains('high-contrast'));
    assert.deepEqual(await colours(), VARIANTS_MORE_CONTRAST);
    assert.equal(await page.$eval('.card--solid-orange', (el) => getComputedStyle(el).backgroundColor), ORANGE_DEEP);
    await page.emulateMedia({ contrast: 'no-preference' });
    await page.waitForFunction(() => !document.documentElement.classList.contains('high-contrast'));
    const shape = await page.evaluate(() => {
      const get = (id) => document.getElementById(id);
      const rect = (el) => el.getBoundingClientRect();
      const solid = get('v-solid-orange');
      const callout = get('v-callout');
      return {
        solidBg: getComputedStyle(solid).backgroundColor,
        calloutBg: getComputedStyle(callout).backgroundColor,
        // Neither shows the picture its record names.
        pictures: [solid, callout].map((el) => el.querySelectorAll('img').length),
        // The solid card's text sits at its foot; the callout's is centred.
        solidFoot: Math.round(rect(solid).bottom - rect(solid.querySelector('.card__body')).bottom),
        titleSizes: ['v-solid-orange', 'v-callout', 'v-normal'].map((id) => getComputedStyle(get(id).querySelector('.card__title')).fontSize),
        // The separator ends each tag but the last, so a wrapped row never starts with one.
        separators: Array.from(get('v-normal').querySelectorAll('.card__tag'), (t) => [getComputedStyle(t, '::before').content, getComputedStyle(t, '::after').content]),
      };
    });
    assert.deepEqual(shape, {
      solidBg: ORANGE,
      calloutBg: 'rgb(240, 240, 240)',
      pictures: [0, 0],
      solidFoot: 0,
      titleSizes: ['22px', '22px', '17px'],
      separators: [['none', '"·"'], ['none', 'none']],
    });
    await context.close();
  });

  it('draws pictures at their scale inside the column mask; below 1 the whole picture is shown', async () => {
    const data = shippedContentsData();
    data.col3[3] = { ...data.col3[3], imageScale: 0.8 };
    data.col2[0] = { ...data.col2[0], imageHeight: '240px' };
    const { page, context } = await openReport(suite, { beforeLoad: withContentsData(data) });
    await moveTo(page, 0, 1);
    const pic = (id) =>
      page.evaluate((cardId) => {
        const wrap = document.querySelector(`#${cardId} .card__img-wrap`);
        const img = wrap.querySelector('img');
        const s = getComputedStyle(img);
        return {
          contain: wrap.classList.contains('img-contain'),
          mask: Math.round(wrap.getBoundingClientRect().height),
          fit: s.objectFit,
          position: s.objectPosition,
          scale: new DOMMatrixReadOnly(s.transform).a,
        };
      }, id);
    // The pins of the shipped data: pictures 320, 200 and 200 high.
    assert.deepEqual(await pic('ceo-message'), { contain: false, mask: 320, fit: 'cover', position: '50% 0%', scale: 1.35 });
    assert.deepEqual(await pic('beyond-helm'), { contain: false, mask: 200, fit: 'cover', position: '100% 50%', scale: 1.5 });
    assert.deepEqual(await pic('your-photos'), { contain: true, mask: 200, fit: 'contain', position: '50% 50%', scale: 1 });
    assert.deepEqual(await pic('network-marvels'), { contain: false, mask: 240, fit: 'cover', position: '50% 0%', scale: 1 });
    // Under the pointer the picture grows by 7% and brightens.
    await page.hover('#ceo-message .card__title');
    await page.waitForFunction(() => {
      const s = getComputedStyle(document.querySelector('#ceo-message img'));
      return Math.abs(new DOMMatrixReadOnly(s.transform).a - 1.35 * 1.07) < 1e-3 && s.filter === 'brightness(1.25)';
    });
    await context.close();
  });

  // A read-more click changes the address to the card's fragment and slides to the card's panel.
  for (const [id, , , , , href, [col, row]] of SHIPPED.filter((c) => ['grand-arrival-feature', 'financial-overview'].includes(c[0]))) {
    it(`read more on ${id} goes to ${href} and slides to (${col},${row})`, async () => {
      const { page, context } = await openReport(suite);
      await moveTo(page, 0, 1);
      // A script click, so that no test tool scrolls the link into view first. The panel is read at
      // once: it is no longer painted (nor its scroll position kept readable) once the slide ends.
      const address = await page.evaluate((cardId) => {
        document.querySelector(`#${cardId} .card__read-more`).click();
        const card = document.getElementById(location.hash.slice(1));
        const panel = document.getElementById('panel-contents');
        const p = panel.getBoundingClientRect();
        const b = card ? card.getBoundingClientRect() : null;
        return {
          hash: location.hash,
          scrolled: panel.scrollTop > 0,
          // Within a pixel: the scroll that brings the card to the top may stop a fraction short.
          cardInView: !!b && b.top >= p.top - 1 && b.bottom <= p.bottom + 1,
        };
      }, id);
      await waitForRest(page);
      const state = await navState(page);
      const view = await page.evaluate(() => [viewport.scrollLeft, viewport.scrollTop]);
      assert.deepEqual([state.col, state.row, address.hash, view], [col, row, href, [0, 0]]);
      const own = href === `#${id}`;
      assert.deepEqual([address.scrolled, address.cardInView], [own, own], JSON.stringify(address));
      await context.close();
    });
  }

  it('the See Numbers link is white on its orange card', async () => {
    const { page, context } = await openReport(suite);
    const color = await page.evaluate(() => getComputedStyle(document.querySelector('#grand-arrival-feature .card__read-more')).color);
    assert.equal(color, WHITE);
    await context.close();
  });

  it('callouts without a link take no click', async () => {
    const { page, context } = await openReport(suite);
    await moveTo(page, 0, 1);
    for (const id of ['we-connect', 'new-horizons']) {
      // A card's click handler moves (taking the lock) or changes the address before the click returns.
      await page.click(`#${id}`);
      const s = await navState(page);
      // No link followed: the address still names the contents panel.
      assert.deepEqual([s.col, s.row, s.locked, await page.evaluate(() => location.hash)], [0, 1, false, '#page=contents']);
    }
    await context.close();
  });

  it('a nav position without a panel gets no marker but still moves; a link-only card follows its link', async () => {
    const data = shippedContentsData();
    data.col1 = [
      { id: 'nowhere', type: 'dark', title: 'Nowhere', body: 'x', link: '#nowhere', nav: { col: 5, row: 5 } },
      { id: 'linked', type: 'dark', title: 'Linked', body: 'x', link: '#linked-target' },
    ];
    delete data.col3;
    delete data.header;
    const { page, context, errors } = await openReport(suite, { beforeLoad: withContentsData(data) });
    await moveTo(page, 0, 1);
    assert.equal(await page.locator('#nowhere .read-check').count(), 0);
    // Without a column array that column stays empty; without header the static texts stay.
    assert.deepEqual(await page.evaluate(() => [document.getElementById('col3').children.length, document.getElementById('header-label').textContent]), [0, 'Contents']);
    await page.click('#linked .card__title');
    assert.equal(await page.evaluate(() => location.hash), '#linked-target');
    await page.click('#nowhere .card__title');
    await waitForRest(page);
    const s = await navState(page);
    assert.deepEqual([s.col, s.row], [5, 5]);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('shows the check mark on the card after dwelling on its panel', async () => {
    const { page, context } = await openReport(suite, { clock: true });
    const shown = () => page.evaluate(() => document.querySelector('#ceo-message .read-check').classList.contains('show'));
    assert.equal(await shown(), false);
    await moveTo(page, 1, 0);
    await page.clock.runFor(3900);
    assert.equal(await shown(), false);
    await page.clock.runFor(100);
    assert.equal(await shown(), true);
    await context.close();
  });

  it('a card fragment in the address at load leaves the view on the cover', async () => {
    const { page, context } = await openReport(suite, { path: 'index.html#financial-overview' });
    await page.waitForFunction(() => document.readyState === 'complete');
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const view = await page.evaluate(() => [viewport.scrollLeft, viewport.scrollTop, currentCol, currentRow]);
    assert.deepEqual(view, [0, 0, 0, 0]);
    const onTop = await page.evaluate(() => document.elementFromPoint(640, 300).closest('.panel')?.id);
    assert.equal(onTop, 'panel-cover');
    await context.close();
  });

  // Wider than high: the contents are as wide as the window is high, centred; otherwise full width.
  for (const [w, h, width] of [
    [1280, 800, 800],
    [900, 600, 600],
    [700, 900, 700],
  ]) {
    it(`keeps the contents ${width}px wide in a ${w} x ${h} window`, async () => {
      const { page, context } = await openReport(suite, { width: w, height: h });
      await moveTo(page, 0, 1);
      const r = await page.evaluate(() => {
        const b = document.getElementById('content-wrap').getBoundingClientRect();
        return { width: Math.round(b.width), left: Math.round(b.left) };
      });
      assert.deepEqual(r, { width, left: Math.round((w - width) / 2) });
      await context.close();
    });
  }

  it('without the data file: one console error, no cards, no watermark, stored and coded settings', async () => {
    const logs = [];
    const { page, context, errors } = await openReport(suite, {
      storage: { 'vrel-contents-debug': JSON.stringify({ img1Height: 300 }) },
      beforeLoad: async (p) => {
        p.on('console', (m) => {
          if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) logs.push(m.text());
        });
        await withContentsData(null)(p);
      },
    });
    await page.waitForFunction(() => document.readyState === 'complete');
    const r = await page.evaluate(() => ({
      cards: document.querySelectorAll('.card').length,
      pill: getComputedStyle(document.getElementById('demo-pill')).display,
      header: document.getElementById('header-label').textContent,
      labels: ['scale-label', 'img-label', 'panel-label'].map((id) => document.getElementById(id).textContent),
    }));
    assert.deepEqual(logs, ['contents-data.js not loaded']);
    assert.deepEqual(r, { cards: 0, pill: 'none', header: 'Contents', labels: ['100%', '300px', '160px'] });
    assert.deepEqual(errors, []);
    await context.close();
  });

  for (const demo of [true, false]) {
    it(`demo ${demo} ${demo ? 'shows the watermark over every panel' : 'hides the watermark'}`, async () => {
      const data = shippedContentsData();
      data.settings.demo = demo;
      const { page, context } = await openReport(suite, { beforeLoad: withContentsData(data) });
      const seen = [];
      for (const [col, row] of [[0, 0], [1, 0], [0, 1]]) {
        await moveTo(page, col, row);
        seen.push(
          await page.evaluate(() => {
            // A fixed layer above the viewport (which has no z-index), inside the window above the bar.
            const pill = document.getElementById('demo-pill');
            const s = getComputedStyle(pill);
            const b = pill.getBoundingClientRect();
            const inside = b.width > 0 && b.right <= innerWidth - 28 + 0.5 && b.bottom <= innerHeight - 52;
            return s.display === 'flex' && s.position === 'fixed' && s.zIndex === '800' && inside;
          })
        );
      }
      assert.deepEqual(seen, [demo, demo, demo]);
      if (demo) {
        const text = await page.locator('#demo-pill').innerText();
        assert.deepEqual(text.split('\n'), ['THIS IS A DEMO FILE', 'Text/images may not be accurate']);
      }
      await context.close();
    });
  }
});
