// The printed report: before printing, fills what the screen shows one piece at a time (the people
// grids' members) into print-only blocks that css/print.css lays out with every panel in reading order.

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
  });
}

window.addEventListener('beforeprint', preparePrint);
