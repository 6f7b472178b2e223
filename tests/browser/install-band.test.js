// Install band: where it shows and with which message, the install-prompt flow, dismissal and its
// storage, and the installed app (a real install in Chromium) that never shows it.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { useSuite, openReport, startServer, REPO_ROOT, CHROMIUM_PATH, CHROMIUM_ARGS } = require('./helpers');

const DISMISS_KEY = 'vrel-install-dismissed';
const PROMPT_MESSAGE = '<strong>Install</strong> this report as an app for quick access anytime.';
const IOS_MESSAGE = 'To install: tap <strong>Share ⬆</strong> then <strong>Add to Home Screen</strong>';
const SAFARI_MESSAGE = 'To install: open <strong>File menu</strong> → <strong>Add to Dock…</strong>';

const AGENTS = {
  chrome:
    'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Safari/537.36',
  safari:
    'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Safari/605.1.15',
  ipad: 'Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1',
  iphoneUpper:
    'MOZILLA/5.0 (IPHONE; CPU IPHONE OS 17_5 LIKE MAC OS X) APPLEWEBKIT/605.1.15 (KHTML, LIKE GECKO) VERSION/17.5 MOBILE/15E148 SAFARI/604.1',
  ipod: 'Mozilla/5.0 (iPod touch; CPU iPhone OS 15_8 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148',
  android:
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36',
  firefox: 'Mozilla/5.0 (X11; Linux x86_64; rv:140.0) Gecko/20100101 Firefox/140.0',
  // A browser built on WebKitGTK reports this kind of string; in a browser it counts as Safari.
  webkitgtk:
    'Mozilla/5.0 (X11; Ubuntu; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Safari/605.1.15',
  // Names Chrome only after Safari: still the Safari test's case.
  chromeAfterSafari: 'Mozilla/5.0 (Macintosh) AppleWebKit/605.1.15 (KHTML, like Gecko) Safari/605.1.15 HeadlessChrome-compatible',
};

// Opens the report with a user agent, as parsed: the band's instructions are settled at DOM-ready.
// The band needs no worker; without it a page opens sooner on a loaded machine.
function openWith(suite, options) {
  return openReport(suite, { ...options, serviceWorkers: 'block', waitUntil: 'domcontentloaded' });
}

// What the band shows: null when hidden, else its markup and whether the button shows.
function band(page) {
  return page.evaluate(() => {
    const el = document.getElementById('install-band');
    if (!el.classList.contains('visible')) return null;
    const button = document.getElementById('install-band-btn');
    return {
      message: document.getElementById('install-band-text').innerHTML,
      button: getComputedStyle(button).display === 'none' ? null : button.textContent,
    };
  });
}

function stored(page) {
  return page.evaluate((key) => localStorage.getItem(key), DISMISS_KEY);
}

/*
 * Raises the install-prompt event the way a browser does, with a prompt operation that counts its
 * calls and a choice the test settles with promptChoice. Returns whether the page cancelled the
 * browser's own prompt.
 */
function raisePrompt(page) {
  return page.evaluate(() => {
    const event = new Event('beforeinstallprompt', { cancelable: true });
    const record = { calls: 0 };
    event.prompt = () => {
      record.calls += 1;
      return Promise.resolve();
    };
    event.userChoice = new Promise((resolve) => {
      record.choose = (outcome) => resolve({ outcome, platform: 'web' });
    });
    window.__installPrompt = record;
    window.dispatchEvent(event);
    return event.defaultPrevented;
  });
}

