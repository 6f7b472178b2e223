// The report window: what it opens, its size limits, maximize and full screen.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {ORIGIN, TITLE, pressKeys, useDesktop, waitFor, wmctrl, xdotool} from './support.mjs';

const viewport = (session) => session.executeScript('return [innerWidth, innerHeight]');

describe('the report window', () => {
  const suite = useDesktop({session: true});

  test('opens the start page from the app origin, titled, with a 1280 x 800 viewport', async () => {
    assert.equal(await suite.session.getCurrentUrl(), `${ORIGIN}/`);
    const page = await suite.session.executeScript(
        'return {origin: location.origin, secure: isSecureContext, html: document.documentElement.outerHTML.length}');
    assert.deepEqual({origin: page.origin, secure: page.secure}, {origin: ORIGIN, secure: true});
    assert.ok(page.html > 100, 'the start page has content');
    assert.equal((await xdotool(suite.desktop, 'getwindowname', suite.window)).trim(), TITLE);
    assert.deepEqual(await viewport(suite.session), [1280, 800]);
  });

  test('leaves the editing shortcuts to the page', async () => {
    await suite.session.executeScript(`
      window.vrelTestKeys = [];
      addEventListener('keydown', (event) => event.ctrlKey && event.key.length === 1 && vrelTestKeys.push(event.key), true);`);
    await pressKeys(suite.desktop, suite.window, 'ctrl+z ctrl+shift+z ctrl+x ctrl+c ctrl+v ctrl+a');
    await waitFor(async () => (await suite.session.executeScript('return vrelTestKeys.length')) === 6, 'six keys');
    assert.deepEqual((await suite.session.executeScript('return vrelTestKeys')).map((k) => k.toLowerCase()),
        ['z', 'z', 'x', 'c', 'v', 'a']);
  });

  test('Edit > Copy and Edit > Paste act on the web view', async () => {
    await suite.session.executeScript(`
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
    await pressKeys(suite.desktop, suite.window, 'alt+e Down Down Down Return');
    await suite.session.executeScript("document.getElementById('vrel-dst').focus()");
    await pressKeys(suite.desktop, suite.window, 'alt+e Down Down Down Down Return');
    await waitFor(async () => (await suite.session.executeScript(
        "return document.getElementById('vrel-dst').value")) === 'copied through the menu', 'the pasted text');
    await suite.session.executeScript("document.getElementById('vrel-src').remove(); document.getElementById('vrel-dst').remove()");
  });

  test('cannot be made smaller than a 900 x 600 viewport, and grows freely', async () => {
    await xdotool(suite.desktop, 'windowsize', suite.window, '500', '300');
    await waitFor(async () => (await viewport(suite.session))[0] !== 1280, 'the resize');
    assert.deepEqual(await viewport(suite.session), [900, 600]);
    await xdotool(suite.desktop, 'windowsize', suite.window, '1700', '1000');
    await waitFor(async () => (await viewport(suite.session))[0] === 1700, 'the web view to grow');
    const [width, height] = await viewport(suite.session);
    assert.equal(width, 1700);
    assert.ok(height > 900 && height < 1000, `the menu bar takes the rest of 1000: ${height}`);
  });

  test('can be maximized and restored', async () => {
    await wmctrl(suite.desktop, '-i', '-r', suite.window, '-b', 'add,maximized_vert,maximized_horz');
    await waitFor(async () => (await viewport(suite.session))[0] > 1800, 'the maximized window');
    const state = await xdotool(suite.desktop, 'getwindowgeometry', suite.window);
    assert.match(state, /Geometry: 19\d\dx/, state);
    await wmctrl(suite.desktop, '-i', '-r', suite.window, '-b', 'remove,maximized_vert,maximized_horz');
    await waitFor(async () => (await viewport(suite.session))[0] < 1800, 'the restored window');
  });

  test('View > High Contrast switches the page\'s high-contrast view over, and the page remembers it', async () => {
    const state = () => suite.session.executeScript(
        "return [document.documentElement.classList.contains('high-contrast'), localStorage.getItem('vrel-high-contrast')]");
    const [before] = await state();
    // Alt+V opens View on its first item: Toggle Full Screen, High Contrast.
    for (const on of [!before, before]) {
      await pressKeys(suite.desktop, suite.window, 'alt+v Down Return');
      await waitFor(async () => (await state())[0] === on, `the view ${on ? 'on' : 'off'}`);
      assert.deepEqual(await state(), [on, on ? 'on' : 'off']);
    }
  });

  test('F11 toggles full screen, where the report gets the whole screen', async () => {
    await pressKeys(suite.desktop, suite.window, 'F11');
    await waitFor(async () => (await viewport(suite.session))[1] === suite.desktop.screen.height, 'full screen');
    assert.deepEqual(await viewport(suite.session), [suite.desktop.screen.width, suite.desktop.screen.height]);
    await pressKeys(suite.desktop, suite.window, 'F11');
    await waitFor(async () => (await viewport(suite.session))[1] < suite.desktop.screen.height, 'leaving full screen');
  });
});
