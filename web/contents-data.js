/*
 * VREL Annual Report 2025 — Contents Data
 * =======================================
 * Edit the contents cards and display settings here; save; refresh.
 *
 * SETTINGS
 *   A non-zero number pins that value of the settings bar at every page load,
 *   over the remembered value and the coded default; 0 leaves it unpinned.
 *   scale          text size of the contents (1.1 = 110%)
 *   img1Height …   picture height in px of column 1, 2, 3
 *   panelHeight    least height of the coloured text panel (standalone page)
 *   panel1Height … least height of the coloured text panel in column 1, 2, 3
 *   demo           true shows the "This is a Demo File" watermark
 *
 * CARDS (col1 is the wide left column; col2 and col3 the narrow ones)
 *   id             element id; the picture is assets/images/contents/<id>.jpg
 *   type           'normal', 'orange', 'dark', 'slate', 'teal', 'solid-orange', 'callout'
 *   tags           [ 'Short', 'Labels' ]
 *   title, body    HTML
 *   image          picture path (not shown on solid-orange and callout cards)
 *   imageAlt       alternative text of the picture
 *   imageScale     1.3 crops 30% tighter; below 1 shows the whole picture
 *   imagePosition  'top', 'center right', '50% 20%' …
 *   imageHeight    a fixed picture height for this card, e.g. '240px'
 *   link           read-more address; readMore: false hides the link
 *   readMoreLabel  default 'Read more →'
 *   nav            id of the panel a click on the card shows, e.g. 'panel-ceo'
 *                  (or its position in the page table: { col, row })
 */

