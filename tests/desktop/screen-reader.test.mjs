// What a screen reader meets in the desktop window: the accessibility tree the application exposes
// through AT-SPI (Debian's at-spi2-core, on the desktop's own session bus), walked as Orca walks it.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {TITLE, accessibilityTree, appWindow, launchApp, pressKeys, useDesktop, waitFor} from './support.mjs';

// The landmark of the panel in view: the one region with a level-one heading inside.
const panelsInView = (tree) => tree.filter((n) => n.role === 'landmark' && n.children.some((c) => c.role === 'heading'));

describe('the window through a screen reader', () => {
  const suite = useDesktop();

  test('names the window, the panel in view and the bar\'s controls; a move is announced and its panel reachable', async () => {
    // The accessibility bridge on, as on a desktop with a screen reader.
    const env = {...suite.desktop.env};
    delete env.NO_AT_BRIDGE;
    const app = launchApp(suite.desktop, env);
    const window = await appWindow(suite.desktop);
    let tree = await waitFor(async () => {
      const t = await accessibilityTree(env);
      return t.some((n) => n.role === 'landmark' && n.name === 'Cover' && n.children.some((c) => c.role === 'heading')) && t;
    }, 'the cover in the accessibility tree');

    assert.deepEqual(tree.filter((n) => n.role === 'frame').map((n) => n.name), [TITLE]);
    // The page's own title, which carries its edition after the product's name.
    assert.ok(tree.find((n) => n.role === 'document web').name.startsWith(TITLE));
    const cover = tree.find((n) => n.role === 'landmark' && n.name === 'Cover');
    assert.equal(cover.children.find((c) => c.role === 'heading').name || cover.children.find((c) => c.role === 'heading').text, 'VREL Annual Report');
    const bar = tree.find((n) => n.role === 'landmark' && n.name === 'Report');
    assert.ok(bar, 'the bar is a landmark named Report');
    assert.deepEqual(bar.children.filter((c) => c.role === 'push button').map((c) => c.name), ['VREL ANNUAL REPORT 2025', 'Open pages']);
    const menus = tree.filter((n) => n.role === 'menu').map((n) => n.name);
    assert.deepEqual(menus, [TITLE, 'File', 'Edit', 'View', 'Window']);

    const announced = (t) => t.some((n) => n.text.endsWith('CEO / COO Message'));
    assert.equal(announced(tree), false, 'nothing says the next panel yet');
    // One step to the right: the leadership message.
    await pressKeys(suite.desktop, window, 'Right');
    tree = await waitFor(async () => {
      const t = await accessibilityTree(env);
      return announced(t) && t;
    }, 'the move announced');
    const ceo = await waitFor(async () => {
      const t = await accessibilityTree(env);
      return t.find((n) => n.role === 'landmark' && n.name === 'CEO / COO Message' && n.children.some((c) => c.role === 'heading' && c.focused));
    }, 'the new panel with the focus on its heading');
    const heading = ceo.children.find((c) => c.role === 'heading' && c.focused);
    assert.equal(heading.name || heading.text, 'A Message from Our Leadership');
    assert.deepEqual(panelsInView(tree).map((n) => n.name).filter((name) => name === 'Cover'), [], 'the cover is left behind');

    await pressKeys(suite.desktop, window, 'ctrl+q');
    assert.equal((await app.ended).code, 0);
  });
});
