// Financial dashboard: statements, bars, detail views, notes and the auditors' report, used as a reader.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { useSuite, openReport, moveTo, speedUpSlides } = require('./helpers');

const FIXTURE = path.join(__dirname, 'fixtures', 'stories-edge.js');
const D = 'fin-financials';

// What the reader sees of the dashboard: active view, statement texts, metrics, bars (length in
// percent of the track, value text) and the active row.
function dashboard(page) {
  return page.evaluate((d) => {
    const text = (id) => {
      const el = document.getElementById(id);
      return el ? el.textContent : null;
    };
    const bars = Array.from(document.querySelectorAll(`#${d} .fin-bar-group`)).map((g) =>
      Array.from(g.querySelectorAll('.fin-bar-row')).map((r) => [parseFloat(r.querySelector('.fin-bar-fill').style.width), r.querySelector('.fin-bar-val').textContent])
    );
    return {
      views: Array.from(document.querySelectorAll(`#${d} > .fin-view`)).filter((v) => getComputedStyle(v).display !== 'none').map((v) => v.dataset.view),
      name: text(`${d}-stmt-name`),
      period: text(`${d}-period`),
      metrics: Array.from(document.querySelectorAll(`#${d} .fin-metric`)).map((m) => [
        m.querySelector('.fin-metric-value').textContent,
        m.querySelector('.fin-metric-change').className,
        m.querySelector('.fin-metric-change').textContent,
      ]),
      labels: Array.from(document.querySelectorAll(`#${d} .fin-bar-group-label`)).map((l) => l.textContent),
      bars,
      active: Array.from(document.querySelectorAll(`#${d}-stmts .fin-stmt-row`)).findIndex((r) => r.classList.contains('active')),
    };
  }, D);
}

async function openFinancials(suite, options = {}) {
  const opened = await openReport(suite, options);
  await speedUpSlides(opened.page);
  await moveTo(opened.page, 0, 1);
  await moveTo(opened.page, 8, 1);
  return opened;
}

