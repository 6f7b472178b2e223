// Story renderer: the edge-case fixture, the shipped story data, and the page without story data.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { useSuite, openReport, waitForRest, moveTo, speedUpSlides, renderEveryPanel } = require('./helpers');

const FIXTURE = path.join(__dirname, 'fixtures', 'stories-edge.js');
// The panels that the shipped story data fills, in file order.
const STORY_PANELS = [
  'panel-story1', 'panel-story2', 'panel-marvels', 'panel-story3', 'panel-story4', 'panel-story5',
  'panel-story6', 'panel-community', 'panel-maiden', 'panel-seafarer', 'panel-new-horizons',
  'panel-catch', 'panel-interview', 'panel-beyond-helm', 'panel-by-the-numbers', 'panel-financials',
];

describe('story renderer over the edge-case fixture', () => {
  const suite = useSuite();
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await openReport(suite, { storiesData: FIXTURE }));
    await renderEveryPanel(page);
  });

  // Runs fn in the page with the panel element and returns its result.
  const inPanel = (id, fn) => page.evaluate(([pid, src]) => new Function('panel', `return (${src})(panel);`)(document.getElementById(pid)), [id, fn.toString()]);

  it('builds the records it can place and skips the one without a panel', async () => {
    const built = await page.evaluate(() => ({
      nowhere: document.body.innerHTML.includes('Never shown'),
      heroes: Array.from(document.querySelectorAll('.story-hero')).map((h) => h.closest('.panel').id),
    }));
    assert.equal(built.nowhere, false);
    assert.deepEqual(built.heroes.sort(), ['panel-by-the-numbers', 'panel-financials', 'panel-maiden', 'panel-new-horizons', 'panel-story1', 'panel-story2', 'panel-story3'].sort());
    assert.deepEqual(errors, []);
  });

  const HERO_CASES = [
    {
      name: 'heroBg wins over image and gradient; heroHeight sets the height, grown to fit its text',
      id: 'panel-story1',
      want: { bgImage: 'linear-gradient(90deg, rgb(1, 2, 3), rgb(4, 5, 6))', heightShare: 0.26, hasInlineHeight: true },
    },
    {
      name: 'an image without position is centred; no heroHeight is 55 % of the viewport',
      id: 'panel-story2',
      want: { bgImageHas: 'assets/images/02.jpg', position: '50% 50%', heightShare: 0.55, hasInlineHeight: false },
    },
    {
      name: 'image null falls back to the gradient',
      id: 'panel-new-horizons',
      want: { bgImage: 'linear-gradient(rgb(232, 82, 26), rgb(184, 62, 16))', heightShare: 0.2, hasInlineHeight: true },
    },
  ];
  for (const c of HERO_CASES) {
    it(`hero: ${c.name}`, async () => {
      const got = await inPanel(c.id, (panel) => {
        const hero = panel.querySelector('.story-hero');
        const img = panel.querySelector('.story-hero-img');
        const cs = getComputedStyle(img);
        // The hero is its set share of the viewport, or taller when its text (with the room kept for
        // the back button) needs more.
        const content = panel.querySelector('.story-hero-content');
        const needed = content.getBoundingClientRect().height + parseFloat(getComputedStyle(content).marginBottom);
        return {
          bgImage: cs.backgroundImage,
          position: cs.backgroundPosition,
          height: hero.getBoundingClientRect().height,
          needed,
          hasInlineHeight: hero.style.minHeight !== '',
        };
      });
      const vh = await page.evaluate(() => window.innerHeight);
      assert.ok(Math.abs(got.height - Math.max(c.want.heightShare * vh, got.needed)) < 1, JSON.stringify(got));
      if (c.want.bgImage) assert.equal(got.bgImage, c.want.bgImage);
      if (c.want.bgImageHas) assert.ok(got.bgImage.includes(c.want.bgImageHas), got.bgImage);
      if (c.want.position) assert.equal(got.position, c.want.position);
      assert.equal(got.hasInlineHeight, c.want.hasInlineHeight);
    });
  }

  it('a hero\'s tag line, squeezed until it wraps, never starts a line with its separator', async () => {
    const lines = await inPanel('panel-story1', (panel) => {
      const label = panel.querySelector('.story-hero .section-label');
      const text = label.firstChild;
      // Room for the first word alone: a separator that could start a line would start the second.
      const first = document.createRange();
      first.setStart(text, 0);
      first.setEnd(text, text.data.search(/\s/));
      label.style.width = `${first.getBoundingClientRect().width + 2}px`;
      // The top of each character's box: a new line starts where the top grows.
      const tops = Array.from(text.data, (_, i) => {
        const range = document.createRange();
        range.setStart(text, i);
        range.setEnd(text, i + 1);
        return Math.round(range.getBoundingClientRect().top);
      });
      label.style.width = '';
      const out = [];
      Array.from(text.data).forEach((c, i) => {
        if (i === 0 || tops[i] > tops[i - 1]) out.push('');
        out[out.length - 1] += c;
      });
      return out.map((l) => l.trim());
    });
    assert.deepEqual(lines, ['Edge\u00a0·', 'Cases']);
  });

  it('bands: class and inline style per style, computed grounds, generated quotation marks', async () => {
    const bands = await inPanel('panel-story1', (panel) =>
      Array.from(panel.querySelectorAll('.color-band')).map((b) => ({
        cls: b.className,
        style: b.getAttribute('style'),
        bg: getComputedStyle(b).backgroundColor,
        color: getComputedStyle(b).color,
      }))
    );
    const quote = await page.$eval('#panel-story1 .big-quote', (q) => [getComputedStyle(q, '::before').content, getComputedStyle(q, '::after').content]);
    assert.deepEqual(quote, ['"“"', '"”"']);
    const WHITE = 'rgb(255, 255, 255)';
    const DARK = 'rgb(26, 26, 46)';
    assert.deepEqual(bands, [
      { cls: 'color-band orange', style: null, bg: 'rgb(232, 82, 26)', color: WHITE },
      { cls: 'color-band teal', style: null, bg: 'rgb(26, 110, 110)', color: WHITE },
      { cls: 'color-band light', style: null, bg: 'rgb(244, 244, 244)', color: DARK },
      { cls: 'color-band', style: 'background:var(--vrel-navy)', bg: 'rgb(22, 33, 62)', color: WHITE },
      { cls: 'color-band', style: 'background:var(--vrel-dark)', bg: DARK, color: WHITE },
      { cls: 'color-band', style: 'background:var(--vrel-dark)', bg: DARK, color: WHITE },
      { cls: 'color-band', style: 'background:var(--vrel-dark)', bg: DARK, color: WHITE },
    ]);
  });

  it('band contents: <br> breaks, empty body has no paragraph, five equal stat columns, one timeline entry without a rule', async () => {
    const got = await inPanel('panel-story1', (panel) => {
      const bands = panel.querySelectorAll('.color-band');
      const stats = bands[3].querySelectorAll('.band-stats > div');
      const entry = bands[4].querySelector('.timeline-entry');
      return {
        headingBr: panel.querySelector('.story-hero h1').innerHTML,
        tealBody: bands[1].querySelector('p').innerHTML,
        lightParagraphs: bands[2].querySelectorAll('p').length,
        noStyleParagraphs: bands[6].querySelectorAll('p').length,
        statWidths: Array.from(stats).map((s) => Math.round(s.getBoundingClientRect().width)),
        statValue: getComputedStyle(bands[3].querySelector('.band-stat-value')).fontSize,
        entries: bands[4].querySelectorAll('.timeline-entry').length,
        entryRule: getComputedStyle(entry).borderBottomWidth,
        spacer: Array.from(panel.querySelectorAll('.story-body p')).map((p) => [p.textContent, Math.round(p.getBoundingClientRect().height)]),
        blocks: Array.from(panel.children).map((el) => el.className),
      };
    });
    assert.equal(got.headingBr, 'First line<br>Second line');
    assert.equal(got.tealBody, 'Line one<br>line two');
    assert.equal(got.lightParagraphs, 0);
    assert.equal(got.noStyleParagraphs, 0);
    assert.equal(got.statWidths.length, 5);
    assert.ok(got.statWidths.every((w) => Math.abs(w - got.statWidths[0]) <= 1), String(got.statWidths));
    assert.equal(got.statValue, '42px');
    assert.equal(got.entries, 1);
    assert.equal(got.entryRule, '0px');
    assert.equal(got.spacer[1][0], '\u00a0');
    assert.ok(got.spacer[1][1] > 10, 'the &nbsp; paragraph keeps a line of height');
    // Unknown and typeless blocks leave nothing: back, hero, seven bands, body, strip.
    const bands = ['color-band orange', 'color-band teal', 'color-band light', 'color-band', 'color-band', 'color-band', 'color-band'];
    assert.deepEqual(got.blocks, ['back-btn', 'story-hero', ...bands, 'story-body', 'story-strip-wrapper']);
  });

  it('two-column items: text sizes, person avatar default and override, captions, unknown item dropped', async () => {
    const got = await inPanel('panel-story2', (panel) => {
      const [left, right] = panel.querySelector('.story-two-col').children;
      const avatars = panel.querySelectorAll('.person-avatar');
      return {
        sizes: Array.from(left.querySelectorAll(':scope > p')).map((p) => getComputedStyle(p).fontSize),
        leftKinds: Array.from(left.children).map((el) => el.tagName + '.' + el.className),
        avatarDefault: getComputedStyle(avatars[0]).backgroundImage,
        avatarOverride: getComputedStyle(avatars[1]).backgroundColor,
        rightKinds: Array.from(right.children).map((el) => el.tagName + '.' + el.className),
        caption: right.querySelector('p').textContent,
        imgRatio: Math.round((right.firstElementChild.getBoundingClientRect().width / right.firstElementChild.getBoundingClientRect().height) * 100) / 100,
        emptyCol: panel.querySelectorAll('.story-two-col')[1].innerHTML,
      };
    });
    assert.deepEqual(got.sizes, ['15px', '15px', '18px']);
    assert.deepEqual(got.leftKinds, ['P.', 'P.', 'P.', 'DIV.person-card']);
    assert.equal(got.avatarDefault, 'linear-gradient(135deg, rgb(204, 204, 204), rgb(238, 238, 238))');
    assert.equal(got.avatarOverride, 'rgb(200, 0, 0)');
    assert.deepEqual(got.rightKinds, ['DIV.img-placeholder', 'P.', 'DIV.img-placeholder', 'DIV.person-card']);
    assert.equal(got.caption, 'A caption');
    assert.equal(got.imgRatio, 1.33);
    assert.equal(got.emptyCol, '<div></div><div></div>');
  });

  it('photo grids: four columns without a count or with 0, else the count; square cells', async () => {
    const grids = await inPanel('panel-story2', (panel) =>
      Array.from(panel.querySelectorAll('.photo-grid')).map((g) => ({
        cols: getComputedStyle(g).gridTemplateColumns.split(' ').length,
        square: Array.from(g.children).every((c) => Math.abs(c.getBoundingClientRect().width - c.getBoundingClientRect().height) < 1),
      }))
    );
    assert.deepEqual(grids, [
      { cols: 4, square: true },
      { cols: 4, square: true },
      { cols: 2, square: true },
    ]);
  });

  it('progress bars: percentages, counts with grouping, bar widths, group columns', async () => {
    const got = await inPanel('panel-by-the-numbers', (panel) => {
      const sections = panel.querySelectorAll('.pb-section');
      const rows = Array.from(panel.querySelectorAll('.pb-row')).map((r) => {
        const track = r.querySelector('.pb-track').getBoundingClientRect().width;
        return {
          meta: r.querySelector('.pb-row-meta').textContent,
          pct: r.querySelector('.pb-row-pct').textContent,
          pctColor: getComputedStyle(r.querySelector('.pb-row-pct')).color,
          width: r.querySelector('.pb-fill').style.width,
          share: Math.round((r.querySelector('.pb-fill').getBoundingClientRect().width / track) * 1000) / 10,
        };
      });
      const groups = Array.from(sections).map((s) => s.querySelector('.pb-groups'));
      return {
        rows,
        headings: Array.from(sections).map((s) => !!s.querySelector('.pb-section-heading')),
        groupLabels: panel.querySelectorAll('.pb-group-label').length,
        styles: groups.map((g) => g.getAttribute('style')),
        columns: groups.map((g) => getComputedStyle(g).gridTemplateColumns.split(' ').length),
        singleFull: Math.round(groups[1].firstElementChild.getBoundingClientRect().width) === Math.round(groups[1].getBoundingClientRect().width),
      };
    });
    assert.deepEqual(got.rows, [
      { meta: '1,234 24.7%', pct: '24.7%', pctColor: 'rgb(26, 110, 110)', width: '24.7%', share: 24.7 },
      { meta: '1 50%', pct: '50%', pctColor: 'rgb(232, 82, 26)', width: '50%', share: 50 },
      { meta: '12.5%', pct: '12.5%', pctColor: 'rgb(0, 128, 0)', width: '12.5%', share: 12.5 },
      { meta: '80%', pct: '80%', pctColor: 'rgb(0, 0, 255)', width: '80%', share: 80 },
    ]);
    assert.deepEqual(got.headings, [true, false]);
    assert.equal(got.groupLabels, 1);
    assert.deepEqual(got.styles, ['grid-template-columns:repeat(2, 1fr)', '']);
    assert.deepEqual(got.columns, [2, 1]);
    assert.equal(got.singleFull, true);
  });

  it('bar charts draw each bar by its size against the largest, its sign in the text; a body table stands as a table', async () => {
    const got = await inPanel('panel-story2', (panel) => {
      const chart = panel.querySelector('.bar-chart-section');
      const table = panel.querySelector('.story-body > table.fin-note-table');
      return {
        heading: chart.querySelector('.pb-section-heading').textContent,
        bars: Array.from(chart.querySelectorAll('.pb-row'), (r) => [
          r.querySelector('.pb-row-name').textContent,
          r.querySelector('.pb-row-pct').textContent,
          r.querySelector('.pb-fill').style.width,
          Math.round((r.querySelector('.pb-fill').getBoundingClientRect().width / r.querySelector('.pb-track').getBoundingClientRect().width) * 100),
        ]),
        table: table ? [table.parentElement.tagName, table.textContent, table.nextElementSibling.outerHTML] : null,
      };
    });
    assert.equal(got.heading, 'Signed amounts');
    assert.deepEqual(got.bars, [['Gain', '$8.0M', '100%', 100], ['Loss', '$(2.0)M', '25%', 25], ['Nil', '—', '0%', 0]]);
    assert.deepEqual(got.table, ['DIV', 'Cell', '<p>After the table</p>']);
  });

  it('a record without blocks has back button, hero and strip only, with the default strip label', async () => {
    const got = await inPanel('panel-maiden', (panel) => ({
      kinds: Array.from(panel.children).map((el) => el.className),
      label: panel.querySelector('.story-strip-label').textContent,
      strip: panel.querySelector('.story-strip').id,
      back: panel.querySelector('.back-btn .back-label') !== null,
    }));
    assert.deepEqual(got.kinds, ['back-btn', 'story-hero', 'story-strip-wrapper']);
    assert.equal(got.label, 'Discover more stories');
    assert.equal(got.strip, 'strip-maiden');
    assert.equal(got.back, true);
    assert.equal(await page.$eval('#panel-story2 .story-strip-label', (el) => el.textContent), 'Custom strip label');
  });

  it('the body grows so a short panel keeps its strip at the bottom', async () => {
    await moveTo(page, 0, 1);
    await moveTo(page, 3, 1);
    const got = await inPanel('panel-new-horizons', (panel) => ({
      gap: panel.getBoundingClientRect().bottom - panel.querySelector('.story-strip-wrapper').getBoundingClientRect().bottom,
      scrolls: panel.scrollHeight > panel.clientHeight,
    }));
    assert.deepEqual(got, { gap: 0, scrolls: false });
  });
});

