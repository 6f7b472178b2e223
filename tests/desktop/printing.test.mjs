// Printing and panel addresses in the real window: File › Export as PDF… writes the report to the
// file the reader picks and nothing when the dialog is cancelled; a panel's address opens that
// panel, and "Copy link" gives the web edition's address.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import {ORIGIN, pressKeys, useDesktop, waitFor, xdotool} from './support.mjs';

const EXPORT_DIALOG = 'Export as PDF';
const WEB_EDITION = 'https://www.vrel.org/annual-report-2025/';

// PDF files anywhere under the home folder.
function pdfFiles(home) {
  return fs.readdirSync(home, {recursive: true}).filter((name) => name.endsWith('.pdf')).sort();
}

async function openExportDialog(suite) {
  await pressKeys(suite.desktop, suite.window, 'ctrl+shift+e');
  return waitFor(async () => (await xdotool(suite.desktop, 'search', '--onlyvisible', '--name', `^${EXPORT_DIALOG}$`)
      .catch(() => '')).trim().split('\n').filter(Boolean).pop(), 'the export dialog');
}

describe('printing and addresses in the desktop app', () => {
  const suite = useDesktop({session: true});

  test('each panel\'s address opens that panel; "Copy link" names the web edition', async () => {
    const pages = await suite.session.executeScript('return PAGES.map((p) => [p.id, p.col, p.row])');
    for (const [id, col, row] of pages) {
      const name = id.replace('panel-', '');
      // A fresh document for each address: the opening rule runs at load.
      await suite.session.get('about:blank');
      await suite.session.get(`${ORIGIN}/index.html#page=${name}`);
      await waitFor(async () => (await suite.session.executeScript(
          'return typeof currentCol === "number" && !navLocked ? [currentCol, currentRow].join() : ""')) === `${col},${row}`,
      `#page=${name}`);
      assert.equal(await suite.session.executeScript('return panelLink()'), `${WEB_EDITION}#page=${name}`);
    }
  });

  test('File › Print… opens the system print dialog', async () => {
    await pressKeys(suite.desktop, suite.window, 'ctrl+p');
    const dialog = await waitFor(async () => (await xdotool(suite.desktop, 'search', '--onlyvisible', '--name', '^Print$')
        .catch(() => '')).trim().split('\n').filter(Boolean).pop(), 'the print dialog');
    await xdotool(suite.desktop, 'windowactivate', '--sync', dialog);
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'Escape');
    await waitFor(async () => !(await xdotool(suite.desktop, 'search', '--onlyvisible', '--name', '^Print$')
        .catch(() => '')).trim(), 'the print dialog to close');
  });

  test('cancelling the export writes nothing', async () => {
    const before = pdfFiles(suite.desktop.home);
    const dialog = await openExportDialog(suite);
    await xdotool(suite.desktop, 'windowactivate', '--sync', dialog);
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'Escape');
    await waitFor(async () => !(await xdotool(suite.desktop, 'search', '--onlyvisible', '--name', `^${EXPORT_DIALOG}$`)
        .catch(() => '')).trim(), 'the dialog to close');
    // The dialog's answer is handled on the window's main loop before a script run through that loop
    // comes back; an export started anyway would also show in the next test's "exactly the chosen file".
    await suite.session.executeScript('return document.readyState');
    assert.deepEqual(pdfFiles(suite.desktop.home), before);
  });

  test('File › Export as PDF writes the whole report to the chosen file', {timeout: 180000}, async () => {
    const target = path.join(suite.desktop.home, 'exports', 'annual-report');
    fs.mkdirSync(path.dirname(target));
    const dialog = await openExportDialog(suite);
    await xdotool(suite.desktop, 'windowactivate', '--sync', dialog);
    // The name field has the focus: replace the offered name with a whole path; ".pdf" is added.
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'ctrl+a');
    await xdotool(suite.desktop, 'type', '--delay', '20', target);
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'Return');
    const pdf = `${target}.pdf`;
    await waitFor(() => fs.existsSync(pdf) && fs.readFileSync(pdf).subarray(-8).toString().includes('%%EOF'),
        'the exported PDF', 120000);
    assert.deepEqual(pdfFiles(suite.desktop.home), ['exports/annual-report.pdf'], 'exactly the chosen file');
    if (process.env.VREL_KEEP_EXPORT) fs.copyFileSync(pdf, process.env.VREL_KEEP_EXPORT);
    // Reading order of each page; a word hyphenated at a line end (U+2010) is joined again.
    const text = execFileSync('pdftotext', [pdf, '-']).toString().replace(/\u2010\n/g, '').replace(/\s+/g, ' ');
    const expected = ['Annual', 'A Message from Our Leadership', 'From the Chair', 'From the CEO', 'New Horizons',
      'By The Numbers', 'Statement of Financial Position', 'Total liabilities and net assets', 'Notes to the Financial Statements',
      'Independent Auditor', 'Our Strong Team of Directors', 'Our Strong Team of Senior Management'];
    let at = 0;
    for (const phrase of expected) {
      const found = text.toLowerCase().indexOf(phrase.toLowerCase(), at);
      assert.ok(found >= 0, `"${phrase}" is printed, after the one before it`);
      at = found + 1;
    }
    const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf]).toString())[1]);
    for (let i = 1; i <= pages; i++) {
      const words = execFileSync('pdftotext', ['-f', String(i), '-l', String(i), pdf, '-']).toString().split(/\s+/).filter(Boolean).length;
      assert.ok(words >= 8, `page ${i} of ${pages} holds ${words} words`);
    }
  });
});
