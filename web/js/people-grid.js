// People grid: the directors and senior management toggles, portrait grid and information panel.

const PG_ZONES_MAP = 'assets/images/Vardenne-zones-map.png';
const PG_ZONES_MAP_ALT = WORDS.people.zonesMapAlt;
// What the map shows, for readers who cannot see it: its alternative text only names it.
const PG_ZONES_MAP_DESCRIPTION = WORDS.people.zonesMapDescription;
// The widths the map and the portraits are shown at (the sizes attribute of their pictures): the map
// as high as the hero, a portrait a cell of the grid or the toggle's square.
const PG_MAP_SIZES = '40vh';
const PG_CELL_SIZES = '(max-width: 899.98px) 34vw, 160px';
const PG_TOGGLE_SIZES = '96px';
// Per open group: the parked list, the letter of its cell ids and the hero heading.
const PG_MODES = {
  directors: { list: 'dirs', letter: 'd', heading: WORDS.people.directorsHeading },
  senior: { list: 'mgmt', letter: 's', heading: WORDS.people.seniorHeading },
};
// Hero heading while no group is open.
const PG_CLOSED_HEADING = PG_MODES.directors.heading;

// The zones map of the hero, transparent until the directors are opened.
function pgHeroMapHtml(pgId) {
  return (
    pictureHtml(PG_ZONES_MAP, PG_MAP_SIZES, ` class="pg-hero-map" id="${pgId}-map"${pictureLoadingAttr()} alt="${PG_ZONES_MAP_ALT}" aria-describedby="${pgId}-map-description"`) +
    `<span class="visually-hidden" id="${pgId}-map-description">${PG_ZONES_MAP_DESCRIPTION}</span>`
  );
}

function pgToggleHtml(pgId, mode, label, first) {
  const photo = first && first.photo ? pictureHtml(first.photo, PG_TOGGLE_SIZES, `${pictureLoadingAttr()} alt="${first.name}"`) : '';
  return (
    `<div class="pg-toggle" id="${pgId}-tab-${mode}" role="button" ${KEY_CLICK_ATTRS} onclick="pgMode('${pgId}', '${mode}')">` +
    `<div class="pg-toggle-photo">${photo}</div><div class="pg-toggle-label">${label}</div></div>`
  );
}

// The two hero toggles, each showing the first portrait of its group.
function pgTogglesHtml(pgId, block) {
  return (
    '<div class="pg-toggles">' +
    pgToggleHtml(pgId, 'directors', WORDS.people.directors, block.directors[0]) +
    pgToggleHtml(pgId, 'senior', WORDS.people.senior, block.seniorManagement[0]) +
    '</div>'
  );
}

// The orange band, and the hidden dark block that takes its place when a group is open.
function pgBlockHtml(block, pgId) {
  return (
    `<div class="color-band orange" id="${pgId}-band">${block.band}</div>` +
    `<div class="pg-block" id="${pgId}-block" style="display:none">` +
    `<div class="pg-layout" id="${pgId}-layout"><div class="pg-grid" id="${pgId}-grid"></div>` +
    `<div class="pg-info" id="${pgId}-info"></div></div></div>`
  );
}

// First letters of the first two words of a name.
function pgInitials(name) {
  return name
    .split(' ')
    .map((word) => word.charAt(0))
    .join('')
    .slice(0, 2);
}

function pgCellHtml(pgId, mode, person, i) {
  const face = person.photo ? pictureHtml(person.photo, PG_CELL_SIZES, `${pictureLoadingAttr()} alt="${person.name}"`) : `<div class="pg-cell-placeholder">${pgInitials(person.name)}</div>`;
  return `<div class="pg-cell" id="${pgId}-${PG_MODES[mode].letter}-${i}" role="button" ${KEY_CLICK_ATTRS} onclick="pgSelect('${pgId}', '${mode}', ${i})">${face}</div>`;
}

function pgById(pgId, suffix) {
  return document.getElementById(pgId + suffix);
}

