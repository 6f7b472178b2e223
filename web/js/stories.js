// Story renderer: builds every story panel named in STORIES_DATA, then fills the story strips.
(function buildStoryPanels() {
  // Without the data file nothing is built: the shells stay empty and the financial panel keeps its
  // static overview.
  if (typeof STORIES_DATA === 'undefined' || !Array.isArray(STORIES_DATA)) return;

  // Caption of a strip whose record names none.
  const DEFAULT_STRIP_LABEL = WORDS.stripLabel;
  // Font size of a text item without a size (or with size 0).
  const DEFAULT_TEXT_SIZE = 15;
  // Columns of a photo grid without a column count (or with 0).
  const DEFAULT_PHOTO_COLUMNS = 4;
  const BACK_BUTTON =
    '<button class="back-btn" type="button" onclick="goBack()">' +
    '<svg viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.5" aria-hidden="true"><path d="M19 12H5M12 19l-7-7 7-7"/></svg>' +
    `<span class="back-label">${WORDS.back}</span></button>`;
  // Band styles with a class of their own; every other value gets the plain band and an inline ground.
  const BAND_CLASSES = { orange: 'color-band orange', teal: 'color-band teal', light: 'color-band light' };

  // Inline style of the hero picture: heroBg wins, then the image, then the gradient.
  function heroStyle(hero) {
    if (hero.heroBg) return `background:${hero.heroBg}`;
    if (hero.image) {
      const position = hero.imagePosition ? `;background-position:${hero.imagePosition}` : '';
      return `background-image:${pictureBackground(hero.image, window.innerWidth)}${position}`;
    }
    return hero.gradient ? `background:${hero.gradient}` : '';
  }

  // Attribute text of a band container for a style.
  function bandClass(style) {
    if (BAND_CLASSES[style]) return `class="${BAND_CLASSES[style]}"`;
    const ground = style === 'navy' ? 'var(--vrel-navy)' : 'var(--vrel-dark)';
    return `class="color-band" style="background:${ground}"`;
  }

  /*
   * A text that is one bold run and nothing else ("<strong>Attendance</strong>") names the part after
   * it: it is written as a heading of the given level, so that assistive technology can list and jump
   * to it. Gives the heading's inner text, or null for any other text.
   */
  function headingText(content) {
    const m = /^\s*<strong>([^<]*(?:<(?!\/?strong[\s>])[^<]*)*)<\/strong>\s*$/.exec(String(content || ''));
    return m && m[1].trim() ? m[1] : null;
  }

  // level: the level of the headings the record's own texts carry (see renderRecord).
  function renderItem(item, level) {
    switch (item && item.type) {
      case 'text': {
        const style = `font-size:${item.size || DEFAULT_TEXT_SIZE}px;line-height:1.8;color:#444`;
        const heading = headingText(item.content);
        if (heading !== null) return `<h${level} class="story-text-heading" style="${style}">${heading}</h${level}>`;
        return `<p style="${style}">${item.content}</p>`;
      }
      case 'person': {
        const avatar = item.avatarGradient ? ` style="background:${item.avatarGradient}"` : '';
        return (
          `<div class="person-card"><div class="person-avatar"${avatar}></div><div class="person-info">` +
          `<div class="person-name">${item.name}</div><div class="person-role">${item.role}</div>` +
          `<p class="person-quote">${item.quote}</p></div></div>`
        );
      }
      case 'image':
        return (
          `<div class="img-placeholder" style="background:${item.gradient}"></div>` +
          (item.caption ? `<p style="font-size:13px;color:#888;font-style:italic;margin-top:12px">${item.caption}</p>` : '')
        );
      default:
        return '';
    }
  }

  function renderItems(items, level) {
    return (items || []).map((item) => renderItem(item, level)).join('');
  }

  function renderStats(stats) {
    const cells = stats
      .map((s) => `<div><div class="band-stat-value">${s.value}</div><div class="band-stat-label">${s.label}</div></div>`)
      .join('');
    return `<div class="band-stats" style="grid-template-columns:repeat(${stats.length}, 1fr)">${cells}</div>`;
  }

  function renderTimeline(entries) {
    const rows = entries
      .map(
        (e) =>
          `<div class="timeline-entry"><div class="timeline-year">${e.year}</div>` +
          `<div><h3 class="timeline-title">${e.title}</h3><div class="timeline-desc">${e.description}</div></div></div>`
      )
      .join('');
    return `<div class="timeline">${rows}</div>`;
  }

  // The share a bar shows: pct unchanged, else value of total to one decimal, printed shortest.
  function progressPct(item) {
    if (item.pct !== undefined && item.pct !== null) return item.pct;
    return Math.round((item.value / item.total) * 1000) / 10;
  }

  // The relative luminance of an sRGB colour given as [r, g, b] in 0..255.
  function luminance(rgb) {
    const [r, g, b] = rgb.map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  }

  /*
   * The colour a bar's percentage is written in on white: the bar's own colour when small text in it
   * reads at 4.5:1 (or it is the brand's orange, which keeps its colour), else the same hue darkened
   * just enough to read. Only hex colours are darkened; any other CSS colour is left as it is.
   */
  function readableOnWhite(color) {
    const m = /^#([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(String(color || '').trim());
    if (!m || m[1].toLowerCase() === 'e8521a') return color;
    const hex = m[1].length === 3 ? m[1].replace(/./g, '$&$&') : m[1];
    const rgb = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
    for (let k = 1; k > 0; k -= 0.05) {
      const darker = rgb.map((v) => Math.round(v * k));
      if (1.05 / (luminance(darker) + 0.05) >= 4.5) return k === 1 ? color : `rgb(${darker.join(', ')})`;
    }
    return '#000';
  }

  function renderProgressRow(item) {
    const pct = progressPct(item);
    const hasPct = item.pct !== undefined && item.pct !== null;
    const pctText = `<span class="pb-row-pct" style="color:${readableOnWhite(item.color)}">${pct}%</span>`;
    const meta = hasPct ? pctText : `${countHtml(item.value)} ${pctText}`;
    return (
      `<div class="pb-row"><div class="pb-row-header"><span class="pb-row-name">${item.label}</span>` +
      `<span class="pb-row-meta">${meta}</span></div>` +
      `<div class="pb-track"><div class="pb-fill" style="width:${pct}%;background:${item.color}"></div></div></div>`
    );
  }

  // level: the level of the chart's heading.
  function renderProgressBars(block, level) {
    const groups = block.groups
      .map((g) => `<div>${g.label ? `<div class="pb-group-label">${g.label}</div>` : ''}${g.items.map(renderProgressRow).join('')}</div>`)
      .join('');
    const columns = block.groups.length > 1 ? `grid-template-columns:repeat(${block.groups.length}, 1fr)` : '';
    return (
      `<div class="pb-section"${chartFigureAttrs(block)}>` +
      chartHeadingHtml(block, level) +
      `<div class="pb-groups" style="${columns}">${groups}</div></div>`
    );
  }

  /*
   * A body block's strings: a table stands as it is (a table cannot sit inside a paragraph), as in the
   * notes to the statements, captioned for assistive technology with the heading before it when it
   * has no caption of its own; a bold run alone is a heading of the given level; any other string is
   * a paragraph.
   */
  // A heading directly over a table is kept with it in one block, which print never splits.
  function renderBody(paragraphs, level) {
    let lastHeading = null;
    const html = [];
    paragraphs.forEach((p, i) => {
      const heading = headingText(p);
      if (heading !== null) {
        lastHeading = heading;
        html.push(`<h${level} class="story-text-heading">${heading}</h${level}>`);
      } else if (!/^<table[\s>]/.test(p)) {
        html.push(`<p>${p}</p>`);
      } else if (/<caption[\s>]/.test(p) || lastHeading === null) {
        html.push(p);
      } else {
        const table = p.replace(/^<table([^>]*)>/, `<table$1><caption class="visually-hidden">${lastHeading}</caption>`);
        if (i > 0 && headingText(paragraphs[i - 1]) !== null) html.push(`<div class="story-table-block">${html.pop()}${table}</div>`);
        else html.push(table);
      }
    });
    return `<div class="story-body">${html.join('')}</div>`;
  }

  // The heading of a chart block, with the id that names its figure; none without a heading.
  function chartHeadingHtml(block, level) {
    return block.heading ? `<h${level} class="pb-section-heading" id="${block._chartId}">${block.heading}</h${level}>` : '';
  }

  // A chart is a figure named by its heading: its rows' texts carry every figure it draws.
  function chartFigureAttrs(block) {
    return ` role="figure"${block.heading ? ` aria-labelledby="${block._chartId}"` : ''}`;
  }

  /*
   * A chart of signed amounts: every bar is as long as its amount's size against the largest size
   * (an outflow or a deficit is drawn as long as it is large); the text beside it carries the sign.
   */
  function renderBarChart(block, level) {
    const max = block.bars.reduce((m, bar) => Math.max(m, Math.abs(bar.value)), 0);
    const rows = block.bars
      .map((bar) => {
        const width = max > 0 ? ((Math.abs(bar.value) / max) * 100).toFixed(1) : '0.0';
        return (
          `<div class="pb-row"><div class="pb-row-header"><span class="pb-row-name">${bar.label}</span>` +
          `<span class="pb-row-meta"><span class="pb-row-pct" style="color:${bar.color}">${bar.text}</span></span></div>` +
          `<div class="pb-track"><div class="pb-fill" style="width:${width}%;background:${bar.color}"></div></div></div>`
        );
      })
      .join('');
    return (
      `<div class="pb-section bar-chart-section"${chartFigureAttrs(block)}>` +
      chartHeadingHtml(block, level) +
      `<div class="pb-groups"><div>${rows}</div></div></div>`
    );
  }

  function renderPhotoGrid(block) {
    const cells = block.items.map((cell) => `<div class="photo-cell" style="background:${cell.gradient}"></div>`).join('');
    const columns = block.columns || DEFAULT_PHOTO_COLUMNS;
    return `<div class="photo-grid" style="display:grid;grid-template-columns:repeat(${columns}, 1fr);gap:2px;padding-bottom:2px;flex-shrink:0">${cells}</div>`;
  }

  // pgId: the id of the record's people grid, should the block be one; level: the level of the
  // headings of the record's texts and charts.
  function renderBlock(block, pgId, level) {
    switch (block && block.type) {
      case 'quote-band':
        return `<div ${bandClass(block.style)}><p class="big-quote">${block.quote}</p></div>`;
      case 'heading-band':
        return `<div ${bandClass(block.style)}><h2>${block.heading}</h2>${block.body ? `<p>${block.body}</p>` : ''}</div>`;
      case 'stats-band':
        return `<div ${bandClass(block.style)}><h2>${block.heading}</h2>${renderStats(block.stats)}</div>`;
      case 'timeline-band':
        return `<div ${bandClass(block.style)}><h2>${block.heading}</h2>${renderTimeline(block.entries)}</div>`;
      case 'body':
        return renderBody(block.paragraphs, level);
      case 'two-col':
        return `<div class="story-two-col"><div>${renderItems(block.left, level)}</div><div>${renderItems(block.right, level)}</div></div>`;
      case 'photo-grid':
        return renderPhotoGrid(block);
      case 'progress-bars':
        return renderProgressBars(block, level);
      case 'bar-chart':
        return renderBarChart(block, level);
      case 'financial-dashboard':
        return finDashboardHtml(block);
      case 'people-grid':
        return pgBlockHtml(block, pgId);
      default:
        return '';
    }
  }

  // A tag line ("Markets · Outlook · 2026") breaks after a separator, never before one: the space
  // ahead of each "·" does not break.
  function tagLineHtml(label) {
    return label.replace(/ · /g, '&nbsp;· ');
  }

  function renderHero(record, pgId, peopleBlock) {
    const hero = record.hero;
    // The record's height is the hero's least height: the hero grows when its text needs more.
    const height = hero.heroHeight ? ` style="min-height:${hero.heroHeight}"` : '';
    const withGrid = !!peopleBlock;
    const titleId = withGrid ? ` id="${pgId}-title"` : '';
    return (
      `<div class="story-hero"${height}>` +
      `<div class="story-hero-img" style="${heroStyle(hero)}"></div>` +
      '<div class="story-hero-overlay"></div>' +
      readMarkerHtml(record.panelId) +
      (withGrid ? pgHeroMapHtml(pgId) : '') +
      '<div class="story-hero-content">' +
      (withGrid ? pgTogglesHtml(pgId, peopleBlock) : '') +
      `<div class="section-label">${tagLineHtml(hero.label)}</div>` +
      `<h1${titleId}>${hero.heading}</h1>` +
      `<p>${hero.subheading}</p>` +
      '</div></div>'
    );
  }

  function renderStrip(record) {
    const stripId = stripIdOf(record.panelId);
    return (
      '<div class="story-strip-wrapper">' +
      `<h2 class="story-strip-label">${record.stripLabel || DEFAULT_STRIP_LABEL}</h2>` +
      `<div class="story-strip" id="${stripId}"></div></div>`
    );
  }

  function renderRecord(record) {
    const panel = document.getElementById(record.panelId);
    if (!panel) return;
    const blocks = record.blocks || [];
    const peopleBlock = blocks.find((b) => b && b.type === 'people-grid');
    const pgId = `pg-${record.panelId}`;
    if (peopleBlock) {
      // The grid's lists are parked before its markup is built; pgMode adds the open group (_mode).
      peopleBlock._pgId = pgId;
      parkData(PG_DATA_PREFIX, pgId, { dirs: peopleBlock.directors, mgmt: peopleBlock.seniorManagement });
    }
    // The hero's heading is level one and every band's level two; the texts and charts that name a
    // part of the record are level two until the first band, and level three, under a band, after it.
    let level = 2;
    const body = blocks
      .map((block, i) => {
        if (block && (block.type === 'progress-bars' || block.type === 'bar-chart')) block._chartId = `${record.panelId}-chart-${i}`;
        const html = renderBlock(block, pgId, level);
        if (block && /-band$/.test(block.type) && block.type !== 'quote-band') level = 3;
        return html;
      })
      .join('');
    const html = BACK_BUTTON + renderHero(record, pgId, peopleBlock) + body + renderStrip(record);
    panel.innerHTML = html;
  }

  for (const record of STORIES_DATA) {
    // A record outside the supported shape is left out; the others are still built.
    try {
      renderRecord(record);
    } catch (err) {
      // Nothing is shown or logged for a damaged record.
    }
  }

  buildStrips();
})();
