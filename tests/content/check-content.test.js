// ./scripts/check-content: the shipped data passes; each kind of mistake an author can make in a
// data file is reported with its file, line, record and field, and the exit status says so.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const ROOT = path.join(__dirname, '..', '..');
const SCRIPT = path.join(ROOT, 'scripts', 'check-content');

// A small front-end folder: the page table, two story records (one with a five-year summary), two
// cards and their pictures.
const SENTENCE = 'Producers in every zone sell into one orderly market on the same terms.';
const STORIES = `const STORIES_DATA = [
  {
    panelId: 'panel-story1',
    hero: {
      image: 'assets/hero.jpg',
      label: 'Strategy · 2025',
      heading: 'New Horizons',
      subheading: 'A plan.',
    },
    blocks: [
      { type: 'stats-band', style: 'navy', heading: 'At a glance', stats: [{ value: '12', label: 'Zones' }] },
      { type: 'body', paragraphs: ['${SENTENCE}', '<table class="fin-note-table five-year-summary"><thead><tr><th>$ millions</th><th>2024</th><th>2025</th></tr></thead><tbody><tr><td>Levies</td><td>$9.0</td><td>$10.5</td></tr><tr data-line="Levies"><td>Levy income</td><td>$9.0</td><td>$10.5</td></tr></tbody></table>'] },
      { type: 'two-col', left: [{ type: 'text', content: 'Left.' }], right: [{ type: 'image', gradient: 'linear-gradient(#000, #fff)' }] },
      {
        type: 'financial-dashboard',
        statements: [{
          title: 'Statement of Operations',
          detail: [
            { type: 'section', label: 'Revenue' },
            { type: 'row', label: 'Levies', v2025: '$10.5', v2024: '$9.0' },
            { type: 'row', label: 'Refunds', v2025: '$(0.5)', v2024: '—' },
            { type: 'subtotal', label: 'Total revenue', v2025: '$10.0', v2024: '$9.0' },
          ],
        }],
        notes: { title: 'Notes', sections: [] },
        auditors: { title: 'Report', sections: [] },
      },
    ],
  },
  {
    panelId: 'panel-story2',
    hero: { image: null, gradient: 'linear-gradient(#111, #222)', label: 'Prices', heading: 'Pricing', subheading: 'Steady.' },
  },
];
`;
const CONTENTS = `const CONTENTS_DATA = {
  settings: { scale: 0, demo: true },
  header: { label: 'Contents', sublabel: 'Annual Report 2025' },
  col1: [
    { id: 'grand-arrival', title: 'New Horizons', body: 'A plan.', image: 'assets/card.jpg', nav: { col: 2, row: 0 } },
  ],
  col2: [
    { id: 'pricing', title: 'Pricing', body: 'Steady.', image: null, link: '#pricing' },
  ],
  col3: [],
};
`;

// The page's texts that quote figures: each must be a figure of the stories or statements.
const PAGE = `<!DOCTYPE html>
<p class="cover-subtitle">Twelve zones</p>
<div id="msg-chair"><p>Levies brought in $10.5 million.</p></div>
<div id="msg-ceo"><p>Across 12 zones, levies were <em>$9.0M</em> the year before.</p></div>
<div class="ceo-body-spacer"></div>
`;

// The edition's word file: the shipped one.
const WORDS = fs.readFileSync(path.join(ROOT, 'web', 'words.js'), 'utf8');
const lineOf = (text, part) => text.slice(0, text.indexOf(part)).split('\n').length;

function makeFolder(stories, contents, page = PAGE, words = WORDS) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-check-'));
  fs.mkdirSync(path.join(dir, 'js'));
  fs.mkdirSync(path.join(dir, 'assets'));
  fs.copyFileSync(path.join(ROOT, 'web', 'js', 'pages.js'), path.join(dir, 'js', 'pages.js'));
  for (const picture of ['hero.jpg', 'card.jpg']) fs.writeFileSync(path.join(dir, 'assets', picture), 'jpeg');
  if (stories !== null) fs.writeFileSync(path.join(dir, 'stories-data.js'), stories);
  if (contents !== null) fs.writeFileSync(path.join(dir, 'contents-data.js'), contents);
  fs.writeFileSync(path.join(dir, 'index.html'), page);
  fs.writeFileSync(path.join(dir, 'words.js'), words);
  return dir;
}

function check(dir) {
  const r = spawnSync(SCRIPT, [dir], { encoding: 'utf8' });
  return { status: r.status, findings: r.stderr.split('\n').filter((l) => /^[\w-]+\.(js|html):\d+: /.test(l)) };
}