describe('financial dashboard over the shipped statements', () => {
  const suite = useSuite();
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await openFinancials(suite));
  });

  it('starts on the first statement, its row active, the largest bar at 100.0 %', async () => {
    const d = await dashboard(page);
    assert.deepEqual(d.views, ['dashboard']);
    assert.equal(d.name, 'Statement of Financial Position');
    assert.equal(d.period, 'As at December 27, 2025');
    assert.equal(d.active, 0);
    assert.equal(d.metrics.length, 4);
    assert.deepEqual(d.metrics[0], ['$93.5M', 'fin-metric-change up', '▲ 9.6% vs 2024']);
    // Net assets 74.3 is the largest: 48.6 / 74.3 = 65.4 %.
    assert.deepEqual(d.bars[3][0], [100, '$74.3M']);
    assert.deepEqual(d.bars[0][0], [65.4, '$48.6M']);
    // Lengths are written with one decimal.
    const widths = await page.$$eval(`#${D} .fin-bar-fill`, (fs) => fs.map((f) => f.getAttribute('style').split(';')[0]));
    assert.deepEqual(widths.slice(-2), ['width:100.0%', 'width:89.0%']);
    const legend = await page.$eval(`#${D} .fin-chart-head`, (h) => h.textContent);
    assert.equal(legend, '2025 vs 2024 — $ Millions20252024');
  });

  it('a click on a row switches the statement in place; bars glide to their new lengths', async () => {
    await page.click(`#${D}-stmts .fin-stmt-row:nth-child(4) .fin-stmt-title`);
    const d = await dashboard(page);
    assert.deepEqual(d.views, ['dashboard']);
    assert.equal(d.name, 'Statement of Cash Flows');
    assert.equal(d.active, 3);
    // A use of cash reads as one: its size under a label that says "used", the prior year named.
    assert.deepEqual(d.metrics[1], ['$6.9M', 'fin-metric-change dn', '▼ vs $2.5M provided in 2024']);
    assert.deepEqual(d.labels, ['Operating: cash provided', 'Investing: cash used in 2025, provided in 2024', 'Net change', 'Cash, end of year']);
    // The investing outflow is drawn as long as it is large (6.9 against the largest, 9.0: 76.7 %);
    // its text keeps the bracketed amount; 2024's inflow of 2.5 is 27.8 %.
    assert.deepEqual(d.bars[1], [[76.7, '$(6.9)M'], [27.8, '$2.5M']]);
    assert.equal(await page.$eval(`#${D}-f25-0`, (f) => getComputedStyle(f).transitionDuration), '0.45s');
  });

  it('"View Data" on the third row opens statement 2 while the dashboard keeps statement 3', async () => {
    await page.click(`#${D}-stmts .fin-stmt-row:nth-child(3) .fin-view-btn`);
    let d = await dashboard(page);
    assert.deepEqual(d.views, ['detail-2']);
    assert.equal(await page.$eval(`#${D} [data-view="detail-2"] .fin-detail-h`, (h) => h.textContent), 'Statement of Operations');
    await page.click(`#${D} [data-view="detail-2"] .fin-back-link`);
    d = await dashboard(page);
    assert.deepEqual([d.views, d.name, d.active], [['dashboard'], 'Statement of Cash Flows', 3]);
  });

  it('every detail view has its table with the statement rows', async () => {
    const rows = await page.$$eval(`#${D} .fin-view[data-view^="detail-"]`, (vs) => vs.map((v) => [v.querySelectorAll('thead th').length, v.querySelectorAll('tbody tr').length]));
    assert.deepEqual(rows, [38, 29, 39, 33, 18, 12, 16, 9].map((n) => [3, n]));
  });

  it('the strip chips open the notes and the auditors\' report; back returns to the dashboard', async () => {
    const CHIPS = [
      { chip: 1, view: 'notes', sub: 'For the 52-week period ended December 27, 2025', sections: 24 },
      { chip: 0, view: 'auditors', sub: 'March 5, 2026 — Halloran Birch LLP, Port Aldwin', sections: 5 },
    ];
    for (const c of CHIPS) {
      await page.click(`#strip-financials .story-chip >> nth=${c.chip}`);
      const got = await page.evaluate(([d, view]) => {
        const v = document.querySelector(`#${d} [data-view="${view}"]`);
        const panel = document.getElementById('panel-financials');
        return {
          shown: getComputedStyle(v).display,
          sub: v.querySelector('.fin-detail-sub').textContent,
          sections: v.querySelectorAll('.fin-prose h3').length,
          inSight: document.getElementById(d).getBoundingClientRect().top >= panel.getBoundingClientRect().top - 1,
        };
      }, [D, c.view]);
      assert.deepEqual(got, { shown: 'block', sub: c.sub, sections: c.sections, inSight: true });
      await page.click(`#${D} [data-view="${c.view}"] .fin-back-link`);
      assert.deepEqual((await dashboard(page)).views, ['dashboard']);
    }
  });

  it('the PDF form stays chosen after leaving the panel and coming back through the chip', async () => {
    const form = () =>
      page.evaluate((d) => ({
        // Shown or not: a wide window lays the text form out as a grid, a narrow one as a block.
        text: getComputedStyle(document.getElementById(`${d}-audit-text`)).display === 'none' ? 'hidden' : 'shown',
        pdf: getComputedStyle(document.getElementById(`${d}-audit-pdf`)).display === 'none' ? 'hidden' : 'shown',
        pdfBtn: getComputedStyle(document.getElementById(`${d}-audit-pdf-btn`)).backgroundColor,
        textBtn: getComputedStyle(document.getElementById(`${d}-audit-text-btn`)).color,
        object: document.querySelector(`#${d}-audit-pdf object`).getAttribute('data'),
        link: document.querySelector(`#${d}-audit-pdf .fin-pdf-link`).target,
      }), D);
    await page.click('#strip-financials .story-chip >> nth=0');
    assert.equal((await form()).pdf, 'hidden');
    await page.click(`#${D}-audit-pdf-btn`);
    await moveTo(page, 0, 1);
    await moveTo(page, 8, 1);
    await page.click('#strip-financials .story-chip >> nth=0');
    assert.deepEqual(await form(), {
      text: 'hidden',
      pdf: 'shown',
      pdfBtn: 'rgb(232, 82, 26)',
      textBtn: 'rgba(255, 255, 255, 0.6)',
      object: 'assets/auditors.pdf#view=FitH&toolbar=1',
      link: '_blank',
    });
    await page.click(`#${D}-audit-text-btn`);
    assert.deepEqual([(await form()).text, (await form()).pdf], ['shown', 'hidden']);
    await page.click(`#${D} [data-view="auditors"] .fin-back-link`);
  });

  it("works from the keyboard: Tab reaches each row's title, Enter on it switches and presses it, Enter on View Data opens only its detail", async () => {
    const pressed = () => page.$$eval(`#${D}-stmts .fin-stmt-title`, (els) => els.map((el) => el.getAttribute('aria-pressed')));
    const focused = () => page.evaluate(() => `${document.activeElement.className} ${document.activeElement.closest('.fin-stmt-row') ? [...document.activeElement.closest('.fin-stmt-row').parentElement.children].indexOf(document.activeElement.closest('.fin-stmt-row')) : -1}`);
    await page.focus(`#${D}-stmts .fin-stmt-row:nth-child(1) .fin-stmt-title`);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'fin-view-btn 0');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'fin-stmt-title 1');
    await page.keyboard.press('Enter');
    let d = await dashboard(page);
    assert.deepEqual([d.views, d.active], [['dashboard'], 1]);
    assert.deepEqual((await pressed()).slice(0, 3), ['false', 'true', 'false']);
    assert.equal((await pressed()).filter((p) => p === 'true').length, 1);
    await page.focus(`#${D}-stmts .fin-stmt-row:nth-child(5) .fin-view-btn`);
    await page.keyboard.press('Enter');
    d = await dashboard(page);
    assert.deepEqual([d.views, d.active], [['detail-4'], 1]);
    await page.focus(`#${D} [data-view="detail-4"] .fin-back-link`);
    await page.keyboard.press(' ');
    assert.deepEqual((await dashboard(page)).views, ['dashboard']);
    assert.deepEqual(errors, []);
  });
});