// Opens a group, switches straight to the other one, or closes the open group when chosen again.
function pgMode(pgId, mode) {
  const data = parkedData(PG_DATA_PREFIX, pgId);
  const spec = PG_MODES[mode];
  if (!data || !spec) return;
  const band = pgById(pgId, '-band');
  const block = pgById(pgId, '-block');
  const title = pgById(pgId, '-title');
  const map = pgById(pgId, '-map');
  const tabs = { directors: pgById(pgId, '-tab-directors'), senior: pgById(pgId, '-tab-senior') };

  if (data._mode === mode) {
    data._mode = null;
    for (const tab of Object.values(tabs)) if (tab) tab.classList.remove('active');
    if (title) title.textContent = PG_CLOSED_HEADING;
    if (band) band.style.display = '';
    if (block) block.style.display = 'none';
    if (map) map.classList.remove('visible');
    return;
  }

  for (const [key, tab] of Object.entries(tabs)) if (tab) tab.classList.toggle('active', key === mode);
  if (title) title.textContent = spec.heading;
  if (band) band.style.display = 'none';
  if (block) block.style.display = 'block';
  if (map) map.classList.toggle('visible', mode === 'directors');

  const grid = pgById(pgId, '-grid');
  if (grid) grid.innerHTML = data[spec.list].map((person, i) => pgCellHtml(pgId, mode, person, i)).join('');
  data._mode = mode;
  pgSelect(pgId, mode, 0);
}

function pgStatsHtml(cells) {
  const inner = cells.map(([value, label]) => `<div><div class="pg-info-stat-val">${value}</div><div class="pg-info-stat-lbl">${label}</div></div>`).join('');
  return `<div class="pg-info-stats">${inner}</div>`;
}

// The information panel's content for one person.
function pgInfoHtml(p) {
  let html = `<div class="pg-info-name">${p.name}</div><div class="pg-info-title">${p.title}</div>`;
  if (p.zone) {
    html += `<div class="pg-info-zone-label">${fillPhrase(WORDS.people.zone, { zone: p.zone })}${p.role ? ` · ${p.role}` : ''}</div>`;
    html += `<div class="pg-info-zone-name">${p.zoneArea}</div>`;
    if (p.eqh) {
      const cells = [
        [formatCount(p.eqh), WORDS.people.eggQuotaHolders],
        [formatMillions(p.layers), WORDS.people.layers],
      ];
      if (p.pqh) cells.push([String(p.pqh), WORDS.people.pulletQuotaHolders], [formatMillions(p.pullets), WORDS.people.pullets]);
      html += pgStatsHtml(cells);
    }
  } else if (p.role) {
    html += `<div class="pg-info-zone-label">${p.role}</div>`;
  }
  if (p.totalPqh) {
    html += pgStatsHtml([
      [String(p.totalPqh), WORDS.people.totalPulletQuotaHolders],
      [formatMillions(p.totalPullets), WORDS.people.totalPullets],
    ]);
  }
  return html;
}

// Both groups as one list of information panels, for the printed report (the screen shows one
// person at a time). Empty when the grid has no data.
function pgRosterHtml(pgId) {
  const data = parkedData(PG_DATA_PREFIX, pgId);
  if (!data) return '';
  return Object.values(PG_MODES)
    .map((spec) => `<h2 class="pg-roster-heading">${spec.heading}</h2>` +
      (data[spec.list] || []).map((p) => `<div class="pg-roster-person">${pgInfoHtml(p)}</div>`).join(''))
    .join('');
}

// Marks cell idx of the open group as selected and shows that person in the information panel.
function pgSelect(pgId, mode, idx) {
  const data = parkedData(PG_DATA_PREFIX, pgId);
  const spec = PG_MODES[mode];
  const person = data && spec && (data[spec.list] || [])[idx];
  if (!person) return;
  const grid = pgById(pgId, '-grid');
  if (grid) grid.querySelectorAll('.pg-cell').forEach((cell) => cell.classList.remove('selected'));
  const cell = pgById(pgId, `-${spec.letter}-${idx}`);
  if (cell) cell.classList.add('selected');
  const info = pgById(pgId, '-info');
  if (info) info.innerHTML = pgInfoHtml(person);
}
