// Automated accessibility scan (axe-core) of every panel, the open overlay, the settings bar and the
// standalone contents page, and the page's structure as a screen reader meets it.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, ensureStrips } = require('./helpers');
const { waitForArrival, seriousViolations } = require('./focus-helpers');

// Panels whose markup is written out in the page: each has its level-one heading.
const PANELS_WITH_HEADING = { 'panel-cover': 'VREL Annual Report', 'panel-ceo': 'A Message from Our Leadership', 'panel-contents': 'Contents' };

// What assistive technology can reach with the panel in view: its level-one headings, the panels
// that are not inert, and whether everything behind the open overlay is inert.
function exposed() {
  const reachable = (el) => !el.closest('[inert]');
  return {
    h1: Array.from(document.querySelectorAll('h1')).filter(reachable).map((h) => h.innerText.replace(/\s+/g, ' ').trim()),
    panels: Array.from(document.querySelectorAll('.panel')).filter(reachable).map((p) => [p.id, p.getAttribute('role'), p.getAttribute('aria-label')]),
  };
}

describe('accessibility', () => {
  const suite = useSuite();

  it('no serious or critical axe violation on any panel, with the settings bar open', { timeout: 300000 }, async () => {
    // The brand's colours hold by default; the scan checks the contrast that readers get who ask for it
    // (asked for before the page loads, so no colour is still fading to its stronger form).
    const { page, context, errors } = await openReport(suite, {
      storage: { 'vrel-debug-bar': 'visible' },
      beforeLoad: (p) => p.emulateMedia({ reducedMotion: 'reduce', contrast: 'more' }),
    });
    await ensureStrips(page);
    const pages = await page.evaluate(() => PAGES.map((p) => ({ col: p.col, row: p.row, id: p.id, title: p.title })));
    const found = [];
    for (const p of pages) {
      await page.evaluate(([c, r]) => goTo(c, r), [p.col, p.row]);
      await waitForArrival(page);
      for (const v of await seriousViolations(page)) found.push(`${p.id}: ${v}`);
      const seen = await page.evaluate(exposed);
      // Only the panel in view is exposed, as a region named by its title, with at most one h1.
      assert.deepEqual(seen.panels, [[p.id, 'region', p.title]], `${p.id}: exposed panels`);
      assert.ok(seen.h1.length <= 1, `${p.id}: level-one headings ${JSON.stringify(seen.h1)}`);
      if (PANELS_WITH_HEADING[p.id]) assert.deepEqual(seen.h1, [PANELS_WITH_HEADING[p.id]], `${p.id}: level-one heading`);
    }
    assert.deepEqual(found, []);
    assert.deepEqual(errors.map(String), []);
    await context.close();
  });

  it('the open overlay is a labelled dialog with everything it covers inert, and scans clean', async () => {
    const { page, context } = await openReport(suite);
    // The brand's colours hold by default; the scan checks the contrast that readers get who ask for it.
    await page.emulateMedia({ reducedMotion: 'reduce', contrast: 'more' });
    await page.click('#hamburger');
    const state = await page.evaluate(() => {
      const overlay = document.getElementById('pages-overlay');
      return {
        role: overlay.getAttribute('role'),
        label: document.getElementById(overlay.getAttribute('aria-labelledby')).textContent,
        inert: ['pages-overlay', 'viewport', 'progress-dots'].map((id) => document.getElementById(id).inert),
        expanded: document.getElementById('hamburger').getAttribute('aria-expanded'),
        focus: document.activeElement.id,
      };
    });
    assert.deepEqual(state, { role: 'dialog', label: 'Stories', inert: [false, true, true], expanded: 'true', focus: 'pages-overlay' });
    await page.waitForFunction(() => getComputedStyle(document.getElementById('pages-overlay')).opacity === '1');
    assert.deepEqual(await seriousViolations(page), []);
    await page.keyboard.press('Escape');
    assert.deepEqual(
      await page.evaluate(() => ['pages-overlay', 'viewport', 'progress-dots'].map((id) => document.getElementById(id).inert)),
      [true, false, false]
    );
    await context.close();
  });

  it('the page: language, title, landmarks, pictures with alternative texts', async () => {
    const { page, context } = await openReport(suite);
    const r = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      title: document.title,
      landmarks: Array.from(document.querySelectorAll('main, nav')).map((el) => [el.tagName.toLowerCase(), el.id, el.getAttribute('aria-label')]),
      missingAlt: Array.from(document.querySelectorAll('img:not([alt])')).map((img) => img.src),
      live: [document.getElementById('nav-announcer').getAttribute('aria-live'), document.getElementById('nav-announcer').textContent],
      decorativeGrid: document.getElementById('cvr-image-grid').getAttribute('aria-hidden'),
    }));
    assert.deepEqual(r, {
      lang: 'en',
      title: 'VREL Annual Report 2025 [v3]',
      landmarks: [['nav', 'bar', 'Report'], ['main', 'viewport', null], ['nav', 'progress-dots', 'Feature pages']],
      missingAlt: [],
      live: ['polite', ''],
      decorativeGrid: 'true',
    });
    await context.close();
  });

  it('the standalone contents page, with its settings bar, scans clean', async () => {
    const { page, context } = await openReport(suite, {
      path: 'contents-standalone.html',
      storage: { 'vrel-debug-bar': 'visible' },
      beforeLoad: (p) => p.emulateMedia({ contrast: 'more' }),
    });
    assert.deepEqual(await seriousViolations(page), []);
    const r = await page.evaluate(() => ({
      h1: Array.from(document.querySelectorAll('h1')).map((h) => h.textContent),
      main: document.querySelectorAll('main').length,
      lang: document.documentElement.lang,
    }));
    assert.deepEqual(r, { h1: ['Contents'], main: 1, lang: 'en' });
    await context.close();
  });
});

