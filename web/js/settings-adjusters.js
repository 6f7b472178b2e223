// Settings bar: its markup on both pages, the size badge and the contents' text, picture and panel heights, with their stored record.

// The standalone contents page (STANDALONE_PAGE) has one panel height for all columns instead of one
// per column; everything else is shared, including the stored record.

// The settings record, shared by the main page and the standalone contents page.
const LS = 'vrel-contents-debug';
const BADGE_REDUCED_LIMIT = 50;
const HEIGHT_MIN = 60;
const HEIGHT_MAX = 600;
const HEIGHT_STEP = 20;

const pxValue = (value) => `${Math.round(value)}px`;
const TEXT_SIZE = {
  prop: '--scale',
  key: 'scale',
  fallback: 1.0,
  min: 0.5,
  max: 2.0,
  step: 0.05,
  format: (value) => value.toFixed(2),
  label: (value) => `${Math.round(value * 100)}%`,
  ids: { label: 'scale-label', down: 'scale-down', up: 'scale-up', reset: 'scale-reset' },
};
const PANEL_HEIGHT_ALL = {
  prop: '--panel-h',
  key: 'panelHeight',
  fallback: 160,
  min: HEIGHT_MIN,
  max: HEIGHT_MAX,
  step: HEIGHT_STEP,
  format: pxValue,
  label: pxValue,
  ids: { label: 'panel-label', down: 'panel-down', up: 'panel-up', reset: 'panel-reset' },
};
// One column group: a property and record key per column, one set of controls for the chosen column.
const PICTURE_HEIGHTS = {
  props: ['--img1-h', '--img2-h', '--img3-h'],
  keys: ['img1Height', 'img2Height', 'img3Height'],
  fallbacks: [280, 180, 180],
  ids: { select: 'img-col-select', label: 'img-label', down: 'img-down', up: 'img-up', reset: 'img-reset' },
};
const PANEL_HEIGHTS = {
  props: ['--panel1-h', '--panel2-h', '--panel3-h'],
  keys: ['panel1Height', 'panel2Height', 'panel3Height'],
  fallbacks: [160, 160, 160],
  ids: { select: 'panel-col-select', label: 'panel-label', down: 'panel-down', up: 'panel-up', reset: 'panel-reset' },
};

// The column choice of a height group: COL1 to COL3, the first chosen.
function columnSelectHtml(id, label) {
  const options = [1, 2, 3].map((n) => `<option value="${n}"${n === 1 ? ' selected' : ''}>COL${n}</option>`).join('');
  return `<select class="debug-select" id="${id}" aria-label="${label}">${options}</select>`;
}

// One group of the bar: what it adjusts (a column choice or a label), then −, the value, + and RST.
function settingsGroupHtml(ids, lead, what, value, resetTitle) {
  return (
    `<div class="debug-group">${lead}` +
    `<button class="debug-step" id="${ids.down}" type="button" title="${fillPhrase(WORDS.settings.decrease, { what })}">\u2212</button>` +
    `<span class="debug-value" id="${ids.label}">${value}</span>` +
    `<button class="debug-step" id="${ids.up}" type="button" title="${fillPhrase(WORDS.settings.increase, { what })}">+</button>` +
    `<button class="debug-reset" id="${ids.reset}" type="button" title="${resetTitle}">RST</button></div>`
  );
}

/*
 * The settings bar, written into the page that loads this script (on the main page js/settings-bar.js
 * shows or hides it; the standalone page always shows it): the size badge, text size, picture heights
 * by column, panel heights (by column on the main page, one for all on the standalone page) and CLR.
 */
function writeSettingsBar() {
  const words = WORDS.settings;
  const panelLead = STANDALONE_PAGE
    ? '<span class="debug-static-label">PANEL</span>'
    : columnSelectHtml(PANEL_HEIGHTS.ids.select, words.panelColumn);
  document.body.insertAdjacentHTML(
    'beforeend',
    `<div id="debug-bar" role="region" aria-label="${words.region}"><div id="aspect-badge"></div>` +
      settingsGroupHtml(TEXT_SIZE.ids, '', words.textSize, '100%', words.textSizeReset) +
      settingsGroupHtml(PICTURE_HEIGHTS.ids, columnSelectHtml(PICTURE_HEIGHTS.ids.select, words.imageColumn), words.imageHeight, '280px', words.imageHeightReset) +
      settingsGroupHtml(PANEL_HEIGHTS.ids, panelLead, words.panelHeight, '160px', words.panelHeightReset) +
      `<button id="clr-storage" type="button" title="${words.clear}">CLR</button></div>`
  );
}

// The record; absent, damaged, not a JSON object or unreadable reads as empty.
function loadLS() {
  const record = storedJson(LS);
  return record && typeof record === 'object' && !Array.isArray(record) ? record : {};
}

function saveLS(record) {
  storeJson(LS, record);
}

function clearLS() {
  forgetStored(LS);
}

// Rereads the record before writing one key, so keys the other page wrote survive.
function saveSetting(key, value) {
  const record = loadLS();
  record[key] = value;
  saveLS(record);
}