// One fault per case: [what, file changed, text replaced, replacement, the exact finding].
const FAULTS = [
  ['a misspelled panel id', 'stories', "panelId: 'panel-story2'", "panelId: 'panel-stroy2'",
    'stories-data.js:31: record 2 (panel-stroy2): panelId: expected the id of a panel in the page table (js/pages.js), found panel-stroy2'],
  ['a panel id of the wrong form', 'stories', "panelId: 'panel-story2'", "panelId: 'Story 2'",
    'stories-data.js:31: record 2 (Story 2): panelId: expected a panel id: "panel-" and lower-case letters, digits and hyphens, found text'],
  ['a missing required key', 'stories', "      heading: 'New Horizons',\n", '',
    'stories-data.js:4: record 1 (panel-story1): hero.heading: expected HTML text, found nothing'],
  ['a key of the wrong type', 'stories', `paragraphs: ['${SENTENCE}',`, "paragraphs: 'One.', x: [",
    'stories-data.js:12: record 1 (panel-story1): blocks[1].paragraphs: expected an array of paragraphs, found text'],
  ['an unknown block type', 'stories', "type: 'body'", "type: 'bodytext'",
    'stories-data.js:12: record 1 (panel-story1): blocks[1].type: expected a block type (quote-band, heading-band, stats-band, timeline-band, body, two-col, photo-grid, progress-bars, bar-chart, financial-dashboard, people-grid), found text'],
  ['an unknown item type', 'stories', "{ type: 'text', content: 'Left.' }", "{ type: 'txt', content: 'Left.' }",
    'stories-data.js:13: record 1 (panel-story1): blocks[2].left[0].type: expected an item type (text, person, image), found text'],
  ['a picture that does not exist', 'stories', "image: 'assets/hero.jpg'", "image: 'assets/heroes.jpg'",
    'stories-data.js:5: record 1 (panel-story1): hero.image: expected a picture in the folder, but assets/heroes.jpg does not exist'],
  ['a picture path with a single quote', 'contents', "image: 'assets/card.jpg'", "image: \"assets/card's.jpg\"",
    'contents-data.js:5: col1 card 1 (grand-arrival): image: expected a picture path without single quotes'],
  ['a CSS value with a double quote', 'stories', "gradient: 'linear-gradient(#000, #fff)'", "gradient: 'url(\"x.png\")'",
    'stories-data.js:13: record 1 (panel-story1): blocks[2].right[0].gradient: expected a CSS value without double quotes'],
  ['a subtotal that does not add up', 'stories', "v2025: '$10.0'", "v2025: '$11.0'",
    'stories-data.js:22: record 1 (panel-story1): blocks[3].statements[0].detail[3].v2025: expected the rows above to add up to this subtotal: they make 10.0, it says $11.0'],
  // Figures the statements never write: a minus sign, no dollar sign, the sign twice, an empty
  // group, more than one decimal or none, a space inside.
  ...['-0.5', '8.5', '(0.3)', '$($0.3)', '$(0.3', '1,,2', '$1,,2.0', '$8.555', '$8', '$1,23.4', '$ 0.5'].map((written) => [
    `the figure ${written} written wrongly`, 'stories', "v2025: '$(0.5)'", `v2025: '${written}'`,
    `stories-data.js:21: record 1 (panel-story1): blocks[3].statements[0].detail[2].v2025: expected a figure such as $1.5, $(0.3) or —, found "${written}"`]),
  ['a card leading to no panel', 'contents', 'nav: { col: 2, row: 0 }', 'nav: { col: 12, row: 0 }',
    'contents-data.js:5: col1 card 1 (grand-arrival): nav: expected the position of a panel in the page table, but no panel lies at (12,0)'],
  ['a card naming no panel', 'contents', 'nav: { col: 2, row: 0 }', "nav: 'panel-nowhere'",
    'contents-data.js:5: col1 card 1 (grand-arrival): nav: expected the id of a panel in the page table (js/pages.js), found panel-nowhere'],
  ['two cards with one id', 'contents', "id: 'pricing'", "id: 'grand-arrival'",
    'contents-data.js:8: col2 card 1 (grand-arrival): id: expected a unique id, but col1 card 1 (grand-arrival) has it already'],
  ['a pinned setting that is not a number', 'contents', 'scale: 0', "scale: '1.1'",
    'contents-data.js:2: CONTENTS_DATA: settings.scale: expected a number (0: not pinned), found text'],
  ['a syntax error', 'stories', "subheading: 'Steady.' },", "subheading: 'Steady.' ",
    'stories-data.js:34: file: STORIES_DATA: the file is not a valid script: Unexpected token'],
  ['a figure the leadership message quotes that the data does not hold', 'page', '$10.5 million', '$10.6 million',
    "index.html:3: the chair's message: figure: expected a figure the stories or statements hold, found $10.6 million"],
  // A five-year summary repeats lines of the statements: its 2025 and 2024 columns are theirs.
  ['a five-year summary whose 2025 figure is not the statement\'s', 'stories', '<td>$10.5</td></tr><tr', '<td>$10.4</td></tr><tr',
    'stories-data.js:12: record 1 (panel-story1): blocks[1].paragraphs[1]: expected Levies for 2025 to be $10.5 as the statements hold it, found $10.4'],
  ['a five-year summary row that names no statement line', 'stories', 'data-line="Levies"', 'data-line="Revenues"',
    'stories-data.js:12: record 1 (panel-story1): blocks[1].paragraphs[1]: expected each row of the five-year summary to name a statement line, found "Revenues"'],
  ['a five-year summary without a 2024 column', 'stories', '<th>2024</th>', '<th>2023</th>',
    'stories-data.js:12: record 1 (panel-story1): blocks[1].paragraphs[1]: expected a five-year summary with columns headed 2025 and 2024'],
  // A sentence of ten words or more told twice, in a card or in the page (markup inside it aside).
  ['a story\'s sentence told again by a card', 'contents', "body: 'Steady.'", `body: '${SENTENCE}'`,
    `contents-data.js:8: CONTENTS_DATA: col2[0].body: expected each sentence of 10 words or more once, but stories-data.js:12 has it already: "${SENTENCE}"`],
  ['a story\'s sentence told again by the page', 'page', '<div class="ceo-body-spacer"></div>', `<div class="ceo-body-spacer"></div><p>${SENTENCE.replace('orderly', '<em>orderly</em>')}</p>`,
    `index.html:5: page: text: expected each sentence of 10 words or more once, but stories-data.js:12 has it already: "${SENTENCE}"`],
  // The edition's words: all the English edition has, and a title for every panel.
  ['a panel without a title', 'words', "    'panel-story1': 'New Horizons',\n", '',
    `words.js:${lineOf(WORDS, 'pageTitles: {')}: WORDS: pageTitles.panel-story1: expected the title of a panel of the page table (js/pages.js), found nothing`],
  ['a word left out', 'words', "    viewData: 'View Data',\n", '',
    `words.js:${lineOf(WORDS, 'financials: {')}: WORDS: financials.viewData: expected text, as the English edition has, found nothing`],
  ['a list of words cut short', 'words', ", '2024 ($ millions)']", ']',
    `words.js:${lineOf(WORDS, 'statementHeader: [')}: WORDS: csv.statementHeader: expected a list of 5 texts, as the English edition has, found an array`],
];

