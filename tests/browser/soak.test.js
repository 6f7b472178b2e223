// Model-based soak test: thousands of seeded random inputs, each checked against a small model of the
// navigation rules (position, history, overlay, lock, painted panels, canvas position, page errors).
// Reproduce a failure with VREL_SOAK_SEED=<seed printed>; VREL_SOAK_STEPS sets the number of inputs.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { randomInt } = require('node:crypto');
const { useSuite, openReport, speedUpSlides, ensureStrips, seededRandom, sleep } = require('./helpers');

// Each run draws its own seed (not the clock, so two runs started together differ) and prints it.
const SEED = Number(process.env.VREL_SOAK_SEED || randomInt(1000000));
const STEPS = Number(process.env.VREL_SOAK_STEPS || 2000);
// The fallback releases the lock 700 ms after the slide starts; past that the lock must drop by itself.
const LOCK_LIMIT_MS = 700;
// The slide starts on the second animation frame after the move is accepted; one frame of slack.
const FRAMES_LIMIT = 3;
// Guards the waits for a lock to drop against one that never does; generous for a loaded machine.
const REST_LIMIT_MS = 10000;
const SIZES = [[1280, 800], [1000, 700], [900, 600], [1440, 900], [760, 640]];

// Records every relevant event before (capture) and after (bubble) the page's own handlers. Whether a
// target scrolls by itself, or keeps the arrow keys, is read with the input script's own SCROLLABLE
// and OWNS_ARROW_KEYS selectors.
function installRecorder() {
  window.__events = [];
  const snap = () => ({
    col: currentCol,
    row: currentRow,
    locked: navLocked,
    history: navHistory.map((p) => [p.col, p.row]),
    overlay: document.getElementById('pages-overlay').classList.contains('visible'),
  });
  const describeTarget = (el) => {
    const t = { inViewport: !!el.closest('#viewport'), scrollable: !!el.closest(SCROLLABLE), ownsArrows: !!el.closest(OWNS_ARROW_KEYS) };
    const hit = el.closest('#hamburger, .bar-logo, .page-thumb, .dot, .story-chip, .back-btn, .strip-btn, .card, [onclick*="goTo("]');
    if (!hit) return t;
    if (hit.id === 'hamburger') t.kind = 'menu';
    else if (hit.classList.contains('bar-logo')) t.kind = 'logo';
    else if (hit.classList.contains('page-thumb')) {
      t.kind = 'thumb';
      t.index = Array.from(hit.parentNode.children).indexOf(hit);
    } else if (hit.classList.contains('dot')) {
      t.kind = 'dot';
      t.index = Array.from(hit.parentNode.children).indexOf(hit);
    } else if (hit.classList.contains('story-chip')) {
      t.kind = 'chip';
      t.col = hit.hasAttribute('data-col') ? Number(hit.dataset.col) : null;
      t.row = hit.hasAttribute('data-row') ? Number(hit.dataset.row) : null;
    } else if (hit.classList.contains('back-btn')) t.kind = hit.classList.contains('up') ? 'up' : 'back';
    else if (hit.classList.contains('strip-btn')) t.kind = 'strip-btn';
    else {
      // A contents card (its move comes from the contents data) or any other control that calls
      // goTo from its click attribute (the cover's call-to-action and indicators, say): a plain move.
      t.kind = 'move';
      const card = hit.classList.contains('card')
        ? ['col1', 'col2', 'col3'].flatMap((c) => CONTENTS_DATA[c] || []).find((d) => d.id === hit.id)
        : null;
      const call = /goTo\((\d+),\s*(\d+)\)/.exec(hit.getAttribute('onclick') || '');
      const nav = card ? cardTarget(card.nav) : call ? { col: Number(call[1]), row: Number(call[2]) } : null;
      t.col = nav ? nav.col : null;
      t.row = nav ? nav.row : null;
    }
    return t;
  };
  // Page-time bookkeeping of moves: when the last one was accepted (time and animation frame), when
  // its slide started, and whether the canvas reported the end of its slide. Frames are counted so
  // that a slow machine, which draws fewer of them, is not taken for a slide that never starts.
  window.__moves = { accepted: 0, acceptedAt: 0, acceptedFrame: 0, frame: 0, slideAt: 0, ended: 0 };
  const countFrame = () => {
    window.__moves.frame++;
    requestAnimationFrame(countFrame);
  };
  requestAnimationFrame(countFrame);
  const animate = window.animateCanvas;
  window.animateCanvas = function (tx, ty) {
    window.__moves.slideAt = performance.now();
    return animate(tx, ty);
  };
  canvas.addEventListener('transitionend', (event) => {
    if (event.target === canvas && event.propertyName === 'transform') window.__moves.ended = window.__moves.accepted;
  });
  let pending = null;
  const pre = (event) => {
    const rec = { type: event.type, pre: snap(), target: describeTarget(event.target) };
    if (event.type === 'keydown') rec.key = event.key;
    if (event.type === 'wheel') Object.assign(rec, { dx: event.deltaX, dy: event.deltaY });
    if (event.type === 'touchstart') Object.assign(rec, { x: event.touches[0].clientX, y: event.touches[0].clientY });
    if (event.type === 'touchend') Object.assign(rec, { x: event.changedTouches[0].clientX, y: event.changedTouches[0].clientY });
    pending = rec;
  };
  const post = (event) => {
    if (!pending || pending.type !== event.type) return;
    pending.post = snap();
    if (pending.post.locked && !pending.pre.locked) {
      window.__moves.accepted++;
      window.__moves.acceptedAt = performance.now();
      window.__moves.acceptedFrame = window.__moves.frame;
    }
    window.__events.push(pending);
    pending = null;
  };
  for (const type of ['keydown', 'click', 'wheel', 'touchstart', 'touchend']) {
    window.addEventListener(type, pre, { capture: true, passive: true });
    window.addEventListener(type, post, { passive: true });
  }
}

