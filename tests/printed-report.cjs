// Checks on a PDF of the printed report, shared by the browser suite (Chromium's print) and the
// desktop suite (the window's Export as PDF). What the report must hold is read from the sources
// the page is built from (the page table, the stories' data, the page's markup), never from the
// page being printed; what the PDF holds is read back with poppler's tools.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const WEB = path.join(__dirname, '..', 'web');
const REPORT_NAME = 'VREL Annual Report 2025';
// Texts of screen controls and of hints that name them: none of them may print.
const SCREEN_TEXTS = ['Download CSV', 'Save as CSV', 'Explore the Report', 'Choose Directors or Senior Management',
  'report viewed', 'Discover more stories', 'Install'];
// The print style sheet's page margins (mm): the page area lies between them.
const MARGIN_TOP_MM = 20;
const MARGIN_BOTTOM_MM = 18;
// A page that is not its section's last is at least this full (share of the page area's height).
const MIN_FULL = 1 / 3;
// Readable on paper: every printed word stands out from what lies behind it at least this much.
const MIN_CONTRAST = 3;

// Markup as its text reads, entities decoded, white space folded.
function plain(html) {
  return String(html).replace(/<br\s*\/?>/gi, ' ').replace(/<[^>]*>/g, '').replace(/&amp;/g, '&')
    .replace(/&nbsp;/g, ' ').replace(/&mdash;/g, '\u2014').replace(/&rsquo;/g, '\u2019').replace(/\s+/g, ' ').trim();
}

// Text as compared: soft hyphens dropped, words hyphenated at a line end joined, spacing folded, case
// and the engines' letter-spacing of small capitals left aside where asked.
function fold(text) {
  return String(text).replace(/\u00ad/g, '').replace(/[-\u2010]\n(?=\p{Ll})/gu, '').replace(/\s+/g, ' ').trim().toLowerCase();
}

// The report as its sources describe it: the printed sections in the page table's order (the cover
// and the screen's contents panel are not sections), each titled by its story's heading or, for the
// panels written in the page's markup, by their first heading there; the statements' titles and
// row labels, the notes' and the auditors' headings.
function expectedReport() {
  const pagesJs = fs.readFileSync(path.join(WEB, 'js', 'pages.js'), 'utf8');
  const table = /const PAGES = (\[[\s\S]*?\n\]);/.exec(pagesJs);
  assert.ok(table, 'the page table is found in js/pages.js');
  // Through JSON: values of this realm, not of the sandbox's.
  const pages = JSON.parse(JSON.stringify(vm.runInNewContext(table[1])));
  const stories = JSON.parse(JSON.stringify(vm.runInNewContext(`${fs.readFileSync(path.join(WEB, 'stories-data.js'), 'utf8')}\nSTORIES_DATA`, {})));
  const markup = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  const heading = (id) => {
    const story = stories.find((s) => s.panelId === id);
    if (story && story.hero && story.hero.heading) return plain(story.hero.heading);
    const at = markup.indexOf(`id="${id}"`);
    const h1 = /<h1[^>]*>([\s\S]*?)<\/h1>/.exec(markup.slice(at));
    assert.ok(at >= 0 && h1, `${id} has a heading in index.html`);
    return plain(h1[1]);
  };
  // The cover is the record at (0,0), the contents panel the one at (0,1).
  const sections = pages.filter((p) => !(p.col === 0 && p.row <= 1)).map((p) => ({ id: p.id, title: heading(p.id) }));
  const dash = stories.find((s) => s.panelId === 'panel-financials').blocks.find((b) => b.type === 'financial-dashboard');
  const board = stories.find((s) => s.panelId === 'panel-story3');
  return {
    sections,
    statements: dash.statements.map((s) => ({ title: plain(s.title), rows: s.detail.filter((r) => r.label && r.type !== 'blank').map((r) => plain(r.label)) })),
    notes: dash.notes.sections.map((s) => plain(s.heading)),
    auditors: dash.auditors.sections.map((s) => plain(s.heading)),
    board,
  };
}

function pageCount(pdf) {
  return Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf]).toString())[1]);
}

// Each page's text, 1-based page i at index i - 1: as laid out (-layout: lines as they stand) or in
// the order it was drawn (-raw: a wrapped label stays in one piece).
function pageTexts(pdf, mode) {
  const texts = [];
  for (let i = 1; i <= pageCount(pdf); i++) {
    texts.push(execFileSync('pdftotext', [mode, '-f', String(i), '-l', String(i), pdf, '-']).toString());
  }
  return texts;
}

