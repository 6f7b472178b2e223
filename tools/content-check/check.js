// Content checks for the people who write the report: reads the two data files of a front-end
// folder, the page table and the figures the page's leadership messages quote, and returns every
// finding with its file, line, record and field.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const acorn = require('acorn');

const STORIES_FILE = 'stories-data.js';
const CONTENTS_FILE = 'contents-data.js';
const WORDS_FILE = 'words.js';
const PAGE_TABLE_FILE = 'js/pages.js';
const PANEL_ID = /^panel-[a-z0-9-]+$/;
const BAND_BLOCKS = ['quote-band', 'heading-band', 'stats-band', 'timeline-band'];
const BLOCK_TYPES = [...BAND_BLOCKS, 'body', 'two-col', 'photo-grid', 'progress-bars', 'bar-chart', 'financial-dashboard', 'people-grid'];
const ITEM_TYPES = ['text', 'person', 'image'];
// Keys whose values are pasted into style attributes, and keys holding picture paths.
const CSS_KEYS = new Set(['heroBg', 'gradient', 'imagePosition', 'heroHeight', 'avatarGradient', 'color', 'imageHeight']);
const PICTURE_KEYS = new Set(['image', 'photo']);

/*
 * Runs a script of the page (a file under web/ of this checkout, one that names nothing of the page)
 * as the page runs it, a classic script in a global scope of its own, and returns that scope.
 */
function pageScript(file) {
  const context = vm.createContext({});
  vm.runInContext(fs.readFileSync(path.join(__dirname, '..', '..', 'web', file), 'utf8'), context, { filename: file });
  return context;
}

// How the page reads statement figures ($1.5, $(0.3), —), shared with the tests.
const { statementFigureTenths, figureParts } = pageScript('js/statement-figures.js');

// One finding: where it is, which record and field, and what is expected.
function finding(file, line, record, field, message) {
  return { file, line, record, field, message, text: `${file}:${line}: ${record}: ${field}: ${message}` };
}

/*
 * Parses a data file that declares `name` as a constant and returns { value, at } where at(path)
 * gives the line of the value at a path of keys and indexes (the nearest enclosing value's line when
 * the path is missing), or { error } with a finding when the file cannot be read.
 */
function readDataFile(dir, file, name) {
  const full = path.join(dir, file);
  if (!fs.existsSync(full)) return { error: finding(file, 1, 'file', name, `the file is missing: expected ${file} declaring ${name}`) };
  const source = fs.readFileSync(full, 'utf8');
  let ast;
  try {
    ast = acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'script', locations: true });
  } catch (err) {
    const line = err.loc ? err.loc.line : 1;
    return { error: finding(file, line, 'file', name, `the file is not a valid script: ${err.message.replace(/ \(\d+:\d+\)$/, '')}`) };
  }
  let literal = null;
  for (const statement of ast.body) {
    if (statement.type !== 'VariableDeclaration') continue;
    for (const d of statement.declarations) if (d.id.name === name) literal = d.init;
  }
  if (!literal) return { error: finding(file, 1, 'file', name, `expected a declaration of ${name}`) };
  let value;
  try {
    value = vm.runInNewContext(`${source}\n;${name}`, {}, { timeout: 1000 });
  } catch (err) {
    return { error: finding(file, literal.loc.start.line, 'file', name, `the script fails when run: ${err.message}`) };
  }
  const at = (keys) => {
    let node = literal;
    for (const key of keys) {
      let next = null;
      if (node.type === 'ObjectExpression') {
        const prop = node.properties.find((p) => p.key && (p.key.name === key || p.key.value === key));
        next = prop ? prop.value : null;
      } else if (node.type === 'ArrayExpression') {
        next = node.elements[key] || null;
      }
      if (!next) break;
      node = next;
    }
    return node.loc.start.line;
  };
  return { value, at };
}

