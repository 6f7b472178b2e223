// Figures as the financial statements and note tables write them, read in one place: by the page's
// CSV files, by the content check and by the tests, which run this file as it is (it names nothing
// of the page).

// The nil figure: an em dash.
const FIGURE_NIL = '—';
// A figure in a table: an optional dollar sign, the number with or without thousands separators,
// in parentheses when negative ("$1,234.5", "$(2.5)", "(2.5)", "1234").
const FIGURE_PARTS = /^(\$)?\s*(\()?\s*\$?\s*(\d{1,3}(?:,\d{3})+|\d+)(\.\d+)?\s*(\))?$/;
// The one form every statement figure is written in: a dollar sign, the amount in millions with one
// decimal and thousands grouped by commas ($1.5, $1,234.5), in parentheses after the sign when
// negative ($(0.3)).
const STATEMENT_FIGURE_FORM = /^\$\(?\d{1,3}(?:,\d{3})*\.\d\)?$/;

/*
 * The parts of a figure in a table: { negative, whole, fraction } with the whole number's digits
 * without separators and the fraction with its point ("" when none); null for any other text, or
 * for a parenthesis without its partner.
 */
function figureParts(text) {
  const m = FIGURE_PARTS.exec(text);
  if (!m || !m[2] !== !m[5]) return null;
  return { negative: !!m[2], whole: m[3].replace(/,/g, ''), fraction: m[4] || '' };
}

// A statement figure in tenths of a million ("$1,234.5" 12345, "$(0.3)" -3, "—" 0); null when it is
// not written in the statements' form.
function statementFigureTenths(text) {
  if (text === FIGURE_NIL) return 0;
  const parts = STATEMENT_FIGURE_FORM.test(text) ? figureParts(text) : null;
  if (!parts) return null;
  const tenths = Number(parts.whole) * 10 + Number(parts.fraction.slice(1));
  return parts.negative ? -tenths : tenths;
}
