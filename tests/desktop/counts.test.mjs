// Counts in the desktop window on a system without a language set: the engine's locale there has no
// digit grouping, and the report shows its large counts with the English grouping instead.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {closeSession, openSession, startDesktop, startDriver, waitFor} from './support.mjs';

describe('counts in the desktop window without a language set', () => {
  let desktop;
  let driver;
  let session;

  before(async () => {
    desktop = await startDesktop();
    for (const name of ['LANGUAGE', 'LC_ALL', 'LC_NUMERIC', 'LC_MESSAGES']) delete desktop.env[name];
    desktop.env.LANG = 'C.UTF-8';
    driver = await startDriver(desktop);
    session = await openSession(driver);
  });

  after(async () => {
    if (session) await closeSession(session);
    await driver?.stop();
    await desktop?.stop();
  });

  test('the housing bars group their counts in thousands', async () => {
    // Counts built at start-up take the reader's grouping once the page is idle.
    await waitFor(
      () => session.executeScript('return document.readyState === "complete" && !document.querySelector("[data-count]")'),
      'the counts in the reader\'s grouping'
    );
    const got = await session.executeScript(`return {
      plain: new Intl.NumberFormat().format(6351000),
      counts: Array.from(document.querySelectorAll('#panel-by-the-numbers .pb-row-meta'), (el) => el.textContent)
        .filter((text) => text.includes(' ')).map((text) => text.split(' ')[0]),
    };`);
    // The situation under test: the engine's own format has no grouping here.
    assert.equal(got.plain, '6351000');
    assert.deepEqual(got.counts, ['6,351,000', '3,926,100', '1,270,200', '201', '148', '54']);
  });
});
