// The browser suite's layout check on phones and tablets, in WebKitGTK, the engine family of every
// browser on an iPhone: the web edition (vrel-serve) in Debian's MiniBrowser, driven through
// WebKitWebDriver. The browser's toolbar keeps its window wider than the narrowest phones; there the
// report is shown in a frame of the phone's size at the window's corner, whose own viewport drives
// the media queries and the layout. VREL_LAYOUT_SHOTS=DIR saves a screenshot of every state checked.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {after, before, describe} from 'node:test';
import {Builder, By} from 'selenium-webdriver';
import {BUILD_DIR, useDesktop, waitFor} from './support.mjs';

// The web edition of the build under test.
process.env.VREL_SERVE_BIN ||= path.join(BUILD_DIR, 'bin', 'vrel-serve');
const require = createRequire(import.meta.url);
const {startServer} = require('../browser/helpers.js');
const {SMALL_SCREENS, declareLayoutTests, shotName} = require('../browser/layout-plan.js');

const MINI_BROWSER = process.env.VREL_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const SHOTS = process.env.VREL_LAYOUT_SHOTS;
const FRAME_ID = 'small-screen';
// How long one slide may take on a busy machine before the walk gives up on it.
const SLIDE_WAIT_MS = 30000;

// A browser window whose report shows exactly `width` x `height` CSS pixels: the window itself when
// it can take that size, else a frame of that size in it, on a page of the report's own origin (the
// driver types into a frame's fields only when the frame is of the page's origin). Resolves with
// {session, framed}; in a framed session every script runs in the frame.
async function openSmallScreen(driver, url, {width, height}) {
  const session = await new Builder().usingServer(driver.url).withCapabilities({
    'browserName': 'MiniBrowser',
    'webkitgtk:browserOptions': {binary: MINI_BROWSER, args: ['--automation']},
  }).build();
  const window = session.manage().window();
  const inner = () => session.executeScript('return [innerWidth, innerHeight]');
  await session.get('about:blank');
  // The toolbar takes part of the window's height: the window grows by what the view lacks until the
  // view is as high as asked (as wide as asked too, unless the window stops at its least width).
  const [shownWidth] = await waitFor(async () => {
    const [w, h] = await inner();
    if (h === height && w >= width) return [w, h];
    const rect = await window.getRect();
    await window.setRect({width, height: rect.height + height - h});
    return false;
  }, `a window showing ${width} x ${height}`);
  const framed = shownWidth > width;
  if (!framed) {
    await session.get(url);
  } else {
    await session.get(new URL('sw.js', url).href);
    await session.executeScript(`const frame = document.createElement('iframe');
      frame.id = arguments[0];
      frame.src = arguments[1];
      frame.style.cssText = 'position:fixed;left:0;top:0;border:0;width:' + arguments[2] + 'px;height:' + arguments[3] + 'px';
      document.body.textContent = '';
      document.body.style.margin = '0';
      document.body.append(frame);`, FRAME_ID, url, width, height);
    await session.switchTo().frame(await session.findElement(By.id(FRAME_ID)));
  }
  await waitFor(async () => (await session.executeScript('return document.readyState')) === 'complete' &&
      (await session.executeScript('return typeof PAGES !== "undefined" && innerWidth === arguments[0] && innerHeight === arguments[1]', width, height)),
  `the report at ${width} x ${height}`);
  return {session, framed};
}

// What the shared walk needs of a WebDriver session.
function sessionView({session, framed}) {
  const evaluate = (source) => session.executeScript(`return (${source});`);
  return {
    evaluate,
    waitFor: (source) => waitFor(() => evaluate(source), source),
    async moveTo(col, row) {
      await session.executeScript('goTo(arguments[0], arguments[1])', col, row);
      await waitFor(() => evaluate('!navLocked && !_slideRunning && canvas.getAnimations().length === 0'),
          `rest at ${col}, ${row}`, SLIDE_WAIT_MS);
    },
    async fill(selector, text) {
      const field = await session.findElement(By.css(selector));
      await field.clear();
      if (text) await field.sendKeys(text);
    },
    async shot(label) {
      if (!SHOTS) return;
      let picture;
      if (framed) {
        await session.switchTo().defaultContent();
        try {
          picture = await session.findElement(By.id(FRAME_ID)).takeScreenshot();
        } finally {
          await session.switchTo().frame(await session.findElement(By.id(FRAME_ID)));
        }
      } else {
        picture = await session.takeScreenshot();
      }
      fs.writeFileSync(path.join(SHOTS, shotName(label)), Buffer.from(picture, 'base64'));
    },
    pixelFaults: async () => [],
  };
}

describe('layout on phones and tablets in WebKitGTK', () => {
  const suite = useDesktop({driver: true});
  let server;
  before(async () => {
    assert.ok(fs.existsSync(MINI_BROWSER), `${MINI_BROWSER} is missing: run ./scripts/setup`);
    server = await startServer();
    if (SHOTS) fs.mkdirSync(SHOTS, {recursive: true});
  });
  after(() => server?.stop());

  for (const size of SMALL_SCREENS) {
    describe(`at ${size.width} x ${size.height}`, () => {
      let opened;
      let view;
      before(async () => {
        opened = await openSmallScreen(suite.driver, server.url, size);
        view = sessionView(opened);
      });
      after(() => opened?.session.quit().catch(() => {}));

      declareLayoutTests(size, () => view);
    });
  }
});