describe('content checks', () => {
  it('the shipped data passes', () => {
    const r = spawnSync(SCRIPT, [], { encoding: 'utf8' });
    assert.equal(r.status, 0, r.stderr);
    assert.match(r.stdout, /is in order/);
  });

  it('the small fixture passes as it stands', () => {
    const dir = makeFolder(STORIES, CONTENTS);
    try {
      assert.deepEqual(check(dir), { status: 0, findings: [] });
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  it('lets a sentence of nine words stand twice, and tells ten from eleven by words, not case or spacing', () => {
    const nine = 'Graders pack the eggs of every farm each week.';
    const page = PAGE.replace('</div>\n<div class="ceo-body-spacer">', `<p>${nine}</p></div>\n<div class="ceo-body-spacer">`);
    let dir = makeFolder(STORIES.replace("subheading: 'A plan.'", `subheading: '${nine}'`), CONTENTS, page);
    try {
      assert.deepEqual(check(dir), { status: 0, findings: [] });
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
    const recased = SENTENCE.toUpperCase().replace(/ /g, '\n  ');
    dir = makeFolder(STORIES, CONTENTS, PAGE.replace('<div class="ceo-body-spacer">', `<p>${recased}</p><div class="ceo-body-spacer">`));
    try {
      assert.equal(check(dir).findings.length, 1);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  it('accepts figures grouped by thousands', () => {
    const grouped = STORIES.replace("v2025: '$(0.5)'", "v2025: '$(1,000.5)'").replace("v2025: '$10.0'", "v2025: '$(990.0)'");
    const dir = makeFolder(grouped, CONTENTS);
    try {
      assert.deepEqual(check(dir), { status: 0, findings: [] });
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  for (const [what, file, from, to, expected] of FAULTS) {
    it(`reports ${what} with file, line, record and field`, () => {
      const sources = { stories: STORIES, contents: CONTENTS, page: PAGE, words: WORDS };
      assert.ok(sources[file].includes(from), `the fixture holds ${from}`);
      sources[file] = sources[file].replace(from, to);
      const dir = makeFolder(sources.stories, sources.contents, sources.page, sources.words);
      try {
        assert.deepEqual(check(dir), { status: 1, findings: [expected] });
      } finally {
        fs.rmSync(dir, { recursive: true, force: true });
      }
    });
  }

  it('writes control characters from the data and the folder name escaped, one finding a line', () => {
    // A value and a folder name that would clear the line, return the cursor and forge a finding.
    const forged = 'stories-data.js:9: record 9 (x): forged';
    const stories = STORIES.replace("panelId: 'panel-story2'", `panelId: 'panel-stroy2\\u001b[2K\\r${forged}'`);
    const made = makeFolder(stories, CONTENTS);
    const dir = `${made}\n${forged}\u009b`;
    fs.renameSync(made, dir);
    try {
      const r = spawnSync(SCRIPT, [dir], { encoding: 'utf8' });
      assert.equal(r.status, 1);
      assert.doesNotMatch(r.stderr, /[\u0000-\u0009\u000b-\u001f\u007f-\u009f]/);
      const lines = r.stderr.trimEnd().split('\n');
      assert.equal(lines.length, 2, r.stderr);
      assert.ok(lines[0].startsWith('stories-data.js:31: record 2 (panel-stroy2\\x1B[2K\\x0Dstories-data.js:9: '), lines[0]);
      assert.equal(lines[1], `check-content: 1 finding in ${made}\\x0A${forged}\\x9B`);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  it('a missing data file is named', () => {
    const dir = makeFolder(STORIES, null);
    try {
      assert.deepEqual(check(dir), { status: 1, findings: ['contents-data.js:1: file: CONTENTS_DATA: the file is missing: expected contents-data.js declaring CONTENTS_DATA'] });
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
});

// The reading of a statement's closing lines, shared by this check and the content test: one fault
// per case, written in the statements' own figures.
describe('statement arithmetic', () => {
  const { readStatement } = require('../../tools/content-check/check');
  const row = (type, label, v2025, v2024 = v2025) => ({ type, label, v2025, v2024 });
  const SOUND = [
    row('section', 'Revenue'),
    row('row', 'Levies', '$1.0'),
    row('row', 'Refunds', '$(0.5)', '—'),
    row('subtotal', 'Total revenue', '$0.5', '$1.0'),
    row('row', 'Interest', '$3.0'),
    row('total', 'Total income', '$3.5', '$4.0'),
    row('section', 'Expenses'),
    row('row', 'Staff', '$1.2'),
    row('total', 'Total expenses', '$1.2'),
    row('tot', 'Excess of revenue over expenses from operations', '$(0.7)', '$(0.2)'),
  ];
  const broken = (index, v2025) => SOUND.map((r, i) => (i === index ? { ...r, v2025 } : r));

  it('reads a sound statement into its lines', () => {
    const { figures, faults } = readStatement(SOUND);
    assert.deepEqual(faults, []);
    assert.deepEqual(figures['Total income'], [35, 40]);
    assert.deepEqual(figures.Refunds, [-5, 0]);
  });

  const CASES = [
    ['a subtotal that does not add up', broken(3, '$0.6'), 3, 'expected the rows above to add up to this subtotal: they make 0.5, it says $0.6'],
    ['a total that does not add up', broken(5, '$3.4'), 5, 'expected the subtotals and rows above to add up to this total: they make 3.5, it says $3.4'],
    ['a derived line that does not add up', broken(9, '$0.7'), 9, 'expected Total revenue less Total expenses to add up to this line: they make -0.7, it says $0.7'],
    ['a subtotal with no rows above it', [row('section', 'Revenue'), row('subtotal', 'Total revenue', '$1.0')], 1,
      'expected rows above this subtotal, since the last heading or total'],
  ];
  for (const [what, detail, index, message] of CASES) {
    it(`names ${what}, in the year that is wrong, once`, () => {
      assert.deepEqual(readStatement(detail).faults, [{ index, year: 'v2025', message }]);
    });
  }

  it('leaves a line closing an unreadable figure to that figure\'s own finding', () => {
    assert.deepEqual(readStatement(broken(1, '1.0')).faults.filter((f) => f.year === 'v2025'), []);
  });
});
