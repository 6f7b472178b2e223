// Website data: local storage of the app origin survives quitting and starting again, and lives in
// the user's data folder under the application identifier.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import {appWindow, closeSession, isRunning, openSession, pressKeys, useDesktop, waitFor,
  windowPid} from './support.mjs';

// The files under `folder` whose bytes hold `text` (the engine keeps values as UTF-16).
function filesHolding(folder, text) {
  const wanted = [Buffer.from(text, 'utf8'), Buffer.from(text, 'utf16le')];
  return fs.readdirSync(folder, {recursive: true, withFileTypes: true})
      .filter((entry) => entry.isFile())
      .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name))
      .filter((file) => {
        const bytes = fs.readFileSync(file);
        return wanted.some((needle) => bytes.includes(needle));
      });
}

describe('local storage', () => {
  const suite = useDesktop({driver: true});

  test('keeps a value across Quit and a new start', async () => {
    const value = `kept-${Date.now()}`;
    let session = await openSession(suite.driver);
    assert.equal(await session.executeScript("return localStorage.getItem('vrel-desktop-test')"), null);
    await session.executeScript("localStorage.setItem('vrel-desktop-test', arguments[0])", value);
    const window = await appWindow(suite.desktop);
    const pid = await windowPid(suite.desktop, window);
    await pressKeys(suite.desktop, window, 'ctrl+q');
    await waitFor(() => !isRunning(pid), 'the application to end');
    await closeSession(session);

    assert.notDeepEqual(filesHolding(suite.desktop.dataDirectory, value), [],
        `the value is written under ${suite.desktop.dataDirectory}`);
    session = await openSession(suite.driver);
    try {
      assert.equal(await session.executeScript("return localStorage.getItem('vrel-desktop-test')"), value);
    } finally {
      await closeSession(session);
    }
  });
});
