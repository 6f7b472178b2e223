// Website data: local storage of the app origin survives quitting and starting again, and lives in
// the user's data folder under the application identifier.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {after, before, describe, test} from 'node:test';
import {appWindow, closeSession, isRunning, openSession, pressKeys, startDesktop, startDriver,
  waitFor, windowPid} from './support.mjs';

describe('local storage', () => {
  let desktop;
  let driver;

  before(async () => {
    desktop = await startDesktop();
    driver = await startDriver(desktop);
  });
  after(async () => {
    await driver?.stop();
    await desktop?.stop();
  });

  test('keeps a value across Quit and a new start', async () => {
    const value = `kept-${Date.now()}`;
    let session = await openSession(driver);
    assert.equal(await session.executeScript("return localStorage.getItem('vrel-desktop-test')"), null);
    await session.executeScript("localStorage.setItem('vrel-desktop-test', arguments[0])", value);
    const window = await appWindow(desktop);
    const pid = await windowPid(desktop, window);
    await pressKeys(desktop, window, 'ctrl+q');
    await waitFor(() => !isRunning(pid), 'the application to end');
    await closeSession(session);

    assert.ok(fs.existsSync(desktop.dataDirectory), `website data in ${desktop.dataDirectory}`);
    session = await openSession(driver);
    try {
      assert.equal(await session.executeScript("return localStorage.getItem('vrel-desktop-test')"), value);
    } finally {
      await closeSession(session);
    }
  });
});
