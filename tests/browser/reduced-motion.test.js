// With reduced motion: moves end without a transition and keep the lock, history and dwell rules;
// the cover grid changes without crossfades and the indicators stand still.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, navState, indicatorAt } = require('./helpers');
const { assertKeyboardInvariants } = require('./focus-helpers');

describe('reduced motion', () => {
  const suite = useSuite();

  it('moves arrive inside goTo, without a transition, and keep the lock, history and dwell rules', async () => {
    const { page, context, errors } = await openReport(suite, { clock: true });
    await page.emulateMedia({ reducedMotion: 'reduce' });
    // The clock stands still: no frame and no timer runs, so whatever a move does it does inside goTo.
    const moves = await page.evaluate(() => {
      const state = () => ({
        pos: [currentCol, currentRow],
        locked: navLocked,
        inline: canvas.style.transform,
        transition: getComputedStyle(canvas).transitionDuration,
        running: canvas.getAnimations().length,
        announced: document.getElementById('nav-announcer').textContent,
        focusIn: document.activeElement.closest('.panel') && document.activeElement.closest('.panel').id,
      });
      goTo(1, 0);
      const first = state();
      // Accepted at once: the first move has already released the lock.
      goTo(2, 0);
      const second = state();
      goBack();
      return { first, second, back: state() };
    });
    const arrival = (pos, tx, announced, focusIn) => ({
      pos, locked: false, inline: `translate(${tx}px, 0px)`, transition: '0s', running: 0, announced, focusIn,
    });
    const [one, two] = [await indicatorAt(page, 1), await indicatorAt(page, 2)];
    assert.deepEqual(moves.first, arrival([1, 0], -1280, `${one}, CEO / COO Message`, 'panel-ceo'));
    assert.deepEqual(moves.second, arrival([2, 0], -2560, `${two}, New Horizons`, 'panel-story1'));
    assert.deepEqual(moves.back, arrival([1, 0], -1280, `${one}, CEO / COO Message`, 'panel-ceo'));
    let s = await assertKeyboardInvariants(page, 'after goBack');
    assert.deepEqual([s.pos, s.where], [[1, 0], 'panel']);
    const at = await navState(page);
    assert.deepEqual(at.active, ['panel-ceo', 'panel-cover', 'panel-maiden', 'panel-story1']);
    assert.deepEqual(at.history, [[0, 0]]);

    // The dwell rule: four seconds on the panel make it read (the dwells of the panels passed were cancelled).
    await page.clock.runFor(4000);
    assert.equal(await page.evaluate(() => localStorage.getItem('vrel-visited')), JSON.stringify(['panel-ceo']));

    // A key moves the same way: arrived when the key press returns, with no frame run.
    await page.keyboard.press('ArrowLeft');
    s = await assertKeyboardInvariants(page, 'after ArrowLeft');
    assert.deepEqual([s.pos, s.announced], [[0, 0], 'Cover']);
    assert.deepEqual((await navState(page)).history, [[0, 0], [1, 0]]);
    assert.deepEqual(errors.map(String), []);
    await context.close();
  });

  it('a keyboard run over every feature panel holds every invariant after each key', { timeout: 120000 }, async () => {
    const { page, context } = await openReport(suite);
    await page.emulateMedia({ reducedMotion: 'reduce' });
    for (const key of ['ArrowRight', 'ArrowRight', 'Tab', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'Shift+Tab', 'ArrowLeft']) {
      await page.keyboard.press(key);
      await assertKeyboardInvariants(page, key);
    }
    assert.deepEqual((await navState(page)).col, 7);
    await context.close();
  });

  it('the cover grid changes without crossfades and the indicators stand still', async () => {
    const { page, context } = await openReport(suite);
    const look = () =>
      page.evaluate(() => ({
        layer: getComputedStyle(document.querySelector('.cvr-layer')).transitionDuration,
        box: getComputedStyle(document.querySelector('.cvr-img-box')).transitionDuration,
        bobbing: ['.arrow-circle', '.chevron'].map((sel) => getComputedStyle(document.querySelector(sel)).animationName),
      }));
    assert.deepEqual(await look(), { layer: '0.8s, 0.4s, 0.4s', box: '0.8s', bobbing: ['bob-h', 'bob'] });
    await page.emulateMedia({ reducedMotion: 'reduce' });
    assert.deepEqual(await look(), { layer: '0s', box: '0s', bobbing: ['none', 'none'] });
    await context.close();
  });
});
