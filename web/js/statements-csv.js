// The financial statements and note tables as CSV files: their text (RFC 4180, UTF-8, plain numbers) and, on the reader's click, a download in a browser or the desktop app's save dialog.

// Lines end with CR LF, as the CSV format asks.
const CSV_LINE_END = '\r\n';
const CSV_TYPE = 'text/csv;charset=utf-8';
// Every file name starts with the report's name and year.
const CSV_FILE_PREFIX = 'vrel-annual-report-2025-';
// The desktop app's handler that opens its save dialog; absent in a browser.
const CSV_HOST_HANDLER = 'vrelSaveCsv';
// The statements' figures are in millions of dollars.
const CSV_STATEMENT_HEADER = WORDS.csv.statementHeader;
// What the kind of a statement line is called in the file; any other kind is an ordinary line.
const CSV_LINE_KINDS = { subtotal: 'subtotal', tot: 'total', total: 'total' };

// One field, quoted when it holds a comma, a quote or a line break (quotes doubled inside).
function csvField(value) {
  const text = String(value);
  return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

function csvText(rows) {
  return rows.map((row) => row.map(csvField).join(',')).join(CSV_LINE_END) + CSV_LINE_END;
}

/*
 * A cell as data: a figure (js/statement-figures.js) becomes a plain number ("$1,234.5" is 1234.5,
 * "$(2.5)" is -2.5), a lone em dash (nil) is 0, anything else is kept as its text.
 */
function csvValue(text) {
  const t = String(text === undefined || text === null ? '' : text).trim();
  if (t === FIGURE_NIL) return '0';
  const parts = figureParts(t);
  return parts ? `${parts.negative ? '-' : ''}${parts.whole}${parts.fraction}` : t;
}

// Plain text of a trusted HTML fragment of the data (labels may carry entities or markup).
function csvPlain(html) {
  const holder = document.createElement('template');
  holder.innerHTML = String(html === undefined || html === null ? '' : html);
  return holder.content.textContent.replace(/\s+/g, ' ').trim();
}

// A name for a file: lower-case words joined by hyphens.
function csvSlug(text) {
  return foldText(csvPlain(text))
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-|-$/g, '');
}

/*
 * A statement's rows: the header, then one row per line with a figure (ordinary lines, sub-totals,
 * totals), each naming the section (and sub-section) it stands under; spacer rows are left out.
 * A part ends with its own total line: a sub-total closes the open sub-section, or the section when
 * none is open ("Total current assets", "Purchases"); a total closes the section. A total stands under
 * its section only when every figure line since the previous total does; one that adds up several
 * parts ("Total liabilities and net assets", "Excess of revenue over expenses") stands under none,
 * as do the lines after a closed part.
 */
function statementCsvRows(stmt) {
  const rows = [CSV_STATEMENT_HEADER];
  let section = '';
  let subsection = '';
  let figuresSinceTotal = false;
  let sectionHoldsAll = false;
  for (const row of stmt.detail) {
    if (row.type === 'section') {
      section = csvPlain(row.label);
      subsection = '';
      sectionHoldsAll = !figuresSinceTotal;
    } else if (row.type === 'subsection') {
      subsection = csvPlain(row.label);
    } else if (row.type !== 'blank') {
      const kind = CSV_LINE_KINDS[row.type] || 'line';
      if (kind === 'total' && !sectionHoldsAll) section = '';
      const where = section && subsection ? `${section} — ${subsection}` : section;
      rows.push([where, csvPlain(row.label), kind, csvValue(row.v2025), csvValue(row.v2024)]);
      figuresSinceTotal = kind !== 'total';
      if (kind === 'total') [section, subsection] = ['', ''];
      else if (kind === 'subtotal' && subsection) subsection = '';
      else if (kind === 'subtotal') section = '';
    }
  }
  return rows;
}

// A note table's rows as shown: its head row, then its body rows with figures as plain numbers.
function noteTableCsvRows(table) {
  return Array.from(table.rows, (tr) => Array.from(tr.cells, (cell) => (cell.tagName === 'TH' ? cell.textContent.trim() : csvValue(cell.textContent))));
}

function csvDesktopHandler() {
  const handlers = window.webkit && window.webkit.messageHandlers;
  return handlers ? handlers[CSV_HOST_HANDLER] : undefined;
}

// What the buttons say: the desktop app saves through its own dialog; a browser downloads.
function csvButtonLabel() {
  return csvDesktopHandler() ? WORDS.csv.saveButton : WORDS.csv.downloadButton;
}

/*
 * Hands the file to the reader. In the desktop app the host's save dialog writes it, and only in
 * answer to the reader's own click (the host checks that too); in a browser it is a download.
 */
function csvDeliver(event, name, text) {
  const host = csvDesktopHandler();
  if (host) {
    if (event && event.isTrusted) host.postMessage({ name, text });
    return;
  }
  const url = URL.createObjectURL(new Blob([text], { type: CSV_TYPE }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// The button of statement idx's detail view.
function statementCsvSave(event, dashId, idx) {
  const block = parkedData(FIN_DATA_PREFIX, dashId);
  const stmt = block && block.statements[idx];
  if (!stmt) return;
  csvDeliver(event, `${CSV_FILE_PREFIX}${csvSlug(stmt.title)}.csv`, csvText(statementCsvRows(stmt)));
}

// The button under a note table: the table before it, named after its note's heading.
function noteTableCsvSave(event, button) {
  const table = button.previousElementSibling;
  if (!table || table.tagName !== 'TABLE') return;
  let heading = table.previousElementSibling;
  while (heading && heading.tagName !== 'H3') heading = heading.previousElementSibling;
  const name = heading ? `note-${csvSlug(heading.textContent)}` : 'note-table';
  csvDeliver(event, `${CSV_FILE_PREFIX}${name}.csv`, csvText(noteTableCsvRows(table)));
}