describe('the high-contrast view', () => {
  const suite = useSuite();
  const state = (page) =>
    page.evaluate(() => [document.documentElement.classList.contains('high-contrast'), document.getElementById('contrast-btn').getAttribute('aria-pressed'), localStorage.getItem('vrel-high-contrast')]);

  it("follows the system's preference until the reader chooses; the overlay's switch is remembered", async () => {
    const { page } = await openReport(suite, { beforeLoad: (p) => p.emulateMedia({ contrast: 'no-preference' }) });
    assert.deepEqual(await state(page), [false, 'false', null]);
    // With no choice of the reader's, the system's preference turns it on and off as it changes.
    await page.emulateMedia({ contrast: 'more' });
    await page.waitForFunction(() => document.documentElement.classList.contains('high-contrast'));
    assert.deepEqual(await state(page), [true, 'true', null]);
    await page.emulateMedia({ contrast: 'no-preference' });
    await page.waitForFunction(() => !document.documentElement.classList.contains('high-contrast'));

    await page.click('#hamburger');
    await page.click('#contrast-btn');
    assert.deepEqual(await state(page), [true, 'true', 'on']);
    // The orange under white text is the deep one in this view, the brand's outside it.
    const orange = (rgb) => page.waitForFunction((rgb) => getComputedStyle(document.querySelector('.btn-primary')).backgroundColor === rgb, rgb);
    await orange('rgb(196, 65, 15)');
    await page.reload();
    assert.deepEqual(await state(page), [true, 'true', 'on']);
    // The reader's "off" holds against a system that asks for more contrast.
    await page.click('#hamburger');
    await page.click('#contrast-btn');
    await page.emulateMedia({ contrast: 'more' });
    await page.reload();
    assert.deepEqual(await state(page), [false, 'false', 'off']);
    await orange('rgb(232, 82, 26)');
  });

  it('a store that fails leaves the system to decide, and the switch still works for the open page', async () => {
    const { page } = await openReport(suite, {
      beforeLoad: async (p) => {
        await p.emulateMedia({ contrast: 'more' });
        await p.addInitScript(() => {
          Storage.prototype.getItem = () => {
            throw new Error('denied');
          };
          Storage.prototype.setItem = Storage.prototype.getItem;
        });
      },
    });
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('high-contrast')), true);
    await page.click('#hamburger');
    await page.click('#contrast-btn');
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('high-contrast')), false);
  });
});