// A non-zero pin in the data file, else a stored number, else the coded default.
function resolve(pinned, stored, fallback) {
  if (Number.isFinite(pinned) && pinned !== 0) return pinned;
  if (Number.isFinite(stored)) return stored;
  return fallback;
}

// The data file's pins; a missing data file or settings object pins nothing.
function settingsPins() {
  return typeof CONTENTS_DATA !== 'undefined' && CONTENTS_DATA && CONTENTS_DATA.settings ? CONTENTS_DATA.settings : {};
}

function resolveSetting(key, fallback) {
  return resolve(settingsPins()[key], loadLS()[key], fallback);
}

// One step, rounded to four decimals so repeated steps do not drift, then kept within range.
function stepValue(value, step, min, max) {
  const next = Math.round((value + step) * 10000) / 10000;
  return step > 0 ? Math.min(max, next) : Math.max(min, next);
}

function setRootProperty(prop, text) {
  document.documentElement.style.setProperty(prop, text);
}

function setText(id, text) {
  const el = document.getElementById(id);
  if (el) el.textContent = text;
}

function onClick(id, handler) {
  const el = document.getElementById(id);
  if (el) el.addEventListener('click', handler);
}

// A single adjuster (text size, the standalone page's panel height). Returns { reset }.
function makeAdjuster(row) {
  let value = resolveSetting(row.key, row.fallback);
  function apply() {
    setRootProperty(row.prop, row.format(value));
    setText(row.ids.label, row.label(value));
  }
  function change(next) {
    value = next;
    apply();
    saveSetting(row.key, value);
  }
  apply();
  onClick(row.ids.up, () => change(stepValue(value, row.step, row.min, row.max)));
  onClick(row.ids.down, () => change(stepValue(value, -row.step, row.min, row.max)));
  onClick(row.ids.reset, () => change(row.fallback));
  return { reset: () => change(row.fallback) };
}

// Three columns behind one column choice (picture or panel heights). Returns the reset-all hook.
function makeColumnGroup(group) {
  const values = group.keys.map((key, i) => resolveSetting(key, group.fallbacks[i]));
  const select = document.getElementById(group.ids.select);
  const chosen = () => (select ? Math.min(2, Math.max(0, Number(select.value) - 1 || 0)) : 0);
  const showLabel = () => setText(group.ids.label, pxValue(values[chosen()]));
  function change(col, next) {
    values[col] = next;
    setRootProperty(group.props[col], pxValue(next));
    saveSetting(group.keys[col], next);
    showLabel();
  }
  values.forEach((value, col) => setRootProperty(group.props[col], pxValue(value)));
  showLabel();
  if (select) select.addEventListener('change', showLabel);
  onClick(group.ids.up, () => change(chosen(), stepValue(values[chosen()], HEIGHT_STEP, HEIGHT_MIN, HEIGHT_MAX)));
  onClick(group.ids.down, () => change(chosen(), stepValue(values[chosen()], -HEIGHT_STEP, HEIGHT_MIN, HEIGHT_MAX)));
  onClick(group.ids.reset, () => change(chosen(), group.fallbacks[chosen()]));
  return () => group.fallbacks.forEach((fallback, col) => change(col, fallback));
}

function greatestCommonDivisor(a, b) {
  while (b) [a, b] = [b, a % b];
  return a;
}

// "1440 × 900  |  1.600 (8:5)  ⬛ CLAMPED": the window size, its ratio, and whether the contents are at full width.
function badgeText(w, h) {
  const g = greatestCommonDivisor(w, h);
  const reduced = g > 1 && w / g < BADGE_REDUCED_LIMIT && h / g < BADGE_REDUCED_LIMIT ? ` (${w / g}:${h / g})` : '';
  return `${w} \u00d7 ${h}  |  ${(w / h).toFixed(3)}${reduced}${w > h ? '  \u2b1b CLAMPED' : ''}`;
}

function updateBadge() {
  const badge = document.getElementById('aspect-badge');
  if (!badge) return;
  const w = window.innerWidth;
  const h = window.innerHeight;
  badge.textContent = badgeText(w, h);
  badge.classList.toggle('clamped', w > h);
}

writeSettingsBar();

// The adjusters made by makeAdjuster, and the column groups' reset-all hooks.
const adjusters = STANDALONE_PAGE ? [makeAdjuster(TEXT_SIZE), makeAdjuster(PANEL_HEIGHT_ALL)] : [makeAdjuster(TEXT_SIZE)];
window._imgColReset = makeColumnGroup(PICTURE_HEIGHTS);
if (!STANDALONE_PAGE) window._panelColReset = makeColumnGroup(PANEL_HEIGHTS);

// CLR: forget the record, then store the coded defaults (the pins apply again at the next load).
onClick('clr-storage', () => {
  clearLS();
  adjusters.forEach((adjuster) => adjuster.reset());
  window._imgColReset();
  if (window._panelColReset) window._panelColReset();
});

updateBadge();
window.addEventListener('resize', updateBadge);