describe('story renderer over the shipped data', () => {
  const suite = useSuite();
  let page;
  let context;

  before(async () => {
    ({ page, context } = await openReport(suite, {
      clock: true,
      storage: { 'vrel-visited': JSON.stringify(['panel-story2', 'panel-story3', 'panel-catch', 'panel-financials', 'panel-cover']) },
    }));
    await speedUpSlides(page);
  });
  after(async () => {
    await context.close();
  });

  it('builds all sixteen panels with back button, hero, read marker and strip', async () => {
    const panels = await page.evaluate((ids) =>
      ids.map((id) => {
        const p = document.getElementById(id);
        const strip = p.querySelector(':scope > .story-strip-wrapper .story-strip');
        return [
          id,
          !!p.querySelector(':scope > .back-btn .back-label'),
          !!p.querySelector(`.story-hero .read-check[data-marker-for="${id}"]`),
          strip ? strip.id : null,
        ];
      }),
    STORY_PANELS);
    for (const [id, back, marker, strip] of panels) {
      assert.deepEqual([back, marker, strip], [true, true, id.replace('panel-', 'strip-')], id);
    }
    // The static overview is gone; the financial panel keeps its dark ground.
    const fin = await page.evaluate(() => ({
      overview: document.querySelectorAll('.fin-stats-grid, .fin-header, #strip-fin').length,
      ground: getComputedStyle(document.getElementById('panel-financials')).backgroundColor,
    }));
    assert.deepEqual(fin, { overview: 0, ground: 'rgb(26, 26, 46)' });
  });

  it('fills every strip: six or seven story chips, two section chips on the financial panel', async () => {
    const counts = await page.evaluate((ids) => ids.map((id) => document.querySelectorAll(`#${id.replace('panel-', 'strip-')} .story-chip`).length), STORY_PANELS);
    const expected = {
      'panel-story1': 6, 'panel-story2': 6, 'panel-marvels': 6, 'panel-story4': 6, 'panel-story5': 6,
      'panel-story6': 6, 'panel-community': 6, 'panel-financials': 2,
    };
    STORY_PANELS.forEach((id, i) => assert.equal(counts[i], expected[id] || 7, id));
  });

  it('read markers in the heroes follow the reading set, and a dwell adds one', async () => {
    const read = ['panel-story2', 'panel-story3', 'panel-catch', 'panel-financials'];
    const shown = () => page.$$eval('.story-hero .read-check', (ms) => ms.filter((m) => m.classList.contains('show')).map((m) => m.getAttribute('data-marker-for')).sort());
    assert.deepEqual(await shown(), [...read].sort());
    await page.evaluate(() => goTo(2, 0));
    await waitForRest(page);
    await page.clock.runFor(4000);
    assert.deepEqual(await shown(), [...read, 'panel-story1'].sort());
    // The marker fades in on the engine's own clock, which the page's fake one does not move: its
    // fade is finished here, so that what is read is where it ends, however busy the machine.
    const opacity = await page.$eval('#panel-story1 .story-hero .read-check', (m) => {
      for (const fade of m.getAnimations()) fade.finish();
      return getComputedStyle(m).opacity;
    });
    assert.equal(Number(opacity), 1);
  });

  // The strips of the panel in view are scrolled, 580 ms after a move, to the chip nearest two
  // columns left of the panel (chip pitch 254 px).
  const SEED_CASES = [
    { to: [5, 0], strip: 'strip-story4', left: 254 },
    { to: [8, 0], strip: 'strip-community', left: 4 * 254 },
    { to: [7, 1], strip: 'strip-by-the-numbers', left: 3 * 254 },
    { to: [8, 1], strip: 'strip-financials', left: 0 },
  ];
  for (const c of SEED_CASES) {
    it(`seeds ${c.strip} after a move to (${c.to})`, async () => {
      await page.evaluate((id) => {
        document.getElementById(id).scrollLeft = 100;
      }, c.strip);
      await page.evaluate(([col, row]) => goTo(col, row), c.to);
      await waitForRest(page);
      await page.clock.runFor(600);
      const max = await page.$eval(`#${c.strip}`, (s) => s.scrollWidth - s.clientWidth);
      const want = Math.min(c.left, max);
      await page.waitForFunction(([id, w]) => Math.abs(document.getElementById(id).scrollLeft - w) < 1, [c.strip, want]);
    });
  }
});

