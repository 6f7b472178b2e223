// The app origin and the navigation policy: what the scheme answers, that the main frame stays on
// the app origin, and which addresses leave the web view for the system's handlers.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import {IDENTIFIER, ORIGIN, ROOT, colourCount, useDesktop, waitFor, xdotool} from './support.mjs';

const PDF_PATH = 'assets/auditors.pdf';
const PDF_ON_DISK = path.join(ROOT, 'web', PDF_PATH);

// Puts a link on top of the page and clicks it like a user; the link is removed afterwards.
async function clickLink(session, href, target = '') {
  await session.executeScript(`
    const link = document.createElement('a');
    link.id = 'vrel-test-link';
    link.href = arguments[0];
    if (arguments[1]) link.target = arguments[1];
    link.textContent = 'test link';
    link.style.cssText = 'position:fixed;left:40%;top:40%;z-index:2147483647;padding:20px;' +
        'background:#fff;color:#000;font-size:20px;display:block';
    document.body.appendChild(link);`, href, target);
  const link = await session.findElement({id: 'vrel-test-link'});
  await link.click();
  await session.executeScript("document.getElementById('vrel-test-link')?.remove()");
}

describe('the app origin and navigation policy', () => {
  const suite = useDesktop({session: true});

  // A mark that only this document carries: it is gone if the view navigated or reloaded.
  const markDocument = () => suite.session.executeScript('window.vrelTestMark = 1');
  const documentIsMarked = async () => (await suite.session.executeScript('return window.vrelTestMark')) === 1;

  // Clicks `sentinel` (an address the handler accepts) and waits until it is recorded, so every
  // click before it has been decided; returns every address recorded.
  async function openedAfter(sentinel) {
    await clickLink(suite.session, sentinel);
    await waitFor(() => suite.desktop.openedAddresses().includes(sentinel), `${sentinel} to reach the handler`);
    return suite.desktop.openedAddresses();
  }

  test('a missing file answers the start page as text/html', async () => {
    const answers = await suite.session.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      const read = async (url) => {
        const response = await fetch(url);
        return {status: response.status, type: response.headers.get('Content-Type'), body: await response.text()};
      };
      Promise.all([read('/'), read('/assets/images/no-such-picture.jpg'), read('/no/such/page?x=1'),
        read('/no%0Aforged%1B%5B31m%22line')])
          .then(done, (error) => done(String(error)));`);
    assert.ok(Array.isArray(answers), String(answers));
    const [start, picture, page, hostile] = answers;
    assert.equal(start.status, 200);
    assert.match(start.type, /^text\/html/);
    for (const missing of [picture, page, hostile]) {
      assert.deepEqual(missing, start);
    }
    await waitFor(() => suite.driver.process.stderr.includes(
        'vrel-annual-report: no file /assets/images/no-such-picture.jpg in the asset table; ' +
        'answered with the start page\n'), 'the miss noted on standard error');
    // A name from the page cannot forge a line or drive the terminal: it is noted escaped.
    await waitFor(() => suite.driver.process.stderr.includes(
        'vrel-annual-report: no file /no\\x0Aforged\\x1B[31m\\x22line in the asset table; ' +
        'answered with the start page\n'), 'the hostile miss noted escaped');
    assert.doesNotMatch(suite.driver.process.stderr, /^forged/m);
    assert.doesNotMatch(suite.driver.process.stderr, /\x1b/);
  });

  test('the auditors\' report answers application/pdf', async () => {
    const answer = await suite.session.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      fetch(arguments[0]).then(async (response) => done({
        type: response.headers.get('Content-Type'),
        size: (await response.arrayBuffer()).byteLength,
      }), (error) => done(String(error)));`, `${PDF_PATH}#view=FitH&toolbar=1`);
    assert.deepEqual(answer, {type: 'application/pdf', size: fs.statSync(PDF_ON_DISK).size});
  });

  test('the app\'s PDF shows inline through the engine\'s viewer', async () => {
    const area = {left: 100, top: 100, width: 600, height: 500};
    await suite.session.executeScript(`
      const object = document.createElement('object');
      object.id = 'vrel-test-pdf';
      object.type = 'application/pdf';
      object.data = arguments[0];
      object.style.cssText = 'position:fixed;z-index:2147483647;background:#fff;left:' + arguments[1].left +
          'px;top:' + arguments[1].top + 'px;width:' + arguments[1].width + 'px;height:' + arguments[1].height + 'px';
      document.body.appendChild(object);`, `${PDF_PATH}#view=FitH&toolbar=1`, area);
    const {window} = suite;
    // The viewport starts below the menu bar.
    const [innerHeight, geometry] = [await suite.session.executeScript('return innerHeight'),
      await xdotool(suite.desktop, 'getwindowgeometry', window)];
    const menuBar = Number(/Geometry: \d+x(\d+)/.exec(geometry)[1]) - innerHeight;
    const inWindow = {...area, top: area.top + menuBar};
    await waitFor(async () => (await colourCount(suite.desktop, window, inWindow)) > 16, 'the rendered PDF');
    await suite.session.executeScript("document.getElementById('vrel-test-pdf').remove()");
  });

  test('links to outside addresses never navigate; a click hands openable ones to the system', async () => {
    await markDocument();
    const refused = ['file:///etc/passwd', 'ftp://example.org/file', 'tel:+441234567', 'https://-x.org/',
      'javascript:void(0)'];
    const opened = ['https://example.org/annual-report', 'mailto:info@example.org', 'tel:0123456789'];
    for (const href of [...refused, ...opened.slice(0, -1)]) await clickLink(suite.session, href);
    await openedAfter(opened.at(-1));
    // Each address starts its own handler process, so they may be recorded in any order.
    await waitFor(() => opened.every((address) => suite.desktop.openedAddresses().includes(address)),
        'every openable address to reach the handler');
    assert.deepEqual(suite.desktop.openedAddresses().sort(), [...opened].sort());
    assert.equal(await suite.session.getCurrentUrl(), `${ORIGIN}/`);
    assert.ok(await documentIsMarked(), 'the page was not replaced');
  });

  test('a script cannot take the main frame away from the app origin', async () => {
    const before = suite.desktop.openedAddresses().length;
    await markDocument();
    for (const address of ['https://example.org/', 'file:///etc/passwd', 'mailto:info@example.org']) {
      await suite.session.executeScript('location.href = arguments[0]', address);
    }
    const recorded = await openedAfter('https://example.org/sentinel-after-script');
    assert.deepEqual(recorded.slice(before), ['https://example.org/sentinel-after-script']);
    assert.equal(await suite.session.getCurrentUrl(), `${ORIGIN}/`);
    assert.ok(await documentIsMarked(), 'the page was not replaced');
  });

  test('a main-frame document from an engine scheme is replaced by the start page', async () => {
    await markDocument();
    await suite.session.executeScript("location.href = 'about:blank'");
    await waitFor(async () => !(await documentIsMarked()) &&
        (await suite.session.executeScript('return document.readyState')) === 'complete', 'the start page again');
    assert.equal(await suite.session.getCurrentUrl(), `${ORIGIN}/`);
  });

  test('a script cannot send the main frame to the engine\'s PDF viewer; the view keeps taking clicks', async () => {
    const note = 'vrel-annual-report: refused to open webkit-pdfjs-viewer://pdfjs/web/viewer.html';
    const notes = () => suite.driver.process.stderr.split(note).length - 1;
    const before = notes();
    const opened = suite.desktop.openedAddresses().length;
    await markDocument();
    await suite.session.executeScript('location.href = arguments[0]', 'webkit-pdfjs-viewer://pdfjs/web/viewer.html');
    await waitFor(() => notes() > before, 'the refusal on standard error');
    assert.deepEqual((await openedAfter('https://example.org/sentinel-after-viewer')).slice(opened),
        ['https://example.org/sentinel-after-viewer']);
    assert.equal(await suite.session.getCurrentUrl(), `${ORIGIN}/`);
    assert.ok(await documentIsMarked(), 'the page was not replaced');
  });

  test('a new-window link to an app page opens nothing and keeps the view', async () => {
    const before = suite.desktop.openedAddresses().length;
    await markDocument();
    await clickLink(suite.session, 'index.html', '_blank');
    await clickLink(suite.session, `${ORIGIN}/no-such.pdf`, '_blank');
    const recorded = await openedAfter('https://example.org/sentinel-after-new-window');
    assert.deepEqual(recorded.slice(before), ['https://example.org/sentinel-after-new-window']);
    assert.deepEqual(await suite.session.getAllWindowHandles(), [await suite.session.getWindowHandle()]);
    assert.ok(await documentIsMarked());
  });

  test('a new-window link to the app\'s PDF opens a private copy in the system viewer', async () => {
    const before = suite.desktop.openedAddresses().length;
    await clickLink(suite.session, `${PDF_PATH}#view=FitH&toolbar=1`, '_blank');
    const file = path.join(suite.desktop.env.XDG_RUNTIME_DIR, IDENTIFIER, 'auditors.pdf');
    await waitFor(() => suite.desktop.openedAddresses().length > before, 'the PDF to reach the viewer');
    // A handler taking a URL (%u) is given the local path of a file:// address.
    assert.deepEqual(suite.desktop.openedAddresses().slice(before), [file]);
    assert.ok(fs.readFileSync(file).equals(fs.readFileSync(PDF_ON_DISK)), 'the copy equals the embedded PDF');
    assert.equal(fs.statSync(file).mode & 0o777, 0o600);
    assert.equal(fs.statSync(path.dirname(file)).mode & 0o777, 0o700);
  });

  // The private folder is refused, and its target left as it was, when it is not a real directory
  // of the user's own.
  const unsafeFolders = [
    {what: 'a symbolic link to another folder', make: (folder, elsewhere) => fs.symlinkSync(elsewhere, folder)},
    {what: 'a folder of another user', make: (folder) => {
      fs.mkdirSync(folder, {mode: 0o755});
      fs.chmodSync(folder, 0o755);
      fs.chownSync(folder, 65534, 65534);
    }},
    {what: 'a regular file', make: (folder) => fs.writeFileSync(folder, 'not a folder', {mode: 0o644})},
  ];
  for (const {what, make} of unsafeFolders) {
    test(`a new-window link to the app's PDF writes nothing when the private folder is ${what}`, async () => {
      const folder = path.join(suite.desktop.env.XDG_RUNTIME_DIR, IDENTIFIER);
      const elsewhere = fs.mkdtempSync(path.join(suite.desktop.home, 'elsewhere-'));
      fs.chmodSync(elsewhere, 0o755);
      fs.rmSync(folder, {recursive: true, force: true});
      make(folder, elsewhere);
      const modes = () => [fs.lstatSync(folder).mode, fs.statSync(folder).mode, fs.statSync(elsewhere).mode];
      const [modesBefore, before] = [modes(), suite.desktop.openedAddresses().length];
      try {
        const address = `${ORIGIN}/${PDF_PATH}`;
        await clickLink(suite.session, address, '_blank');
        await waitFor(() => suite.driver.process.stderr.includes(
            `vrel-annual-report: could not open ${address}: ${folder}`), 'the refusal on standard error');
        const recorded = await openedAfter(`https://example.org/sentinel-after-${before}`);
        assert.deepEqual(recorded.slice(before), [`https://example.org/sentinel-after-${before}`]);
        assert.deepEqual(modes(), modesBefore, 'no mode changed');
        assert.deepEqual(fs.readdirSync(elsewhere), []);
        assert.ok(!fs.existsSync(path.join(folder, 'auditors.pdf')), 'no copy written');
      } finally {
        fs.rmSync(folder, {recursive: true, force: true});
      }
    });
  }
});
