// The printed report: Chromium's print to PDF, on A4 and on US Letter, is a document: a cover, a
// contents page with each section's first page, page numbers and running heads, every statement
// whole, nothing of the screen's controls, every page full enough and every word readable. What it
// must hold comes from the report's sources (tests/printed-report.cjs), not from the page printed.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { useSuite, openReport } = require('./helpers');
const { expectedReport, checkPrintedReport, printedStarts } = require('../printed-report.cjs');

const PAPERS = [
  { format: 'A4', width: 595, height: 842 },
  { format: 'Letter', width: 612, height: 792 },
];

describe('printed report', () => {
  const suite = useSuite();
  const expected = expectedReport();

  for (const paper of PAPERS) {
    it(`prints as a document on ${paper.format}`, { timeout: 180000 }, async () => {
      const { page } = await openReport(suite);
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-print-'));
      try {
        const pdf = path.join(dir, 'report.pdf');
        const print = () => page.pdf({ path: pdf, format: paper.format, printBackground: true, tagged: true, outline: true });
        // The contents page's numbers come from a first pass through the same print.
        await print();
        const before = printedStarts(pdf, expected);
        await page.evaluate((numbers) => setPrintedPageNumbers(numbers), before);
        await print();
        assert.deepEqual(printedStarts(pdf, expected), before, 'the numbers move no section');
        const info = execFileSync('pdfinfo', [pdf]).toString();
        const size = /Page size:\s+([\d.]+) x ([\d.]+)/.exec(info);
        // Within a point (Chromium rounds the page to whole CSS pixels).
        assert.ok(Math.abs(size[1] - paper.width) < 1.5 && Math.abs(size[2] - paper.height) < 1.5, `the paper asked for: ${size[0]}`);
        assert.match(info, /^Tagged:\s+yes$/m, 'tagged for assistive technology');
        // Chromium writes no author, and its outline holds only some of the headings.
        checkPrintedReport(pdf, expected, { author: false, outline: false });
        if (process.env.VREL_KEEP_PRINT) fs.copyFileSync(pdf, `${process.env.VREL_KEEP_PRINT}-${paper.format}.pdf`);
      } finally {
        fs.rmSync(dir, { recursive: true, force: true });
      }
    });
  }

  it('keeps no room for the install band on paper, though the band showed on screen', async () => {
    const safari = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 Safari/605.1.15';
    const { page } = await openReport(suite, { userAgent: safari });
    await page.waitForFunction(() => document.getElementById('install-band').classList.contains('visible'));
    await page.emulateMedia({ media: 'print' });
    const roomy = await page.evaluate(() => Array.from(document.querySelectorAll('.panel'))
      .filter((panel) => getComputedStyle(panel).borderTopWidth !== '0px').map((panel) => panel.id));
    assert.deepEqual(roomy, []);
  });

  it('leaves the screen layout as it is', async () => {
    const { page } = await openReport(suite);
    const screen = await page.evaluate(() => [getComputedStyle(document.getElementById('bar')).display, getComputedStyle(canvas).position,
      document.querySelectorAll('.pg-roster').length]);
    assert.deepEqual(screen, ['flex', 'absolute', 0]);
  });
});
