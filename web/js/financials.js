// Financial dashboard: statement list, metrics, paired bar chart, detail tables, notes and auditors' report.

// Colours of the current-year and prior-year bars and legend squares.
const FIN_COLOR_2025 = '#1a6e6e';
const FIN_COLOR_2024 = '#3d5166';
const FIN_AUDITORS_PDF = 'assets/auditors.pdf';
// Period line of the notes view.
const FIN_NOTES_PERIOD = WORDS.financials.notesPeriod;
// Date and signing firm of the auditors' report, shown under its title.
const FIN_AUDIT_SUBTITLE = WORDS.financials.auditSubtitle;
const FIN_BACK_ICON =
  '<svg width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.5" aria-hidden="true"><path d="M19 12H5M12 19l-7-7 7-7"/></svg>';
// Looks of the selected and unselected auditors' form buttons, set inline.
const FIN_TOGGLE_ON = { background: 'var(--vrel-orange)', color: '#fff' };
const FIN_TOGGLE_OFF = { background: 'none', color: 'rgba(255,255,255,0.6)' };
// Puts a clickable element that is not a button into the tab order; with its role "button", Enter and
// Space click it through the page's one keyboard rule (js/button-keys.js). The people grid uses it too.
const KEY_CLICK_ATTRS = 'tabindex="0"';

// Largest current- or prior-year value of a statement's chart (an absent prior year counts as 0).
function finChartMax(stmt) {
  return stmt.chart.reduce((max, bar) => Math.max(max, bar.v2025, bar.v2024 || 0), 0);
}

// Bar length in percent of its track, one decimal; a chart without a positive value draws no bars.
function finBarWidth(value, maxV) {
  if (!(maxV > 0) || !(value > 0)) return '0.0%';
  return `${((value / maxV) * 100).toFixed(1)}%`;
}

function finArrow(up) {
  return up ? '▲ ' : '▼ ';
}

function finMetricHtml(dashId, metric, i) {
  const dir = metric.up ? 'up' : 'dn';
  return (
    '<div class="fin-metric">' +
    `<div class="fin-metric-value" id="${dashId}-mv-${i}">${metric.value}</div>` +
    `<div class="fin-metric-label" id="${dashId}-ml-${i}">${metric.label}</div>` +
    `<div class="fin-metric-change ${dir}" id="${dashId}-mc-${i}">${finArrow(metric.up)}${metric.change}</div>` +
    '</div>'
  );
}

// One year's row of a bar group; year is '25' or '24'. The year is written out for assistive
// technology, which cannot tell the years' bars apart by their colours.
function finBarRowHtml(dashId, i, year, width, color, text) {
  return (
    `<div class="fin-bar-row"><span class="visually-hidden">20${year}: </span><div class="fin-bar-track">` +
    `<div class="fin-bar-fill" id="${dashId}-f${year}-${i}" style="width:${width};background:${color}"></div></div>` +
    `<div class="fin-bar-val" id="${dashId}-fv${year}-${i}">${text || ''}</div></div>`
  );
}

function finBarGroupHtml(dashId, bar, i, maxV) {
  const prior = bar.v2024 !== undefined ? finBarRowHtml(dashId, i, '24', finBarWidth(bar.v2024, maxV), FIN_COLOR_2024, bar.fmt2024) : '';
  return (
    '<div class="fin-bar-group">' +
    `<div class="fin-bar-group-label" id="${dashId}-fl-${i}">${bar.label}</div>` +
    '<div class="fin-bars-col">' +
    finBarRowHtml(dashId, i, '25', finBarWidth(bar.v2025, maxV), FIN_COLOR_2025, bar.fmt2025) +
    prior +
    '</div></div>'
  );
}

