// The application as a desktop user meets it: one instance per session (a second start presents
// the open window) and the About dialog with the report's name, version, description and site.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {TITLE, appWindow, areaOfColour, colourCount, launchApp, pressKeys, useDesktop, waitFor,
  xdotool} from './support.mjs';

const WEBSITE = 'https://www.vrel.org/';
const ABOUT_TITLE = `About ${TITLE}`;
// The colour of a link in the dialog (GTK's default theme).
const LINK_COLOUR = '#1B6ACB';

// The visible windows titled exactly `title`.
async function windowsTitled(desktop, title) {
  const output = await xdotool(desktop, 'search', '--onlyvisible', '--name', `^${title}$`).catch(() => '');
  return output.trim().split('\n').filter(Boolean);
}

describe('the application on the desktop', () => {
  const suite = useDesktop();

  test('a second start presents the open window and ends', async () => {
    const first = launchApp(suite.desktop);
    const window = await appWindow(suite.desktop);
    await xdotool(suite.desktop, 'windowminimize', '--sync', window);
    assert.deepEqual(await windowsTitled(suite.desktop, TITLE), []);

    const second = launchApp(suite.desktop);
    const {code, signal, stderr} = await second.ended;
    assert.deepEqual({code, signal}, {code: 0, signal: null}, stderr);
    await waitFor(async () => (await windowsTitled(suite.desktop, TITLE)).includes(window), 'the window shown again');
    assert.deepEqual(await windowsTitled(suite.desktop, TITLE), [window], 'still one window');
    await waitFor(async () => (await xdotool(suite.desktop, 'getactivewindow')).trim() === window, 'the window active');
    assert.equal(first.app.exitCode, null, 'the first instance runs on');

    await pressKeys(suite.desktop, window, 'ctrl+q');
    assert.equal((await first.ended).code, 0);
  });

  test('About opens a dialog titled for the report whose link is the organization\'s site', async () => {
    const app = launchApp(suite.desktop);
    const window = await appWindow(suite.desktop);
    // F10 opens the first menu (titled with the product's name); its first item is About.
    await pressKeys(suite.desktop, window, 'F10 Down Return');
    const [about] = await waitFor(() => windowsTitled(suite.desktop, ABOUT_TITLE).then((found) => found.length && found),
        'the About dialog');
    // The window is mapped before GTK draws into it: wait for the first full frame.
    await waitFor(async () => await colourCount(suite.desktop, about) > 16, 'the dialog showing its logo and text');
    // The site is the dialog's one link: a click hands it to the system's handler.
    const link = await waitFor(() => areaOfColour(suite.desktop, about, LINK_COLOUR), 'the link');
    await xdotool(suite.desktop, 'mousemove', '--window', about, String(link.left + link.width / 2),
        String(link.top + link.height / 2), 'click', '1');
    await waitFor(() => suite.desktop.openedAddresses().includes(WEBSITE), 'the site handed to the system');
    await pressKeys(suite.desktop, about, 'Escape');
    await waitFor(async () => (await windowsTitled(suite.desktop, ABOUT_TITLE)).length === 0, 'the dialog closed');
    assert.equal(app.app.exitCode, null, 'the application runs on');
    await pressKeys(suite.desktop, window, 'ctrl+q');
    assert.equal((await app.ended).code, 0);
  });
});