describe('counts in the reader\'s digit grouping', () => {
  const suite = useSuite();
  // The shipped housing bars: three counts of hens, three of farms.
  const COUNT_CASES = [
    // English readers never need the engine's number data.
    { name: 'English', want: ['6,351,000', '3,926,100', '1,270,200', '201', '148', '54'], formatsMade: 0 },
    { name: 'British English', locale: 'en-GB', want: ['6,351,000', '3,926,100', '1,270,200', '201', '148', '54'], formatsMade: 0 },
    { name: 'German', locale: 'de-DE', want: ['6.351.000', '3.926.100', '1.270.200', '201', '148', '54'], formatsMade: 2 },
    { name: 'Indian grouping', locale: 'hi-IN', want: ['63,51,000', '39,26,100', '12,70,200', '201', '148', '54'], formatsMade: 2 },
    { name: 'Indian English', locale: 'en-IN', want: ['63,51,000', '39,26,100', '12,70,200', '201', '148', '54'], formatsMade: 2 },
  ];
  const readCounts = () =>
    Array.from(document.querySelectorAll('#panel-by-the-numbers .pb-row-meta'), (el) => el.textContent)
      .filter((text) => text.includes(' '))
      .map((text) => text.split(' ')[0]);
  // Counts every number format the page makes, and what the counts read when parsing has ended.
  const watchFormats = (readCountsNow) => {
    const Real = Intl.NumberFormat;
    window.__formatsMade = 0;
    Intl.NumberFormat = function (...args) {
      window.__formatsMade++;
      return new Real(...args);
    };
    Intl.NumberFormat.prototype = Real.prototype;
    document.addEventListener('DOMContentLoaded', () => {
      window.__atParsed = { formats: window.__formatsMade, counts: readCountsNow() };
    });
  };
  for (const c of COUNT_CASES) {
    it(c.name, async () => {
      const { page, errors } = await openReport(suite, {
        locale: c.locale,
        init: [{ content: `(${watchFormats})(${readCounts})` }],
      });
      // Start-up makes no number format (the first costs the engine 15-50 ms) and shows English grouping.
      const atParsed = await page.evaluate(() => window.__atParsed);
      assert.deepEqual(atParsed, { formats: 0, counts: COUNT_CASES[0].want });
      // Once the page is idle the counts read in the reader's grouping.
      await page.waitForFunction(() => !document.querySelector('[data-count]'));
      assert.deepEqual(await page.evaluate(readCounts), c.want);
      // The people grid's counts, formatted when a director is chosen, read the same.
      assert.equal(await page.evaluate(() => formatCount(6351000)), c.want[0]);
      assert.equal(await page.evaluate(() => window.__formatsMade), c.formatsMade);
      assert.deepEqual(errors, []);
    });
  }
});