function finDashboardViewHtml(dashId, statements) {
  const first = statements[0];
  const maxV = finChartMax(first);
  const rows = statements
    .map(
      (s, i) =>
        // The whole row takes a click; the keyboard reaches it through its title, which is the row's
        // button (the row itself cannot be one: it holds the View Data button), pressed while its
        // statement is shown.
        `<div class="fin-stmt-row${i === 0 ? ' active' : ''}" onclick="finSwitch('${dashId}', ${i})">` +
        `<div class="fin-stmt-dot"></div><div class="fin-stmt-title" role="button" aria-pressed="${i === 0}" ${KEY_CLICK_ATTRS}>${s.title}</div>` +
        `<button class="fin-view-btn" type="button" onclick="event.stopPropagation(); finView('${dashId}', 'detail-${i}')">${WORDS.financials.viewData}</button></div>`
    )
    .join('');
  return (
    '<div class="fin-view active" data-view="dashboard">' +
    '<div class="fin-topbar"><div class="fin-stmt-header">' +
    `<h2 class="fin-stmt-name-active" id="${dashId}-stmt-name">${first.title}</h2>` +
    `<div class="fin-period" id="${dashId}-period">${first.subtitle}</div></div>` +
    `<div class="fin-metrics">${first.metrics.map((m, i) => finMetricHtml(dashId, m, i)).join('')}</div></div>` +
    // The chart is a figure named by the statement and its eyebrow; every bar's row reads its year
    // and amount.
    `<div class="fin-chart" role="figure" aria-labelledby="${dashId}-stmt-name ${dashId}-chart-title"><div class="fin-chart-head">` +
    `<div class="fin-chart-eyebrow" id="${dashId}-chart-title">${WORDS.financials.chartTitle}</div>` +
    '<div class="fin-chart-legend">' +
    `<div class="fin-leg"><div class="fin-leg-dot" style="background:${FIN_COLOR_2025}"></div>2025</div>` +
    `<div class="fin-leg"><div class="fin-leg-dot" style="background:${FIN_COLOR_2024}"></div>2024</div></div></div>` +
    first.chart.map((bar, i) => finBarGroupHtml(dashId, bar, i, maxV)).join('') +
    '</div>' +
    `<div class="fin-stmt-list"><h2 class="fin-list-eyebrow">${WORDS.financials.selectStatement}</h2>` +
    `<div id="${dashId}-stmts">${rows}</div></div>` +
    '</div>'
  );
}

function finDetailBarHtml(dashId, title, subtitle) {
  return (
    `<div class="fin-back-link" role="button" ${KEY_CLICK_ATTRS} onclick="finBack('${dashId}')">` +
    `${FIN_BACK_ICON}${WORDS.financials.back}</div>` +
    `<h2 class="fin-detail-h">${title}</h2><div class="fin-detail-sub">${subtitle}</div>`
  );
}

// Table row of one detail line; an unknown type is an ordinary line.
function finDetailRowHtml(row) {
  switch (row.type) {
    case 'section':
      return `<tr class="fin-section"><td colspan="3">${row.label}</td></tr>`;
    case 'subsection':
      return `<tr class="fin-subsect"><td colspan="3">${row.label}</td></tr>`;
    case 'blank':
      return '<tr class="fin-blank"><td colspan="3"></td></tr>';
    default: {
      const cls = row.type === 'tot' || row.type === 'total' ? 'fin-tot' : row.type === 'subtotal' ? 'fin-subtot' : 'fin-indent';
      return `<tr class="${cls}"><td>${row.label || ''}</td><td>${row.v2025 || ''}</td><td>${row.v2024 || ''}</td></tr>`;
    }
  }
}

// The button that hands a statement or a note table to the reader as CSV (js/statements-csv.js).
function finCsvButtonHtml(onclick) {
  return `<button class="fin-csv-btn" type="button" onclick="${onclick}">${csvButtonLabel()}</button>`;
}

