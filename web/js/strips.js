// Story strips: fills each strip with chips from the page table and adds its hover-scroll buttons.

// A panel's strip offers the story panels of the feature row, in table order, less the panel itself.
function featureStories() {
  return featurePages().filter((page) => {
    const el = document.getElementById(page.id);
    return !!el && el.classList.contains('story-panel');
  });
}
// The financial panel's strip opens sections of its dashboard instead of moving.
const FIN_STRIP_ID = stripIdOf('panel-financials');
const FIN_DASHBOARD_ID = 'fin-financials';
// Initials drawn on the auditing firm's logo tile.
const AUDIT_FIRM_INITIALS = 'HB';
const FIN_CHIPS = [
  { label: WORDS.financials.auditorsReport, tag: WORDS.financials.auditorsTag, color: '#16213E', view: 'auditors', logo: true },
  { label: WORDS.financials.notes, tag: WORDS.financials.notesTag, color: '#1a6e6e', view: 'notes', logo: false },
];
// Hover scrolling: a step every tick while the pointer rests on a button (about 500 px per second).
const HOVER_TICK_MS = 16;
const HOVER_STEP_PX = 8;
// A click on a button scrolls this far, smoothly.
const CLICK_SCROLL_PX = 300;
const CHEVRON_LEFT = '<svg viewBox="0 0 24 24"><polyline points="15 18 9 12 15 6"/></svg>';
const CHEVRON_RIGHT = '<svg viewBox="0 0 24 24"><polyline points="9 6 15 12 9 18"/></svg>';
const STRIP_SPACER = '<div class="strip-spacer"></div>';

// A chip's picture as its background, or, where pictures wait, named for js/reading-view.js to set
// once the chip comes into view.
function chipPictureAttrs(src) {
  const picture = escapeHtml(src);
  if (PICTURES_WAIT) return `style="position:relative" data-picture="${picture}"`;
  return `style="background-image:${escapeHtml(pictureBackground(src, CHIP_W))};position:relative"`;
}

function storyChipHtml(page) {
  return `<div class="story-chip" role="button" tabindex="0" data-col="${page.col}" data-row="${page.row}" onclick="goTo(${page.col},${page.row})">` +
    `<div class="story-chip-img" ${chipPictureAttrs(page.img)}>` +
    readMarkerHtml(page.id) +
    '</div>' +
    '<div class="story-chip-label"><div>' +
    `<div class="story-chip-tags"><span class="story-chip-tag">${escapeHtml(page.num)}</span></div>` +
    escapeHtml(page.title) +
    '</div></div></div>';
}

function auditLogoSvg() {
  return '<svg class="fin-chip-logo" viewBox="0 0 52 62" aria-hidden="true">' +
    '<rect x="0" y="10" width="42" height="52" rx="6" fill="#2176ae"/>' +
    '<circle cx="40" cy="12" r="12" fill="#8dc63f"/>' +
    `<text x="21" y="45" text-anchor="middle" font-family="Georgia, 'Times New Roman', serif" font-size="18" font-weight="700" fill="#fff">${AUDIT_FIRM_INITIALS}</text>` +
    '</svg>';
}

function finChipHtml(chip) {
  const open = `finView('${FIN_DASHBOARD_ID}', '${chip.view}')`;
  return `<div class="story-chip" role="button" tabindex="0" onclick="${open}">` +
    `<div class="story-chip-img" style="background:${chip.color};position:relative;overflow:visible">` +
    (chip.logo ? auditLogoSvg() : '') +
    '</div>' +
    '<div class="story-chip-label"><div>' +
    `<div class="story-chip-tags"><span class="story-chip-tag">${escapeHtml(chip.tag)}</span></div>` +
    escapeHtml(chip.label) +
    '</div></div></div>';
}

// Scroll buttons of one wrapper: hover scrolls continuously, a click jumps 300 px.
function addStripButtons(wrapper, strip) {
  let hoverTimer = null;
  const stopHover = () => {
    clearInterval(hoverTimer);
    hoverTimer = null;
  };
  for (const dir of [-1, 1]) {
    const btn = document.createElement('button');
    btn.type = 'button';
    btn.className = `strip-btn ${dir < 0 ? 'strip-btn-left' : 'strip-btn-right'}`;
    btn.setAttribute('aria-label', dir < 0 ? WORDS.stripScroll.left : WORDS.stripScroll.right);
    btn.innerHTML = dir < 0 ? CHEVRON_LEFT : CHEVRON_RIGHT;
    btn.addEventListener('mouseenter', () => {
      stopHover();
      hoverTimer = setInterval(() => {
        strip.scrollLeft += dir * HOVER_STEP_PX;
      }, HOVER_TICK_MS);
    });
    btn.addEventListener('mouseleave', stopHover);
    btn.addEventListener('click', () => {
      strip.scrollBy({ left: dir * CLICK_SCROLL_PX, behavior: 'smooth' });
    });
    wrapper.appendChild(btn);
  }
  // The dots lie above the panels and would take the clicks meant for the right-hand button.
  wrapper.addEventListener('mouseenter', () => {
    const dots = document.getElementById('progress-dots');
    if (dots) dots.style.pointerEvents = 'none';
  });
  wrapper.addEventListener('mouseleave', () => {
    const dots = document.getElementById('progress-dots');
    if (dots) dots.style.pointerEvents = '';
  });
}

// Called once by the story renderer after every strip shell exists.
function buildStrips() {
  // The chips are sized from the pitch the strips are seeded with (see css/strips.css).
  document.documentElement.style.setProperty('--chip-pitch', `${CHIP_W}px`);
  const fin = document.getElementById(FIN_STRIP_ID);
  if (fin) fin.insertAdjacentHTML('beforeend', FIN_CHIPS.map(finChipHtml).join('') + STRIP_SPACER);

  const stories = featureStories();
  for (const page of PAGES) {
    const stripId = stripIdOf(page.id);
    const strip = stripId !== FIN_STRIP_ID && document.getElementById(stripId);
    if (!strip) continue;
    const chips = stories
      .filter((story) => story !== page)
      .map(storyChipHtml)
      .join('');
    strip.insertAdjacentHTML('beforeend', chips + STRIP_SPACER);
  }

  document.querySelectorAll('.story-strip-wrapper').forEach((wrapper) => {
    const strip = wrapper.querySelector('.story-strip');
    if (strip) addStripButtons(wrapper, strip);
  });
}
