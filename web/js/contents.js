// Contents cards: builds the three card columns, the header texts and the demo watermark from CONTENTS_DATA.

// The standalone contents page (STANDALONE_PAGE) renders the same cards with fewer variants, always
// "Read more →", no canvas moves and no read markers, and shows no watermark.
const READ_MORE_LABEL = WORDS.readMore;
// Card type to its variant class; any other type (and 'normal') gets the base look.
const CARD_VARIANTS = STANDALONE_PAGE
  ? { orange: 'card--orange', dark: 'card--dark', 'solid-orange': 'card--solid-orange', callout: 'card--callout' }
  : {
      orange: 'card--orange',
      dark: 'card--dark',
      slate: 'card--slate',
      teal: 'card--teal',
      'solid-orange': 'card--solid-orange',
      callout: 'card--callout',
    };
// Types that never show a picture, even when the record names one.
const CARDS_WITHOUT_PICTURE = ['solid-orange', 'callout'];
// The width a card's picture is shown at (its sizes attribute): the page's width less its side
// padding (--reading-pad) in the reading view's one column, else at most the wide first column of a
// grid no wider than the window is high.
const CARD_PICTURE_SIZES = '(max-width: 899.98px) calc(100vw - 32px), 50vh';

function tagsHTML(tags) {
  if (!Array.isArray(tags) || tags.length === 0) return '';
  return `<div class="card__tags">${tags.map((tag) => `<span class="card__tag">${tag}</span>`).join('')}</div>`;
}

// The position a card's nav leads to: a panel id's record, or the position it gives; null for an id
// that names no panel.
function cardTarget(nav) {
  if (typeof nav === 'string') return pageById(nav);
  return nav;
}

function renderCard(card) {
  const hasPicture = !!card.image && !CARDS_WITHOUT_PICTURE.includes(card.type);
  const showReadMore = card.readMore !== false && !!card.link;
  // readMoreLabel: default "Read more →"; the standalone page always uses the default.
  const label = (!STANDALONE_PAGE && card.readMoreLabel) || READ_MORE_LABEL;
  // imageScale below 1 fits the whole picture into the mask (contain mode).
  const contain = typeof card.imageScale === 'number' && card.imageScale < 1;

  const el = document.createElement('div');
  el.className = CARD_VARIANTS[card.type] ? `card ${CARD_VARIANTS[card.type]}` : 'card';
  el.id = card.id;
  // imageScale default 1 and imagePosition default centre come from the style sheet.
  if (card.imageScale) el.style.setProperty('--img-scale', String(card.imageScale));
  if (card.imagePosition) el.style.setProperty('--img-pos', card.imagePosition);
  if (card.link) el.style.cursor = 'pointer';

  const picture = hasPicture
    ? `<div class="card__img-wrap${contain ? ' img-contain' : ''}"${card.imageHeight ? ` style="height:${escapeHtml(card.imageHeight)}"` : ''}>` +
      pictureHtml(card.image, CARD_PICTURE_SIZES, `${pictureLoadingAttr()} alt="${escapeHtml(card.imageAlt || '')}"`) + '</div>'
    : '';
  // The read-more link names its card for screen readers through the title's id.
  const titleId = card.id ? `${card.id}-title` : '';
  const describedBy = titleId ? ` aria-describedby="${escapeHtml(titleId)}"` : '';
  const readMore = showReadMore ? `<a class="card__read-more" href="${escapeHtml(card.link)}"${describedBy}>${label}</a>` : '';
  // Only the main page moves the canvas. A card names its panel by id (or a position); the page
  // table gives the panel's position and the marker the card carries.
  const nav = !STANDALONE_PAGE && card.nav ? cardTarget(card.nav) : null;
  const target = nav ? pageAt(nav.col, nav.row) : null;
  const marker = target ? readMarkerHtml(target.id) : '';
  el.innerHTML =
    picture +
    `<div class="card__body">${tagsHTML(card.tags)}<h2 class="card__title"${titleId ? ` id="${escapeHtml(titleId)}"` : ''}>${card.title}</h2>` +
    `<div class="card__copy">${card.body}</div>${readMore}</div>` +
    marker;

  // A clickable card without its read-more link is reached by the keyboard as a button named by its
  // title; one with the link is reached through the link, whose click reaches the card.
  if ((nav || card.link) && !showReadMore) {
    el.setAttribute('role', 'button');
    el.tabIndex = 0;
    const title = el.querySelector('.card__title');
    if (title) el.setAttribute('aria-label', title.textContent.trim());
  }

  // A nav card moves the canvas even when no panel lies there; a card with only a link follows it.
  if (nav) {
    el.addEventListener('click', () => {
      goTo(nav.col, nav.row);
    });
  } else if (card.link) {
    el.addEventListener('click', () => {
      window.location.href = card.link;
    });
  }
  return el;
}

function renderColumn(cards, containerId) {
  const container = document.getElementById(containerId);
  if (!container || !Array.isArray(cards)) return;
  const fragment = document.createDocumentFragment();
  for (const card of cards) fragment.appendChild(renderCard(card));
  container.appendChild(fragment);
}

(function bootContents() {
  if (typeof CONTENTS_DATA === 'undefined') {
    console.error('contents-data.js not loaded');
    return;
  }
  const data = CONTENTS_DATA;
  // demo: show the watermark only when the data file says true (never on the standalone page).
  const pill = document.getElementById('demo-pill');
  if (!STANDALONE_PAGE && pill && data.settings && data.settings.demo === true) pill.classList.add('visible');
  if (data.header) {
    const label = document.getElementById('header-label');
    const sublabel = document.getElementById('header-sublabel');
    if (label) label.textContent = data.header.label || WORDS.contentsLabel;
    if (sublabel) sublabel.textContent = data.header.sublabel || '';
  }
  renderColumn(data.col1, 'col1');
  renderColumn(data.col2, 'col2');
  renderColumn(data.col3, 'col3');
})();