// The navigation rules, applied to the model's state for one recorded event.
class Model {
  constructor(pages) {
    this.pages = pages;
    this.col = 0;
    this.row = 0;
    this.history = [];
    this.overlay = false;
    this.accepted = false;
    this.touch = null;
  }

  state() {
    return { col: this.col, row: this.row, history: this.history.map((p) => [...p]), overlay: this.overlay };
  }

  pageAt(col, row) {
    return this.pages.find((p) => p.col === col && p.row === row) || null;
  }

  goTo(col, row, push = true) {
    if (this.locked) return;
    this.overlay = false;
    if (col === this.col && row === this.row) return;
    if (push) this.history.push([this.col, this.row]);
    this.col = col;
    this.row = row;
    this.locked = true;
    this.accepted = true;
  }

  goBack() {
    if (this.locked) return;
    const top = this.history.pop();
    if (top) this.goTo(top[0], top[1], false);
    else this.goTo(0, 0, false);
  }

  swipeLeft() {
    const last = Math.max(...this.pages.filter((p) => p.row === this.row && !p.swipeDisabled).map((p) => p.col));
    if (this.col < last) this.goTo(this.col + 1, this.row);
  }

  swipeRight() {
    if (this.col > 0) this.goTo(this.col - 1, this.row);
  }

  overlayPages() {
    const list = [this.pageAt(0, 0), this.pageAt(0, 1)].filter(Boolean);
    list.push(...this.pages.filter((p) => p.row === 0 && p.col !== 0 && p.inMenu !== false));
    list.push(...this.pages.filter((p) => p.row !== 0 && p.col !== 0 && p.inMenu === true));
    return list;
  }

  apply(ev) {
    this.locked = ev.pre.locked;
    this.accepted = false;
    const t = ev.target;
    switch (ev.type) {
      case 'keydown':
        // A focused control that uses the arrow keys itself (the overlay's search field) keeps them.
        if (ev.key.startsWith('Arrow') && t.ownsArrows) break;
        if (ev.key === 'ArrowRight') this.swipeLeft();
        else if (ev.key === 'ArrowLeft') this.swipeRight();
        else if (ev.key === 'ArrowDown' && this.col === 0 && this.row === 0) this.goTo(0, 1);
        else if (ev.key === 'ArrowUp' && this.row === 1) this.goTo(0, 0);
        else if (ev.key === 'Escape') this.overlay = false;
        break;
      case 'click':
        if (t.kind === 'menu') this.overlay = !this.overlay;
        else if (t.kind === 'logo' || t.kind === 'up') this.goTo(0, 0);
        else if (t.kind === 'back') this.goBack();
        else if (t.kind === 'thumb') {
          const p = this.overlayPages()[t.index];
          this.goTo(p.col, p.row);
        } else if (t.kind === 'dot') {
          const p = this.pages.filter((q) => q.row === 0)[t.index];
          this.goTo(p.col, p.row);
        } else if ((t.kind === 'chip' || t.kind === 'move') && t.col !== null) this.goTo(t.col, t.row);
        break;
      case 'wheel':
        if (!t.inViewport || this.locked || t.scrollable) break;
        if (Math.abs(ev.dy) > Math.abs(ev.dx)) {
          if (ev.dy > 0 && this.col === 0 && this.row === 0) this.goTo(0, 1);
          else if (ev.dy < 0 && this.row === 1) this.goTo(0, 0);
        } else if (ev.dx > 0) this.swipeLeft();
        else if (ev.dx < 0) this.swipeRight();
        break;
      case 'touchstart':
        this.touch = { x: ev.x, y: ev.y, inViewport: t.inViewport, scrollable: t.scrollable };
        break;
      case 'touchend': {
        const s = this.touch;
        if (!s || !s.inViewport) break;
        const dx = ev.x - s.x;
        const dy = ev.y - s.y;
        const dist = Math.abs(dx);
        if (dist < 12 || Math.abs(dy) > dist || s.scrollable || dist < 60) break;
        if (dx < 0) this.swipeLeft();
        else this.swipeRight();
        break;
      }
      default:
        break;
    }
  }
}

