// The cover's living picture grid: every tick a few boxes crossfade to new pictures, a few stay empty.
(function () {
  // The picture pool; pos anchors each crop (the file names carry the corner they keep).
  const CVR_IMAGES = [
    { src: 'start-images/B-BR.jpg', pos: 'right bottom' },
    { src: 'start-images/B-TL.jpg', pos: 'left top' },
    { src: 'start-images/B-TR.jpg', pos: 'right top' },
    { src: 'start-images/F-BL.jpg', pos: 'left bottom' },
    { src: 'start-images/F-BR.jpg', pos: 'right bottom' },
    { src: 'start-images/F-TL.jpg', pos: 'left top' },
    { src: 'start-images/F-TR.jpg', pos: 'right top' },
    { src: 'start-images/PIC-1.jpg', pos: 'center center' },
    { src: 'start-images/PIC-2.jpg', pos: 'center center' },
    { src: 'start-images/PIC-3.jpg', pos: 'center center' },
    { src: 'start-images/PIC-4.jpg', pos: 'center center' },
    { src: 'start-images/PIC-5.jpg', pos: 'center center' },
    { src: 'start-images/PIC-6.jpg', pos: 'center center' },
    { src: 'start-images/PIC-7.jpg', pos: 'center center' },
    { src: 'start-images/PIC-8.jpg', pos: 'center center' },
  ];
  // Boxes sharing an edge, for boxes 0 to 8 numbered row by row.
  const CVR_ADJ = [[1, 3], [0, 2, 4], [1, 5], [0, 4, 6], [1, 3, 5, 7], [2, 4, 8], [3, 7], [4, 6, 8], [5, 7]];
  const CVR_INTERVAL = 9000;
  // Window in which the boxes fade in at start; the ticks begin a little after it.
  const INTRO = 3000;
  const TICK_START_MS = INTRO + 900;
  const START_EMPTIES = 2;
  const MAX_PICKS = 4;
  const EMPTY_CHANCE = 0.25;
  const MAX_NEW_EMPTIES = 3;
  // Chance that a tick whose assignment fills all nine boxes leaves the grid full.
  const FULL_GRID_CHANCE = 0.08;
  // Group B crossfades 2.5 s to 6 s after its tick.
  const STAGGER_MIN_MS = 2500;
  const STAGGER_SPREAD_MS = 3500;

  // One record per box in box order: { el, layerA, layerB, front: 'a' | 'b', current: picture | null }.
  const cvrBoxes = [];
  // The pending group-B timer of the last tick; at most one.
  let cvrStagger = null;

  // A shuffled copy of list (Fisher–Yates); list itself is unchanged.
  function cvrShuffle(list) {
    const copy = list.slice();
    for (let i = copy.length - 1; i > 0; i--) {
      const j = Math.floor(Math.random() * (i + 1));
      const t = copy[i];
      copy[i] = copy[j];
      copy[j] = t;
    }
    return copy;
  }

  // Loads a picture into a layer, or clears it when img is null; the picture covers the box, so
  // its longer side is the width the picture is shown at.
  function cvrSetLayer(layer, img) {
    layer.style.backgroundImage = img ? pictureBackground(img.src, Math.max(layer.clientWidth, layer.clientHeight)) : 'none';
    layer.style.backgroundPosition = (img && img.pos) || 'center center';
    layer.style.backgroundSize = (img && img.size) || 'cover';
  }

  // Odd-numbered empty boxes (in box order) turn amber under the pointer, even-numbered brown.
  function cvrRefreshEmpty() {
    let count = 0;
    for (const box of cvrBoxes) {
      box.el.classList.remove('empty-single', 'empty-double');
      if (box.current) continue;
      count++;
      box.el.classList.add(count % 2 === 1 ? 'empty-single' : 'empty-double');
    }
  }

  // Crossfades a box to next (a picture or null) through its hidden layer.
  function cvrFade(box, next) {
    const hidden = box.front === 'a' ? box.layerB : box.layerA;
    const shown = box.front === 'a' ? box.layerA : box.layerB;
    cvrSetLayer(hidden, next);
    shown.style.opacity = '0';
    hidden.style.opacity = '1';
    box.front = box.front === 'a' ? 'b' : 'a';
    box.current = next;
    cvrRefreshEmpty();
  }

  // True when box i has a neighbour in the set of box numbers.
  function touches(i, set) {
    return CVR_ADJ[i].some((n) => set.has(n));
  }

  function cvrTick() {
    const shown = new Set(cvrBoxes.filter((b) => b.current).map((b) => b.current.src));
    const available = cvrShuffle(CVR_IMAGES.filter((img) => !shown.has(img.src)));
    const forced = [];
    const others = [];
    cvrBoxes.forEach((box, i) => (box.current ? others : forced).push(i));
    const n = 1 + Math.floor(Math.random() * MAX_PICKS);
    const picks = cvrShuffle(others).slice(0, n);

    // Empty boxes always take a picture; a random pick may go empty where that keeps empties apart.
    const assigned = new Map();
    const emptied = new Set();
    for (const i of forced) assigned.set(i, available.shift());
    for (const i of picks) {
      if (emptied.size < MAX_NEW_EMPTIES && !touches(i, emptied) && Math.random() < EMPTY_CHANCE) {
        emptied.add(i);
        assigned.set(i, null);
      } else {
        assigned.set(i, available.shift());
      }
    }

    // Keep the grid from settling into a full contact sheet: clear one or two picks, never neighbours.
    const fillsGrid = cvrBoxes.every((box, i) => (assigned.has(i) ? assigned.get(i) : box.current));
    if (fillsGrid && Math.random() > FULL_GRID_CHANCE) {
      const cleared = new Set();
      for (const i of cvrShuffle(picks)) {
        const target = 1 + Math.floor(Math.random() * 2);
        if (cleared.size >= target) break;
        if (touches(i, cleared)) continue;
        cleared.add(i);
        assigned.set(i, null);
      }
    }

    // Half the changes (rounded up) now, the rest a few seconds later.
    const order = cvrShuffle(Array.from(assigned.keys()));
    const half = Math.ceil(order.length / 2);
    const groupA = order.slice(0, half);
    const groupB = order.slice(half);
    for (const i of groupA) cvrFade(cvrBoxes[i], assigned.get(i));
    clearTimeout(cvrStagger);
    cvrStagger = setTimeout(function cvrFadeGroupB() {
      cvrStagger = null;
      for (const i of groupB) cvrFade(cvrBoxes[i], assigned.get(i));
    }, STAGGER_MIN_MS + Math.random() * STAGGER_SPREAD_MS);
  }

  function cvrInit() {
    const grid = document.getElementById('cvr-image-grid');
    if (!grid) return;
    const pool = cvrShuffle(CVR_IMAGES);

    // Two empty boxes to begin with, never neighbours.
    const empty = new Set();
    for (const i of cvrShuffle([0, 1, 2, 3, 4, 5, 6, 7, 8])) {
      if (empty.size === START_EMPTIES) break;
      if (!touches(i, empty)) empty.add(i);
    }

    grid.querySelectorAll('.cvr-img-box').forEach((el, i) => {
      const box = {
        el,
        layerA: el.querySelector('.cvr-layer-a'),
        layerB: el.querySelector('.cvr-layer-b'),
        front: 'a',
        current: empty.has(i) ? null : pool.shift(),
      };
      cvrSetLayer(box.layerA, box.current);
      cvrBoxes.push(box);
    });
    cvrRefreshEmpty();

    // The boxes fade in one by one, in random order, within the intro.
    for (const box of cvrBoxes) {
      setTimeout(() => {
        box.el.style.opacity = '1';
      }, Math.random() * INTRO);
    }
    setTimeout(() => setInterval(cvrTick, CVR_INTERVAL), TICK_START_MS);
  }

  cvrInit();
})();
