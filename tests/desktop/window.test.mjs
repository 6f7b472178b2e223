// The report window: what it opens, its size limits, maximize and full screen.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {ORIGIN, TITLE, appWindow, closeSession, openSession, pressKeys, startDesktop, startDriver,
  waitFor, wmctrl, xdotool} from './support.mjs';

const viewport = (session) => session.executeScript('return [innerWidth, innerHeight]');

describe('the report window', () => {
  let desktop;
  let driver;
  let session;
  let window;

  before(async () => {
    desktop = await startDesktop();
    driver = await startDriver(desktop);
    session = await openSession(driver);
    window = await appWindow(desktop);
  });
  after(async () => {
    if (session) await closeSession(session);
    await driver?.stop();
    await desktop?.stop();
  });

  test('opens the start page from the app origin, titled, with a 1280 x 800 viewport', async () => {
    assert.equal(await session.getCurrentUrl(), `${ORIGIN}/`);
    const page = await session.executeScript(
        'return {origin: location.origin, secure: isSecureContext, html: document.documentElement.outerHTML.length}');
    assert.deepEqual({origin: page.origin, secure: page.secure}, {origin: ORIGIN, secure: true});
    assert.ok(page.html > 100, 'the start page has content');
    assert.equal((await xdotool(desktop, 'getwindowname', window)).trim(), TITLE);
    assert.deepEqual(await viewport(session), [1280, 800]);
  });

  test('leaves the editing shortcuts to the page', async () => {
    await session.executeScript(`
      window.vrelTestKeys = [];
      addEventListener('keydown', (event) => event.ctrlKey && event.key.length === 1 && vrelTestKeys.push(event.key), true);`);
    await pressKeys(desktop, window, 'ctrl+z ctrl+shift+z ctrl+x ctrl+c ctrl+v ctrl+a');
    await waitFor(async () => (await session.executeScript('return vrelTestKeys.length')) === 6, 'six keys');
    assert.deepEqual((await session.executeScript('return vrelTestKeys')).map((k) => k.toLowerCase()),
        ['z', 'z', 'x', 'c', 'v', 'a']);
  });

  test('Edit > Copy and Edit > Paste act on the web view', async () => {
    await session.executeScript(`
      const make = (tag, id) => {
        const field = document.createElement(tag);
        field.id = id;
        field.style.cssText = 'position:fixed;left:10px;z-index:2147483647;top:' + (id === 'vrel-src' ? 40 : 80) + 'px';
        document.body.appendChild(field);
        return field;
      };
      make('input', 'vrel-src').value = 'copied through the menu';
      make('textarea', 'vrel-dst');
      document.getElementById('vrel-src').focus();
      document.getElementById('vrel-src').select();`);
    // Alt+E opens Edit on its first item: Undo, Redo, | Cut, Copy, Paste, Select All.
    await pressKeys(desktop, window, 'alt+e Down Down Down Return');
    await session.executeScript("document.getElementById('vrel-dst').focus()");
    await pressKeys(desktop, window, 'alt+e Down Down Down Down Return');
    await waitFor(async () => (await session.executeScript(
        "return document.getElementById('vrel-dst').value")) === 'copied through the menu', 'the pasted text');
    await session.executeScript("document.getElementById('vrel-src').remove(); document.getElementById('vrel-dst').remove()");
  });

  test('cannot be made smaller than a 900 x 600 viewport, and grows freely', async () => {
    await xdotool(desktop, 'windowsize', window, '500', '300');
    await waitFor(async () => (await viewport(session))[0] !== 1280, 'the resize');
    assert.deepEqual(await viewport(session), [900, 600]);
    await xdotool(desktop, 'windowsize', window, '1700', '1000');
    await waitFor(async () => (await viewport(session))[0] === 1700, 'the web view to grow');
    const [width, height] = await viewport(session);
    assert.equal(width, 1700);
    assert.ok(height > 900 && height < 1000, `the menu bar takes the rest of 1000: ${height}`);
  });

  test('can be maximized and restored', async () => {
    await wmctrl(desktop, '-i', '-r', window, '-b', 'add,maximized_vert,maximized_horz');
    await waitFor(async () => (await viewport(session))[0] > 1800, 'the maximized window');
    const state = await xdotool(desktop, 'getwindowgeometry', window);
    assert.match(state, /Geometry: 19\d\dx/, state);
    await wmctrl(desktop, '-i', '-r', window, '-b', 'remove,maximized_vert,maximized_horz');
    await waitFor(async () => (await viewport(session))[0] < 1800, 'the restored window');
  });

  test('F11 toggles full screen, where the report gets the whole screen', async () => {
    await pressKeys(desktop, window, 'F11');
    await waitFor(async () => (await viewport(session))[1] === desktop.screen.height, 'full screen');
    assert.deepEqual(await viewport(session), [desktop.screen.width, desktop.screen.height]);
    await pressKeys(desktop, window, 'F11');
    await waitFor(async () => (await viewport(session))[1] < desktop.screen.height, 'leaving full screen');
  });
});
