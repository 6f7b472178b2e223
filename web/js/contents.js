// Contents cards: builds the three card columns, the header texts and the demo watermark from CONTENTS_DATA.

/*
 * The standalone contents page (html data-page="standalone") renders the same cards with fewer
 * variants, always "Read more →", no canvas moves and no read markers, and shows no watermark.
 */
const CONTENTS_STANDALONE = document.documentElement.dataset.page === 'standalone';
const READ_MORE_LABEL = 'Read more \u2192';
// Card type to its variant class; any other type (and 'normal') gets the base look.
const CARD_VARIANTS = CONTENTS_STANDALONE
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
const CARD_CHECK_SVG =
  '<svg viewBox="0 0 24 24" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true"><polyline points="20 6 9 17 4 12"/></svg>';

// Attribute text: the data is trusted, but a quote in an alternative text must not end the attribute.
function cardAttr(value) {
  return String(value).replace(/&/g, '&amp;').replace(/"/g, '&quot;');
}

function tagsHTML(tags) {
  if (!Array.isArray(tags) || tags.length === 0) return '';
  return `<div class="card__tags">${tags.map((tag) => `<span class="card__tag">${tag}</span>`).join('')}</div>`;
}

function renderCard(card) {
  const hasPicture = !!card.image && !CARDS_WITHOUT_PICTURE.includes(card.type);
  const showReadMore = card.readMore !== false && !!card.link;
  // readMoreLabel: default "Read more →"; the standalone page always uses the default.
  const label = (!CONTENTS_STANDALONE && card.readMoreLabel) || READ_MORE_LABEL;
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
    ? `<div class="card__img-wrap${contain ? ' img-contain' : ''}"${card.imageHeight ? ` style="height:${cardAttr(card.imageHeight)}"` : ''}>` +
      `<img src="${cardAttr(card.image)}" alt="${cardAttr(card.imageAlt || '')}"></div>`
    : '';
  // The read-more link names its card for screen readers through the title's id.
  const titleId = card.id ? `${card.id}-title` : '';
  const describedBy = titleId ? ` aria-describedby="${cardAttr(titleId)}"` : '';
  const readMore = showReadMore ? `<a class="card__read-more" href="${cardAttr(card.link)}"${describedBy}>${label}</a>` : '';
  const nav = !CONTENTS_STANDALONE && card.nav ? card.nav : null;
  const target = nav && typeof pageAt === 'function' ? pageAt(nav.col, nav.row) : null;
  const marker = target ? `<div class="read-check" data-marker-for="${target.id}">${CARD_CHECK_SVG}</div>` : '';
  el.innerHTML =
    picture +
    `<div class="card__body">${tagsHTML(card.tags)}<div class="card__title"${titleId ? ` id="${cardAttr(titleId)}"` : ''}>${card.title}</div>` +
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
      if (typeof goTo === 'function') goTo(nav.col, nav.row);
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
  if (!CONTENTS_STANDALONE && pill && data.settings && data.settings.demo === true) pill.classList.add('visible');
  if (data.header) {
    const label = document.getElementById('header-label');
    const sublabel = document.getElementById('header-sublabel');
    if (label) label.textContent = data.header.label || 'Contents';
    if (sublabel) sublabel.textContent = data.header.sublabel || '';
  }
  renderColumn(data.col1, 'col1');
  renderColumn(data.col2, 'col2');
  renderColumn(data.col3, 'col3');
})();
