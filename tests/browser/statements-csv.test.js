// Statements and note tables as CSV: every file downloaded from the buttons, parsed back and compared
// with the figures the report shows.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, it, before } = require('node:test');
const { useSuite, openReport, moveTo } = require('./helpers');
const { statementFigureTenths } = require('../../tools/content-check/check');

// The statement of cash flows as its file must read, byte for byte, written out by hand from the statement.
const CASH_FLOWS_CSV = fs.readFileSync(path.join(__dirname, 'fixtures', 'statement-of-cash-flows.csv'), 'utf8');

// An RFC 4180 reader: quoted fields may hold commas, doubled quotes and line breaks; records end with CR LF.
function parseCsv(text) {
  const rows = [];
  let row = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; i += 1) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') {
        field += '"';
        i += 1;
      } else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') {
      assert.equal(field, '', `a quote inside an unquoted field at ${i}`);
      quoted = true;
    } else if (c === ',') {
      row.push(field);
      field = '';
    } else if (c === '\r') {
      assert.equal(text[i + 1], '\n', `a lone CR at ${i}`);
      row.push(field);
      rows.push(row);
      row = [];
      field = '';
      i += 1;
    } else {
      assert.notEqual(c, '\n', `a lone LF at ${i}`);
      field += c;
    }
  }
  assert.equal(quoted, false, 'an unclosed quote');
  assert.deepEqual(row, [], 'the last record ends with CR LF');
  assert.equal(field, '');
  return rows;
}

// What a figure as the report shows it means, read as the content check reads it: "$1,234.5" 1234.5,
// "$(2.5)" -2.5, "—" 0, "" nothing.
function figureValue(shown) {
  if (shown === '') return '';
  const tenths = statementFigureTenths(shown);
  assert.ok(tenths !== null, `a figure the test can read: ${shown}`);
  return tenths / 10;
}

// Clicks a CSV button and returns the downloaded file's name and text (read as UTF-8).
async function download(page, locator) {
  const [file] = await Promise.all([page.waitForEvent('download'), locator.click()]);
  const text = fs.readFileSync(await file.path(), 'utf8');
  return { name: file.suggestedFilename(), text };
}

// The report opened at the financial dashboard.
async function openDashboard(suite) {
  const { page } = await openReport(suite);
  await moveTo(page, 8, 1);
  return page;
}

