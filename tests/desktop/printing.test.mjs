// Printing and panel addresses in the real window: File › Export as PDF… writes the report to the
// file the reader picks and nothing when the dialog is cancelled; a panel's address opens that
// panel, and "Copy link" gives the web edition's address.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import {ORIGIN, pressKeys, useDesktop, waitFor, xdotool} from './support.mjs';
import printed from '../printed-report.cjs';

const EXPORT_DIALOG = 'Export as PDF';
const REPLACE_DIALOG = 'Replace File?';
const WEB_EDITION = 'https://www.vrel.org/annual-report-2025/';

// PDF files anywhere under the home folder.
function pdfFiles(home) {
  return fs.readdirSync(home, {recursive: true}).filter((name) => name.endsWith('.pdf')).sort();
}

// The id of the visible window titled exactly `title`, or '' when there is none.
async function visibleWindow(suite, title) {
  const pattern = `^${title.replace(/[?.*+()[\]\\^$|{}]/g, '\\$&')}$`;
  return (await xdotool(suite.desktop, 'search', '--onlyvisible', '--name', pattern).catch(() => ''))
      .trim().split('\n').filter(Boolean).pop() || '';
}

// Opens the export dialog and enters `target` as the file name.
async function chooseExportTarget(suite, target) {
  const dialog = await openExportDialog(suite);
  await xdotool(suite.desktop, 'windowactivate', '--sync', dialog);
  // The name field has the focus: replace the offered name with a whole path.
  await xdotool(suite.desktop, 'key', '--clearmodifiers', 'ctrl+a');
  await xdotool(suite.desktop, 'type', '--delay', '20', target);
  await xdotool(suite.desktop, 'key', '--clearmodifiers', 'Return');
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
    const dialog = await waitFor(() => visibleWindow(suite, 'Print'), 'the print dialog');
    await xdotool(suite.desktop, 'windowactivate', '--sync', dialog);
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'Escape');
    await waitFor(async () => !(await visibleWindow(suite, 'Print')), 'the print dialog to close');
  });

  test('the page\'s own window.print() is refused, with one line on standard error', async () => {
    const notes = () => suite.driver.process.stderr.split('vrel-annual-report: refused a request of the page to print\n').length - 1;
    const before = notes();
    await suite.session.executeScript('window.print()');
    await waitFor(() => notes() > before, 'the refusal on standard error');
    assert.equal(notes(), before + 1, 'noted once');
    assert.equal(await visibleWindow(suite, 'Print'), '', 'no print dialog');
  });

  test('File › Print… to the file printer gives the same document', {timeout: 180000}, async () => {
    const before = new Set(pdfFiles(suite.desktop.home));
    await pressKeys(suite.desktop, suite.window, 'ctrl+p');
    const dialog = await waitFor(() => visibleWindow(suite, 'Print'), 'the print dialog');
    await xdotool(suite.desktop, 'windowactivate', '--sync', dialog);
    // Without a print server the only printer is the file printer, the list's first row: chosen, then
    // Print, to the file it offers: the report's name in the home folder (no documents folder here).
    await xdotool(suite.desktop, 'mousemove', '--window', dialog, '80', '90', 'click', '1');
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'alt+p');
    const pdf = path.join(suite.desktop.home, 'VREL Annual Report 2025.pdf');
    await waitFor(() => fs.existsSync(pdf) && fs.readFileSync(pdf).subarray(-8).toString().includes('%%EOF'), 'the printed file', 120000);
    assert.deepEqual(pdfFiles(suite.desktop.home).filter((name) => !before.has(name)), [path.basename(pdf)], 'only the printed file');
    printed.checkPrintedReport(pdf, printed.expectedReport());
    fs.rmSync(pdf);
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

  test('the export asks before replacing the file it writes, the name typed without ".pdf"', {timeout: 180000}, async () => {
    const dir = path.join(suite.desktop.home, 'precious-exports');
    fs.mkdirSync(dir);
    const existing = path.join(dir, 'precious.pdf');
    fs.writeFileSync(existing, 'the reader\'s own file\n');
    const before = pdfFiles(suite.desktop.home);

    // Cancel (the question's default answer) keeps the file as it was.
    await chooseExportTarget(suite, path.join(dir, 'precious'));
    const question = await waitFor(() => visibleWindow(suite, REPLACE_DIALOG), 'the question about precious.pdf');
    await xdotool(suite.desktop, 'windowactivate', '--sync', question);
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'Return');
    await waitFor(async () => !(await visibleWindow(suite, REPLACE_DIALOG)), 'the question to close');
    await waitFor(async () => !(await visibleWindow(suite, EXPORT_DIALOG)), 'the export dialog to close');
    assert.equal(fs.readFileSync(existing, 'utf8'), 'the reader\'s own file\n');
    assert.deepEqual(pdfFiles(suite.desktop.home), before, 'nothing else written');

    // Replace writes the report over it.
    await chooseExportTarget(suite, path.join(dir, 'precious'));
    const again = await waitFor(() => visibleWindow(suite, REPLACE_DIALOG), 'the question about precious.pdf');
    await xdotool(suite.desktop, 'windowactivate', '--sync', again);
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'alt+r');
    await waitFor(() => fs.readFileSync(existing).subarray(0, 5).toString() === '%PDF-' &&
        fs.readFileSync(existing).subarray(-8).toString().includes('%%EOF'), 'the report written over it', 120000);
    assert.deepEqual(pdfFiles(suite.desktop.home), before, 'the same file, replaced');
    fs.rmSync(dir, {recursive: true});
  });

  test('File › Export as PDF writes the whole report to the chosen file', {timeout: 180000}, async () => {
    const target = path.join(suite.desktop.home, 'exports', 'annual-report');
    fs.mkdirSync(path.dirname(target));
    // A whole path typed without ".pdf", which is added.
    await chooseExportTarget(suite, target);
    const pdf = `${target}.pdf`;
    await waitFor(() => fs.existsSync(pdf) && fs.readFileSync(pdf).subarray(-8).toString().includes('%%EOF'),
        'the exported PDF', 120000);
    assert.deepEqual(pdfFiles(suite.desktop.home), ['exports/annual-report.pdf'], 'exactly the chosen file');
    if (process.env.VREL_KEEP_EXPORT) fs.copyFileSync(pdf, process.env.VREL_KEEP_EXPORT);
    // A document: contents with page numbers, running heads, outline, title, author and language,
    // statements whole, nothing of the screen's controls, every page full enough and readable.
    printed.checkPrintedReport(pdf, printed.expectedReport());
  });
});