async function promptChoice(page, outcome) {
  await page.evaluate((o) => window.__installPrompt.choose(o), outcome);
  // Lets the page's handlers of the choice run.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

const promptCalls = (page) => page.evaluate(() => window.__installPrompt.calls);

// Apple's mobile systems set this flag for an app started from the home screen; Chromium has no such flag.
const HOME_SCREEN_APP = "Object.defineProperty(navigator, 'standalone', { value: true, configurable: true });";
const STORAGE_FAILS = `
  Storage.prototype.getItem = function () { throw new DOMException('denied', 'SecurityError'); };
  Storage.prototype.setItem = function () { throw new DOMException('denied', 'QuotaExceededError'); };`;

describe('install band', () => {
  const suite = useSuite();

  it('shows the message that fits the browser, and only where no install prompt exists', async () => {
    const iosBand = { message: IOS_MESSAGE, button: null };
    const safariBand = { message: SAFARI_MESSAGE, button: null };
    const cases = [
      ['iPad', AGENTS.ipad, [], iosBand],
      ['iPhone in upper case', AGENTS.iphoneUpper, [], iosBand],
      ['iPod without Safari', AGENTS.ipod, [], iosBand],
      ['desktop Safari', AGENTS.safari, [], safariBand],
      ['a WebKitGTK browser', AGENTS.webkitgtk, [], safariBand],
      ['Chrome named after Safari', AGENTS.chromeAfterSafari, [], safariBand],
      ['Chrome before Safari', AGENTS.chrome, [], null],
      ['Android before Safari', AGENTS.android, [], null],
      ['no Safari and no prompt', AGENTS.firefox, [], null],
      ['iPad home-screen app', AGENTS.ipad, [HOME_SCREEN_APP], null],
    ];
    for (const [name, userAgent, init, expected] of cases) {
      const { context, page, errors } = await openWith(suite, { userAgent, init });
      assert.deepEqual(await band(page), expected, name);
      assert.deepEqual(errors, [], name);
      await context.close();
    }
  });

  it('desktop Safari: the menu steps in bold, no button, in a 36px band over the top of the window', async () => {
    const { context, page } = await openWith(suite, { userAgent: AGENTS.safari });
    await page.waitForFunction(() => document.getElementById('install-band').getBoundingClientRect().top === 0);
    const look = await page.evaluate(() => {
      const el = document.getElementById('install-band');
      const style = getComputedStyle(el);
      return {
        box: el.getBoundingClientRect().toJSON(),
        zIndex: style.zIndex,
        background: style.backgroundColor,
        bold: Array.from(el.querySelectorAll('strong')).map((s) => [s.textContent, getComputedStyle(s).fontWeight]),
      };
    });
    assert.deepEqual([look.box.x, look.box.y, look.box.width, look.box.height], [0, 0, 1280, 36]);
    assert.equal(look.zIndex, '1500');
    assert.equal(look.background, 'rgb(22, 33, 62)');
    assert.deepEqual(look.bold, [['File menu', '700'], ['Add to Dock…', '700']]);
    fs.mkdirSync(path.join(REPO_ROOT, 'build', 'screenshots'), { recursive: true });
    await page.screenshot({ path: path.join(REPO_ROOT, 'build', 'screenshots', 'install-band-safari.png') });
    await context.close();
  });

  it('offers the browser prompt: accepted hides the band for good, declined leaves the button inert', async () => {
    const { context, page } = await openWith(suite, { userAgent: AGENTS.chrome });
    // Hidden and out of reach until the browser offers its prompt.
    assert.equal(await band(page), null);
    assert.equal(await page.locator('#install-band-btn').isVisible(), false);

    assert.equal(await raisePrompt(page), true, 'the browser prompt is cancelled');
    assert.deepEqual(await band(page), { message: PROMPT_MESSAGE, button: 'Install App' });
    await page.click('#install-band-btn');
    assert.equal(await promptCalls(page), 1);
    // Until the choice is known a further click opens the same prompt again.
    await page.click('#install-band-btn');
    assert.equal(await promptCalls(page), 2);
    await promptChoice(page, 'dismissed');
    assert.deepEqual(await band(page), { message: PROMPT_MESSAGE, button: 'Install App' });
    assert.equal(await stored(page), null);
    await page.click('#install-band-btn');
    assert.equal(await promptCalls(page), 2, 'after a decline the button does nothing');

    // The browser offers its prompt again; this time the reader accepts.
    await raisePrompt(page);
    await page.click('#install-band-btn');
    assert.equal(await promptCalls(page), 1);
    await promptChoice(page, 'accepted');
    assert.equal(await band(page), null);
    assert.equal(await stored(page), '1');
    await page.reload({ waitUntil: 'domcontentloaded' });
    await raisePrompt(page);
    assert.equal(await band(page), null);
    await context.close();
  });

  it('stays away after the close button, across reloads and later prompts', async () => {
    const { context, page } = await openWith(suite, { userAgent: AGENTS.safari });
    assert.deepEqual(await band(page), { message: SAFARI_MESSAGE, button: null });
    await page.click('#install-band-close');
    assert.equal(await band(page), null);
    assert.equal(await stored(page), '1');
    await page.reload({ waitUntil: 'domcontentloaded' });
    assert.equal(await band(page), null);
    await raisePrompt(page);
    assert.equal(await band(page), null);
    await context.close();
  });

  it('treats any non-empty stored value as dismissed, and a failing store as never dismissed', async () => {
    const safariBand = { message: SAFARI_MESSAGE, button: null };
    const cases = [
      ['', safariBand],
      ['1', null],
      ['0', null],
      ['false', null],
      ['{"broken', null],
      [' ', null],
    ];
    for (const [value, expected] of cases) {
      const { context, page } = await openWith(suite, { userAgent: AGENTS.safari, storage: { [DISMISS_KEY]: value } });
      assert.deepEqual(await band(page), expected, JSON.stringify(value));
      await context.close();
    }

    // A store that throws: the band shows; closing it holds for the open page only.
    const { context, page, errors } = await openWith(suite, { userAgent: AGENTS.chrome, init: [STORAGE_FAILS] });
    await raisePrompt(page);
    assert.deepEqual(await band(page), { message: PROMPT_MESSAGE, button: 'Install App' });
    await page.click('#install-band-close');
    assert.equal(await band(page), null);
    await raisePrompt(page);
    assert.equal(await band(page), null);
    await page.reload({ waitUntil: 'domcontentloaded' });
    await raisePrompt(page);
    assert.deepEqual(await band(page), { message: PROMPT_MESSAGE, button: 'Install App' });
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('installed app', () => {
  it('installs in Chromium, opens in its own window in standalone mode and never shows the band', async () => {
    const server = await startServer();
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: CHROMIUM_PATH,
      args: CHROMIUM_ARGS,
      // A Safari string, so that only the standalone test keeps the band away in the app.
      userAgent: AGENTS.safari,
    });
    try {
      // In a tab of a normal profile Chromium finds the report installable and raises its real
      // install-prompt event, which turns the Safari steps into the install button.
      const tab = context.pages()[0] || (await context.newPage());
      await tab.goto(server.url + 'index.html');
      await tab.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await context.newCDPSession(tab);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      await tab.waitForFunction(
        (message) => document.getElementById('install-band-text').innerHTML === message,
        PROMPT_MESSAGE
      );
      assert.deepEqual(await band(tab), { message: PROMPT_MESSAGE, button: 'Install App' });

      // The app's identity is the manifest's id, resolved against the manifest's own address.
      const manifest = JSON.parse(fs.readFileSync(path.join(REPO_ROOT, 'web', 'manifest.json'), 'utf8'));
      const manifestId = new URL(manifest.id, server.url + 'manifest.json').href;
      await cdp.send('PWA.install', { manifestId });
      await cdp.send('PWA.changeAppUserSettings', { manifestId, displayMode: 'standalone' });
      const opened = context.waitForEvent('page');
      await cdp.send('PWA.launch', { manifestId });
      const app = await opened;
      await app.waitForLoadState('domcontentloaded');
      assert.equal(await app.evaluate(() => matchMedia('(display-mode: standalone)').matches), true);
      assert.equal(await band(app), null);
      await raisePrompt(app);
      assert.equal(await band(app), null);
    } finally {
      await context.close();
      await server.stop();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  });
});
