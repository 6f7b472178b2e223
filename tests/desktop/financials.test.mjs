// The financial dashboard in the real window: the auditors' report as an inline PDF, and its
// new-window link handed to the system's PDF viewer.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {promisify} from 'node:util';
import {after, before, describe, test} from 'node:test';
import {IDENTIFIER, ROOT, appWindow, closeSession, colourCount, openSession, startDesktop, startDriver,
  waitFor, xdotool} from './support.mjs';

const run = promisify(execFile);
const PDF_ON_DISK = path.join(ROOT, 'web', 'assets', 'auditors.pdf');
const DASH = 'fin-financials';

// Share (0 .. 1) of white pixels in an area of the window: the PDF's page is a white sheet, while the
// viewer's grey ground, the dashboard's dark ground or the object's fallback text have none.
async function whiteShare(desktop, window, area) {
  const file = path.join(desktop.home, `white-${window}.png`);
  await run('import', ['-window', window, file], {env: desktop.env});
  const crop = `${area.width}x${area.height}+${area.left}+${area.top}`;
  return Number((await run('convert', [file, '-crop', crop, '-colorspace', 'Gray', '-threshold', '98%',
    '-format', '%[fx:mean]', 'info:'])).stdout);
}

describe('the financial dashboard in the desktop window', () => {
  let desktop;
  let driver;
  let session;
  let window;
  let menuBar;

  // Moves like a control of the page would and waits until the slide has ended.
  async function moveTo(col, row) {
    await session.executeScript('goTo(arguments[0], arguments[1])', col, row);
    await waitFor(async () => session.executeScript(
        'return !navLocked && currentCol === arguments[0] && currentRow === arguments[1]', col, row), `the move to ${col},${row}`);
  }

  // The window area of an element of the page (the viewport starts below the menu bar).
  async function areaOf(selector) {
    const rect = await session.executeScript(`const r = document.querySelector(arguments[0]).getBoundingClientRect();
      return {left: Math.round(r.left), top: Math.round(r.top), width: Math.round(r.width), height: Math.round(Math.min(r.bottom, innerHeight - 60) - r.top)};`, selector);
    return {...rect, top: rect.top + menuBar};
  }

  before(async () => {
    desktop = await startDesktop();
    driver = await startDriver(desktop);
    session = await openSession(driver);
    window = await appWindow(desktop);
    const geometry = await xdotool(desktop, 'getwindowgeometry', window);
    menuBar = Number(/Geometry: \d+x(\d+)/.exec(geometry)[1]) - await session.executeScript('return innerHeight');
    await moveTo(0, 1);
    await moveTo(8, 1);
  });
  after(async () => {
    if (session) await closeSession(session);
    await driver?.stop();
    await desktop?.stop();
  });

  test('"View PDF" shows the auditors\' report inline: the page is drawn where the text was', async () => {
    const chip = await session.findElement({css: '#strip-financials .story-chip'});
    await session.executeScript('arguments[0].scrollIntoView({block: "center"})', chip);
    await chip.click();
    await waitFor(async () => session.executeScript(
        `return getComputedStyle(document.querySelector('#${DASH} [data-view="auditors"]')).display === 'block'`), 'the auditors\' view');
    await (await session.findElement({id: `${DASH}-audit-pdf-btn`})).click();
    await session.executeScript(`document.getElementById('${DASH}-audit-pdf').scrollIntoView()`);
    const area = await areaOf(`#${DASH}-audit-pdf object`);
    assert.ok(area.width > 600 && area.height > 300, JSON.stringify(area));
    // Below the viewer's toolbar: the page's text (many colours) on its white sheet (a third or more).
    const page = {...area, top: area.top + 60, height: area.height - 60};
    await waitFor(async () => (await colourCount(desktop, window, page)) > 16 &&
        (await whiteShare(desktop, window, page)) > 0.33, 'the PDF page drawn in the object', 40000);

    // The text form takes the place again, and the object is gone from the window.
    await (await session.findElement({id: `${DASH}-audit-text-btn`})).click();
    assert.equal(await session.executeScript(
        `return getComputedStyle(document.getElementById('${DASH}-audit-pdf')).display`), 'none');
    await (await session.findElement({id: `${DASH}-audit-pdf-btn`})).click();
  });

  test('"Open in Tab" hands a private copy of the PDF to the system viewer and stays on the report', async () => {
    const before = desktop.openedAddresses().length;
    await (await session.findElement({css: `#${DASH}-audit-pdf .fin-pdf-link`})).click();
    const file = path.join(desktop.env.XDG_RUNTIME_DIR, IDENTIFIER, 'auditors.pdf');
    await waitFor(() => desktop.openedAddresses().length > before, 'the PDF to reach the viewer');
    assert.deepEqual(desktop.openedAddresses().slice(before), [file]);
    assert.ok(fs.readFileSync(file).equals(fs.readFileSync(PDF_ON_DISK)), 'the copy equals the embedded PDF');
    assert.deepEqual(await session.getAllWindowHandles(), [await session.getWindowHandle()]);
    assert.deepEqual(await session.executeScript('return [currentCol, currentRow]'), [8, 1]);
  });
});