function finDetailViewHtml(dashId, stmt, i) {
  return (
    `<div class="fin-view" data-view="detail-${i}">` +
    `<div class="fin-detail-bar">${finDetailBarHtml(dashId, stmt.title, stmt.subtitle)}` +
    `${finCsvButtonHtml(`statementCsvSave(event, '${dashId}', ${i})`)}</div>` +
    `<div class="fin-tbl-wrap"><table class="fin-tbl"><caption class="visually-hidden">${stmt.title}</caption><thead>` +
    `<tr><th>${WORDS.financials.descriptionColumn}</th><th>2025</th><th>2024</th></tr></thead>` +
    `<tbody>${stmt.detail.map(finDetailRowHtml).join('')}</tbody></table></div></div>`
  );
}

function finProseHtml(sections) {
  // A body string that is a table stands as it is (a table cannot sit inside a paragraph), with its
  // CSV button under it; one without a caption is captioned, for assistive technology, with its
  // section's heading.
  const captioned = (table, heading) =>
    /<caption[\s>]/.test(table) ? table : table.replace(/^<table([^>]*)>/, `<table$1><caption class="visually-hidden">${heading}</caption>`);
  const bodyHtml = (p, heading) =>
    /^<table[\s>]/.test(p) ? captioned(p, heading) + finCsvButtonHtml('noteTableCsvSave(event, this)') : `<p>${p}</p>`;
  return sections.map((s) => `<h3>${s.heading}</h3>${s.body.map((p) => bodyHtml(p, s.heading)).join('')}`).join('');
}

function finNotesViewHtml(dashId, notes) {
  return (
    '<div class="fin-view" data-view="notes">' +
    `<div class="fin-detail-bar">${finDetailBarHtml(dashId, notes.title, FIN_NOTES_PERIOD)}</div>` +
    `<div class="fin-prose">${finProseHtml(notes.sections)}</div></div>`
  );
}

function finToggleStyle(look) {
  return `background:${look.background};color:${look.color}`;
}

function finAuditorsViewHtml(dashId, auditors) {
  return (
    '<div class="fin-view" data-view="auditors">' +
    '<div class="fin-detail-bar fin-audit-bar">' +
    `<div class="fin-audit-bar-main">${finDetailBarHtml(dashId, auditors.title, FIN_AUDIT_SUBTITLE)}</div>` +
    '<div class="fin-audit-toggles">' +
    `<button class="fin-audit-toggle" type="button" id="${dashId}-audit-text-btn" style="${finToggleStyle(FIN_TOGGLE_ON)}" onclick="finAuditToggle('${dashId}', 'text')">${WORDS.financials.auditText}</button>` +
    `<button class="fin-audit-toggle" type="button" id="${dashId}-audit-pdf-btn" style="${finToggleStyle(FIN_TOGGLE_OFF)}" onclick="finAuditToggle('${dashId}', 'pdf')">${WORDS.financials.auditPdf}</button>` +
    '</div></div>' +
    `<div class="fin-prose" id="${dashId}-audit-text">${finProseHtml(auditors.sections)}</div>` +
    `<div class="fin-audit-pdf" id="${dashId}-audit-pdf" style="display:none">` +
    `<div class="fin-pdf-toolbar"><span class="fin-pdf-caption">${WORDS.financials.auditorsReport}</span>` +
    `<a class="fin-pdf-link" href="${FIN_AUDITORS_PDF}" target="_blank" rel="noopener">${WORDS.financials.pdfInTab}</a></div>` +
    `<object class="fin-pdf-object" type="application/pdf" data="${FIN_AUDITORS_PDF}#view=FitH&amp;toolbar=1">` +
    `<div class="fin-pdf-fallback"><p>${WORDS.financials.pdfNotShown}</p>` +
    `<a href="${FIN_AUDITORS_PDF}" target="_blank" rel="noopener">${WORDS.financials.pdfOpen}</a></div></object>` +
    '</div></div>'
  );
}

// Markup of the whole component, built from the block's first statement; called by the story renderer.
// The block is parked for finSwitch and the statements' CSV buttons.
function finDashboardHtml(block) {
  const dashId = FIN_DASHBOARD_ID;
  parkData(FIN_DATA_PREFIX, dashId, block);
  return (
    `<div class="fin-container" id="${dashId}">` +
    finDashboardViewHtml(dashId, block.statements) +
    block.statements.map((s, i) => finDetailViewHtml(dashId, s, i)).join('') +
    finNotesViewHtml(dashId, block.notes) +
    finAuditorsViewHtml(dashId, block.auditors) +
    '</div>'
  );
}

