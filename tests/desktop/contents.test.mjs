// The contents panel in the real report window, and the settings bar opened from the cover's gear
// button and remembered across quitting and starting again.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';
import {execFile} from 'node:child_process';
import {after, before, describe, test} from 'node:test';
import {By} from 'selenium-webdriver';
import {appWindow, closeSession, colourCount, isRunning, openSession, pressKeys, sizeView, startDesktop, startDriver,
  waitFor, windowPid} from './support.mjs';

const run = promisify(execFile);
// Screenshots are kept here for a person to look at after the run.
const SHOTS = path.join(os.tmpdir(), 'vrel-desktop-shots');

const atRest = (session) => session.executeScript('return !navLocked');
const barShown = (session) => session.executeScript(
    "return getComputedStyle(document.getElementById('debug-bar')).display !== 'none'");

describe('contents panel and settings bar in the desktop window', () => {
  let desktop;
  let driver;

  before(async () => {
    desktop = await startDesktop();
    driver = await startDriver(desktop);
    fs.mkdirSync(SHOTS, {recursive: true});
  });
  after(async () => {
    await driver?.stop();
    await desktop?.stop();
  });

  test('shows the sixteen cards with their pictures at 1280 x 800 and 900 x 600', async () => {
    const session = await openSession(driver);
    try {
      const window = await appWindow(desktop);
      for (const [width, height] of [[1280, 800], [900, 600]]) {
        await sizeView(desktop, window, session, width, height);
        await session.executeScript('goTo(0,1)');
        await waitFor(() => atRest(session), 'the slide to the contents');
        await waitFor(() => session.executeScript(
            "return Array.from(document.querySelectorAll('#panel-contents img')).every((i) => i.complete)"),
        'the card pictures');
        const page = await session.executeScript(`
          const wrap = document.getElementById('content-wrap').getBoundingClientRect();
          const pictures = Array.from(document.querySelectorAll('#panel-contents .card img'));
          return {cards: document.querySelectorAll('#panel-contents .card').length,
            decoded: pictures.filter((i) => i.naturalWidth > 0).length, pictures: pictures.length,
            wrap: [Math.round(wrap.left), Math.round(wrap.width)],
            header: document.getElementById('header-label').textContent}`);
        assert.deepEqual(page, {cards: 16, decoded: 12, pictures: 12,
          wrap: [Math.round((width - height) / 2), height], header: 'Contents'});
        const file = path.join(SHOTS, `contents-${width}x${height}.png`);
        await run('import', ['-window', window, file], {env: desktop.env});
        // WebKit painted the cards: the pictured columns hold thousands of colours, the white margin one.
        const wrapLeft = Math.round((width - height) / 2);
        assert.ok(await colourCount(desktop, window, {left: wrapLeft, top: 120, width: height, height: 300}) > 1000);
        assert.equal(await colourCount(desktop, window, {left: 0, top: 80, width: wrapLeft - 10, height: 200}), 1);
      }
    } finally {
      await closeSession(session);
    }
  });

  test('the gear button opens and closes the bar, which is remembered after quitting', async () => {
    const quitAndReopen = async (session) => {
      const window = await appWindow(desktop);
      const pid = await windowPid(desktop, window);
      await pressKeys(desktop, window, 'ctrl+q');
      await waitFor(() => !isRunning(pid), 'the application to end');
      await closeSession(session);
      return openSession(driver);
    };
    let session = await openSession(driver);
    try {
      assert.equal(await barShown(session), false);
      await session.findElement(By.css('.cvr-gear-btn svg')).click();
      assert.equal(await barShown(session), true);
      assert.equal(await session.executeScript(
          "return document.getElementById('cvr-progress').classList.contains('debug-open')"), true);
      await run('import', ['-window', await appWindow(desktop), path.join(SHOTS, 'cover-settings-bar.png')],
          {env: desktop.env});

      session = await quitAndReopen(session);
      assert.equal(await barShown(session), true);
      await session.findElement(By.css('.cvr-gear-btn svg')).click();
      assert.equal(await barShown(session), false);

      session = await quitAndReopen(session);
      assert.equal(await barShown(session), false);
    } finally {
      await closeSession(session);
    }
  });
});
