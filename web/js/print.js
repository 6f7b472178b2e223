// The printed report: before printing, fills what the screen shows one piece at a time (the people
// grids' members) into print-only blocks, and adds the contents page and the running heads, which
// css/print.css lays out with every panel in reading order.

const PRINT_REPORT_NAME = 'VREL Annual Report 2025';
// Panels that are not sections of the printed report: the cover, and the screen's own contents panel
// (the printed contents page takes its place).
const PRINT_NOT_SECTIONS = new Set([coverPage(), contentsPage()].filter(Boolean).map((page) => page.id));

// Page numbers of the sections, by panel id, when known (see setPrintedPageNumbers).
let printPageNumbers = {};

// Text of an element as it reads: a line break separates words.
function printTextOf(el) {
  const copy = el.cloneNode(true);
  copy.querySelectorAll('br').forEach((br) => br.replaceWith(' '));
  return copy.textContent.replace(/\s+/g, ' ').trim();
}

// The report's sections in printed order, the page table's: [{ id, title }], the title being the
// panel's heading.
function printSections() {
  return PAGES.filter((page) => !PRINT_NOT_SECTIONS.has(page.id))
    .map((page) => document.getElementById(page.id))
    .filter(Boolean)
    .map((panel) => {
      const heading = panel.querySelector('h1');
      return { id: panel.id, title: heading ? printTextOf(heading) : '' };
    })
    .filter((section) => section.title);
}

// Sets the contents page's numbers, { panelId: page }, for the next print. Whoever knows where the
// sections start gives them: a first pass through the same print.
function setPrintedPageNumbers(numbers) {
  printPageNumbers = Object.assign({}, numbers);
  preparePrint();
}

// A CSS string holding text.
function printCssString(text) {
  return `"${String(text).replace(/[\\"]/g, '\\$&').replace(/[\n\r\f]/g, ' ')}"`;
}

// The contents page, right after the cover: each section's title and the page it starts on.
function printContentsPage(sections) {
  let page = document.getElementById('print-contents');
  if (!page) {
    page = document.createElement('section');
    page.id = 'print-contents';
    page.setAttribute('aria-label', WORDS.contentsLabel);
    const cover = coverPage() && document.getElementById(coverPage().id);
    if (cover) cover.after(page);
    else document.getElementById('canvas').prepend(page);
  }
  const heading = document.createElement('h1');
  heading.textContent = WORDS.contentsLabel;
  const entries = sections.map((section) => {
    const entry = document.createElement('a');
    entry.className = 'print-contents-entry';
    entry.href = `#${section.id}`;
    const title = document.createElement('span');
    title.className = 'print-contents-title';
    title.textContent = section.title;
    const number = document.createElement('span');
    number.className = 'print-contents-page';
    number.textContent = printPageNumbers[section.id] ? String(printPageNumbers[section.id]) : '';
    entry.append(title, number);
    return entry;
  });
  page.replaceChildren(heading, ...entries);
}

// Running heads: each section prints on pages named after it, whose top margin names the report and
// the section (for engines with page margin boxes).
function printRunningHeads(sections) {
  let style = document.getElementById('print-running-heads');
  if (!style) {
    style = document.createElement('style');
    style.id = 'print-running-heads';
    style.media = 'print';
    document.head.append(style);
  }
  const rules = [`@page vrel-contents { @top-left { content: ${printCssString(`${PRINT_REPORT_NAME} · Contents`)} } }`];
  sections.forEach((section, i) => {
    rules.push(`@page vrel-section-${i} { @top-left { content: ${printCssString(`${PRINT_REPORT_NAME} · ${section.title}`)} } }`);
    rules.push(`#${CSS.escape(section.id)} { page: vrel-section-${i}; }`);
  });
  style.textContent = rules.join('\n');
}

function preparePrint() {
  // Pictures that wait for their panel are asked for now, for the pages that show them.
  document.querySelectorAll('img[loading="lazy"]').forEach((img) => {
    img.loading = 'eager';
  });
  document.querySelectorAll('[data-picture]').forEach(showWaitingPicture);
  document.querySelectorAll('.pg-block').forEach((block) => {
    const pgId = block.id.replace(/-block$/, '');
    let roster = block.parentElement.querySelector(`.pg-roster[data-for="${pgId}"]`);
    if (!roster) {
      roster = document.createElement('div');
      roster.className = 'pg-roster';
      roster.dataset.for = pgId;
      block.after(roster);
    }
    roster.innerHTML = pgRosterHtml(pgId);
    // The panel's heading already names the first group: its roster heading is not repeated.
    const panel = block.closest('.panel');
    const title = panel && panel.querySelector('h1');
    roster.querySelectorAll('.pg-roster-heading').forEach((h) => {
      if (title && printTextOf(h) === printTextOf(title)) {
        h.remove();
        return;
      }
      // A heading never ends a page: it moves with its group's first member.
      const keep = document.createElement('div');
      keep.className = 'print-keep';
      const first = h.nextElementSibling;
      h.before(keep);
      keep.append(h);
      if (first && first.classList.contains('pg-roster-person')) keep.append(first);
    });
    // The band's last line points at the group toggles, which do not print.
    const band = document.getElementById(`${pgId}-band`);
    if (band && !band.querySelector('.print-screen-hint')) {
      const breaks = band.querySelectorAll('br');
      const last = breaks[breaks.length - 1];
      if (last && last.parentNode === band) {
        const hint = document.createElement('span');
        hint.className = 'print-screen-hint';
        while (last.nextSibling) hint.append(last.nextSibling);
        last.classList.add('print-screen-hint');
        band.append(hint);
      }
    }
  });
  const sections = printSections();
  printContentsPage(sections);
  printRunningHeads(sections);
}

window.addEventListener('beforeprint', preparePrint);
