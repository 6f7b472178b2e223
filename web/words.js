// The English edition's words for what the scripts write into the page: labels, notices, titles
// and the lines of generated panels. The page's own prose is in index.html, the stories and the
// contents cards in stories-data.js and contents-data.js. A phrase with {name} has a value put in
// its place (see fillPhrase); every other entry is used as it stands.
const WORDS = {
  // Each panel's name, by the id of its record in the page table (js/pages.js): its thumbnail's,
  // dot's and chip's label, its landmark's name and what back buttons and announcements say.
  pageTitles: {
    'panel-cover': 'Cover',
    'panel-ceo': 'CEO / COO Message',
    'panel-story1': 'New Horizons',
    'panel-story2': 'Pricing & Stability',
    'panel-marvels': 'Technologies & Progress',
    'panel-story4': 'Stories from the Field',
    'panel-story5': 'VREL Through the Years',
    'panel-story6': 'On-Farm Solutions',
    'panel-community': 'VREL in the Community',
    'panel-contents': 'Contents',
    'panel-maiden': 'A Class of Its Own',
    'panel-seafarer': 'Working Together',
    'panel-new-horizons': 'Edition 1/2025 \u2014 New Horizons',
    'panel-catch': 'Catch of the Month',
    'panel-interview': 'Redefining Impact',
    'panel-beyond-helm': 'Beyond the Helm',
    'panel-by-the-numbers': 'By The Numbers',
    'panel-financials': 'Financial Overview',
    'panel-story3': 'Our Strong Team of Directors',
  },
  // The page overlay's "Copy link" button and what it says after a click.
  copyLink: { label: 'Copy link', copied: 'Link copied', failed: 'Copy failed' },
  // What the bar's middle says while the page overlay is open.
  overlayIndicator: 'Stories',
  // Follows the reading percentage on the cover, the contents panel and the overlay.
  progressViewed: '% Report Viewed',
  // Caption of a story strip whose record names none.
  stripLabel: 'Discover more stories',
  // The strips' scroll buttons.
  stripScroll: { left: 'Scroll left', right: 'Scroll right' },
  // The financial dashboard, and its panel's strip chips that open the notes and the auditors' report.
  financials: {
    chartTitle: '2025 vs 2024 — $ Millions',
    selectStatement: 'Select a Statement',
    viewData: 'View Data',
    back: 'Back to Overview',
    descriptionColumn: 'Description',
    auditorsReport: "Independent Auditor's Report",
    auditorsTag: 'Audit',
    notes: 'Notes to the Financial Statements',
    notesTag: 'Notes',
    // Under the notes' and the auditors' report's titles.
    notesPeriod: 'For the 52-week period ended December 27, 2025',
    auditSubtitle: 'March 5, 2026 — Halloran Birch LLP, Port Aldwin',
    // The auditors' report's two forms, and its PDF's links.
    auditText: 'Text',
    auditPdf: 'View PDF',
    pdfInTab: 'Open in Tab ↗',
    pdfNotShown: 'Your browser cannot display the PDF inline.',
    pdfOpen: 'Open PDF →',
  },
  // A story panel's back button until navigation names where it leads.
  back: 'Back',
  // A contents card's link, unless its record names another.
  readMore: 'Read more \u2192',
  // The contents' heading: the contents header when the data file's header names no label, and the
  // printed contents page.
  contentsLabel: 'Contents',
  // The statements' CSV files and the buttons that make them.
  csv: {
    statementHeader: ['Section', 'Description', 'Line', '2025 ($ millions)', '2024 ($ millions)'],
    saveButton: 'Save as CSV…',
    downloadButton: 'Download CSV',
  },
  // The people grid: its toggles, hero headings, zones map and a person's figures.
  people: {
    directors: 'Directors',
    senior: 'Senior Management',
    directorsHeading: 'Our Strong Team of Directors',
    seniorHeading: 'Our Strong Team of Senior Management',
    zonesMapAlt: 'Vardenne Zones Map',
    zonesMapDescription:
      'The ten producer zones, numbered 1 to 10 from north to south: 1, with Port Aldwin, and 2 in the north; ' +
      '3, 4 and 5 below them from west to east; 6, 7 and 8 across the middle, with the City of Vardenne between 7 and 8; ' +
      '9 and 10 in the south.',
    zone: 'Zone {zone}',
    eggQuotaHolders: 'Egg Quota Holders',
    layers: 'Layers',
    pulletQuotaHolders: 'Pullet Quota Holders',
    pullets: 'Pullets',
    totalPulletQuotaHolders: 'Total Pullet Quota Holders',
    totalPullets: 'Total Pullets',
  },
  // Search: where a match lies and what the results say.
  search: {
    pageTitle: 'Page',
    director: 'Director',
    results: '{count} results',
    none: 'No results',
    noneFor: 'No results for “{query}”',
  },
  // The install band's invitations and button.
  install: {
    prompt: '<strong>Install</strong> this report as an app for quick access anytime.',
    ios: 'To install: tap <strong>Share ⬆</strong> then <strong>Add to Home Screen</strong>',
    safari: 'To install: open <strong>File menu</strong> → <strong>Add to Dock…</strong>',
    button: 'Install App',
  },
  // The layout settings bar.
  settings: {
    region: 'Layout settings',
    decrease: 'Decrease {what}',
    increase: 'Increase {what}',
    textSize: 'text size',
    textSizeReset: 'Reset to 100%',
    imageHeight: 'image height',
    imageHeightReset: 'Reset image height',
    imageColumn: 'Picture height column',
    panelHeight: 'colour panel height',
    panelHeightReset: 'Reset panel height',
    panelColumn: 'Panel height column',
    clear: 'Clear saved settings from localStorage and reset to defaults',
  },
};