describe('stats bands in the smallest window', () => {
  const suite = useSuite();

  it('keep their equal columns, figures in the orange on a dark ground, each figure shrunk to fit its column', async () => {
    const { page } = await openReport(suite, { width: 900, height: 600 });
    await speedUpSlides(page);
    await moveTo(page, 7, 1);
    const bands = await page.$$eval('#panel-by-the-numbers .band-stats', (all) =>
      all.map((stats) => {
        const cells = Array.from(stats.children);
        const range = document.createRange();
        return {
          ground: getComputedStyle(stats.closest('.color-band')).backgroundColor,
          widths: cells.map((c) => Math.round(c.getBoundingClientRect().width)),
          figures: cells.map((c) => {
            const value = c.querySelector('.band-stat-value');
            range.selectNodeContents(value);
            const text = range.getBoundingClientRect();
            const cell = c.getBoundingClientRect();
            return { colour: getComputedStyle(value).color, size: parseFloat(getComputedStyle(value).fontSize), inside: text.left >= cell.left - 0.5 && text.right <= cell.right + 0.5 };
          }),
        };
      })
    );
    assert.deepEqual(bands.map((b) => b.widths.length), [4, 5]);
    for (const band of bands) {
      assert.ok(band.widths.every((w) => Math.abs(w - band.widths[0]) <= 1), String(band.widths));
      assert.notEqual(band.ground, 'rgb(26, 110, 110)', 'orange figures on teal cannot be read');
      for (const f of band.figures) assert.deepEqual([f.colour, f.inside, f.size <= 42], ['rgb(232, 82, 26)', true, true], JSON.stringify(f));
    }
    // Five columns in 900 px: at least one figure had to shrink below 42 px.
    assert.ok(bands[1].figures.some((f) => f.size < 42));
  });

  it('an orange band deepens under its white text only when the reader asks for more contrast', async () => {
    const { page } = await openReport(suite);
    const ground = () => page.$eval('#panel-by-the-numbers .color-band.orange', (b) => getComputedStyle(b).backgroundColor);
    assert.equal(await ground(), 'rgb(232, 82, 26)');
    await page.emulateMedia({ contrast: 'more' });
    await page.waitForFunction(() => document.documentElement.classList.contains('high-contrast'));
    assert.equal(await ground(), 'rgb(196, 65, 15)');
  });
});