function finSetText(id, text) {
  const el = document.getElementById(id);
  if (el) el.textContent = text;
}

// Shows statement idx in the dashboard view, in place: texts rewritten, bars gliding to new lengths.
function finSwitch(dashId, idx) {
  const block = parkedData(FIN_DATA_PREFIX, dashId);
  const stmt = block && block.statements[idx];
  if (!stmt) return;
  const maxV = finChartMax(stmt);
  finSetText(`${dashId}-stmt-name`, stmt.title);
  finSetText(`${dashId}-period`, stmt.subtitle);
  stmt.metrics.forEach((m, i) => {
    finSetText(`${dashId}-mv-${i}`, m.value);
    finSetText(`${dashId}-ml-${i}`, m.label);
    finSetText(`${dashId}-mc-${i}`, finArrow(m.up) + m.change);
    const change = document.getElementById(`${dashId}-mc-${i}`);
    if (change) change.className = `fin-metric-change ${m.up ? 'up' : 'dn'}`;
  });
  stmt.chart.forEach((bar, i) => {
    const f25 = document.getElementById(`${dashId}-f25-${i}`);
    const f24 = document.getElementById(`${dashId}-f24-${i}`);
    if (f25) f25.style.width = finBarWidth(bar.v2025, maxV);
    if (f24) f24.style.width = bar.v2024 !== undefined ? finBarWidth(bar.v2024, maxV) : '0%';
    finSetText(`${dashId}-fv25-${i}`, bar.fmt2025 || '');
    finSetText(`${dashId}-fv24-${i}`, bar.fmt2024 || '');
    finSetText(`${dashId}-fl-${i}`, bar.label);
  });
  const rows = document.getElementById(`${dashId}-stmts`);
  if (rows) {
    Array.from(rows.children).forEach((row, i) => {
      row.classList.toggle('active', i === idx);
      const title = row.querySelector('.fin-stmt-title');
      if (title) title.setAttribute('aria-pressed', String(i === idx));
    });
  }
}

/*
 * Shows the view whose data-view is viewId and hides the others. When the top of the dashboard lies
 * above the part of the panel in sight (the reader scrolled down to the list or the strip), the panel
 * scrolls back to it so the new view is read from its start.
 */
function finView(dashId, viewId) {
  const container = document.getElementById(dashId);
  if (!container) return;
  container.querySelectorAll(':scope > .fin-view').forEach((view) => {
    view.classList.toggle('active', view.getAttribute('data-view') === viewId);
  });
  const panel = container.closest('.panel');
  if (panel) {
    const top = container.getBoundingClientRect().top - panel.getBoundingClientRect().top + panel.scrollTop;
    if (panel.scrollTop > top) panel.scrollTop = top;
  }
}

function finBack(dashId) {
  finView(dashId, 'dashboard');
}

// Switches the auditors' report between its text ("text" or anything else) and its PDF form ("pdf").
function finAuditToggle(dashId, mode) {
  const pdf = mode === 'pdf';
  const text = document.getElementById(`${dashId}-audit-text`);
  const form = document.getElementById(`${dashId}-audit-pdf`);
  if (text) text.style.display = pdf ? 'none' : '';
  if (form) form.style.display = pdf ? 'block' : 'none';
  const looks = [
    [`${dashId}-audit-pdf-btn`, pdf ? FIN_TOGGLE_ON : FIN_TOGGLE_OFF],
    [`${dashId}-audit-text-btn`, pdf ? FIN_TOGGLE_OFF : FIN_TOGGLE_ON],
  ];
  for (const [id, look] of looks) {
    const btn = document.getElementById(id);
    if (btn) Object.assign(btn.style, look);
  }
}
