// The report without a mouse: Tab never reaches a panel out of view, moves carry the focus and are
// announced, the overlay is a dialog that Escape closes, and every control answers Enter and Space.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, ensureStrips, speedUpSlides, waitForActivePanels, indicatorAt } = require('./helpers');
const { focusState, waitForArrival, assertKeyboardInvariants, pressAndCheck, pressUntil } = require('./focus-helpers');

// Moves by goTo, as a control would, and waits until the move has arrived.
async function arriveAt(page, col, row) {
  await page.evaluate(([c, r]) => goTo(c, r), [col, row]);
  await waitForArrival(page);
}

const focusedIs = (text) => (s) => s.focused.includes(text);

describe('keyboard', () => {
  const suite = useSuite();

  it('Tab and Shift+Tab on every panel keep the focus in it and the viewport unscrolled', { timeout: 240000 }, async () => {
    const { page, context, errors } = await openReport(suite);
    await speedUpSlides(page, 10);
    await ensureStrips(page);
    const pages = await page.evaluate(() => PAGES.map((p) => [p.col, p.row, p.id]));
    const reachedInside = [];
    for (const [col, row, id] of pages) {
      await arriveAt(page, col, row);
      let inside = false;
      for (const key of ['Tab', 'Shift+Tab']) {
        for (let i = 0; i < 12; i++) {
          const s = await pressAndCheck(page, key, `${id}, ${key} #${i + 1}`);
          if (s.where === 'panel') inside = true;
        }
      }
      if (inside) reachedInside.push(id);
    }
    // Panels with controls of their own are reached by Tab; the others are passed over.
    for (const id of ['panel-cover', 'panel-ceo', 'panel-contents', 'panel-financials']) {
      assert.ok(reachedInside.includes(id), `Tab never reached the controls of ${id}`);
    }
    assert.deepEqual(errors.map(String), []);
    await context.close();
  });

  it('a keyboard-only journey through the report: every move carries the focus and is announced', { timeout: 240000 }, async () => {
    const { page, context, errors } = await openReport(suite);
    await ensureStrips(page);
    const titleAt = (col, row) => page.evaluate(([c, r]) => pageAt(c, r).title, [col, row]);

    // Cover: Tab to the call to action, Enter.
    await pressUntil(page, 'Tab', focusedIs('btn-primary'), 'cover');
    let s = await pressAndCheck(page, 'Enter', 'call to action');
    assert.deepEqual(s.pos, [1, 0]);
    assert.equal(s.where, 'panel');
    assert.match(s.focused, /^h1/);
    assert.equal(s.announced, `${await indicatorAt(page, 1)}, CEO / COO Message`);

    // Leadership: Space on the portrait switches the voice without moving or scrolling the panel.
    await pressUntil(page, 'Tab', focusedIs('leader-photo-wrap'), 'leadership');
    const scrollBefore = await page.evaluate(() => document.getElementById('panel-ceo').scrollTop);
    s = await pressAndCheck(page, ' ', 'portrait');
    assert.deepEqual(s.pos, [1, 0]);
    assert.deepEqual(await page.evaluate(() => [leaderCurrent, document.getElementById('panel-ceo').scrollTop]), ['ceo', scrollBefore]);

    // A story chip of the leadership strip, then the arrow keys along the feature row.
    await pressUntil(page, 'Tab', focusedIs('story-chip'), 'leadership strip');
    s = await pressAndCheck(page, 'Enter', 'story chip');
    assert.deepEqual(s.pos, [2, 0]);
    assert.equal(s.announced, `${await indicatorAt(page, 2)}, ${await titleAt(2, 0)}`);
    for (let col = 3; col <= 8; col++) {
      s = await pressAndCheck(page, 'ArrowRight', `ArrowRight to column ${col}`);
      assert.deepEqual(s.pos, [col, 0]);
      assert.equal(s.where, 'panel', `focus after arriving at column ${col}`);
      assert.equal(s.announced, `${await indicatorAt(page, col)}, ${await titleAt(col, 0)}`);
    }

    // The menu: Shift+Tab back to it, Enter opens the overlay with the focus in its search field,
    // Tab goes on to the thumbnails, Escape gives the focus back.
    await pressUntil(page, 'Shift+Tab', focusedIs('hamburger'), 'to the menu');
    s = await pressAndCheck(page, 'Enter', 'menu');
    assert.deepEqual([s.overlayOpen, s.focused], [true, 'input#search-field']);
    s = await pressUntil(page, 'Tab', focusedIs('page-thumb'), 'into the thumbnails');
    assert.match(s.focused, /page-thumb/);
    s = await pressAndCheck(page, 'Escape', 'overlay');
    assert.deepEqual([s.overlayOpen, s.focused, s.pos], [false, 'button#hamburger', [8, 0]]);
    s = await pressAndCheck(page, ' ', 'menu by Space');
    assert.equal(s.overlayOpen, true);
    // Through every thumbnail and past them: the focus never goes behind the overlay.
    for (let i = 0; i < 14; i++) await pressAndCheck(page, 'Tab', `overlay, Tab #${i + 1}`);
    await pressUntil(page, 'Tab', (t) => t.where === 'overlay' && t.label === '00 Contents', 'to the Contents thumbnail');
    s = await pressAndCheck(page, 'Enter', 'Contents thumbnail');
    assert.deepEqual([s.pos, s.overlayOpen, s.focused, s.announced], [[0, 1], false, 'h1#header-label', 'Contents']);

    // Contents: a card's read-more link moves to the card's panel; the back button returns.
    await pressUntil(page, 'Tab', focusedIs('card__read-more'), 'contents cards');
    s = await pressAndCheck(page, 'Enter', 'read-more link');
    assert.deepEqual(s.pos, [1, 0]);
    await pressUntil(page, 'Shift+Tab', focusedIs('back-btn'), 'to the back button');
    s = await pressAndCheck(page, 'Enter', 'back button');
    assert.deepEqual([s.pos, s.where], [[0, 1], 'panel']);

    // Up to the cover and down again, then a dot by Space and the bar logo by Enter.
    assert.deepEqual((await pressAndCheck(page, 'ArrowUp', 'contents')).pos, [0, 0]);
    assert.deepEqual((await pressAndCheck(page, 'ArrowDown', 'cover')).pos, [0, 1]);
    assert.deepEqual((await pressAndCheck(page, 'ArrowUp', 'contents')).pos, [0, 0]);
    await pressUntil(page, 'Tab', (t) => t.label === 'Stories from the Field', 'dots');
    s = await pressAndCheck(page, ' ', 'dot');
    assert.deepEqual(s.pos, [5, 0]);
    assert.equal(await page.evaluate(() => document.querySelector('.dot[aria-current="page"]').getAttribute('aria-label')), 'Stories from the Field');
    await pressUntil(page, 'Shift+Tab', focusedIs('bar-logo'), 'to the bar logo');
    s = await pressAndCheck(page, 'Enter', 'bar logo');
    assert.deepEqual([s.pos, s.where, s.announced], [[0, 0], 'panel', 'Cover']);
    assert.deepEqual(errors.map(String), []);
    await context.close();
  });

  // Each kind of clickable element that is not a native button, with how to reach it and where it leads.
  const BUTTONS = [
    ['right indicator', [0, 0], (p) => p.evaluate(() => document.querySelector('.scroll-right-indicator').focus()), [1, 0]],
    ['down indicator', [0, 0], (p) => p.evaluate(() => document.querySelector('.scroll-down-indicator').focus()), [0, 1]],
    ['dot', [0, 0], (p) => p.evaluate(() => document.querySelector('.dot[aria-label="Stories from the Field"]').focus()), [5, 0]],
    ['thumbnail', [3, 0], async (p) => {
      await p.evaluate(() => toggleOverlay());
      await p.evaluate(() => document.querySelector('.page-thumb[aria-label="07 VREL in the Community"]').focus());
    }, [8, 0]],
    ['story chip', [1, 0], (p) => p.evaluate(() => document.querySelector('#strip-ceo .story-chip').focus()), [2, 0]],
    ['card without its link', [0, 1], (p) => p.evaluate(() => {
      const card = renderCard({ id: 'kbd-card', title: 'Keyboard <em>card</em>', body: '', link: '#kbd-card', readMore: false, nav: { col: 6, row: 0 } });
      document.getElementById('col1').prepend(card);
      card.focus();
    }), [6, 0]],
  ];

  for (const key of ['Enter', ' ']) {
    it(`${key === ' ' ? 'Space' : key} clicks every kind of button-like element`, { timeout: 120000 }, async () => {
      const { page, context, errors } = await openReport(suite);
      await speedUpSlides(page, 10);
      await ensureStrips(page);
      for (const [name, from, focus, to] of BUTTONS) {
        await arriveAt(page, ...from);
        await focus(page);
        const role = await page.evaluate(() => [document.activeElement.getAttribute('role'), document.activeElement.getAttribute('aria-label') || document.activeElement.textContent.trim()]);
        assert.equal(role[0], 'button', `${name}: role`);
        assert.ok(role[1], `${name}: accessible name`);
        const s = await pressAndCheck(page, key, name);
        assert.deepEqual(s.pos, to, `${name}: position after ${JSON.stringify(key)}`);
      }
      assert.equal(await page.evaluate(() => document.getElementById('kbd-card').getAttribute('aria-label')), 'Keyboard card');
      // The portrait switches the leader's voice.
      await arriveAt(page, 1, 0);
      await page.evaluate(() => document.querySelector('.leader-photo-wrap').focus());
      await page.keyboard.press(key);
      assert.equal(await page.evaluate(() => leaderCurrent), 'ceo');
      assert.deepEqual(errors.map(String), []);
      await context.close();
    });
  }

  /*
   * Every kind of element that acts as a button: [name, page position (null: in the open overlay),
   * selector of the element, what makes it shown first]. A card without its read-more link is added
   * by the test, as no shipped card is one.
   */
  const OVERLAY = null;
  const BUTTON_LIKE = [
    ['bar logo', [0, 0], '.bar-logo'],
    ['menu button', [0, 0], '#hamburger'],
    ['gear button', [0, 0], '.cvr-gear-btn'],
    ['right indicator', [0, 0], '.scroll-right-indicator'],
    ['down indicator', [0, 0], '.scroll-down-indicator'],
    ['dot', [0, 0], '.dot:nth-child(4)'],
    ['settings bar step', [0, 0], '#scale-up', () => toggleDebugBar()],
    ['leadership back button', [1, 0], '#panel-ceo .back-btn'],
    ['avatar', [1, 0], '#avatar-ceo'],
    ['portrait', [1, 0], '.leader-photo-wrap'],
    ['story chip', [1, 0], '#strip-ceo .story-chip'],
    ['strip scroll button', [1, 0], '#panel-ceo .strip-btn-right'],
    ['story back button', [2, 0], '#panel-story1 .back-btn'],
    ['contents Cover button', [0, 1], '#panel-contents .back-btn.up'],
    ['card without its link', [0, 1], '#kbd-card', () => {
      document.getElementById('col1').prepend(renderCard({ id: 'kbd-card', title: 'Keyboard card', body: '', link: '#kbd-card', readMore: false, nav: { col: 6, row: 0 } }));
    }],
    ['statement title', [8, 1], '.fin-stmt-row:nth-child(2) .fin-stmt-title'],
    ['View Data button', [8, 1], '.fin-view-btn'],
    ['statement back link', [8, 1], '[data-view="detail-0"] .fin-back-link', () => finView('fin-financials', 'detail-0')],
    ['CSV button', [8, 1], '[data-view="detail-0"] .fin-csv-btn', () => finView('fin-financials', 'detail-0')],
    ['auditors toggle', [8, 1], '.fin-audit-toggle', () => finView('fin-financials', 'auditors')],
    ['dashboard chip', [8, 1], '#strip-financials .story-chip'],
    ['people-grid toggle', [9, 1], '.pg-toggle'],
    ['people-grid cell', [9, 1], '.pg-cell:nth-child(3)', () => pgMode('pg-panel-story3', 'directors')],
    ['thumbnail', OVERLAY, '.page-thumb:nth-child(3)', () => toggleOverlay()],
    ['copy link button', OVERLAY, '#copy-link-btn', () => toggleOverlay()],
  ];

  // Counts the clicks that reach the focused element and stops them there, so that nothing moves or opens.
  function countClicks() {
    window.__clicks = 0;
    window.addEventListener('click', (event) => {
      if (document.activeElement && document.activeElement.contains(event.target)) window.__clicks++;
      event.stopImmediatePropagation();
      event.preventDefault();
    }, true);
  }

  // Focuses the element and presses Enter, then Space; returns the clicks each press gave.
  async function clicksPerKey(page, selector) {
    await page.focus(selector);
    const out = [];
    for (const key of ['Enter', ' ']) {
      await page.evaluate(() => {
        window.__clicks = 0;
      });
      await page.keyboard.press(key);
      out.push(await page.evaluate(() => window.__clicks));
    }
    return out;
  }

  it('Enter and Space click every element that acts as a button exactly once', { timeout: 120000 }, async () => {
    const { page, context, errors } = await openReport(suite);
    // Moves arrive at once, so every element is reached without waiting for a slide.
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await page.evaluate(countClicks);
    for (const [name, at, selector, show] of BUTTON_LIKE) {
      await page.evaluate(() => {
        const overlay = document.getElementById('pages-overlay');
        if (overlay.classList.contains('visible')) toggleOverlay();
      });
      if (at) await page.evaluate(([c, r]) => goTo(c, r), at);
      if (show) await page.evaluate(show);
      assert.deepEqual(await clicksPerKey(page, selector), [1, 1], `${name} (${selector}): clicks for Enter, Space`);
    }
    assert.deepEqual(errors.map(String), []);
    await context.close();
  });

  it('on the standalone contents page a card that acts as a button clicks once for Enter and for Space', async () => {
    const { page, context, errors } = await openReport(suite, { path: 'contents-standalone.html' });
    await page.evaluate(countClicks);
    await page.evaluate(() => {
      document.getElementById('col1').prepend(renderCard({ id: 'kbd-card', title: 'Keyboard card', body: '', link: '#kbd-card', readMore: false }));
    });
    assert.equal(await page.getAttribute('#kbd-card', 'role'), 'button');
    assert.deepEqual(await clicksPerKey(page, '#kbd-card'), [1, 1]);
    assert.deepEqual(errors.map(String), []);
    await context.close();
  });

  it('arrow keys in the settings bar\'s column choice change the choice and do not move; on a button they move', async () => {
    const { page, context } = await openReport(suite, { storage: { 'vrel-debug-bar': 'visible' } });
    await page.focus('#img-col-select');
    await pressAndCheck(page, 'ArrowDown', 'select');
    await pressAndCheck(page, 'ArrowRight', 'select');
    // Both arrows step the closed select on to the next column.
    assert.deepEqual(await page.evaluate(() => [document.getElementById('img-col-select').value, currentCol, currentRow]), ['3', 0, 0]);
    await page.focus('.cvr-gear-btn');
    const s = await pressAndCheck(page, 'ArrowDown', 'gear button');
    assert.deepEqual(s.pos, [0, 1]);
    await context.close();
  });

  it('keyboard focus shows an orange ring; the heading a move focuses shows none', async () => {
    const { page, context } = await openReport(suite);
    await pressUntil(page, 'Tab', (t) => t.focused.startsWith('div.dot'), 'dots');
    const ring = await page.evaluate(async () => {
      // The dots animate every property, the ring's colour included.
      await Promise.all(document.activeElement.getAnimations().map((a) => a.finished));
      const cs = getComputedStyle(document.activeElement);
      return [cs.outlineStyle, cs.outlineWidth, cs.outlineColor];
    });
    assert.deepEqual(ring, ['solid', '3px', 'rgb(232, 82, 26)']);
    await page.keyboard.press('ArrowRight');
    await waitForArrival(page);
    const heading = await page.evaluate(() => [document.activeElement.tagName, getComputedStyle(document.activeElement).outlineStyle]);
    assert.deepEqual(heading, ['H1', 'none']);
    await context.close();
  });

  it('a scroll of the viewport by the browser is undone before the next frame', async () => {
    const { page, context } = await openReport(suite);
    await arriveAt(page, 0, 1);
    await waitForActivePanels(page);
    // The browser scrolls the fixed viewport when it reveals an element (a focus, a fragment's target).
    const after = await page.evaluate(async () => {
      // A neighbour: painted, so it has a box to reveal.
      document.getElementById('panel-maiden').scrollIntoView();
      const at = [viewport.scrollLeft, viewport.scrollTop];
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      return { at, now: [viewport.scrollLeft, viewport.scrollTop] };
    });
    assert.notDeepEqual(after.at, [0, 0], 'the browser did scroll the viewport');
    assert.deepEqual(after.now, [0, 0]);
    await assertKeyboardInvariants(page, 'after scrollIntoView');
    const s = await focusState(page);
    assert.deepEqual(s.pos, [0, 1]);
    await context.close();
  });
});