// The panels that are painted at rest after a slide that ended normally.
function neighbours(pages, col, row) {
  return pages
    .filter((p) => (p.row === row && Math.abs(p.col - col) <= 1) || (p.col === col && Math.abs(p.row - row) <= 1))
    .map((p) => p.id)
    .sort();
}

describe('soak', () => {
  const suite = useSuite();

  it(`survives ${STEPS} random inputs against the model (seed ${SEED})`, { timeout: 300000 }, async () => {
    console.log(`soak seed ${SEED} (VREL_SOAK_SEED=${SEED} reproduces this run)`);
    const rand = seededRandom(SEED);
    const pick = (list) => list[Math.floor(rand() * list.length)];
    const { page, context, errors } = await openReport(suite, { touch: true, seed: SEED });
    await speedUpSlides(page, 10);
    await ensureStrips(page);
    await page.evaluate(installRecorder);
    const cdp = await context.newCDPSession(page);
    const pages = await page.evaluate(() => PAGES);
    const model = new Model(pages);
    let size = [1280, 800];
    let seen = 0;
    let moves = 0;
    let duringSlide = 0;
    const counts = {};
    const times = {};

    const rectOf = (selector, index) =>
      page.evaluate(
        ([sel, i]) => {
          const els = Array.from(document.querySelectorAll(sel)).filter((el) => {
            const panel = el.closest('.panel');
            return !panel || panel.id === currentPage()?.id;
          });
          const el = els[i % Math.max(1, els.length)];
          if (!el) return null;
          const r = el.getBoundingClientRect();
          return { x: r.x + r.width / 2, y: r.y + Math.min(r.height / 2, 40) };
        },
        [selector, index]
      );

    const actions = [
      [14, 'key', async () => page.keyboard.press(pick(['ArrowRight', 'ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowUp', 'Escape', 'Tab', 'Shift+Tab']))],
      [10, 'wheel', async () => {
        const x = 50 + rand() * (size[0] - 100);
        const y = 60 + rand() * (size[1] - 180);
        const [deltaX, deltaY] = pick([[0, 120], [0, -120], [60, 0], [-60, 0], [5, 5], [-8, 3]]);
        await cdp.send('Input.dispatchMouseEvent', { type: 'mouseWheel', x, y, deltaX, deltaY });
      }],
      [9, 'dot', async () => {
        const r = await rectOf('.dot', Math.floor(rand() * 9));
        if (r) await page.mouse.click(r.x, r.y);
      }],
      [9, 'thumb', async () => {
        const r = await rectOf('.page-thumb', Math.floor(rand() * 9));
        if (r) await page.mouse.click(r.x, r.y);
      }],
      [8, 'menu', async () => page.mouse.click(size[0] - 38, size[1] - 26)],
      [7, 'back', async () => {
        const r = await rectOf('.back-btn', 0);
        if (r) await page.mouse.click(r.x, r.y);
      }],
      [7, 'chip', async () => {
        const r = await rectOf('.story-chip', Math.floor(rand() * 7));
        if (r) await page.mouse.click(r.x, r.y);
      }],
      [3, 'logo', async () => page.mouse.click(40, size[1] - 26)],
      [4, 'swipe', async () => {
        const x = 100 + rand() * (size[0] - 200);
        const y = 100 + rand() * (size[1] - 250);
        const dx = pick([-300, -90, -60, -59, -20, -11, 11, 70, 300]);
        const dy = pick([0, 0, 10, -40, 80]);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x + dx, y: y + dy }] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      }],
      [2, 'resize', async () => {
        size = pick(SIZES);
        await page.setViewportSize({ width: size[0], height: size[1] });
        // The resize event comes with the next frame, after the new size is visible to scripts.
        await page.waitForFunction((w) => window.innerWidth === w && canvas.style.width === `${w * 10}px`, size[0]);
      }],
      [12, 'pause', async () => sleep(rand() * 60)],
      [10, 'rest', async () => {
        const start = Date.now();
        while (await page.evaluate(() => navLocked)) {
          if (Date.now() - start > REST_LIMIT_MS) break;
          await sleep(5);
        }
      }],
    ];
    const total = actions.reduce((s, a) => s + a[0], 0);
    const chooseAction = () => {
      let r = rand() * total;
      for (const a of actions) {
        r -= a[0];
        if (r < 0) return a;
      }
      return actions[actions.length - 1];
    };

    for (let step = 0; step < STEPS; step++) {
      const [, name, run] = chooseAction();
      counts[name] = (counts[name] || 0) + 1;
      const where = `seed ${SEED}, step ${step} (${name})`;
      const t0 = Date.now();
      await run();
      times[name] = (times[name] || 0) + Date.now() - t0;

      // The events so far and the state after them, read at one moment: input that is still on its
      // way is checked at the next step.
      const { events, s } = await page.evaluate((from) => {
        const m = new DOMMatrixReadOnly(getComputedStyle(canvas).transform);
        return {
          events: window.__events.slice(from),
          s: {
            locked: navLocked,
            active: Array.from(document.querySelectorAll('.panel.active')).map((el) => el.id).sort(),
            tx: m.m41,
            ty: m.m42,
            vw: window.innerWidth,
            vh: window.innerHeight - BAR_H,
            col: currentCol,
            row: currentRow,
            inline: canvas.style.transform,
            sliding: canvas.getAnimations().length > 0,
            moves: window.__moves,
            now: performance.now(),
          },
        };
      }, seen);
      seen += events.length;
      for (const ev of events) {
        const label = `${where}, ${ev.type}${ev.key ? ' ' + ev.key : ''}${ev.target.kind ? ' on ' + ev.target.kind : ''}`;
        const { locked: _l, ...pre } = ev.pre;
        assert.deepEqual(pre, model.state(), `${label}: state before the event`);
        if (ev.pre.locked) duringSlide++;
        model.apply(ev);
        const { locked, ...post } = ev.post;
        assert.deepEqual(post, model.state(), `${label}: state after the event`);
        if (model.accepted) {
          assert.equal(locked, true, `${label}: an accepted move holds the lock`);
          moves++;
        }
      }

      assert.deepEqual([s.col, s.row], [model.col, model.row], `${where}: position`);
      const m = s.moves;
      if (s.locked) {
        if (m.slideAt > m.acceptedAt) {
          // Past the fallback's time the lock must drop with no further input (its timer may run late).
          if (s.now - m.slideAt >= LOCK_LIMIT_MS) {
            const dropped = await page
              .waitForFunction(() => !navLocked, null, { timeout: REST_LIMIT_MS })
              .then(() => true, () => false);
            assert.ok(dropped, `${where}: lock held ${Math.round(s.now - m.slideAt)} ms after the slide started and never dropped`);
          }
        } else {
          assert.ok(m.frame - m.acceptedFrame < FRAMES_LIMIT, `${where}: slide not started ${m.frame - m.acceptedFrame} frames after the move`);
        }
        assert.ok(s.active.length <= 2, `${where}: ${s.active.length} panels painted while sliding`);
      } else {
        if (m.ended === m.accepted) {
          // The end of the slide (or the start of the page) painted the neighbours.
          assert.deepEqual(s.active, neighbours(pages, s.col, s.row), `${where}: painted panels at rest`);
        } else {
          // The fallback ended a slide whose transition a resize cancelled: origin and destination only.
          assert.ok(s.active.length <= 2, `${where}: ${s.active.length} panels painted after a cancelled slide`);
        }
        if (s.sliding) {
          // The fallback released the lock before a slide that a loaded machine drew slowly arrived:
          // it must still arrive, with no further input.
          await page.waitForFunction(() => canvas.getAnimations().length === 0, null, { timeout: REST_LIMIT_MS });
          Object.assign(s, await page.evaluate(() => {
            const m = new DOMMatrixReadOnly(getComputedStyle(canvas).transform);
            return { tx: m.m41, ty: m.m42 };
          }));
        }
        assert.ok(Math.abs(s.tx + s.col * s.vw) < 0.5 && Math.abs(s.ty + s.row * s.vh) < 0.5, `${where}: canvas at (${s.tx}, ${s.ty}) for (${s.col},${s.row}) ${JSON.stringify(s)}`);
      }
      assert.deepEqual(errors.map(String), [], `${where}: page errors`);
    }
    console.log(`soak: ${STEPS} inputs, ${seen} events checked, ${moves} moves, ${duringSlide} events during a slide`, JSON.stringify(counts), JSON.stringify(times));
    await context.close();
  });
});