describe('the page without story data', () => {
  const suite = useSuite();

  it('shows the static overview, whose back button goes back; nothing else breaks', async () => {
    const { page, errors, context } = await openReport(suite, { storiesData: false });
    const state = await page.evaluate(() => ({
      stats: document.querySelectorAll('#panel-financials .fin-stats-grid .stat-block').length,
      bars: Array.from(document.querySelectorAll('#panel-financials .bar-chart-col .bar')).map((b) => b.style.height),
      ring: Array.from(document.querySelectorAll('#panel-financials .ring-svg circle')).map((c) => [c.getAttribute('stroke-dasharray'), c.getAttribute('stroke-dashoffset')]),
      rows: document.querySelectorAll('#panel-financials .fin-table tbody tr').length,
      shells: Array.from(document.querySelectorAll('.story-panel')).map((p) => p.innerHTML.trim()).filter(Boolean).length,
      chips: document.querySelectorAll('.story-chip').length,
      dashboard: typeof window['_findata_fin-financials'],
      thumbs: document.querySelectorAll('.page-thumb').length,
    }));
    assert.equal(state.stats, 4);
    assert.deepEqual(state.bars.slice(-1), ['100%']);
    assert.deepEqual(state.ring.slice(1), [['223 91', '0'], ['82.1 231.9', '-223'], ['8.9 305.1', '-305.1']]);
    assert.equal(state.rows, 6);
    assert.equal(state.shells, 0);
    assert.equal(state.chips, 0);
    assert.equal(state.dashboard, 'undefined');
    assert.ok(state.thumbs > 0);

    await moveTo(page, 0, 1);
    await moveTo(page, 8, 1);
    const shown = await page.$eval('#panel-financials .fin-header h1', (h) => h.getBoundingClientRect().height > 0 && h.innerHTML);
    assert.equal(shown, 'Financial<br>Overview');
    assert.equal(await page.$eval('#panel-financials .back-label', (l) => l.textContent), 'Contents');
    await page.click('#panel-financials .back-btn');
    await waitForRest(page);
    assert.deepEqual(await page.evaluate(() => [currentCol, currentRow]), [0, 1]);
    assert.equal(await page.$eval('#strip-fin', (s) => s.children.length), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  const WIDTH_CASES = [
    { width: 1280, stats: 4, charts: 2 },
    { width: 768, stats: 2, charts: 1 },
    { width: 480, stats: 2, charts: 1 },
  ];
  for (const c of WIDTH_CASES) {
    it(`lays the overview out in ${c.stats} figure and ${c.charts} chart columns at ${c.width} px`, async () => {
      const { page, context } = await openReport(suite, { storiesData: false, width: c.width, height: 700 });
      await renderEveryPanel(page);
      const cols = await page.evaluate(() => ['.fin-stats-grid', '.fin-charts'].map((s) => getComputedStyle(document.querySelector(s)).gridTemplateColumns.split(' ').length));
      assert.deepEqual(cols, [c.stats, c.charts]);
      await context.close();
    });
  }
});