const CONTENTS_DATA = {

  settings: {
    scale: 1.0,
    img1Height: 320,
    img2Height: 200,
    img3Height: 200,
    panelHeight: 160,
    panel1Height: 140,
    panel2Height: 140,
    panel3Height: 140,
    demo: true
  },

  header: {
    label: 'Contents',
    sublabel: 'Annual Report 2025'
  },

  /* ---------- Column 1 (wide) ---------- */
  col1: [
    {
      id: 'ceo-message',
      type: 'orange',
      tags: ['Leadership', 'Message'],
      title: 'A Message from Our Leadership',
      body: 'Chair Ruth Brennan and Chief Executive Officer Graham Tessier on a year of steady prices, healthier flocks and a board that set out to listen better.',
      image: 'assets/images/contents/ceo-message.jpg',
      imageAlt: 'Illustration of the Chair and the Chief Executive Officer of VREL',
      imageScale: 1.35,
      imagePosition: 'top',
      link: '#ceo-message',
      nav: 'panel-ceo'
    },
    {
      id: 'grand-arrival',
      type: 'normal',
      tags: ['Strategy', 'Growth', '2025'],
      title: 'New Horizons',
      body: 'Horizons 2030, the plan that more than 260 producers helped to write, sets the board’s course to the end of the decade.',
      image: 'assets/images/contents/grand-arrival.jpg',
      imageAlt: 'Illustration of a sunrise over farmland and a red barn',
      imageScale: 1.5,
      imagePosition: 'center right',
      link: '#grand-arrival',
      nav: 'panel-story1'
    },
    {
      id: 'field-stories',
      type: 'teal',
      tags: ['Producers', 'Research', 'Farms'],
      title: 'Stories from the Field',
      body: 'An egg farm that moved to aviary housing, a pullet grower who changed how she lights her barns, the year’s flock health figures and four research projects producers paid for.',
      image: 'assets/images/contents/field-stories.jpg',
      imageAlt: 'Illustration of a producer with a basket of eggs among hens',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#field-stories',
      nav: 'panel-story4'
    },
    {
      id: 'time-tides',
      type: 'orange',
      tags: ['Heritage', 'History'],
      title: 'VREL Through the Years',
      body: 'Our history, decade by decade, is being written with producers and their families. Photographs and memories are welcome.',
      image: 'assets/images/contents/time-tides.jpg',
      imageAlt: 'Illustration of an hourglass filled with eggs',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#time-tides',
      nav: 'panel-story5'
    },
    {
      id: 'financial-overview',
      type: 'dark',
      tags: ['Finance', 'Statements'],
      title: 'Financial Statements',
      body: 'Revenue of $187.1 million, a surplus of $8.2 million and net assets of $74.3 million: the audited statements for the 52 weeks ended December 27, 2025.',
      image: 'assets/images/contents/financial-overview.jpg',
      imageAlt: 'Illustration of the signed auditors’ report on the statements, with a pen and reading glasses on the desk',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#financial-overview',
      nav: 'panel-financials'
    }
  ],

  /* ---------- Column 2 ---------- */
  col2: [
    {
      id: 'network-marvels',
      type: 'teal',
      tags: ['Governance', 'Board'],
      title: 'Our Directors and Senior Management',
      body: 'Ten zone directors and the pullet growers’ director: their attendance, committees, honoraria and elections, and the team that serves them.',
      image: 'assets/images/contents/network-marvels.jpg',
      imageAlt: 'Illustration of board members around a map of the ten zones',
      imageScale: 1.0,
      imagePosition: 'top',
      link: '#network-marvels',
      nav: 'panel-story3'
    },
    {
      id: 'redefining-scale',
      type: 'dark',
      tags: ['Markets', 'Pricing'],
      title: 'Pricing &amp; Stability',
      body: 'The pricing formula, the levy and the Industrial Product Programme: what kept an orderly market steady in 2025.',
      image: 'assets/images/contents/redefining-scale.jpg',
      imageAlt: 'Illustration of a balance scale weighing an egg against coins',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#redefining-scale',
      nav: 'panel-story2'
    },
    {
      id: 'maiden-programme',
      type: 'slate',
      tags: ['Markets', 'Growth'],
      title: 'A Class of Its Own',
      body: 'The outlook for 2026: demand, feed, industrial product and a lower levy from April.',
      image: 'assets/images/contents/maiden-programme.jpg',
      imageAlt: 'Illustration of egg cartons stacked like a rising chart',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#maiden-programme',
      nav: 'panel-maiden'
    },
    {
      id: 'seafarer-stories',
      type: 'solid-orange',
      tags: ['Partners', 'Graders', 'Retail'],
      title: 'Working Together',
      body: 'The words of an orderly market, from breakers to quota, and who to call at VREL.',
      image: 'assets/images/contents/seafarer-stories.jpg',
      imageAlt: 'Illustration of two hands shaking over an egg carton',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#seafarer-stories',
      nav: 'panel-seafarer'
    },
    {
      id: 'new-horizons',
      type: 'callout',
      tags: [],
      title: 'Edition 1/2025',
      body: 'The producer newsletter’s first edition of the year is on its way.',
      image: null,
      imageScale: 1.0,
      imagePosition: 'center',
      link: null,
      nav: null
    },
    {
      id: 'catch-month',
      type: 'slate',
      tags: ['Kitchen', 'Recipes', 'Monthly'],
      title: 'Recipe of the Month',
      body: 'Coming soon: favourite egg dishes from producers’ kitchens.',
      image: 'assets/images/contents/catch-month.jpg',
      imageAlt: 'Illustration of a frittata in a pan with a whisk and eggs',
      imageScale: 1.15,
      imagePosition: 'center',
      link: '#catch-month',
      nav: 'panel-catch'
    }
  ],

  /* ---------- Column 3 ---------- */
  col3: [
    {
      id: 'we-connect',
      type: 'callout',
      tags: [],
      title: 'Good eggs, good neighbours.',
      body: '403 egg farms and 52 pullet growers in ten zones, one orderly market.',
      image: null,
      imageScale: 1.0,
      imagePosition: 'center',
      link: null,
      readMore: false
    },
    {
      id: 'interview-leader',
      type: 'slate',
      tags: ['Leadership', 'Letter'],
      title: 'Redefining<br>Impact',
      body: 'Graham Tessier on the seven measures the board will report on every year.',
      image: 'assets/images/contents/interview-leader.jpg',
      imageAlt: 'Illustration of a speaker at a lectern with a microphone',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#interview-leader',
      nav: 'panel-interview'
    },
    {
      id: 'grand-arrival-feature',
      type: 'solid-orange',
      tags: ['Data', 'Producers'],
      title: '11.55 million hens, 403 farms',
      body: 'Producers, flocks, housing and grades, and five years of finances.',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#grand-arrival-feature',
      readMoreLabel: 'See Numbers →',
      nav: 'panel-by-the-numbers'
    },
    {
      id: 'your-photos',
      type: 'normal',
      tags: ['Supply', 'Farms'],
      title: 'On-Farm Solutions',
      body: 'Coming soon: tools for planning a flock, its housing and its sales, farm by farm.',
      image: 'assets/images/contents/your-photos.jpg',
      imageAlt: 'Illustration of a producer’s tablet and toolbox in front of a barn',
      imageScale: 1.0,
      imagePosition: 'center',
      link: '#your-photos',
      nav: 'panel-story6'
    },
    {
      id: 'beyond-helm',
      type: 'teal',
      tags: ['Pullets', 'Growers'],
      title: 'Beyond the Helm',
      body: 'Coming soon: the pullet growers who raise tomorrow’s laying flocks.',
      image: 'assets/images/contents/beyond-helm.jpg',
      imageAlt: 'Illustration of young pullets in a rearing barn',
      imageScale: 1.5,
      imagePosition: 'center right',
      link: '#beyond-helm',
      nav: 'panel-beyond-helm'
    }
  ]

};