describe('statements as CSV', () => {
  const suite = useSuite();
  let page;
  let statements;
  before(async () => {
    page = await openDashboard(suite);
    // The statements as the detail views show them: title, then every table row's kind and cells.
    statements = await page.evaluate(() =>
      Array.from(document.querySelectorAll('#fin-financials > .fin-view[data-view^="detail-"]'), (view) => ({
        view: view.getAttribute('data-view'),
        title: view.querySelector('.fin-detail-h').textContent,
        rows: Array.from(view.querySelectorAll('tbody tr'), (tr) => ({ cls: tr.className, cells: Array.from(tr.cells, (td) => td.textContent) })),
      }))
    );
    assert.equal(statements.length, 8);
  });

  it('gives every statement as a CSV whose every line and figure matches its table, each under its part', async () => {
    const sections = {};
    for (const stmt of statements) {
      await page.evaluate((view) => finView('fin-financials', view), stmt.view);
      const button = page.locator(`#fin-financials > .fin-view[data-view="${stmt.view}"] .fin-csv-btn`);
      assert.equal(await button.textContent(), 'Download CSV');
      const { name, text } = await download(page, button);
      assert.match(name, /^vrel-annual-report-2025-[a-z0-9-]+\.csv$/, stmt.title);
      assert.ok(name.includes(stmt.title.toLowerCase().replace(/[^a-z0-9]+/g, '-')), name);
      const [header, ...records] = parseCsv(text);
      assert.deepEqual(header, ['Section', 'Description', 'Line', '2025 ($ millions)', '2024 ($ millions)']);
      // Every line with a figure, in the table's order, with its kind and figures.
      const expected = stmt.rows
        .filter((row) => !['fin-section', 'fin-subsect', 'fin-blank'].includes(row.cls))
        .map((row) => [row.cells[0], { 'fin-tot': 'total', 'fin-subtot': 'subtotal', 'fin-indent': 'line' }[row.cls], figureValue(row.cells[1]), figureValue(row.cells[2])]);
      const actual = records.map(([, d, k, v25, v24]) => {
        for (const v of [v25, v24]) assert.match(v, /^(-?\d+(\.\d+)?)?$/, `a plain number in ${stmt.title}: ${v}`);
        return [d, k, v25 === '' ? '' : Number(v25), v24 === '' ? '' : Number(v24)];
      });
      assert.deepEqual(actual, expected, stmt.title);
      // Every line stands under a section or sub-section the table shows above it.
      const headings = stmt.rows.filter((row) => row.cls === 'fin-section' || row.cls === 'fin-subsect').map((row) => row.cells[0]);
      for (const [where] of records) for (const part of where ? where.split(' — ') : []) assert.ok(headings.includes(part), `${stmt.title}: ${where}`);
      sections[stmt.title] = Object.fromEntries(records.map(([where, d, k]) => [`${d} (${k})`, where]));
    }
    // A part ends with its own total line: what follows it stands under the enclosing section, and a
    // total that adds up several parts under none.
    const POSITION = {
      'Cash and cash equivalents (line)': 'Assets — Current assets',
      'Total current assets (subtotal)': 'Assets — Current assets',
      'Long-term investments (line)': 'Assets',
      'Capital assets (Note 6) (line)': 'Assets',
      'Intangible assets — quota registry system (Note 7) (line)': 'Assets',
      'Total assets (total)': 'Assets',
      'Producer levy refunds payable (line)': 'Liabilities — Current liabilities',
      'Total current liabilities (subtotal)': 'Liabilities — Current liabilities',
      'Employee future benefits (Note 9) (line)': 'Liabilities',
      'Deferred lease inducements (line)': 'Liabilities',
      'Total liabilities (total)': 'Liabilities',
      'Total net assets (total)': 'Net assets',
      'Total liabilities and net assets (total)': '',
    };
    for (const [line, where] of Object.entries(POSITION)) assert.equal(sections['Statement of Financial Position'][line], where, line);
    const CLOSING = [
      ['Statement of Changes in Net Assets', 'Flock health contingency, end of year (subtotal)', 'Internally restricted — Flock health contingency'],
      ['Statement of Changes in Net Assets', 'Net assets, end of year (total)', ''],
      ['Statement of Operations', 'Total expenses (total)', 'Expenses'],
      ['Statement of Operations', 'Excess of revenue over expenses from operations (subtotal)', ''],
      ['Statement of Operations', 'Gain on disposal of capital assets (line)', 'Other items'],
      ['Statement of Operations', 'Excess of revenue over expenses (total)', ''],
      ['Statement of Cash Flows', 'Cash provided by operating activities (total)', 'Operating activities'],
      ['Statement of Cash Flows', 'Net increase in cash and cash equivalents (subtotal)', ''],
      ['Industrial Product Programme', 'Administration (subtotal)', 'Administration'],
      ['Industrial Product Programme', 'Total Industrial Product Programme (total)', ''],
    ];
    for (const [title, line, where] of CLOSING) assert.equal(sections[title][line], where, `${title}: ${line}`);
  });

  it('writes the statement of cash flows exactly as the hand-written file: minus signs, nil as 0, quoted commas', async () => {
    const cash = statements.find((s) => s.title === 'Statement of Cash Flows');
    await page.evaluate((view) => finView('fin-financials', view), cash.view);
    const { name, text } = await download(page, page.locator(`#fin-financials > .fin-view[data-view="${cash.view}"] .fin-csv-btn`));
    assert.equal(name, 'vrel-annual-report-2025-statement-of-cash-flows.csv');
    assert.equal(text, CASH_FLOWS_CSV);
  });

  it('gives every note table as a CSV of its head and cells, figures as plain numbers', async () => {
    // A page of its own: Chromium lets one page start about ten downloads in a row, and the tests
    // above have taken those of the first.
    const page = await openDashboard(suite);
    await page.evaluate(() => finView('fin-financials', 'notes'));
    const buttons = page.locator('#fin-financials .fin-view[data-view="notes"] .fin-csv-btn');
    const count = await buttons.count();
    assert.equal(count, await page.locator('#fin-financials .fin-view[data-view="notes"] table').count());
    assert.ok(count >= 3);
    const names = new Set();
    for (let i = 0; i < count; i += 1) {
      const shown = await buttons.nth(i).evaluate((b) => Array.from(b.previousElementSibling.rows, (tr) => Array.from(tr.cells, (c) => ({ head: c.tagName === 'TH', text: c.textContent }))));
      const { name, text } = await download(page, buttons.nth(i));
      names.add(name);
      assert.match(name, /^vrel-annual-report-2025-note-\d+-[a-z0-9-]+\.csv$/);
      const rows = parseCsv(text);
      // Figures compare as numbers (written plainly), every other cell as its text.
      const asRead = (cell, shownCell) => (shownCell && !shownCell.head && /^\$/.test(shownCell.text) && /^-?\d+(\.\d+)?$/.test(cell) ? Number(cell) : cell);
      assert.deepEqual(
        rows.map((r, y) => r.map((cell, x) => asRead(cell, shown[y] && shown[y][x]))),
        shown.map((r) => r.map((c) => (c.head || !/^\$/.test(c.text) ? c.text : figureValue(c.text)))),
        name
      );
    }
    assert.equal(names.size, count, 'every note table has a file name of its own');
    const capital = await download(page, buttons.nth(1));
    assert.match(capital.text, /^"At December 27, 2025",Cost,Accumulated amortization,Net\r\n"Land and building — laboratory, Glassford",9\.8,2\.6,7\.2\r\n/);
  });
});