describe('financial dashboard over the edge-case fixture', () => {
  const suite = useSuite();
  let page;

  before(async () => {
    ({ page } = await openFinancials(suite, { storiesData: FIXTURE }));
  });

  it('a zero value draws an empty track and still shows its bracketed text', async () => {
    const d = await dashboard(page);
    assert.deepEqual(d.bars, [
      [[100, '$50.0M'], [80, '$40.0M']],
      [[0, '$(3.2)M'], [20, '$10.0M']],
    ]);
    assert.equal(await page.$eval(`#${D}-f25-1`, (f) => f.getBoundingClientRect().width), 0);
  });

  it('a bar without a prior year empties its prior row; switching back restores it', async () => {
    await page.click(`#${D}-stmts .fin-stmt-row:nth-child(2)`);
    let d = await dashboard(page);
    assert.deepEqual(d.bars, [
      [[100, '$20.0M'], [0, '']],
      [[50, '$10.0M'], [25, '$5.0M']],
    ]);
    assert.deepEqual(d.metrics.map((m) => m[1]), ['fin-metric-change dn', 'fin-metric-change up']);
    await page.click(`#${D}-stmts .fin-stmt-row:nth-child(1)`);
    d = await dashboard(page);
    assert.deepEqual(d.bars[0], [[100, '$50.0M'], [80, '$40.0M']]);
    assert.equal(d.labels[0], 'Big');
  });

  it('detail rows: every type has its class; total looks like tot; an unlabelled subtotal is a boxed line', async () => {
    await page.click(`#${D}-stmts .fin-stmt-row:nth-child(1) .fin-view-btn`);
    const rows = await page.$$eval(`#${D} [data-view="detail-0"] tbody tr`, (trs) =>
      trs.map((tr) => {
        const td = tr.lastElementChild;
        const cs = getComputedStyle(td);
        return [tr.className, Array.from(tr.cells).map((c) => c.textContent).join('|'), cs.fontWeight, cs.borderTopWidth];
      })
    );
    assert.deepEqual(rows, [
      ['fin-section', 'Section', '800', '0px'],
      ['fin-subsect', 'Subsection', '400', '0px'],
      ['fin-indent', 'Plain|$1|$2', '400', '0px'],
      ['fin-blank', '', '400', '0px'],
      ['fin-subtot', '|$3|$4', '700', '1px'],
      ['fin-tot', 'Tot|$5|$6', '900', '2px'],
      ['fin-tot', 'Total|$7|$8', '900', '2px'],
      ['fin-indent', 'Weird|$9|', '400', '0px'],
    ]);
  });

  it('an unknown view hides every view until back restores the dashboard as it was left', async () => {
    await page.evaluate((d) => finView(d, 'no-such-view'), D);
    assert.deepEqual((await dashboard(page)).views, []);
    await page.evaluate((d) => finBack(d), D);
    const d = await dashboard(page);
    assert.deepEqual([d.views, d.name], [['dashboard'], 'First Statement']);
    // Unknown dashboard ids and statement indexes do nothing.
    await page.evaluate((d) => {
      finSwitch('fin-none', 0);
      finSwitch(d, 9);
      finView('fin-none', 'notes');
      finAuditToggle('fin-none', 'pdf');
    }, D);
    assert.deepEqual(await dashboard(page), d);
  });
});
