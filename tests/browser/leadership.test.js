// The leadership panel: the back button under a reader's pointer, the switch between the two
// leaders with its timing, and the narrow layout.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { useSuite, openReport, navState, waitForRest, moveTo, ensureStrips } = require('./helpers');

const CHAIR = { name: 'Ruth Brennan', title: 'Chair', hint: 'Click to read CEO message', photo: 'portrait-chair.jpg' };
const CEO = { name: 'Graham Tessier', title: 'Chief Executive Officer', hint: 'Click to read Chair message', photo: 'portrait-ceo.jpg' };

// What the panel shows of the current leader.
function shown(page) {
  return page.evaluate(() => {
    const photo = document.getElementById('leader-photo');
    const text = (id) => document.getElementById(id).textContent;
    return {
      current: leaderCurrent,
      name: text('leader-name'),
      title: text('leader-title'),
      sig: text('leader-sig'),
      hint: text('leader-toggle-hint'),
      photo: photo.getAttribute('src').split('/').pop(),
      alt: photo.alt,
      opacity: photo.style.opacity,
      transition: photo.style.transition && `${getComputedStyle(photo).transitionProperty} / ${getComputedStyle(photo).transitionDuration}`,
      messages: Array.from(document.querySelectorAll('.leader-msg.active'), (el) => el.id),
      avatars: Array.from(document.querySelectorAll('.leader-avatar-btn.active'), (el) => el.id),
    };
  });
}

// The texts, message and avatars of a leader (the portrait is checked on its own).
function assertTexts(s, leader, key) {
  assert.deepEqual(
    [s.current, s.name, s.title, s.sig, s.hint, s.messages, s.avatars],
    [key, leader.name, leader.title, leader.name, leader.hint, [`msg-${key}`], [`avatar-${key}`]]
  );
}

// Opens the report on the leadership panel.
async function openLeadership(suite, options) {
  const opened = await openReport(suite, options);
  await moveTo(opened.page, 1, 0);
  return opened;
}

describe('leadership panel', () => {
  const suite = useSuite();

  for (const [width, height] of [[1280, 800], [900, 600], [768, 700]]) {
    it(`the back button takes a reader's click back to the cover at ${width} x ${height}`, async () => {
      const { page, context } = await openReport(suite, { width, height });
      await ensureStrips(page);
      await moveTo(page, 1, 0);
      // A real pointer click: it fails if anything (such as a strip) lies over the button.
      await page.click('#panel-ceo .back-btn');
      await waitForRest(page);
      const s = await navState(page);
      assert.deepEqual([s.col, s.row, s.history], [0, 0, []]);
      await context.close();
    });
  }

  it('a click on the shown leader\'s avatar changes nothing and restarts no animation', async () => {
    const { page, context } = await openLeadership(suite, { clock: true });
    // The entry animation of the message shown at start has run out.
    await page.waitForFunction(() => document.getElementById('msg-chair').getAnimations().length === 0);
    await page.click('#avatar-chair');
    await page.clock.runFor(1000);
    const s = await shown(page);
    assertTexts(s, CHAIR, 'chair');
    assert.deepEqual([s.photo, s.alt, s.opacity, s.transition], [CHAIR.photo, 'Ruth Brennan, Chair', '', '']);
    assert.equal(await page.evaluate(() => document.getElementById('msg-chair').getAnimations().length), 0);
    await context.close();
  });

  it('a switch changes the texts at once, the portrait after 300 ms, and drops the fade\'s transition 320 ms later', async () => {
    const { page, context } = await openLeadership(suite, { clock: true });
    await page.click('#avatar-ceo');
    let s = await shown(page);
    assertTexts(s, CEO, 'ceo');
    assert.deepEqual([s.photo, s.opacity, s.transition], [CHAIR.photo, '0', 'opacity, transform, filter / 0.3s, 0s, 0s']);
    // The message that comes in plays its entry animation.
    assert.ok(await page.evaluate(() => document.getElementById('msg-ceo').getAnimations().some((a) => a.animationName === 'fadeInMsg')));

    await page.clock.runFor(299);
    assert.equal((await shown(page)).photo, CHAIR.photo, 'the old portrait fades out first');
    await page.clock.runFor(1);
    s = await shown(page);
    assert.deepEqual([s.photo, s.alt, s.opacity], [CEO.photo, 'Graham Tessier, Chief Executive Officer', '1']);
    await page.clock.runFor(319);
    assert.notEqual((await shown(page)).transition, '', 'the fade still runs');
    await page.clock.runFor(1);
    assert.equal((await shown(page)).transition, '');
    await context.close();
  });

  it('two portrait clicks within 300 ms end on the first leader, portrait included', async () => {
    const { page, context } = await openLeadership(suite, { clock: true });
    await page.click('.leader-photo-wrap');
    await page.clock.runFor(100);
    assertTexts(await shown(page), CEO, 'ceo');
    await page.click('.leader-photo-wrap');
    assertTexts(await shown(page), CHAIR, 'chair');
    await page.clock.runFor(1000);
    const s = await shown(page);
    assertTexts(s, CHAIR, 'chair');
    assert.deepEqual([s.photo, s.alt, s.opacity, s.transition], [CHAIR.photo, 'Ruth Brennan, Chair', '1', '']);
    await context.close();
  });

  it('switching keeps the panel\'s scroll position', async () => {
    const { page, context } = await openLeadership(suite, { clock: true });
    await page.evaluate(() => {
      document.getElementById('panel-ceo').scrollTop = 120;
    });
    await page.click('.leader-photo-wrap');
    await page.clock.runFor(1000);
    assert.equal(await page.evaluate(() => document.getElementById('panel-ceo').scrollTop), 120);
    assert.equal((await shown(page)).current, 'ceo');
    await context.close();
  });

  // The reading view, below 900 px, stacks the columns.
  for (const [width, stacked] of [[768, true], [899, true], [900, false]]) {
    it(`at ${width} px the portrait column ${stacked ? 'stacks above the text and the white column goes' : 'sits beside the text'}`, async () => {
      const { page, context } = await openLeadership(suite, { width, height: 700 });
      const r = await page.evaluate(() => {
        const box = (sel) => document.querySelector(sel).getBoundingClientRect();
        const spacer = document.querySelector('.ceo-body-spacer');
        return {
          portrait: box('.ceo-portrait').toJSON(),
          text: box('.ceo-text').toJSON(),
          spacerShown: getComputedStyle(spacer).display !== 'none',
          inner: document.getElementById('panel-ceo').clientWidth,
        };
      });
      if (stacked) {
        assert.ok(r.portrait.bottom <= r.text.top + 0.5, 'portrait above the text');
        assert.ok(Math.abs(r.text.left - r.portrait.left) < 0.5 && Math.abs(r.text.width - r.inner) < 1, 'full width');
      } else {
        assert.ok(Math.abs(r.portrait.width - 0.28 * r.inner) < 1 && Math.abs(r.text.left - r.portrait.right) < 0.5);
      }
      assert.equal(r.spacerShown, !stacked);
      await context.close();
    });
  }
});