// A page rendered in grey at `dpi`: { width, height, pixels } (one byte a pixel, 255 = white).
function renderGrey(pdf, page, dpi) {
  const pgm = execFileSync('pdftoppm', ['-gray', '-r', String(dpi), '-f', String(page), '-l', String(page), pdf], { maxBuffer: 256 << 20 });
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(pgm.subarray(0, 64).toString('latin1'));
  const width = Number(header[1]);
  const height = Number(header[2]);
  return { width, height, pixels: pgm.subarray(header[0].length) };
}

// The words of a page with their boxes in points.
function pageWords(pdf, page) {
  const html = execFileSync('pdftotext', ['-bbox', '-f', String(page), '-l', String(page), pdf, '-']).toString();
  return Array.from(html.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g),
    (m) => ({ x1: +m[1], y1: +m[2], x2: +m[3], y2: +m[4], text: m[5] }));
}

function luminance(grey) {
  const c = grey / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

// Lines of the page's text, blank ones left out.
function lines(text) {
  return text.split('\n').map((l) => l.trim()).filter(Boolean);
}

// Where each section starts in a PDF's -layout page texts: the first page after the contents page
// (and after the previous section's start) with the section's heading as a line of its own near its
// top, below the running head (a heading set on two lines counts too). A title merely named in the
// text is no start. Returns { contents (0-based index of the contents page), starts (1-based page
// numbers) }.
function sectionStarts(texts, expected) {
  const contents = texts.findIndex((t, i) => i > 0 && fold(t).includes('contents'));
  assert.ok(contents > 0, 'a contents page follows the cover');
  const headsAt = (text, title) => {
    const top = lines(text).slice(1, 16).map(fold);
    return top.some((l, k) => l === title || (k + 1 < top.length && `${l} ${top[k + 1]}` === title));
  };
  const starts = [];
  let from = contents + 1;
  for (const section of expected.sections) {
    const title = fold(section.title);
    const at = texts.findIndex((t, i) => i >= from && headsAt(t, title));
    assert.ok(at >= 0, `"${section.title}" starts a page after the previous section`);
    starts.push(at + 1);
    from = at;
  }
  return { contents, starts };
}

// The sections' first pages in a PDF, by panel id.
function printedStarts(pdf, expected) {
  const { starts } = sectionStarts(pageTexts(pdf, '-layout'), expected);
  return Object.fromEntries(expected.sections.map((s, k) => [s.id, starts[k]]));
}

/*
 * Reads a PDF of the report back and checks it as a printed document:
 *  - the document's title, author (when the engine writes one) and language;
 *  - every page but the cover carries its number at its foot and a running head naming the report and
 *    the section;
 *  - the contents page lists every section in order with the page where its heading stands;
 *  - sections, statements (each on one page with its total), notes and the auditors' report in
 *    reading order; no screen control's text;
 *  - no page less than a third full but a section's last;
 *  - every word of the board's pages readable on the paper.
 * An engine that writes no author or no outline of its own is checked without (author, outline:
 * false). Returns what it read, for the caller's own checks.
 */
function checkPrintedReport(pdf, expected, { author = true, outline: bookmarked = true } = {}) {
  const info = execFileSync('pdfinfo', [pdf]).toString();
  assert.match(info, new RegExp(`^Title:\\s+${REPORT_NAME}`, 'm'), 'the document title');
  if (author) assert.match(info, /^Author:\s+Vardenne Region Egg Layers$/m, 'the author');
  assert.match(fs.readFileSync(pdf).toString('latin1'), /\/Lang\s*\(en/, 'the language');

  // An outline with a bookmark for every section.
  const outline = bookmarked && /<outline>[\s\S]*<\/outline>/.exec(execFileSync('pdftohtml', ['-xml', '-i', '-q', '-stdout', pdf], { maxBuffer: 256 << 20 }).toString());
  assert.ok(!bookmarked || outline, 'the PDF has an outline');
  const bookmarks = !outline ? [] : Array.from(outline[0].matchAll(/<item[^>]*>([^<]*)<\/item>/g), (m) => fold(m[1].replace(/&amp;/g, '&')));
  for (const section of bookmarked ? expected.sections : []) assert.ok(bookmarks.includes(fold(section.title)), `a bookmark for "${section.title}"`);

  const texts = pageTexts(pdf, '-layout');
  const folded = texts.map(fold);
  const drawn = pageTexts(pdf, '-raw').map(fold);
  const count = texts.length;

  // Page numbers and running heads.
  for (let i = 2; i <= count; i++) {
    const ls = lines(texts[i - 1]);
    assert.equal(ls.at(-1), String(i), `page ${i} of ${count} ends with its number`);
    assert.ok(ls[0].startsWith(REPORT_NAME), `page ${i} opens with the running head: "${ls[0]}"`);
  }

  const { contents, starts } = sectionStarts(texts, expected);
  // The contents page: each title followed by its page number, in order.
  const listed = lines(texts[contents]).map((l) => /^(.*?)\s{2,}(\d+)$/.exec(l)).filter(Boolean).map((m) => [fold(m[1]), Number(m[2])]);
  assert.deepEqual(listed, expected.sections.map((s, k) => [fold(s.title), starts[k]]), 'the contents page lists every section with its first page');
  // Each page's running head names the section it belongs to.
  for (let i = contents + 2; i <= count; i++) {
    const k = starts.filter((s) => s <= i).length - 1;
    assert.ok(fold(lines(texts[i - 1])[0]).includes(fold(expected.sections[k].title)), `page ${i}'s running head names "${expected.sections[k].title}"`);
  }

  // Reading order and whole tables.
  const all = drawn.join('\n');
  const inOrder = (items, what) => {
    let at = 0;
    for (const item of items) {
      const found = all.indexOf(fold(item), at);
      assert.ok(found >= 0, `${what}: "${item}" is printed after the one before it`);
      at = found + 1;
    }
  };
  inOrder(expected.sections.map((s) => s.title), 'section headings');
  for (const s of expected.statements) {
    inOrder([s.title, ...s.rows], s.title);
    // The statement's page: the one with its title holding the most of its rows.
    const held = drawn.map((t) => (t.includes(fold(s.title)) ? s.rows.filter((r) => t.includes(fold(r))).length : -1));
    const page = held.indexOf(Math.max(...held));
    assert.ok(page >= 0 && drawn[page].includes(fold(s.rows.at(-1))), `"${s.title}" is whole on page ${page + 1}, its total with it`);
  }
  inOrder([expected.statements.at(-1).title, 'Notes to the Financial Statements', ...expected.notes], 'notes after the statements');
  inOrder(expected.auditors, 'auditors\' report');
  for (const screen of SCREEN_TEXTS) assert.ok(!all.includes(fold(screen)), `no screen control: "${screen}"`);

  // The page-by-page findings, all reported at once.
  const faults = [];
  // No page under a third full but a section's last.
  const lastPages = new Set([...starts.slice(1).map((s) => s - 1), count, contents + 1]);
  for (let i = contents + 2; i <= count; i++) {
    if (lastPages.has(i)) continue;
    const { width, height, pixels } = renderGrey(pdf, i, 24);
    const top = Math.ceil((MARGIN_TOP_MM / 25.4) * 24);
    const bottom = height - Math.ceil((MARGIN_BOTTOM_MM / 25.4) * 24);
    let last = top;
    for (let y = top; y < bottom; y++) {
      for (let x = 0; x < width; x++) if (pixels[y * width + x] < 245) { last = y; break; }
    }
    const full = (last - top) / (bottom - top);
    if (full < MIN_FULL) faults.push(`page ${i} of ${count} is ${Math.round(full * 100)}% full`);
  }

  // The board: every word on its pages stands out from the paper or picture behind it.
  const boardStart = starts[expected.sections.findIndex((s) => s.id === 'panel-story3')];
  for (let i = boardStart; i <= count; i++) {
    const dpi = 144;
    const scale = dpi / 72;
    const { width, pixels } = renderGrey(pdf, i, dpi);
    for (const w of pageWords(pdf, i)) {
      let dark = 255;
      let light = 0;
      for (let y = Math.floor(w.y1 * scale); y < Math.ceil(w.y2 * scale); y++) {
        for (let x = Math.floor(w.x1 * scale); x < Math.ceil(w.x2 * scale); x++) {
          const v = pixels[y * width + x];
          dark = Math.min(dark, v);
          light = Math.max(light, v);
        }
      }
      const contrast = (luminance(light) + 0.05) / (luminance(dark) + 0.05);
      if (contrast < MIN_CONTRAST) faults.push(`page ${i}: "${w.text}" stands out ${contrast.toFixed(1)}:1`);
    }
  }
  assert.deepEqual(faults, [], 'every page full enough and readable');
  return { texts, starts, count };
}

module.exports = { expectedReport, checkPrintedReport, printedStarts, pageCount, fold, REPORT_NAME };
