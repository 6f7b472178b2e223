// The printed report: Chromium's print to PDF of the page holds every panel's heading, every
// statement's rows and the auditors' report in reading order, with no blank or near-empty page.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { useSuite, openReport } = require('./helpers');

// A page with fewer words than this is a stray: blank, or a heading cut from what it heads.
const MIN_WORDS_PER_PAGE = 8;

// Text as pdftotext gives it (-raw: in the order it was drawn) and as the page holds it, compared alike: words broken at a line end
// joined again, white space folded, case ignored.
function fold(text) {
  return text.replace(/\u00ad/g, '').replace(/-\n(?=[a-z])/g, '').replace(/\s+/g, ' ').trim().toLowerCase();
}

// Asserts that every string of expected stands in text, in that order.
function assertInOrder(text, expected, what) {
  let at = 0;
  for (const item of expected) {
    const found = text.indexOf(fold(item), at);
    assert.ok(found >= 0, `${what}: "${item}" is printed after the one before it`);
    at = found + 1;
  }
}

describe('printed report', () => {
  const suite = useSuite();

  it('prints every panel, statement and the auditors\' report in reading order', { timeout: 120000 }, async () => {
    const { page } = await openReport(suite);
    const expected = await page.evaluate(() => {
      const printed = PAGES.filter((p) => p.id !== 'panel-contents')
        .map((p) => document.getElementById(p.id))
        .sort((a, b) => (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING ? -1 : 1));
      // Markup as its text reads: a line break separates words.
      const strip = (html) => {
        const el = document.createElement('div');
        el.innerHTML = html.replace(/<br\s*\/?>/gi, ' ');
        return el.textContent;
      };
      const headings = printed.map((panel) => strip(panel.querySelector('h1').innerHTML));
      const dash = STORIES_DATA.find((r) => r.panelId === 'panel-financials').blocks.find((b) => b.type === 'financial-dashboard');
      return {
        headings,
        statements: dash.statements.map((s) => [s.title, ...s.detail.filter((r) => r.label && r.type !== 'blank').map((r) => strip(r.label))]),
        auditors: dash.auditors.sections.map((s) => strip(s.heading)),
        notes: dash.notes.sections.map((s) => strip(s.heading)),
      };
    });
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-print-'));
    try {
      const pdf = path.join(dir, 'report.pdf');
      await page.pdf({ path: pdf, format: 'A4', printBackground: true });
      const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf]).toString())[1]);
      const texts = [];
      for (let i = 1; i <= pages; i++) texts.push(execFileSync('pdftotext', ['-raw', '-f', String(i), '-l', String(i), pdf, '-']).toString());
      const text = fold(texts.join('\n'));

      assertInOrder(text, expected.headings, 'panel headings');
      for (const rows of expected.statements) assertInOrder(text, rows, rows[0]);
      assertInOrder(text, [expected.statements.at(-1)[0], 'Notes to the Financial Statements', ...expected.notes], 'notes after the statements');
      assertInOrder(text, expected.auditors, 'auditors\' report');
      assertInOrder(text, [expected.auditors.at(-1), expected.headings.at(-1), 'Our Strong Team of Senior Management'], 'directors last');
      // No window controls: the bar, the overlay's heading, the strips' labels.
      assert.ok(!text.includes('report viewed'), 'no progress line');
      assert.ok(!text.includes('discover more stories'), 'no strips');

      texts.forEach((t, i) => {
        const words = t.split(/\s+/).filter(Boolean).length;
        assert.ok(words >= MIN_WORDS_PER_PAGE, `page ${i + 1} of ${pages} holds ${words} words`);
      });
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  it('leaves the screen layout as it is', async () => {
    const { page } = await openReport(suite);
    const screen = await page.evaluate(() => [getComputedStyle(document.getElementById('bar')).display, getComputedStyle(canvas).position, document.querySelectorAll('.pg-roster').length]);
    assert.deepEqual(screen, ['flex', 'absolute', 0]);
  });
});