// The page table's records, read from its source without running it.
function readPageTable(dir) {
  const file = path.join(dir, PAGE_TABLE_FILE);
  if (!fs.existsSync(file)) throw new Error(`the folder has no page table (${PAGE_TABLE_FILE})`);
  const source = fs.readFileSync(file, 'utf8');
  const ast = acorn.parse(source, { ecmaVersion: 'latest', sourceType: 'script' });
  for (const statement of ast.body) {
    if (statement.type !== 'VariableDeclaration') continue;
    for (const d of statement.declarations) {
      if (d.id.name === 'PAGES') return vm.runInNewContext(`(${source.slice(d.init.start, d.init.end)})`);
    }
  }
  throw new Error(`${PAGE_TABLE_FILE} declares no PAGES`);
}

const isText = (v) => typeof v === 'string';
const isArray = Array.isArray;
const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const describe = (v) => (v === undefined ? 'nothing' : v === null ? 'null' : isArray(v) ? 'an array' : typeof v === 'string' ? 'text' : `a ${typeof v}`);
const fieldName = (keys) => keys.reduce((s, k) => (typeof k === 'number' ? `${s}[${k}]` : s ? `${s}.${k}` : k), '');

/*
 * A checker for one record: need(keys, test, expected) reports the field at keys unless test holds;
 * it also checks every CSS value and picture path below a record as it walks it.
 */
