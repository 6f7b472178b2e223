// "Save as CSV…" in the real window: a statement goes through the save dialog to exactly the file the
// reader picks, nothing is written on Cancel, and a page script without the reader's click opens no
// dialog and writes nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import {execFile} from 'node:child_process';
import {promisify} from 'node:util';
import {ROOT, useDesktop, waitFor, xdotool} from './support.mjs';

const DIALOG = 'Save as CSV';
const BUTTON = '#fin-financials > .fin-view[data-view="detail-3"] .fin-csv-btn';
// The statement of cash flows as its file must read, written out by hand from the statement.
const EXPECTED = fs.readFileSync(path.join(ROOT, 'tests/browser/fixtures/statement-of-cash-flows.csv'), 'utf8');

// The files where a save could land: directly in the home, its download folder and the folder the
// test picks, with their contents (the web view's own data folders change by themselves).
function userFiles(home) {
  return [home, path.join(home, 'Downloads'), path.join(home, 'chosen')].flatMap((folder) => fs.readdirSync(folder).sort()
      .filter((name) => fs.lstatSync(path.join(folder, name)).isFile())
      .map((name) => [path.join(folder, name), fs.readFileSync(path.join(folder, name), 'utf8')]));
}

// The save dialog's window, or nothing while none is shown.
async function dialogWindow(desktop) {
  // xdotool ends with status 1 when no window matches.
  const found = await promisify(execFile)('xdotool', ['search', '--onlyvisible', '--name', `^${DIALOG}$`], {env: desktop.env})
      .catch(() => ({stdout: ''}));
  return found.stdout.trim().split('\n').filter(Boolean).pop();
}

// A real click of the display's pointer on the button (not a script's): its place in the page plus
// the menu bar above the view.
async function clickButton(suite) {
  const [x, y, viewHeight] = await suite.session.executeScript(`
    const button = document.querySelector(arguments[0]);
    button.scrollIntoView({block: 'center'});
    const r = button.getBoundingClientRect();
    return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2), innerHeight];`, BUTTON);
  const geometry = await xdotool(suite.desktop, 'getwindowgeometry', '--shell', suite.window);
  const windowHeight = Number(/HEIGHT=(\d+)/.exec(geometry)[1]);
  const menuBar = windowHeight - viewHeight;
  await xdotool(suite.desktop, 'windowactivate', '--sync', suite.window);
  await xdotool(suite.desktop, 'mousemove', '--window', suite.window, String(x), String(y + menuBar));
  await xdotool(suite.desktop, 'click', '1');
}

describe('save as CSV', () => {
  const suite = useDesktop({session: true});
  const refusals = () => suite.driver.process.stderr.split('refused to save a CSV file: not asked for by a click').length - 1;

  test('a statement is saved to exactly the chosen file, nothing on Cancel, nothing without a click', async () => {
    const {home} = suite.desktop;
    const target = path.join(home, 'chosen');
    fs.mkdirSync(target);
    await suite.session.executeScript(`
      goToWithoutSlide(8, 1);
      finView('fin-financials', 'detail-3');`);
    assert.equal(await suite.session.executeScript(`return document.querySelector(arguments[0]).textContent`, BUTTON),
        'Save as CSV…');
    const before = userFiles(home);

    // A page script alone: the button clicked by the script, and the message posted directly. The
    // host answers every message, in order, with a refusal or a dialog, so once the direct message is
    // refused the click's message (if the page sent one) has had its answer too: one refusal in all
    // means the script's click sent nothing, and no dialog can have opened.
    const refusedBefore = refusals();
    await suite.session.executeScript(`
      document.querySelector(arguments[0]).click();
      window.webkit.messageHandlers.vrelSaveCsv.postMessage({name: 'script.csv', text: 'written by a script'});`, BUTTON);
    await waitFor(() => refusals() > refusedBefore, 'the refusal on standard error');
    assert.equal(refusals(), refusedBefore + 1, 'the script\'s click sent the host nothing');
    assert.equal(await dialogWindow(suite.desktop), undefined, 'no save dialog');
    assert.deepEqual(userFiles(home), before, 'nothing written');

    // The reader's click, then Cancel: the dialog closes and nothing is written.
    await clickButton(suite);
    await waitFor(() => dialogWindow(suite.desktop), 'the save dialog');
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'Escape');
    await waitFor(async () => (await dialogWindow(suite.desktop)) === undefined, 'the dialog to close');
    // The dialog's answer runs on the window's main loop as it closes; a script run through that
    // loop afterwards comes back only once the answer (and any write it made) is done.
    await suite.session.executeScript('return document.readyState');
    assert.deepEqual(userFiles(home), before, 'nothing written on Cancel');

    // The reader's click, a path typed into the dialog and Save: that file holds the statement.
    await clickButton(suite);
    const dialog = await waitFor(() => dialogWindow(suite.desktop), 'the save dialog');
    const chosen = path.join(target, 'cash-flows.csv');
    await xdotool(suite.desktop, 'windowactivate', '--sync', dialog);
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'ctrl+a');
    await xdotool(suite.desktop, 'type', '--delay', '30', chosen);
    await xdotool(suite.desktop, 'key', '--clearmodifiers', 'Return');
    // The host replaces the file in one step (a new file renamed into place): once it is there, it is whole.
    await waitFor(() => fs.existsSync(chosen), 'the chosen file');
    assert.equal(fs.readFileSync(chosen, 'utf8'), EXPECTED);
    assert.deepEqual(userFiles(home), [...before, [chosen, EXPECTED]],
        'the chosen file and nothing else');
  });
});
