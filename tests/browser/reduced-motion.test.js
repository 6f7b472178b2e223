// With reduced motion: moves end without a transition and keep the lock, history and dwell rules;
// the cover grid changes without crossfades and the indicators stand still.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, navState, startFrames } = require('./helpers');
const { assertKeyboardInvariants } = require('./focus-helpers');

describe('reduced motion', () => {
  const suite = useSuite();

  it('moves jump to the panel at the slide\'s start, hold the lock until then, and keep history and dwell', async () => {
    const { page, context, errors } = await openReport(suite, { clock: true });
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await page.keyboard.press('ArrowRight');
    // Accepted: locked, and a second move is refused until the frames have run.
    await page.evaluate(() => goTo(0, 1));
    let s = await navState(page);
    assert.deepEqual([s.col, s.row, s.locked], [1, 0, true]);
    await startFrames(page);
    const moved = await page.evaluate(() => ({
      transition: getComputedStyle(canvas).transitionDuration,
      running: canvas.getAnimations().length,
      locked: navLocked,
    }));
    assert.deepEqual(moved, { transition: '0s', running: 0, locked: false });
    s = await assertKeyboardInvariants(page, 'after ArrowRight');
    assert.deepEqual([s.pos, s.where, s.announced], [[1, 0], 'panel', '1 / 9, CEO / COO Message']);
    const at = await navState(page);
    assert.deepEqual(at.active, ['panel-ceo', 'panel-cover', 'panel-maiden', 'panel-story1']);
    assert.deepEqual(at.history, [[0, 0]]);

    // The dwell rule: four seconds on the panel make it read.
    await page.clock.runFor(4000);
    assert.equal(await page.evaluate(() => localStorage.getItem('vrel-visited')), JSON.stringify(['panel-ceo']));

    // Back by the history, also without a slide.
    await page.evaluate(() => goBack());
    await startFrames(page);
    s = await assertKeyboardInvariants(page, 'after goBack');
    assert.deepEqual(s.pos, [0, 0]);
    assert.deepEqual((await navState(page)).history, []);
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