function recordChecker(dir, file, at, recordName, out) {
  const report = (keys, message) => out.push(finding(file, at(keys), recordName, fieldName(keys) || 'record', message));
  const valueAt = (root, keys) => keys.reduce((v, k) => (v == null ? undefined : v[k]), root);
  return {
    report,
    need(root, keys, test, expected) {
      const v = valueAt(root, keys);
      if (!test(v)) report(keys, `expected ${expected}, found ${describe(v)}`);
      return test(v);
    },
    // Every CSS value and picture path anywhere below root.
    walkValues(root, base) {
      const visit = (v, keys) => {
        if (isArray(v)) v.forEach((x, i) => visit(x, [...keys, i]));
        else if (isObject(v)) for (const [k, x] of Object.entries(v)) visit(x, [...keys, k]);
        else if (isText(v)) {
          const key = keys[keys.length - 1];
          if (CSS_KEYS.has(key) && v.includes('"')) report(keys, 'expected a CSS value without double quotes');
          if (PICTURE_KEYS.has(key)) {
            if (v.includes("'")) report(keys, 'expected a picture path without single quotes');
            else if (!fs.existsSync(path.join(dir, v.split(/[?#]/)[0]))) report(keys, `expected a picture in the folder, but ${v} does not exist`);
          }
        }
      };
      visit(root, base);
    },
  };
}

function checkItems(c, root, keys) {
  const items = keys.reduce((v, k) => v[k], root);
  if (items === undefined) return;
  if (!c.need(root, keys, isArray, 'an array of items')) return;
  items.forEach((item, i) => {
    if (!c.need(root, [...keys, i, 'type'], (t) => ITEM_TYPES.includes(t), `an item type (${ITEM_TYPES.join(', ')})`)) return;
    if (item.type === 'text') c.need(root, [...keys, i, 'content'], isText, 'HTML text');
    if (item.type === 'person') for (const k of ['name', 'role']) c.need(root, [...keys, i, k], isText, 'HTML text');
  });
}

// A statement figure ($1.5, $(0.3), —) in tenths; 0 for nil or no figure, null when it cannot be read.
function tenths(s) {
  if (!isText(s) || s === '') return 0;
  return statementFigureTenths(s);
}

// Lines whose figures combine other totals rather than the lines above them: [sign, line] each.
const DERIVED_LINES = {
  'Total liabilities and net assets': [[1, 'Total liabilities'], [1, 'Total net assets']],
  'Excess of revenue over expenses from operations': [[1, 'Total revenue'], [-1, 'Total expenses']],
  'Net increase in cash and cash equivalents': [[1, 'Cash provided by operating activities'], [1, 'Cash provided by (used in) investing activities']],
};
const STATEMENT_YEARS = ['v2025', 'v2024'];
const CLOSING_ROWS = new Set(['subtotal', 'tot', 'total']);
const oneDecimal = (v) => (v / 10).toFixed(1);

/*
 * Reads one statement's rows in tenths. A subtotal sums the rows above it back to the previous
 * heading, blank, subtotal or total (a sub-heading does not interrupt); a total sums the subtotals
 * and loose rows since the last total; a derived line combines the totals it names. Returns
 * { figures: label -> [2025, 2024] (a label's first row), faults: [{ index, year, message }] }.
 * A figure that cannot be read is left to the caller to report; what it would close is not checked.
 * A closing line that is wrong carries what its rows make, so one slip is one fault, not a cascade.
 */
function readStatement(detail) {
  const figures = {};
  const carried = {};
  const faults = [];
  STATEMENT_YEARS.forEach((year, y) => {
    let group = 0; let groupRows = 0; let groupKnown = true;
    let pending = 0; let loose = 0; let totalKnown = true;
    detail.forEach((row, index) => {
      if (row.type === 'section' || row.type === 'blank') {
        group = 0; groupRows = 0; groupKnown = true;
        return;
      }
      if (row.type === 'subsection') return;
      const stated = tenths(row[year]);
      let v = stated;
      if (CLOSING_ROWS.has(row.type)) {
        const parts = DERIVED_LINES[row.label];
        let made; let known; let what;
        if (parts) {
          const values = parts.map(([, line]) => carried[line]?.[y]);
          known = values.every((x) => typeof x === 'number');
          made = parts.reduce((a, [sign], i) => a + sign * (values[i] || 0), 0);
          what = parts.map(([sign, line], i) => `${i ? (sign < 0 ? ' less ' : ' and ') : ''}${line}`).join('');
        } else if (row.type === 'subtotal') {
          if (groupRows === 0 && y === 0) faults.push({ index, year, message: 'expected rows above this subtotal, since the last heading or total' });
          made = group; known = groupKnown && groupRows > 0; what = 'the rows above';
        } else {
          made = pending + loose; known = totalKnown; what = 'the subtotals and rows above';
        }
        if (known && v !== null && v !== made) {
          const closing = parts ? 'this line' : row.type === 'subtotal' ? 'this subtotal' : 'this total';
          faults.push({ index, year, message: `expected ${what} to add up to ${closing}: they make ${oneDecimal(made)}, it says ${row[year]}` });
        }
        if (known) v = made;
        if (row.type === 'subtotal') {
          pending += v || 0;
          totalKnown = totalKnown && v !== null;
          if (!parts) loose -= group;
        } else {
          pending = 0; loose = 0; totalKnown = true;
        }
        group = 0; groupRows = 0; groupKnown = true;
      } else {
        group += v || 0; loose += v || 0; groupRows++;
        if (v === null) { groupKnown = false; totalKnown = false; }
      }
      if (row.label && !(row.label in figures)) {
        figures[row.label] = [null, null];
        carried[row.label] = [null, null];
      }
      if (row.label && figures[row.label][y] === null) {
        figures[row.label][y] = stated;
        carried[row.label][y] = v;
      }
    });
  });
  return { figures, faults };
}

// A statement's figures: each can be read, and its subtotals, totals and derived lines add up.
function checkStatementSums(c, root, keys) {
  const detail = keys.reduce((v, k) => v[k], root).detail;
  if (!isArray(detail)) return;
  for (const year of STATEMENT_YEARS) {
    detail.forEach((row, i) => {
      if (row[year] !== undefined && tenths(row[year]) === null) {
        c.report([...keys, 'detail', i, year], `expected a figure such as $1.5, $(0.3) or —, found ${JSON.stringify(row[year])}`);
      }
    });
  }
  for (const { index, year, message } of readStatement(detail).faults) c.report([...keys, 'detail', index, year], message);
}

function checkBlock(c, root, keys) {
  const block = keys.reduce((v, k) => v[k], root);
  if (!c.need(root, [...keys, 'type'], (t) => BLOCK_TYPES.includes(t), `a block type (${BLOCK_TYPES.join(', ')})`)) return;
  const need = (k, test, expected) => c.need(root, [...keys, ...k], test, expected);
  switch (block.type) {
    case 'quote-band':
      need(['quote'], isText, 'HTML text');
      break;
    case 'heading-band':
      need(['heading'], isText, 'HTML text');
      break;
    case 'stats-band':
      need(['heading'], isText, 'HTML text');
      if (need(['stats'], isArray, 'an array of statistics')) {
        block.stats.forEach((_, i) => ['value', 'label'].forEach((k) => need(['stats', i, k], isText, 'HTML text')));
      }
      break;
    case 'timeline-band':
      need(['heading'], isText, 'HTML text');
      if (need(['entries'], isArray, 'an array of entries')) {
        block.entries.forEach((_, i) => ['year', 'title', 'description'].forEach((k) => need(['entries', i, k], isText, 'HTML text')));
      }
      break;
    case 'body':
      if (need(['paragraphs'], isArray, 'an array of paragraphs')) block.paragraphs.forEach((_, i) => need(['paragraphs', i], isText, 'HTML text'));
      break;
    case 'two-col':
      checkItems(c, root, [...keys, 'left']);
      checkItems(c, root, [...keys, 'right']);
      break;
    case 'photo-grid':
      need(['items'], isArray, 'an array of cells');
      break;
    case 'progress-bars':
      if (need(['groups'], isArray, 'an array of groups')) {
        block.groups.forEach((g, i) => {
          if (!need(['groups', i, 'items'], isArray, 'an array of bars')) return;
          g.items.forEach((item, j) => {
            need(['groups', i, 'items', j, 'label'], isText, 'HTML text');
            const counted = typeof item.value === 'number' && typeof item.total === 'number' && item.total > 0;
            need(['groups', i, 'items', j, 'pct'], (p) => typeof p === 'number' || (p === undefined && counted), 'a number, or value and total (above 0)');
          });
        });
      }
      break;
    case 'bar-chart':
      if (need(['bars'], (b) => isArray(b) && b.length > 0, 'an array of at least one bar')) {
        block.bars.forEach((_, i) => {
          for (const k of ['label', 'text']) need(['bars', i, k], isText, 'HTML text');
          need(['bars', i, 'value'], (v) => typeof v === 'number' && Number.isFinite(v), 'a number (negative for an outflow or a deficit)');
        });
      }
      break;
    case 'financial-dashboard':
      if (need(['statements'], (s) => isArray(s) && s.length > 0, 'an array of at least one statement')) {
        block.statements.forEach((_, i) => {
          need(['statements', i, 'title'], isText, 'text');
          if (need(['statements', i, 'detail'], isArray, 'an array of table rows')) checkStatementSums(c, root, [...keys, 'statements', i]);
        });
      }
      for (const view of ['notes', 'auditors']) {
        need([view, 'title'], isText, 'HTML text');
        need([view, 'sections'], isArray, 'an array of sections');
      }
      break;
    case 'people-grid':
      need(['band'], isText, 'HTML text');
      for (const group of ['directors', 'seniorManagement']) {
        if (need([group], (g) => isArray(g) && g.length > 0, 'an array of at least one person')) {
          block[group].forEach((_, i) => need([group, i, 'name'], (n) => isText(n) && !n.includes('"'), 'a name without double quotes'));
        }
      }
      break;
    default:
  }
}

function checkStories(dir, pages, out) {
  const data = readDataFile(dir, STORIES_FILE, 'STORIES_DATA');
  if (data.error) return out.push(data.error) && null;
  const { value, at } = data;
  if (!isArray(value)) return out.push(finding(STORIES_FILE, at([]), 'file', 'STORIES_DATA', `expected an array of story records, found ${describe(value)}`)) && null;
  const panelIds = new Set(pages.map((p) => p.id));
  const seen = new Map();
  value.forEach((record, i) => {
    const name = `record ${i + 1}${isObject(record) && isText(record.panelId) ? ` (${record.panelId})` : ''}`;
    const c = recordChecker(dir, STORIES_FILE, (keys) => at([i, ...keys]), name, out);
    if (!isObject(record)) return c.report([], `expected a story record (an object), found ${describe(record)}`);
    if (c.need(record, ['panelId'], (id) => isText(id) && PANEL_ID.test(id), 'a panel id: "panel-" and lower-case letters, digits and hyphens')) {
      if (!panelIds.has(record.panelId)) c.report(['panelId'], `expected the id of a panel in the page table (${PAGE_TABLE_FILE}), found ${record.panelId}`);
      else if (seen.has(record.panelId)) c.report(['panelId'], `expected each panel once, but record ${seen.get(record.panelId)} fills it already`);
      seen.set(record.panelId, i + 1);
    }
    if (c.need(record, ['hero'], isObject, 'a hero (an object)')) {
      for (const k of ['label', 'heading', 'subheading']) c.need(record, ['hero', k], isText, 'HTML text');
      c.need(record, ['hero', 'image'], (v) => v === undefined || v === null || isText(v), 'a picture path or null');
    }
    if (record.blocks !== undefined && c.need(record, ['blocks'], isArray, 'an array of blocks')) {
      record.blocks.forEach((_, j) => checkBlock(c, record, ['blocks', j]));
    }
    c.walkValues(record, []);
  });
  checkYearSummaries(value, at, out);
  return data;
}

function checkContents(dir, pages, out) {
  const data = readDataFile(dir, CONTENTS_FILE, 'CONTENTS_DATA');
  if (data.error) return out.push(data.error) && null;
  const { value, at } = data;
  if (!isObject(value)) return out.push(finding(CONTENTS_FILE, at([]), 'file', 'CONTENTS_DATA', `expected an object, found ${describe(value)}`)) && null;
  const top = recordChecker(dir, CONTENTS_FILE, at, 'CONTENTS_DATA', out);
  if (value.settings !== undefined && top.need(value, ['settings'], isObject, 'an object of settings')) {
    for (const [k, v] of Object.entries(value.settings)) {
      if (k === 'demo') top.need(value, ['settings', k], (x) => typeof x === 'boolean', 'true or false');
      else top.need(value, ['settings', k], (x) => typeof x === 'number' && x >= 0, 'a number (0: not pinned)');
    }
  }
  const ids = new Map();
  for (const col of ['col1', 'col2', 'col3']) {
    if (!top.need(value, [col], isArray, 'an array of cards')) continue;
    value[col].forEach((card, i) => {
      const name = `${col} card ${i + 1}${isObject(card) && isText(card.id) ? ` (${card.id})` : ''}`;
      const c = recordChecker(dir, CONTENTS_FILE, (keys) => at([col, i, ...keys]), name, out);
      if (!isObject(card)) return c.report([], `expected a card (an object), found ${describe(card)}`);
      if (c.need(card, ['id'], (id) => isText(id) && /^[A-Za-z][\w-]*$/.test(id), 'an id: a letter, then letters, digits, hyphens')) {
        if (ids.has(card.id)) c.report(['id'], `expected a unique id, but ${ids.get(card.id)} has it already`);
        ids.set(card.id, name);
      }
      for (const k of ['title', 'body']) c.need(card, [k], isText, 'HTML text');
      c.need(card, ['tags'], (t) => t === undefined || (isArray(t) && t.every(isText)), 'an array of texts');
      c.need(card, ['imageScale'], (s) => s === undefined || (typeof s === 'number' && s > 0), 'a number above 0');
      const isPosition = (n) => isObject(n) && Number.isInteger(n.col) && Number.isInteger(n.row);
      if (card.nav !== undefined && card.nav !== null && c.need(card, ['nav'], (n) => isText(n) || isPosition(n), 'a panel id, an object with the integers col and row, or null')) {
        if (isText(card.nav)) {
          if (!pages.some((p) => p.id === card.nav)) c.report(['nav'], `expected the id of a panel in the page table (${PAGE_TABLE_FILE}), found ${card.nav}`);
        } else if (!pages.some((p) => p.col === card.nav.col && p.row === card.nav.row)) {
          c.report(['nav'], `expected the position of a panel in the page table, but no panel lies at (${card.nav.col},${card.nav.row})`);
        }
      }
      c.walkValues(card, []);
    });
  }
  return data;
}

/*
 * The edition's word file: every word the English edition of this checkout has, of the same kind
 * (a text, or a list of as many texts), and a title for every panel of the page table.
 */
function checkWords(dir, pages, out) {
  const data = readDataFile(dir, WORDS_FILE, 'WORDS');
  if (data.error) return out.push(data.error);
  const { value, at } = data;
  if (!isObject(value)) return out.push(finding(WORDS_FILE, at([]), 'file', 'WORDS', `expected an object, found ${describe(value)}`));
  const english = readDataFile(path.join(__dirname, '..', '..', 'web'), WORDS_FILE, 'WORDS').value;
  const c = recordChecker(dir, WORDS_FILE, at, 'WORDS', out);
  const visit = (model, keys) => {
    if (isText(model)) c.need(value, keys, isText, 'text, as the English edition has');
    else if (isArray(model)) {
      c.need(value, keys, (v) => isArray(v) && v.length === model.length && v.every(isText), `a list of ${model.length} texts, as the English edition has`);
    } else if (isObject(model)) {
      for (const [key, words] of Object.entries(model)) if (!(keys.length === 0 && key === 'pageTitles')) visit(words, [...keys, key]);
    }
  };
  visit(english, []);
  for (const page of pages) c.need(value, ['pageTitles', page.id], isText, `the title of a panel of the page table (${PAGE_TABLE_FILE})`);
}

// Every string a data value holds, however deep.
function* textsOf(value) {
  if (isText(value)) yield value;
  else if (value && typeof value === 'object') for (const v of Object.values(value)) yield* textsOf(v);
}

/*
 * The figures a text quotes, each as a key: "$" for money, then the value in units, so that
 * "$8.2 million", "$8.2M" and a statement line of 8.2 (millions) agree; commas are dropped. Each is
 * { key, written, index } with the figure as written and its place in the text.
 */
function quotedFigures(text) {
  const figures = [];
  for (const m of text.matchAll(/(\$)?(\d[\d,]*(?:\.\d+)?)(\s*million\b|M\b)?/g)) {
    const value = Number(m[2].replace(/,/g, '')) * (m[3] ? 1e6 : 1);
    figures.push({ key: `${m[1] || ''}${Math.round(value * 100) / 100}`, written: m[0], index: m.index });
  }
  return figures;
}

// The keys of every figure the story data states, with the statement lines (in millions of dollars).
function knownFigures(stories) {
  const known = new Set();
  for (const text of textsOf(stories)) for (const f of quotedFigures(text)) known.add(f.key);
  const walk = (value) => {
    if (!value || typeof value !== 'object') return;
    if (isArray(value.detail)) {
      for (const row of value.detail) {
        for (const year of ['v2025', 'v2024']) {
          const t = row && tenths(row[year]);
          if (t) known.add(`$${Math.abs(t) * 1e5}`);
        }
      }
    }
    Object.values(value).forEach(walk);
  };
  walk(stories);
  return known;
}

// Every string a data value holds, however deep, with its path of keys.
function* textsWithKeys(value, keys = []) {
  if (isText(value)) yield [value, keys];
  else if (value && typeof value === 'object') for (const [k, v] of Object.entries(value)) yield* textsWithKeys(v, [...keys, isArray(value) ? Number(k) : k]);
}

// The lines of every statement by label (the first statement holding a label gives its figures).
function statementLines(stories) {
  const lines = new Map();
  for (const [, keys] of textsWithKeys(stories)) {
    if (keys[keys.length - 1] !== 'label' || !keys.includes('detail')) continue;
    const row = keys.slice(0, -1).reduce((v, k) => v[k], stories);
    if (row.v2025 !== undefined && !lines.has(row.label)) lines.set(row.label, row);
  }
  return lines;
}

const SUMMARY_TABLE = /<table\b[^>]*\bclass="[^"]*\bfive-year-summary\b[^"]*"[^>]*>([\s\S]*?)<\/table>/g;
const plainCell = (html) => html.replace(/<[^>]*>/g, '').replace(/&nbsp;/g, ' ').replace(/&amp;/g, '&').trim();

/*
 * A summary of several years (a table of class "five-year-summary") repeats lines of the statements:
 * each body row names its line by its first cell, or by a data-line attribute when it is worded
 * shorter, and its 2025 and 2024 cells are that line's figures as the statements write them.
 */
function checkYearSummaries(stories, at, out) {
  const lines = statementLines(stories);
  for (const [text, keys] of textsWithKeys(stories)) {
    for (const table of text.matchAll(SUMMARY_TABLE)) {
      const record = `record ${keys[0] + 1}${isText(stories[keys[0]].panelId) ? ` (${stories[keys[0]].panelId})` : ''}`;
      const report = (message) => out.push(finding(STORIES_FILE, at(keys), record, fieldName(keys.slice(1)), message));
      const head = /<thead>([\s\S]*?)<\/thead>/.exec(table[1]);
      const years = head ? Array.from(head[1].matchAll(/<th\b[^>]*>([\s\S]*?)<\/th>/g), (m) => plainCell(m[1])) : [];
      const columns = { v2025: years.indexOf('2025'), v2024: years.indexOf('2024') };
      if (columns.v2025 < 0 || columns.v2024 < 0) {
        report('expected a five-year summary with columns headed 2025 and 2024');
        continue;
      }
      const body = /<tbody>([\s\S]*?)<\/tbody>/.exec(table[1]);
      for (const tr of body ? body[1].matchAll(/<tr\b([^>]*)>([\s\S]*?)<\/tr>/g) : []) {
        const cells = Array.from(tr[2].matchAll(/<t[dh]\b[^>]*>([\s\S]*?)<\/t[dh]>/g), (m) => plainCell(m[1]));
        const named = /\bdata-line="([^"]*)"/.exec(tr[1]);
        const label = named ? named[1].replace(/&amp;/g, '&') : cells[0];
        const line = lines.get(label);
        if (!line) {
          report(`expected each row of the five-year summary to name a statement line, found "${label}"`);
          continue;
        }
        for (const [year, column] of Object.entries(columns)) {
          const shown = tenths(cells[column]);
          if (shown === null || shown !== tenths(line[year])) {
            report(`expected ${cells[0]} for ${year.slice(1)} to be ${line[year]} as the statements hold it, found ${cells[column] === undefined ? 'nothing' : cells[column]}`);
          }
        }
      }
    }
  }
}

// A sentence this long must stand only once in the report; a shorter one may be a caption or a label.
const REPEAT_WORDS = 10;
const BLOCK_TAG = /^<\/?(?:p|div|h[1-6]|li|ul|ol|td|th|tr|table|thead|tbody|br|blockquote|section|header|footer|button|a)\b/i;
// Where a block ends in the plain text (a paragraph separator: the source's own line breaks are spaces).
const BLOCK_END = '\u2029';
const ENTITIES = { '&nbsp;': ' ', '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'", '&rsquo;': '’', '&lsquo;': '‘', '&mdash;': '—', '&ndash;': '–' };

/*
 * The sentences of an HTML text, each { text, index } with its offset in the source: block tags end
 * a sentence, other tags vanish, and a full stop, question or exclamation mark followed by a space
 * ends one. The text is folded (case, quotes, spaces) for comparison.
 */
function sentencesOf(html) {
  const chars = [];
  const offsets = [];
  for (let i = 0; i < html.length; ) {
    if (html[i] === '<') {
      const end = html.indexOf('>', i);
      const tag = html.slice(i, end < 0 ? html.length : end + 1);
      if (/^<(script|style|svg)\b/i.test(tag)) {
        const close = html.indexOf(`</${/^<(\w+)/.exec(tag)[1]}`, i);
        i = close < 0 ? html.length : html.indexOf('>', close) + 1;
      } else i += tag.length;
      if (BLOCK_TAG.test(tag)) {
        chars.push(BLOCK_END);
        offsets.push(i);
      }
      continue;
    }
    const entity = /^&[#\w]+;/.exec(html.slice(i, i + 10));
    chars.push(entity ? ENTITIES[entity[0]] || ' ' : /\s/.test(html[i]) ? ' ' : html[i]);
    offsets.push(i);
    i += entity ? entity[0].length : 1;
  }
  const plainText = chars.join('');
  const sentences = [];
  // A sentence runs to a full stop, question or exclamation mark before a space, or to a block's end.
  for (const m of plainText.matchAll(/[^\u2029]+?(?:[.!?]+(?=\s)|(?=\u2029)|$)/g)) {
    const text = m[0].trim();
    const words = text.match(/[\p{L}\p{N}][\p{L}\p{N}’'.,%$-]*/gu) || [];
    if (words.length < REPEAT_WORDS) continue;
    const folded = text.toLowerCase().replace(/[‘’]/g, "'").replace(/[“”]/g, '"').replace(/\s+/g, ' ').replace(/^["'(]+|[.!?"')]+$/g, '');
    sentences.push({ text, folded, index: offsets[m.index + m[0].indexOf(text)] });
  }
  return sentences;
}

// The texts of the page that quote the report's figures: [name, from, to] marks around each.
const PAGE_FILE = 'index.html';
const QUOTING_TEXTS = [
  ["the chair's message", 'id="msg-chair"', 'id="msg-ceo"'],
  ["the chief executive's message", 'id="msg-ceo"', 'class="ceo-body-spacer"'],
  ["the cover's subtitle", 'class="cover-subtitle"', '</p>'],
];

// Each figure that the leadership messages and the cover quote must be one the data holds.
function checkQuotedFigures(dir, stories, out) {
  const file = path.join(dir, PAGE_FILE);
  if (!fs.existsSync(file)) return;
  const html = fs.readFileSync(file, 'utf8');
  const known = knownFigures(stories);
  const lineAt = (index) => html.slice(0, index).split('\n').length;
  for (const [name, from, to] of QUOTING_TEXTS) {
    const start = html.indexOf(from);
    if (start < 0) continue;
    const end = html.indexOf(to, start + from.length);
    // Markup is blanked out, keeping every character's place for the line numbers.
    const text = html.slice(start + from.length, end < 0 ? html.length : end).replace(/<[^>]*>|&nbsp;/g, (m) => ' '.repeat(m.length));
    for (const f of quotedFigures(text)) {
      if (known.has(f.key)) continue;
      out.push(finding(PAGE_FILE, lineAt(start + from.length + f.index), name, 'figure', `expected a figure the stories or statements hold, found ${f.written.trim()}`));
    }
  }
}

/*
 * Each sentence of ten words or more stands once in the report: in the stories, the cards and the
 * page. A second telling is reported where it stands, naming the first.
 */
function checkRepeatedSentences(dir, stories, contents, out) {
  const first = new Map();
  const visit = (file, sentences, where) => {
    for (const s of sentences) {
      const [line, record, field] = where(s);
      if (first.has(s.folded)) {
        out.push(finding(file, line, record, field, `expected each sentence of ${REPEAT_WORDS} words or more once, but ${first.get(s.folded)} has it already: "${s.text}"`));
      } else first.set(s.folded, `${file}:${line}`);
    }
  };
  for (const [file, data, name] of [[STORIES_FILE, stories, (keys, v) => `record ${keys[0] + 1}${isText(v[keys[0]].panelId) ? ` (${v[keys[0]].panelId})` : ''}`], [CONTENTS_FILE, contents, () => 'CONTENTS_DATA']]) {
    if (!data) continue;
    for (const [text, keys] of textsWithKeys(data.value)) {
      if (CSS_KEYS.has(keys[keys.length - 1]) || PICTURE_KEYS.has(keys[keys.length - 1])) continue;
      const record = name(keys, data.value);
      const field = fieldName(file === STORIES_FILE ? keys.slice(1) : keys);
      visit(file, sentencesOf(text), () => [data.at(keys), record, field]);
    }
  }
  const page = path.join(dir, PAGE_FILE);
  if (!fs.existsSync(page)) return;
  const html = fs.readFileSync(page, 'utf8');
  visit(PAGE_FILE, sentencesOf(html), (s) => [html.slice(0, s.index).split('\n').length, 'page', 'text']);
}

// Every finding for the front-end folder dir, in file order.
function checkContent(dir) {
  const pages = readPageTable(dir);
  const out = [];
  const stories = checkStories(dir, pages, out);
  const contents = checkContents(dir, pages, out);
  checkWords(dir, pages, out);
  if (stories) checkQuotedFigures(dir, stories.value, out);
  checkRepeatedSentences(dir, stories, contents, out);
  return out;
}

module.exports = { checkContent, quotedFigures, knownFigures, sentencesOf, statementFigureTenths, figureParts, readStatement };
