// Downloads: the page can never write a file. Whatever starts a download (a script clicking a
// link with a download attribute to a blob: or data: address, a user's click on such a link to an
// app file) is refused before anything is written: no file appears in the home or download
// folder, and no file of the same name is replaced.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import {ORIGIN, useDesktop, waitFor} from './support.mjs';

const PAGE_TEXT = 'written by the page';
const KEPT_TEXT = 'the user\'s own file';
const TARGET = 'exists.txt';

// The files directly in the home and download folders (where a download would land), with their
// contents.
function userFiles(home) {
  return [home, path.join(home, 'Downloads')].flatMap((folder) => fs.readdirSync(folder).sort()
      .filter((name) => fs.lstatSync(path.join(folder, name)).isFile())
      .map((name) => [path.join(folder, name), fs.readFileSync(path.join(folder, name), 'utf8')]));
}

describe('downloads', () => {
  const suite = useDesktop({session: true});

  const attempts = [
    {how: 'a script clicking a download link to a blob: address', noted: 'blob:vrel://localhost/',
      start: (session) => session.executeScript(`
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([arguments[0]], {type: 'text/plain'}));
        link.download = arguments[1];
        document.body.appendChild(link);
        link.click();
        link.remove();`, PAGE_TEXT, TARGET)},
    {how: 'a script clicking a download link to a data: address', noted: 'data:text/plain,',
      start: (session) => session.executeScript(`
        const link = document.createElement('a');
        link.href = 'data:text/plain,' + encodeURIComponent(arguments[0]);
        link.download = arguments[1];
        document.body.appendChild(link);
        link.click();
        link.remove();`, PAGE_TEXT, TARGET)},
    {how: 'the user clicking a download link to an app file', noted: `${ORIGIN}/assets/auditors.pdf`,
      start: async (session) => {
        await session.executeScript(`
          const link = document.createElement('a');
          link.id = 'vrel-test-download';
          link.href = 'assets/auditors.pdf';
          link.download = arguments[0];
          link.textContent = 'download';
          link.style.cssText = 'position:fixed;left:40%;top:40%;z-index:2147483647;padding:20px;background:#fff';
          document.body.appendChild(link);`, TARGET);
        await (await session.findElement({id: 'vrel-test-download'})).click();
        await session.executeScript("document.getElementById('vrel-test-download').remove()");
      }},
  ];

  for (const {how, noted, start} of attempts) {
    test(`are refused: ${how}`, async () => {
      const {home} = suite.desktop;
      for (const folder of [home, path.join(home, 'Downloads')]) {
        fs.writeFileSync(path.join(folder, TARGET), KEPT_TEXT);
      }
      const before = userFiles(home);
      const count = (line) => suite.driver.process.stderr.split(line).length - 1;
      const notes = () => count(`vrel-annual-report: refused a download of ${noted}`);
      const ends = () => count(`vrel-annual-report: the refused download of ${noted}`);
      const notesBefore = notes();
      const endsBefore = ends();
      await suite.session.executeScript('window.vrelTestMark = 1');
      await start(suite.session);
      await waitFor(() => notes() > notesBefore, 'the refusal on standard error');
      // Once the engine has ended the download, nothing more of it can be written.
      await waitFor(() => ends() > endsBefore, 'the end of the refused download');
      assert.deepEqual(userFiles(home), before, 'no file written or replaced');
      assert.equal(await suite.session.executeScript('return window.vrelTestMark'), 1, 'the page stays');
    });
  }
});
