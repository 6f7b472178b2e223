/*
 * VREL Annual Report 2025 — Story Pages Data
 * ==========================================
 * Edit text and content here; save; refresh — changes appear immediately.
 * Each entry maps to a panel via panelId.
 *
 * HERO
 *   panelId:        'panel-story1'               id of the panel element to fill
 *   hero.image:     'assets/images/headers/horizons.jpg'   background picture (or null)
 *   hero.imagePosition: 'center 20%'             anchor of the picture (default: centred)
 *   hero.gradient:  'linear-gradient(135deg, #E8521A, #b83e10)'   used when image is null
 *   hero.heroBg:    any CSS background; wins over image and gradient
 *   hero.heroHeight:'44vh'                       default 55vh
 *   hero.label:     'Impact · Community · 2025'  eyebrow above the heading
 *   hero.heading:   'Main heading<br>on two lines'
 *   hero.subheading:'One paragraph under the heading.'
 *
 * BLOCKS (rendered in order under the hero)
 *   { type: 'quote-band',   style: 'orange', quote: 'Words without quotation marks' }
 *   { type: 'heading-band', style: 'dark', heading: '…', body: 'optional paragraph' }
 *   { type: 'stats-band',   style: 'navy', heading: '…',
 *       stats: [ { value: '12,400', label: 'Caption under the figure' } ] }
 *   { type: 'timeline-band', style: 'light', heading: '…',
 *       entries: [ { year: '2025', title: '…', description: '…' } ] }
 *   { type: 'body', paragraphs: [ 'One string per paragraph', '&nbsp;' ] }
 *   { type: 'two-col', left: [ items ], right: [ items ] }
 *       items: { type: 'text', content: '…', size: 15 }
 *              { type: 'person', name: '…', role: '…', quote: '…', avatarGradient: '…' }
 *              { type: 'image', gradient: '…', caption: '…' }
 *   { type: 'photo-grid', columns: 4, items: [ { gradient: '…' } ] }
 *   Band styles: 'orange', 'dark', 'navy', 'light'.
 *
 * STRIP
 *   stripLabel: 'More stories'  or  'Discover more stories' (the default)
 *
 * Text fields are HTML: use <br> for line breaks, <strong> for emphasis and
 * &nbsp; for an empty spacer paragraph; write a literal < or & as an entity.
 * Strings are single-quoted: escape an apostrophe as \' or use the curly ’.
 */

const STORIES_DATA = [

  /* ============================================================
     ROW 0 — MAIN STORY PANELS
     ============================================================ */

  {
    panelId: 'panel-story1',
    hero: {
      image: 'assets/images/headers/horizons.jpg',
      imagePosition: 'center',
      label: 'Strategy · Growth · 2025',
      heading: 'New Horizons',
      subheading: 'A new five-year plan, a steadier market and a board ready to look further down the road than ever before.'
    },
    blocks: [
      {
        type: 'quote-band',
        style: 'orange',
        quote: 'The best plan for the next five years is the one producers wrote down themselves, zone by zone.'
      },
      {
        type: 'two-col',
        left: [
          { type: 'text', content: '<strong>Horizons 2030</strong>', size: 18 },
          { type: 'text', content: 'In March the board adopted Horizons 2030, the plan that will guide VREL through the end of the decade. It was written with producers, not for them: more than 260 quota holders took part in the zone meetings and the online survey that shaped it.' },
          { type: 'text', content: 'The plan rests on three commitments: keep supply matched to demand so that producers are paid a fair return on their cost of production; now that the last conventional cages have closed, help producers move from enriched colonies to free-run and free-range barns as buyers ask for them, on a schedule producers can afford; and earn the trust of the people who buy our eggs every week.' },
          { type: 'text', content: 'Each commitment carries measures that the board will report against in every annual report from this one on. The first results appear on the By The Numbers page.' },
          { type: 'text', content: 'None of this changes what the board is for. VREL exists so that a producer in Zone 6 and a producer in Zone 4 sell into the same orderly market, on the same terms, whatever the size of the farm.' }
        ],
        right: [
          { type: 'image', gradient: 'linear-gradient(135deg, #fab147 0%, #E8521A 55%, #7e3f1b 100%)', caption: 'Sunrise over the Dunmore hills, Zone 4.' },
          { type: 'text', content: '&nbsp;' },
          { type: 'text', content: '<strong>What changes in 2026</strong>', size: 16 },
          { type: 'text', content: '<a class="glossary-link" href="#page=seafarer">Quota</a> transfers move to a monthly exchange with published clearing prices.' },
          { type: 'text', content: 'A new-entrant programme will allocate 60,000 layers of quota to first-time producers over three years.' },
          { type: 'text', content: 'Zone meetings will be held twice a year, once in person and once online.' },
          { type: 'text', content: 'The Flock Health Indemnity Trust will publish its claims experience every quarter.' },
          { type: 'text', content: '&nbsp;' }
        ]
      },
      {
        type: 'stats-band',
        style: 'dark',
        heading: 'Horizons 2030 at a glance',
        stats: [
          { value: '12,400', label: 'Students reached by classroom visits' },
          { value: '260+', label: 'Producers who shaped the plan' },
          { value: '5', label: 'Years of targets, reported every year' }
        ]
      },
      {
        type: 'two-col',
        left: [
          {
            type: 'person',
            name: 'Anneke Dorval',
            role: 'Director, Zone 8',
            quote: '“We asked producers where they wanted to be in five years and wrote down what they told us. That is the whole plan.”',
            avatarGradient: 'linear-gradient(135deg, #5e8282, #1a6e6e)'
          }
        ],
        right: []
      },
      {
        type: 'body',
        paragraphs: [
          'Horizons 2030 is available to every quota holder from the producer portal and from the VREL office in the City of Vardenne. Comments on the first year’s measures are welcome at any zone meeting.'
        ]
      }
    ],
    stripLabel: 'More stories'
  },

  {
    panelId: 'panel-story2',
    hero: {
      image: 'assets/images/headers/pricing.jpg',
      imagePosition: 'center',
      label: 'Markets · Pricing · 2025',
      heading: 'Pricing &amp; Stability',
      subheading: 'How the cost-of-production formula kept producer prices steady through a year of volatile feed and energy costs.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          'The producer price for eggs in Vardenne is set from a cost-of-production formula that the board reviews every quarter. The formula follows what it actually costs an efficient farm to produce a dozen eggs: feed, pullets, labour, energy, housing and a return on the producer’s investment. In 2025 it moved four times, each time by less than three cents a dozen.',
          'Feed is the largest single cost, and feed grain prices swung by almost a fifth between January and September. Because the formula averages feed prices over twelve weeks, producers saw those swings arrive gradually rather than all at once, and graders and retailers were able to plan their own prices around them.',
          '<strong>Matching supply to demand.</strong> Stable prices depend on not producing far more eggs than the table market can use. The Industrial Product Programme (<a class="glossary-link" href="#page=seafarer">IPP</a>) buys the surplus from graders and sells it to <a class="glossary-link" href="#page=seafarer">breakers</a>, who turn it into liquid and powdered egg. In 2025 the programme bought noticeably fewer eggs than in 2024, and its cost fell from $113.6 million to $104.3 million, because quota was better matched to demand after the spring reallocation.',
          '<strong>The levy.</strong> Producers pay a <a class="glossary-link" href="#page=seafarer">levy</a> on every dozen eggs they market. The levy funds the Industrial Product Programme, market development, research, the national marketing agency and the board’s own administration. The board held the levy rate unchanged for the whole year, and levy revenue rose to $132.9 million on higher volumes.',
          'The result is a year in which producers were paid steadily and consumers found eggs on the shelf every week, with enough left over to strengthen the reserves that carry both through the next shock; the Chair’s message gives the amounts, and A Class of Its Own looks ahead to 2026.'
        ]
      }
    ],
    stripLabel: 'More stories'
  },

  {
    panelId: 'panel-marvels',
    hero: {
      image: 'assets/images/headers/technologicaladvances.jpg',
      imagePosition: 'center',
      label: 'Innovation · Technology · 2025',
      heading: 'Technologies &amp; Progress',
      subheading: 'Sensors, data and new housing systems on the farms of Vardenne.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          'Content coming soon — this page is reserved for technologies and progress on our producers’ farms.'
        ]
      }
    ],
    stripLabel: 'More stories'
  },

  {
    panelId: 'panel-story3',
    hero: {
      heroBg: 'linear-gradient(135deg, #1a6e6e 0%, #0d4a4a 100%)',
      heroHeight: '44vh',
      label: 'Governance · Board · 2025',
      heading: 'Our Strong Team of Directors',
      subheading: 'Ten zone directors and a director for pullet growers, elected by producers, with the senior management team that serves them.'
    },
    blocks: [
      {
        type: 'people-grid',
        band: 'Meet the producers who govern VREL and the team that runs it day to day.<br>Choose Directors or Senior Management above.',
        directors: [
          {
            name: 'Hendrik Aalders',
            photo: 'assets/images/directors-seniorman/D-Hendrik.jpg',
            title: 'Director',
            zone: 1,
            zoneArea: 'Aldwin County and the City of Port Aldwin',
            eqh: 38, layers: 1062400, pqh: 6, pullets: 824000
          },
          {
            name: 'Margaret Coyle',
            photo: 'assets/images/directors-seniorman/D-Margaret Coyle.jpg',
            title: 'Director',
            role: 'Vice-Chair',
            zone: 2,
            zoneArea: 'Brackley and Hollin counties',
            eqh: 52, layers: 1487300, pqh: 9, pullets: 1156500
          },
          {
            name: 'Daniel Okafor',
            photo: 'assets/images/directors-seniorman/D-Daniel.jpg',
            title: 'Director',
            zone: 3,
            zoneArea: 'Carrow District and the Township of Eastmere',
            eqh: 29, layers: 842100
          },
          {
            name: 'Ruth Brennan',
            photo: 'assets/images/directors-seniorman/D-Ruth.jpg',
            title: 'Director',
            role: 'Chair',
            zone: 4,
            zoneArea: 'Dunmore County',
            eqh: 61, layers: 1915800, pqh: 11, pullets: 1402000
          },
          {
            name: 'Pieter Wiebe',
            photo: 'assets/images/directors-seniorman/D-Pieter.jpg',
            title: 'Director',
            zone: 5,
            zoneArea: 'Fenwick and Glassford counties',
            eqh: 47, layers: 1376500, pqh: 8, pullets: 1088200
          },
          {
            name: 'Margaret Lindell',
            photo: 'assets/images/directors-seniorman/D-Margaret Lindell.jpg',
            title: 'Director',
            zone: 6,
            zoneArea: 'The Islands District and the coastal municipalities of Kelm and Lythe',
            eqh: 24, layers: 611900
          },
          {
            name: 'Colin Ferris',
            photo: 'assets/images/directors-seniorman/D-Colin.jpg',
            title: 'Director',
            role: 'Executive Member',
            zone: 7,
            zoneArea: 'Harrowgate County and the Township of Oakvale',
            eqh: 44, layers: 1268900, pqh: 5, pullets: 742300
          },
          {
            name: 'Anneke Dorval',
            photo: 'assets/images/directors-seniorman/D-Anneke.jpg',
            title: 'Director',
            zone: 8,
            zoneArea: 'Marsden County and the City of Vardenne',
            eqh: 36, layers: 1021700, pqh: 4, pullets: 566000
          },
          {
            name: 'Samuel Roy',
            photo: 'assets/images/directors-seniorman/D-Samuel.jpg',
            title: 'Director',
            zone: 9,
            zoneArea: 'Northam and Pellow counties',
            eqh: 41, layers: 1134200, pqh: 7, pullets: 901800
          },
          {
            name: 'Teresa Mallory',
            photo: 'assets/images/directors-seniorman/D-Teresa.jpg',
            title: 'Director',
            zone: 10,
            zoneArea: 'The Upper Rill District and the Township of Stannard',
            eqh: 31, layers: 826500, pqh: 2, pullets: 187400
          },
          {
            name: 'Jacob Stroud',
            photo: 'assets/images/directors-seniorman/D-Jacob.jpg',
            title: 'Director',
            role: 'Pullet Director',
            zone: null,
            totalPqh: 52,
            totalPullets: 6868200
          }
        ],
        seniorManagement: [
          { name: 'Graham Tessier', photo: 'assets/images/directors-seniorman/SM-Graham Tessier.jpg', title: 'Chief Executive Officer' },
          { name: 'Lena Marchetti', photo: 'assets/images/directors-seniorman/SM-Lena Marchetti.jpg', title: 'Chief Operating Officer' },
          { name: 'Priya Nandakumar', photo: 'assets/images/directors-seniorman/SM-Priya Nandakumar.jpg', title: 'Chief Financial Officer' },
          { name: 'Owen Gallagher', photo: 'assets/images/directors-seniorman/SM-Owen Gallagher.jpg', title: 'Director, Programmes and Producer Services' },
          { name: 'Claire Beaudoin', photo: 'assets/images/directors-seniorman/SM-Claire Beaudoin.jpg', title: 'Director, Market Development' },
          { name: 'Marcus Levesque', photo: 'assets/images/directors-seniorman/SM-Marcus Levesque.jpg', title: 'Director, Quota Administration and Compliance' }
        ]
      },
      {
        type: 'body',
        paragraphs: [
          'VREL is governed by a board of eleven producers. Each of the ten electoral zones elects one egg producer as its director for a three-year term, and the region’s pullet growers elect one director of their own. The board elects its Chair, Vice-Chair and Executive Member each year at its first meeting after the annual meeting.',
          'The board met fourteen times in 2025. Its four committees — finance and audit, market development, research, and governance — met a further twenty-six times. Every director attended at least twelve of the board’s meetings.',
          'The board sets policy and the levy; the senior management team, led by the Chief Executive Officer, runs the programmes, collects the levies and serves producers from the VREL office in the City of Vardenne.'
        ]
      },
      {
        type: 'body',
        paragraphs: [
          '<strong>Attendance</strong>',
          '<table class="fin-note-table board-attendance"><thead><tr><th>Director</th><th class="cell-text">Seat</th><th>Board meetings attended</th><th>Committee meetings attended</th></tr></thead><tbody><tr><td>Hendrik Aalders</td><td class="cell-text">Zone 1</td><td>14 of 14</td><td>8 of 8</td></tr><tr><td>Margaret Coyle</td><td class="cell-text">Zone 2, Vice-Chair</td><td>14 of 14</td><td>13 of 13</td></tr><tr><td>Daniel Okafor</td><td class="cell-text">Zone 3</td><td>13 of 14</td><td>5 of 5</td></tr><tr><td>Ruth Brennan</td><td class="cell-text">Zone 4, Chair</td><td>14 of 14</td><td>7 of 7</td></tr><tr><td>Pieter Wiebe</td><td class="cell-text">Zone 5</td><td>12 of 14</td><td>12 of 13</td></tr><tr><td>Margaret Lindell</td><td class="cell-text">Zone 6</td><td>13 of 14</td><td>6 of 6</td></tr><tr><td>Colin Ferris</td><td class="cell-text">Zone 7, Executive Member</td><td>14 of 14</td><td>15 of 15</td></tr><tr><td>Anneke Dorval</td><td class="cell-text">Zone 8</td><td>14 of 14</td><td>5 of 6</td></tr><tr><td>Samuel Roy</td><td class="cell-text">Zone 9</td><td>12 of 14</td><td>11 of 11</td></tr><tr><td>Teresa Mallory</td><td class="cell-text">Zone 10</td><td>13 of 14</td><td>14 of 15</td></tr><tr><td>Jacob Stroud</td><td class="cell-text">Pullet Director</td><td>14 of 14</td><td>5 of 5</td></tr></tbody></table>',
          '<strong>Committees</strong>',
          '<table class="fin-note-table board-committees"><thead><tr><th>Committee</th><th>Meetings in 2025</th><th class="cell-text">Members</th></tr></thead><tbody><tr><td>Finance and audit</td><td>8</td><td class="cell-text">Colin Ferris (chair), Hendrik Aalders, Pieter Wiebe, Teresa Mallory</td></tr><tr><td>Market development</td><td>6</td><td class="cell-text">Margaret Coyle (chair), Margaret Lindell, Anneke Dorval, Samuel Roy</td></tr><tr><td>Research</td><td>5</td><td class="cell-text">Daniel Okafor (chair), Pieter Wiebe, Samuel Roy, Jacob Stroud</td></tr><tr><td>Governance</td><td>7</td><td class="cell-text">Ruth Brennan (chair), Margaret Coyle, Colin Ferris, Teresa Mallory</td></tr></tbody></table>',
          '<strong>Honoraria.</strong> Producers set the directors’ yearly honoraria at the annual meeting: $62,000 for the Chair, $44,000 each for the Vice-Chair and the Executive Member, and $36,000 for each of the other eight directors, $438,000 in all. With $164,000 of travel and meeting expenses they make up the $0.6 million of directors’ honoraria and expenses in Note 19, part of the board and committee expenses of $1.1 million in the Statement of Operations.',
          '<strong>Elections.</strong> Terms are staggered so that about a third of the board is elected each year. Zones 3, 6 and 9 and the pullet growers elected their directors in 2025; zones 1, 4, 7 and 10 vote in 2026, and zones 2, 5 and 8 in 2027. A director may serve at most three terms in a row.',
          '<strong>Risk.</strong> Each year the board reviews its principal risks with the finance and audit committee. Disease in the region’s flocks, above all avian influenza, is met by biosecurity rules, the Flock Health Indemnity Trust and a flock health contingency of $6.0 million; a surplus the table market cannot absorb, by quota and the market stabilization reserve of $34.0 million; and the credit, interest rate and liquidity risks of its receivables and investments as Note 20 describes.'
        ]
      },
      {
        type: 'stats-band',
        style: 'teal',
        heading: 'Our staff at December 27, 2025',
        stats: [
          { value: '61', label: 'People employed' },
          { value: '57.4', label: 'Full-time equivalents' },
          { value: '44', label: 'At the office in the City of Vardenne' },
          { value: '12', label: 'At the flock health laboratory, Glassford' },
          { value: '5', label: 'Field staff in the zones' }
        ]
      }
    ],
    stripLabel: 'More stories'
  },

  {
    panelId: 'panel-story4',
    hero: {
      image: 'assets/images/headers/farm-stories.jpg',
      imagePosition: 'center',
      label: 'Producers · Research · 2025',
      heading: 'Stories from the Field',
      subheading: 'The producers who keep Vardenne’s flocks healthy, and the research they help to fund.'
    },
    blocks: [
      {
        type: 'two-col',
        left: [
          {
            type: 'person',
            name: 'Tomas Heikkinen',
            role: 'Egg producer, Zone 5',
            quote: '“When the new aviary went in, the first thing I noticed was how quiet the barn became.”',
            avatarGradient: 'linear-gradient(135deg, #fab147, #E8521A)'
          },
          {
            type: 'person',
            name: 'Grace Odum',
            role: 'Pullet grower, Zone 2',
            quote: '“A good pullet is made in the first six weeks. Everything after that is keeping your promises.”',
            avatarGradient: 'linear-gradient(135deg, #5e8282, #16213E)'
          },
          { type: 'text', content: '<strong>Two farms, one year</strong>', size: 18 },
          { type: 'text', content: 'Tomas Heikkinen farms with his daughter near Glassford. In 2025 they replaced the last conventional cages on the farm with a two-tier aviary housing 24,000 hens, financed over ten years on the strength of a stable producer price.' },
          { type: 'text', content: 'The move cost the farm six weeks without eggs and a steep learning curve. Mortality in the new flock’s first weeks was higher than planned; since the summer it has stayed below the regional average.' },
          { type: 'text', content: 'Grace Odum raises 180,000 pullets a year for eleven egg farms, nearly one in six of the pullets placed in Zone 2. Her barns are those hens’ first stop, and what happens there shapes how they will lay for the next year.' },
          { type: 'text', content: 'In 2025 she took part in the board’s pilot of light-controlled rearing, which matches the lighting of the pullet barn to the laying barn the birds will move to.' },
          { type: 'text', content: '<strong>What the pilot found</strong>', size: 16 },
          { type: 'text', content: 'Flocks reared under matched lighting reached peak lay a week sooner and settled faster after transfer. The board will offer the lighting guide to every pullet grower in 2026.' },
          { type: 'text', content: 'Both farms are open to visiting producers by appointment through the VREL office.' }
        ],
        right: [
          { type: 'image', gradient: 'linear-gradient(135deg, #5e8282 0%, #1a6e6e 60%, #16213E 100%)', caption: 'The new aviary at the Heikkinen farm, Zone 5.' },
          { type: 'text', content: '<strong>By the farm gate</strong>', size: 16 },
          { type: 'text', content: '24,000 hens in a two-tier aviary.' },
          { type: 'text', content: '180,000 pullets reared a year for eleven farms.' },
          { type: 'text', content: 'Six weeks from the last cage out to the first aviary egg.' },
          { type: 'text', content: 'One week earlier to peak lay under matched lighting.' },
          { type: 'text', content: 'Two families, three generations between them on the land.' }
        ]
      },
      {
        type: 'photo-grid',
        columns: 4,
        items: [
          { gradient: 'linear-gradient(135deg, #fab147, #E8521A)' },
          { gradient: 'linear-gradient(135deg, #5e8282, #1a6e6e)' },
          { gradient: 'linear-gradient(135deg, #7e3f1b, #fab147)' },
          { gradient: 'linear-gradient(135deg, #16213E, #5e8282)' }
        ]
      },
      {
        type: 'stats-band',
        style: 'teal',
        heading: 'Flock health and welfare in 2025',
        stats: [
          { value: '4.6%', label: 'Mortality of laying flocks to the end of lay (2024: 5.2%)' },
          { value: '2.3%', label: 'Mortality of pullet flocks to transfer (2024: 2.6%)' },
          { value: '455', label: 'Farms audited for animal care and food safety' },
          { value: '448', label: 'Passed at the first visit' },
          { value: '1', label: 'Flock lost to avian influenza' }
        ]
      },
      {
        type: 'body',
        paragraphs: [
          '<strong>Animal care audits.</strong> Every one of the 403 egg farms and 52 pullet farms was audited in 2025 under the animal care and on-farm food safety programmes. 448 passed at the first visit; the other 7 put right what the auditors found within 30 days and passed at a second visit. No licence was suspended.',
          '<strong>Avian influenza.</strong> In March surveillance testing found highly pathogenic avian influenza in one flock of 21,000 hens in Zone 3. The flock was destroyed on the orders of the region’s veterinary authority, movements were controlled within 10 kilometres of the farm for 28 days, and no other flock was infected. The Flock Health Indemnity Trust approved claims of $1.3 million in the year, against $4.8 million in 2024, when the disease reached four farms (Note 16).',
          '<strong>Biosecurity.</strong> Every barn entry in the region now has a line between clean and dirty clothing and footwear, checked at each audit. Wild-bird watch reports from producers and the flock health laboratory at Glassford set the level of precaution zone by zone through the migration seasons.'
        ]
      },
      {
        type: 'body',
        paragraphs: [
          '<strong>Research funded in 2025</strong>',
          'Each year the board sets aside part of the levy for research chosen by producers. In 2025 it funded $2.4 million of work at three institutions in the region. Four of the projects reported results this year.',
          '<strong>Keel bone health in multi-tier aviaries</strong>',
          'A. Lindqvist and R. Osei — Vardenne Agricultural College, Department of Animal Science',
          'The team followed 36 flocks in aviaries of different designs. Ramps between tiers, and perches set lower than 45 centimetres, halved the rate of keel bone fractures at the end of lay. A guide for producers refitting existing aviaries will be published in the spring.',
          '<strong>Early warning of respiratory disease from barn sound</strong>',
          'M. Castellane, J. Whitfield and P. Nakamura — Port Aldwin Institute of Technology',
          'Microphones in twelve barns learned the sound of a healthy flock. In four outbreaks of respiratory disease the system raised an alert between two and four days before the producer saw clinical signs.',
          '<strong>Lower-protein diets with added amino acids</strong>',
          'S. Brightwater and L. Fenn — Vardenne Agricultural College, Poultry Nutrition Unit',
          'Hens fed diets with two points less crude protein, balanced with synthetic amino acids, laid as many eggs of the same size and excreted a fifth less nitrogen. The diets cost slightly less at 2025 ingredient prices.',
          '<strong>Litter management in free-run barns</strong>',
          'D. Ashworth — Marsden County Extension Service',
          'Turning and topping up litter every ten days kept ammonia below the welfare threshold through the winter in every barn of the trial, without extra heating.',
          '<strong>Apply for 2026 funding</strong>',
          'Proposals for 2026 are due by the end of February. Producers who would like to host a trial on their farm can register their interest with the research committee at any time.'
        ]
      }
    ],
    stripLabel: 'More stories'
  },

  {
    panelId: 'panel-story5',
    hero: {
      image: 'assets/images/headers/time-tides.jpg',
      imagePosition: 'center',
      label: 'Heritage · History · 2025',
      heading: 'VREL Through the Years',
      subheading: 'From a handful of producers meeting in a church hall to the board of today.'
    },
    blocks: [
      {
        type: 'timeline-band',
        style: 'navy',
        heading: 'Milestones',
        entries: [
          { year: 'Soon', title: 'Our history, decade by decade', description: 'This timeline is being written with the help of producers and their families. Photographs and memories are welcome at the VREL office.' }
        ]
      },
      {
        type: 'body',
        paragraphs: [ '&nbsp;' ]
      }
    ],
    stripLabel: 'More stories'
  },

  {
    panelId: 'panel-story6',
    hero: {
      image: 'assets/images/headers/supplyman.jpg',
      imagePosition: 'center',
      label: 'Supply · Farms · 2025',
      heading: 'On-Farm Solutions',
      subheading: 'Practical tools that help producers plan, house and market their flocks.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          'Content coming soon — this page is reserved for on-farm solutions and supply management.'
        ]
      },
      {
        type: 'photo-grid',
        columns: 4,
        items: [
          { gradient: 'linear-gradient(135deg, #1a6e6e, #5e8282)' },
          { gradient: 'linear-gradient(135deg, #fab147, #7e3f1b)' },
          { gradient: 'linear-gradient(135deg, #E8521A, #fab147)' },
          { gradient: 'linear-gradient(135deg, #2C2C54, #1a6e6e)' }
        ]
      }
    ],
    stripLabel: 'More stories'
  },

  {
    panelId: 'panel-community',
    hero: {
      image: 'assets/images/headers/inthecommunity.jpg',
      imagePosition: 'center',
      label: 'Impact · Community · 2025',
      heading: 'VREL in the Community',
      subheading: 'School breakfasts, food banks and fairs across the ten zones.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          'Content coming soon — this page is reserved for VREL’s work in the community.'
        ]
      }
    ],
    stripLabel: 'Discover more stories'
  },

  /* ============================================================
     ROW 1 — CONTENTS SUB-PANELS
     ============================================================ */

  {
    panelId: 'panel-maiden',
    hero: {
      image: 'assets/images/headers/marketgrowth.jpg',
      imagePosition: 'center',
      label: 'Markets · Outlook · 2026',
      heading: 'A Class of Its Own',
      subheading: 'Growing demand for Vardenne eggs at home and in food service: the market and levy outlook for 2026.'
    },
    blocks: [
      {
        type: 'stats-band',
        style: 'navy',
        heading: 'Going into 2026',
        stats: [
          { value: '2%', label: 'Growth in table-egg sales that graders expect' },
          { value: '0.4¢', label: 'Lower levy per dozen from April' },
          { value: '20¢', label: 'Net cost of industrial product per dozen graded in 2025' },
          { value: '12', label: 'Monthly rounds of the new quota exchange' }
        ]
      },
      {
        type: 'body',
        paragraphs: [
          '<strong>Demand.</strong> Graders expect sales of table eggs to grow by about 2 per cent in 2026, led by food service and bakeries, on top of the 288 million dozen they graded in 2025. The board has asked the national marketing agency for a <a class="glossary-link" href="#page=seafarer">quota</a> increase of the same size, to be allocated to the zones in the spring.',
          '<strong>Feed and the producer price.</strong> Feed grain bought forward for the first half of 2026 costs close to the 2025 average, so the cost-of-production formula is expected to move less often and by less than it did last year. The board will keep reviewing it every quarter.',
          '<strong>Industrial product.</strong> With quota matched more closely to demand, the board plans for industrial product to stay at or below the 14.7 per cent of eggs graded in 2025. The programme’s net cost that year, $57.5 million after sales to processors (Note 13), came to about 20 cents for every dozen graded; every point of share it loses saves producers money.',
          '<strong>The levy.</strong> On February 12, 2026 the board approved a cut of 0.4 cents a dozen in the producer <a class="glossary-link" href="#page=seafarer">levy</a> from the first week of April (Note 24). On 2025’s volumes that leaves about $0.9 million more with producers over the rest of the year, which the lower cost of the Industrial Product Programme allows without drawing on the market stabilization reserve.',
          '<strong>The quota exchange.</strong> From 2026 quota changes hands through a monthly exchange with published clearing prices, twelve rounds a year, run on the quota registry system that the board capitalized in 2025 (Note 7).',
          '<strong>What could change the outlook.</strong> A return of avian influenza, a sharp rise in feed or energy costs or a fall in demand would raise the cost of the programme and could bring the levy back up. The board reviews the levy every quarter and reports any change to producers at the zone meetings.'
        ]
      }
    ],
    stripLabel: 'Discover more stories'
  },

  {
    panelId: 'panel-seafarer',
    hero: {
      image: 'assets/images/headers/stakeholderrel.jpg',
      imagePosition: 'center',
      label: 'Partners · Glossary · Contacts',
      heading: 'Working Together',
      subheading: 'Graders, processors, retailers and government work with producers in an orderly market: the words they share, and who to call at VREL.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          '<strong>Glossary</strong>',
          '<strong>Breakers.</strong> Processors who break eggs and turn them into liquid, frozen and powdered egg for food makers and bakeries. They buy the eggs of the Industrial Product Programme.',
          '<strong>Graders.</strong> The licensed stations that wash, candle, grade and pack producers’ eggs for sale. They also collect the levy from producers on VREL’s behalf.',
          '<strong>Grades.</strong> The classes that graders sort eggs into: Grade A by size, from Peewee to Jumbo; Grade B for eggs with small faults of shell or shape; and industrial product, for breaking.',
          '<strong>IPP (Industrial Product Programme).</strong> The programme that buys from graders the eggs the table market cannot use and sells them to breakers, so that a surplus does not pull down the producer price. The levy pays for it; Schedule 1 sets out its cost and Note 13 its net cost.',
          '<strong>Levy.</strong> The charge that producers pay on every dozen eggs and every pullet they market. It pays for the IPP and VREL’s other programmes, its remittances to the national marketing agency and the board’s running costs.',
          '<strong>Pullet.</strong> A young hen, raised from the chick until she moves to a laying barn at about nineteen weeks.',
          '<strong>Quota.</strong> The number of laying hens, or of pullets, that a producer is licensed to keep. The board allocates quota so that the region produces what its table market can use; producers transfer quota to one another through the board.'
        ]
      },
      {
        type: 'two-col',
        left: [
          { type: 'text', content: '<strong>Contacts</strong>', size: 18 },
          { type: 'text', content: '<strong>VREL office</strong><br>Vardenne Region Egg Layers<br>40 Marsden Road, City of Vardenne<br>Telephone (555) 010-2000<br>office@vrel.example<br>Monday to Friday, 8:30 to 16:30' },
          { type: 'text', content: '<strong>Producer services and quota</strong><br>Licences, quota transfers, the quota exchange and the new-entrant programme<br>Telephone (555) 010-2010<br>quota@vrel.example' },
          { type: 'text', content: '<strong>Levies and payments</strong><br>Levy returns, refunds and industrial product payments to graders<br>Telephone (555) 010-2020<br>levies@vrel.example' }
        ],
        right: [
          { type: 'text', content: '&nbsp;', size: 18 },
          { type: 'text', content: '<strong>Flock health emergencies</strong><br>Flock health laboratory, Glassford, day and night<br>Telephone (555) 010-2099<br>Claims to the Flock Health Indemnity Trust: trust@vrel.example' },
          { type: 'text', content: '<strong>The board</strong><br>Letters to the Chair and the directors, and the dates of zone meetings<br>board@vrel.example' },
          { type: 'text', content: '<strong>Media</strong><br>Claire Beaudoin, Director, Market Development<br>media@vrel.example' }
        ]
      }
    ],
    stripLabel: 'Discover more stories'
  },

  {
    panelId: 'panel-new-horizons',
    hero: {
      image: null,
      gradient: 'linear-gradient(135deg, #E8521A, #b83e10)',
      label: 'Newsletter · Edition 1 · 2025',
      heading: 'Edition 1/2025 — New Horizons',
      subheading: 'The producer newsletter’s first edition of the year.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          'Content coming soon — this page is reserved for the first producer newsletter of 2025.'
        ]
      }
    ],
    stripLabel: 'Discover more stories'
  },

  {
    panelId: 'panel-catch',
    hero: {
      image: 'assets/images/headers/recipes.jpg',
      imagePosition: 'center',
      label: 'Kitchen · Recipes · 2025',
      heading: 'Recipe of the Month',
      subheading: 'Favourite egg dishes from producers’ kitchens.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          'Content coming soon — this page is reserved for the recipe of the month.'
        ]
      }
    ],
    stripLabel: 'Discover more stories'
  },

  {
    panelId: 'panel-interview',
    hero: {
      image: 'assets/images/headers/OX9A6870.jpg',
      imagePosition: 'center',
      label: 'Leadership · Impact · 2025',
      heading: 'Redefining Impact',
      subheading: 'A letter to producers from Chief Executive Officer Graham Tessier.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          'To every egg and pullet producer in Vardenne,',
          'In my message at the front of this report I promised to name what the board wants to be judged on. This letter names it, for the producers who fund the board and who will hold us to it.',
          'Our impact has always been measured in eggs marketed and dollars returned. Those still matter most. But producers told us during the Horizons 2030 meetings that they want the board measured on more than that, and I agree with them.',
          'Here is what we have committed to measure and to publish in our annual report every year:',
          '— The share of each producer’s cost of production that the producer price covers, zone by zone, so that no part of the region falls behind unnoticed.',
          '— The time it takes to pay a claim from the Flock Health Indemnity Trust. In 2025 the average was 38 days; our target is 21.',
          '— How many first-time producers are still farming with quota in the fifth year after they received it.',
          '— The share of the region’s layers in free-run and free-range housing, against the schedule producers agreed.',
          '— The cost of the Industrial Product Programme per dozen marketed, which tells us how well quota matches demand.',
          '— How many students, families and food banks our community programmes reach, and what they tell us about the experience.',
          '— The board’s own administrative cost per dozen, which we intend to hold flat in real terms until 2030.',
          'Some of these numbers will not flatter us at first. That is the point. A producer deciding whether to build a new barn deserves to know how the board is doing on the things that affect that decision.',
          'Thank you for your trust, your levy and your patience with a board that is still learning to listen better.',
          'Graham Tessier<br>Chief Executive Officer'
        ]
      }
    ],
    stripLabel: 'Discover more stories'
  },

  {
    panelId: 'panel-beyond-helm',
    hero: {
      image: 'assets/images/headers/pullet.jpg',
      imagePosition: 'center',
      label: 'Pullets · Growers · 2025',
      heading: 'Beyond the Helm',
      subheading: 'Raising tomorrow’s flocks: the pullet growers of Vardenne.'
    },
    blocks: [
      {
        type: 'body',
        paragraphs: [
          'Content coming soon — this page is reserved for the pullet growers who raise tomorrow’s laying flocks.'
        ]
      }
    ],
    stripLabel: 'Discover more stories'
  },

  {
    panelId: 'panel-by-the-numbers',
    hero: {
      image: 'assets/images/headers/bynumbers.jpg',
      imagePosition: 'center',
      heroHeight: '32vh',
      label: 'Data · Producers · 2025',
      heading: 'By The Numbers',
      subheading: 'The year in figures: our producers, our flocks and our finances.'
    },
    blocks: [
      {
        type: 'stats-band',
        style: 'dark',
        heading: 'Our producers and flocks',
        stats: [
          { value: '403', label: 'Egg quota holders' },
          { value: '11.55M', label: 'Laying hens' },
          { value: '52', label: 'Pullet quota holders' },
          { value: '6.87M', label: 'Pullets placed' }
        ]
      },
      {
        type: 'stats-band',
        style: 'navy',
        heading: 'Our finances',
        stats: [
          { value: '$187.1M', label: 'Total revenue' },
          { value: '$8.2M', label: 'Excess of revenue over expenses' },
          { value: '$74.3M', label: 'Net assets' },
          { value: '$14.6M', label: 'Market development' },
          { value: '$2.4M', label: 'Research funding' }
        ]
      },
      {
        type: 'body',
        paragraphs: [
          '<strong>Five years at a glance</strong>',
          '<table class="fin-note-table five-year-summary"><thead><tr><th>$ millions</th><th>2021</th><th>2022</th><th>2023</th><th>2024</th><th>2025</th></tr></thead><tbody><tr><td>Levy revenue</td><td>$114.9</td><td>$118.4</td><td>$121.8</td><td>$126.6</td><td>$132.9</td></tr><tr><td>Total revenue</td><td>$171.6</td><td>$176.9</td><td>$180.8</td><td>$184.0</td><td>$187.1</td></tr><tr><td>Total expenses</td><td>$169.4</td><td>$175.2</td><td>$178.6</td><td>$183.7</td><td>$179.5</td></tr><tr><td>Excess of revenue over expenses from operations</td><td>$2.2</td><td>$1.7</td><td>$2.2</td><td>$0.3</td><td>$7.6</td></tr><tr><td>Excess of revenue over expenses</td><td>$2.5</td><td>$1.3</td><td>$2.4</td><td>$0.1</td><td>$8.2</td></tr><tr data-line="Industrial Product Programme (Schedule 1)"><td>Industrial Product Programme</td><td>$97.5</td><td>$101.7</td><td>$108.9</td><td>$113.6</td><td>$104.3</td></tr><tr data-line="Internally restricted — market stabilization reserve"><td>Market stabilization reserve</td><td>$25.0</td><td>$27.0</td><td>$30.0</td><td>$30.0</td><td>$34.0</td></tr><tr><td>Total net assets</td><td>$62.3</td><td>$63.6</td><td>$66.0</td><td>$66.1</td><td>$74.3</td></tr></tbody></table>',
          'The 2025 and 2024 columns are those of this year’s audited statements, the earlier years those of the statements audited in their own year. The surplus swings with the cost of the Industrial Product Programme: low in 2024, when surplus eggs were plentiful, and high in 2025, when quota matched demand more closely.'
        ]
      },
      {
        type: 'bar-chart',
        heading: 'Excess of revenue over expenses, 2021–2025',
        bars: [
          { label: '2021', value: 2.5, text: '$2.5M', color: '#1a6e6e' },
          { label: '2022', value: 1.3, text: '$1.3M', color: '#1a6e6e' },
          { label: '2023', value: 2.4, text: '$2.4M', color: '#1a6e6e' },
          { label: '2024', value: 0.1, text: '$0.1M', color: '#1a6e6e' },
          { label: '2025', value: 8.2, text: '$8.2M', color: '#E8521A' }
        ]
      },
      {
        type: 'heading-band',
        style: 'light',
        heading: 'How our hens are housed',
        body: 'More than half of Vardenne’s laying hens now live in enriched colony housing, and a third in free-run barns. The last conventional cages in the region closed in 2025, two years ahead of the schedule producers agreed.'
      },
      {
        type: 'progress-bars',
        heading: 'Housing systems at December 27, 2025',
        groups: [
          {
            label: 'LAYERS — 11,547,300 HENS',
            items: [
              { label: 'Enriched colony housing', color: '#1a6e6e', value: 6351000, total: 11547300 },
              { label: 'Free-run (aviary and floor)', color: '#E8521A', value: 3926100, total: 11547300 },
              { label: 'Free-range and organic', color: '#fab147', value: 1270200, total: 11547300 }
            ]
          },
          {
            label: 'EGG QUOTA HOLDERS — 403 FARMS BY MAIN SYSTEM',
            items: [
              { label: 'Enriched colony housing', color: '#1a6e6e', value: 201, total: 403 },
              { label: 'Free-run (aviary and floor)', color: '#E8521A', value: 148, total: 403 },
              { label: 'Free-range and organic', color: '#fab147', value: 54, total: 403 }
            ]
          }
        ]
      },
      {
        type: 'heading-band',
        style: 'orange',
        heading: 'Where every egg went',
        body: 'Graders sorted 288 million dozen eggs from Vardenne farms in 2025 into their <a class="glossary-link" href="#page=seafarer">grades</a>. Large eggs remain the table favourite; the eggs the table market could not use went to breakers through the Industrial Product Programme.'
      },
      {
        type: 'progress-bars',
        heading: 'Eggs graded in 2025, by grade and size',
        groups: [
          {
            label: '',
            items: [
              { label: 'Grade A Jumbo', color: '#7e3f1b', pct: 2.1 },
              { label: 'Grade A Extra Large', color: '#E8521A', pct: 18.6 },
              { label: 'Grade A Large', color: '#E8521A', pct: 44.3 },
              { label: 'Grade A Medium', color: '#fab147', pct: 14.8 },
              { label: 'Grade A Small', color: '#fab147', pct: 3.2 },
              { label: 'Grade A Peewee', color: '#5e8282', pct: 0.4 },
              { label: 'Grade B', color: '#5e8282', pct: 1.9 },
              { label: 'Industrial product (to breakers)', color: '#1a6e6e', pct: 14.7 }
            ]
          }
        ]
      },
      {
        type: 'quote-band',
        style: 'orange',
        quote: 'Behind every figure on this page is a family that got up before dawn to care for its flock.'
      }
    ],
    stripLabel: 'Discover more stories'
  },

  {
    panelId: 'panel-financials',
    hero: {
      image: null,
      gradient: 'linear-gradient(135deg, #16213E 0%, #1a6e6e 100%)',
      heroHeight: '26vh',
      label: 'Finance · Statements · 2025',
      heading: 'Financial Statements',
      subheading: 'Audited financial statements for the 52 weeks ended December 27, 2025. Amounts in millions of dollars.'
    },
    blocks: [
      {
        type: 'financial-dashboard',
        statements: [
          /* BEGIN STATEMENTS (written by tools/financial_statements.py from its figures) */
          {
            id: 'position',
            title: 'Statement of Financial Position',
            subtitle: 'As at December 27, 2025',
            metrics: [
              { label: 'Total assets', value: '$93.5M', change: '9.6% vs 2024', up: true },
              { label: 'Long-term investments', value: '$30.5M', change: '13.0% vs 2024', up: true },
              { label: 'Total net assets', value: '$74.3M', change: '12.4% vs 2024', up: true },
              { label: 'Cash and cash equivalents', value: '$8.5M', change: '32.8% vs 2024', up: true },
            ],
            chart: [
              { label: 'Current assets', v2025: 48.6, v2024: 45.1, fmt2025: '$48.6M', fmt2024: '$45.1M' },
              { label: 'Investments', v2025: 30.5, v2024: 27.0, fmt2025: '$30.5M', fmt2024: '$27.0M' },
              { label: 'Liabilities', v2025: 19.2, v2024: 19.2, fmt2025: '$19.2M', fmt2024: '$19.2M' },
              { label: 'Net assets', v2025: 74.3, v2024: 66.1, fmt2025: '$74.3M', fmt2024: '$66.1M' },
            ],
            detail: [
              { type: 'section', label: 'Assets' },
              { type: 'subsection', label: 'Current assets' },
              { type: 'row', label: 'Cash and cash equivalents', v2025: '$8.5', v2024: '$6.4' },
              { type: 'row', label: 'Short-term investments', v2025: '$22.0', v2024: '$20.5' },
              { type: 'row', label: 'Levies receivable', v2025: '$11.6', v2024: '$10.9' },
              { type: 'row', label: 'Industrial product receivable', v2025: '$4.9', v2024: '$5.6' },
              { type: 'row', label: 'Programme inventory', v2025: '$0.8', v2024: '$1.1' },
              { type: 'row', label: 'Prepaid expenses', v2025: '$0.5', v2024: '$0.4' },
              { type: 'row', label: 'Due from Flock Health Indemnity Trust', v2025: '$0.3', v2024: '$0.2' },
              { type: 'subtotal', label: 'Total current assets', v2025: '$48.6', v2024: '$45.1' },
              { type: 'blank' },
              { type: 'row', label: 'Long-term investments', v2025: '$30.5', v2024: '$27.0' },
              { type: 'row', label: 'Capital assets (Note 6)', v2025: '$12.4', v2024: '$11.8' },
              { type: 'row', label: 'Intangible assets — quota registry system (Note 7)', v2025: '$2.0', v2024: '$1.4' },
              { type: 'tot', label: 'Total assets', v2025: '$93.5', v2024: '$85.3' },
              { type: 'blank' },
              { type: 'section', label: 'Liabilities' },
              { type: 'subsection', label: 'Current liabilities' },
              { type: 'row', label: 'Accounts payable and accrued liabilities', v2025: '$4.9', v2024: '$4.3' },
              { type: 'row', label: 'Levies payable to the national marketing agency', v2025: '$3.4', v2024: '$3.2' },
              { type: 'row', label: 'Payable to graders for industrial product', v2025: '$6.9', v2024: '$8.1' },
              { type: 'row', label: 'Deferred revenue', v2025: '$0.7', v2024: '$0.5' },
              { type: 'row', label: 'Producer levy refunds payable', v2025: '$0.6', v2024: '$0.4' },
              { type: 'subtotal', label: 'Total current liabilities', v2025: '$16.5', v2024: '$16.5' },
              { type: 'blank' },
              { type: 'row', label: 'Employee future benefits (Note 9)', v2025: '$2.3', v2024: '$2.1' },
              { type: 'row', label: 'Deferred lease inducements', v2025: '$0.4', v2024: '$0.6' },
              { type: 'tot', label: 'Total liabilities', v2025: '$19.2', v2024: '$19.2' },
              { type: 'blank' },
              { type: 'section', label: 'Net assets' },
              { type: 'row', label: 'Invested in capital assets', v2025: '$14.4', v2024: '$13.2' },
              { type: 'row', label: 'Internally restricted — market stabilization reserve', v2025: '$34.0', v2024: '$30.0' },
              { type: 'row', label: 'Internally restricted — research reserve', v2025: '$3.5', v2024: '$3.0' },
              { type: 'row', label: 'Internally restricted — flock health contingency', v2025: '$6.0', v2024: '$4.5' },
              { type: 'row', label: 'Unrestricted', v2025: '$16.4', v2024: '$15.4' },
              { type: 'tot', label: 'Total net assets', v2025: '$74.3', v2024: '$66.1' },
              { type: 'blank' },
              { type: 'tot', label: 'Total liabilities and net assets', v2025: '$93.5', v2024: '$85.3' },
            ],
          },
          {
            id: 'net-assets',
            title: 'Statement of Changes in Net Assets',
            subtitle: '52 weeks ended December 27, 2025',
            metrics: [
              { label: 'Net assets, end of year', value: '$74.3M', change: '12.4% vs 2024', up: true },
              { label: 'Unrestricted', value: '$16.4M', change: '6.5% vs 2024', up: true },
              { label: 'Market stabilization reserve', value: '$34.0M', change: '13.3% vs 2024', up: true },
              { label: 'Invested in capital assets', value: '$14.4M', change: '9.1% vs 2024', up: true },
            ],
            chart: [
              { label: 'Unrestricted', v2025: 16.4, v2024: 15.4, fmt2025: '$16.4M', fmt2024: '$15.4M' },
              { label: 'Capital assets', v2025: 14.4, v2024: 13.2, fmt2025: '$14.4M', fmt2024: '$13.2M' },
              { label: 'Stabilization', v2025: 34.0, v2024: 30.0, fmt2025: '$34.0M', fmt2024: '$30.0M' },
              { label: 'Flock health', v2025: 6.0, v2024: 4.5, fmt2025: '$6.0M', fmt2024: '$4.5M' },
            ],
            detail: [
              { type: 'section', label: 'Unrestricted' },
              { type: 'row', label: 'Balance, beginning of year', v2025: '$15.4', v2024: '$14.6' },
              { type: 'row', label: 'Excess of revenue over expenses', v2025: '$8.2', v2024: '$0.1' },
              { type: 'row', label: 'Amortization of capital assets', v2025: '$1.3', v2024: '$1.2' },
              { type: 'row', label: 'Investment in capital assets', v2025: '$(2.5)', v2024: '$(1.5)' },
              { type: 'row', label: 'Transfers (to) from internally restricted reserves', v2025: '$(6.0)', v2024: '$1.0' },
              { type: 'subtotal', label: 'Unrestricted, end of year', v2025: '$16.4', v2024: '$15.4' },
              { type: 'blank' },
              { type: 'section', label: 'Invested in capital assets' },
              { type: 'row', label: 'Balance, beginning of year', v2025: '$13.2', v2024: '$12.9' },
              { type: 'row', label: 'Investment in capital assets', v2025: '$2.5', v2024: '$1.5' },
              { type: 'row', label: 'Amortization of capital assets', v2025: '$(1.3)', v2024: '$(1.2)' },
              { type: 'subtotal', label: 'Invested in capital assets, end of year', v2025: '$14.4', v2024: '$13.2' },
              { type: 'blank' },
              { type: 'section', label: 'Internally restricted' },
              { type: 'subsection', label: 'Market stabilization reserve' },
              { type: 'row', label: 'Balance, beginning of year', v2025: '$30.0', v2024: '$30.0' },
              { type: 'row', label: 'Transfer from unrestricted', v2025: '$4.0', v2024: '—' },
              { type: 'subtotal', label: 'Market stabilization reserve, end of year', v2025: '$34.0', v2024: '$30.0' },
              { type: 'subsection', label: 'Research reserve' },
              { type: 'row', label: 'Balance, beginning of year', v2025: '$3.0', v2024: '$2.5' },
              { type: 'row', label: 'Transfer from unrestricted', v2025: '$0.5', v2024: '$0.5' },
              { type: 'subtotal', label: 'Research reserve, end of year', v2025: '$3.5', v2024: '$3.0' },
              { type: 'subsection', label: 'Flock health contingency' },
              { type: 'row', label: 'Balance, beginning of year', v2025: '$4.5', v2024: '$6.0' },
              { type: 'row', label: 'Transfer from (to) unrestricted', v2025: '$1.5', v2024: '$(1.5)' },
              { type: 'subtotal', label: 'Flock health contingency, end of year', v2025: '$6.0', v2024: '$4.5' },
              { type: 'blank' },
              { type: 'tot', label: 'Net assets, end of year', v2025: '$74.3', v2024: '$66.1' },
            ],
          },
          {
            id: 'operations',
            title: 'Statement of Operations',
            subtitle: '52 weeks ended December 27, 2025',
            metrics: [
              { label: 'Total revenue', value: '$187.1M', change: '1.7% vs 2024', up: true },
              { label: 'Total expenses', value: '$179.5M', change: '2.3% vs 2024', up: false },
              { label: 'Excess of revenue over expenses', value: '$8.2M', change: 'vs $0.1M in 2024', up: true },
              { label: 'Egg producer levies', value: '$128.4M', change: '5.3% vs 2024', up: true },
            ],
            chart: [
              { label: 'Levy revenue', v2025: 132.9, v2024: 126.6, fmt2025: '$132.9M', fmt2024: '$126.6M' },
              { label: 'Programme recoveries', v2025: 48.9, v2024: 53.0, fmt2025: '$48.9M', fmt2024: '$53.0M' },
              { label: 'Programme expenses', v2025: 167.0, v2024: 171.9, fmt2025: '$167.0M', fmt2024: '$171.9M' },
              { label: 'Operating expenses', v2025: 12.5, v2024: 11.8, fmt2025: '$12.5M', fmt2024: '$11.8M' },
            ],
            detail: [
              { type: 'section', label: 'Revenue' },
              { type: 'subsection', label: 'Levies' },
              { type: 'row', label: 'Egg producer levies', v2025: '$128.4', v2024: '$121.9' },
              { type: 'row', label: 'Pullet producer levies', v2025: '$3.6', v2024: '$3.4' },
              { type: 'row', label: 'Over-quota and late-payment levies', v2025: '$0.9', v2024: '$1.3' },
              { type: 'subtotal', label: 'Levy revenue', v2025: '$132.9', v2024: '$126.6' },
              { type: 'subsection', label: 'Programme recoveries' },
              { type: 'row', label: 'Industrial product sales to processors', v2025: '$46.8', v2024: '$51.2' },
              { type: 'row', label: 'Cost-shared promotion recoveries', v2025: '$2.1', v2024: '$1.8' },
              { type: 'subtotal', label: 'Programme recoveries', v2025: '$48.9', v2024: '$53.0' },
              { type: 'subsection', label: 'Other revenue' },
              { type: 'row', label: 'Licence and quota transfer fees', v2025: '$1.7', v2024: '$1.5' },
              { type: 'row', label: 'Investment income', v2025: '$3.2', v2024: '$2.6' },
              { type: 'row', label: 'Other income', v2025: '$0.4', v2024: '$0.3' },
              { type: 'subtotal', label: 'Other revenue', v2025: '$5.3', v2024: '$4.4' },
              { type: 'tot', label: 'Total revenue', v2025: '$187.1', v2024: '$184.0' },
              { type: 'blank' },
              { type: 'section', label: 'Expenses' },
              { type: 'subsection', label: 'Programmes' },
              { type: 'row', label: 'Industrial Product Programme (Schedule 1)', v2025: '$104.3', v2024: '$113.6' },
              { type: 'row', label: 'Market Development Programme (Schedule 2)', v2025: '$14.6', v2024: '$13.2' },
              { type: 'row', label: 'Levies remitted to the national marketing agency', v2025: '$38.9', v2024: '$37.1' },
              { type: 'row', label: 'Producer services and on-farm programmes', v2025: '$6.8', v2024: '$5.9' },
              { type: 'row', label: 'Research funding', v2025: '$2.4', v2024: '$2.1' },
              { type: 'subtotal', label: 'Programme expenses', v2025: '$167.0', v2024: '$171.9' },
              { type: 'subsection', label: 'Operations' },
              { type: 'row', label: 'Administrative expenses (Schedule 3)', v2025: '$9.7', v2024: '$9.2' },
              { type: 'row', label: 'Board and committee expenses', v2025: '$1.1', v2024: '$1.0' },
              { type: 'row', label: 'Amortization of capital assets', v2025: '$1.3', v2024: '$1.2' },
              { type: 'row', label: 'Regulatory and supervisory fees', v2025: '$0.4', v2024: '$0.4' },
              { type: 'subtotal', label: 'Operating expenses', v2025: '$12.5', v2024: '$11.8' },
              { type: 'tot', label: 'Total expenses', v2025: '$179.5', v2024: '$183.7' },
              { type: 'blank' },
              { type: 'subtotal', label: 'Excess of revenue over expenses from operations', v2025: '$7.6', v2024: '$0.3' },
              { type: 'section', label: 'Other items' },
              { type: 'row', label: 'Unrealized gain (loss) on investments', v2025: '$0.6', v2024: '$(0.3)' },
              { type: 'row', label: 'Gain on disposal of capital assets', v2025: '—', v2024: '$0.1' },
              { type: 'blank' },
              { type: 'tot', label: 'Excess of revenue over expenses', v2025: '$8.2', v2024: '$0.1' },
            ],
          },
          {
            id: 'cash-flows',
            title: 'Statement of Cash Flows',
            subtitle: '52 weeks ended December 27, 2025',
            metrics: [
              { label: 'Cash provided by operations', value: '$9.0M', change: 'vs $1.6M in 2024', up: true },
              { label: 'Cash used in investing', value: '$6.9M', change: 'vs $2.5M provided in 2024', up: false },
              { label: 'Net increase in cash', value: '$2.1M', change: '48.8% vs 2024', up: false },
              { label: 'Cash, end of year', value: '$8.5M', change: '32.8% vs 2024', up: true },
            ],
            chart: [
              { label: 'Operating: cash provided', v2025: 9.0, v2024: 1.6, fmt2025: '$9.0M', fmt2024: '$1.6M' },
              { label: 'Investing: cash used in 2025, provided in 2024', v2025: 6.9, v2024: 2.5, fmt2025: '$(6.9)M', fmt2024: '$2.5M' },
              { label: 'Net change', v2025: 2.1, v2024: 4.1, fmt2025: '$2.1M', fmt2024: '$4.1M' },
              { label: 'Cash, end of year', v2025: 8.5, v2024: 6.4, fmt2025: '$8.5M', fmt2024: '$6.4M' },
            ],
            detail: [
              { type: 'section', label: 'Operating activities' },
              { type: 'row', label: 'Excess of revenue over expenses', v2025: '$8.2', v2024: '$0.1' },
              { type: 'subsection', label: 'Items not affecting cash' },
              { type: 'row', label: 'Amortization of capital assets', v2025: '$1.3', v2024: '$1.2' },
              { type: 'row', label: 'Amortization of deferred lease inducements', v2025: '$(0.2)', v2024: '$(0.2)' },
              { type: 'row', label: 'Unrealized (gain) loss on investments', v2025: '$(0.6)', v2024: '$0.3' },
              { type: 'row', label: 'Gain on disposal of capital assets', v2025: '—', v2024: '$(0.1)' },
              { type: 'row', label: 'Employee future benefits expense in excess of payments', v2025: '$0.2', v2024: '$0.1' },
              { type: 'subtotal', label: '', v2025: '$8.9', v2024: '$1.4' },
              { type: 'subsection', label: 'Changes in non-cash working capital' },
              { type: 'row', label: 'Levies receivable', v2025: '$(0.7)', v2024: '$(0.4)' },
              { type: 'row', label: 'Industrial product receivable', v2025: '$0.7', v2024: '$(1.3)' },
              { type: 'row', label: 'Programme inventory', v2025: '$0.3', v2024: '$(0.2)' },
              { type: 'row', label: 'Prepaid expenses', v2025: '$(0.1)', v2024: '—' },
              { type: 'row', label: 'Due from Flock Health Indemnity Trust', v2025: '$(0.1)', v2024: '$0.1' },
              { type: 'row', label: 'Accounts payable and accrued liabilities', v2025: '$0.6', v2024: '$0.3' },
              { type: 'row', label: 'Levies payable to the national marketing agency', v2025: '$0.2', v2024: '$0.1' },
              { type: 'row', label: 'Payable to graders for industrial product', v2025: '$(1.2)', v2024: '$1.6' },
              { type: 'row', label: 'Deferred revenue', v2025: '$0.2', v2024: '$(0.1)' },
              { type: 'row', label: 'Producer levy refunds payable', v2025: '$0.2', v2024: '$0.1' },
              { type: 'subtotal', label: 'Net change in working capital', v2025: '$0.1', v2024: '$0.2' },
              { type: 'tot', label: 'Cash provided by operating activities', v2025: '$9.0', v2024: '$1.6' },
              { type: 'blank' },
              { type: 'section', label: 'Investing activities' },
              { type: 'row', label: 'Purchase of capital assets', v2025: '$(1.6)', v2024: '$(1.2)' },
              { type: 'row', label: 'Development of intangible assets', v2025: '$(0.9)', v2024: '$(0.3)' },
              { type: 'row', label: 'Proceeds on disposal of capital assets', v2025: '—', v2024: '$0.1' },
              { type: 'row', label: 'Purchase of investments', v2025: '$(18.7)', v2024: '$(16.0)' },
              { type: 'row', label: 'Proceeds from maturity of investments', v2025: '$14.3', v2024: '$19.9' },
              { type: 'tot', label: 'Cash provided by (used in) investing activities', v2025: '$(6.9)', v2024: '$2.5' },
              { type: 'subtotal', label: 'Net increase in cash and cash equivalents', v2025: '$2.1', v2024: '$4.1' },
              { type: 'row', label: 'Cash and cash equivalents, beginning of year', v2025: '$6.4', v2024: '$2.3' },
              { type: 'tot', label: 'Cash and cash equivalents, end of year', v2025: '$8.5', v2024: '$6.4' },
            ],
          },
          {
            id: 'industrial-product',
            title: 'Industrial Product Programme',
            subtitle: '52 weeks ended December 27, 2025 · Schedule 1',
            metrics: [
              { label: 'Programme cost', value: '$104.3M', change: '8.2% vs 2024', up: false },
              { label: 'Purchases', value: '$92.6M', change: '9.1% vs 2024', up: false },
              { label: 'Distribution', value: '$8.3M', change: '5.7% vs 2024', up: false },
              { label: 'Administration', value: '$3.4M', change: '17.2% vs 2024', up: true },
            ],
            chart: [
              { label: 'Eggs purchased', v2025: 86.2, v2024: 94.8, fmt2025: '$86.2M', fmt2024: '$94.8M' },
              { label: 'Freight', v2025: 5.2, v2024: 5.5, fmt2025: '$5.2M', fmt2024: '$5.5M' },
              { label: 'Storage', v2025: 2.1, v2024: 2.3, fmt2025: '$2.1M', fmt2024: '$2.3M' },
              { label: 'Administration', v2025: 3.4, v2024: 2.9, fmt2025: '$3.4M', fmt2024: '$2.9M' },
            ],
            detail: [
              { type: 'section', label: 'Purchases' },
              { type: 'row', label: 'Eggs purchased from graders for breaking', v2025: '$86.2', v2024: '$94.8' },
              { type: 'row', label: 'Price differential paid to graders', v2025: '$4.1', v2024: '$4.6' },
              { type: 'row', label: 'Grader handling allowances', v2025: '$2.3', v2024: '$2.5' },
              { type: 'subtotal', label: 'Purchases', v2025: '$92.6', v2024: '$101.9' },
              { type: 'blank' },
              { type: 'section', label: 'Distribution' },
              { type: 'row', label: 'Freight', v2025: '$5.2', v2024: '$5.5' },
              { type: 'row', label: 'Storage and handling', v2025: '$2.1', v2024: '$2.3' },
              { type: 'row', label: 'Inspection and testing', v2025: '$1.0', v2024: '$1.0' },
              { type: 'subtotal', label: 'Distribution', v2025: '$8.3', v2024: '$8.8' },
              { type: 'blank' },
              { type: 'section', label: 'Administration' },
              { type: 'row', label: 'Programme staff', v2025: '$1.9', v2024: '$1.7' },
              { type: 'row', label: 'Audit and verification', v2025: '$0.8', v2024: '$0.7' },
              { type: 'row', label: 'Systems and reporting', v2025: '$0.7', v2024: '$0.5' },
              { type: 'subtotal', label: 'Administration', v2025: '$3.4', v2024: '$2.9' },
              { type: 'tot', label: 'Total Industrial Product Programme', v2025: '$104.3', v2024: '$113.6' },
            ],
          },
          {
            id: 'market-development',
            title: 'Market Development Programme',
            subtitle: '52 weeks ended December 27, 2025 · Schedule 2',
            metrics: [
              { label: 'Programme cost', value: '$14.6M', change: '10.6% vs 2024', up: true },
              { label: 'Promotion', value: '$10.5M', change: '9.4% vs 2024', up: true },
              { label: 'Nutrition and community', value: '$2.6M', change: '13.0% vs 2024', up: true },
              { label: 'Advertising and media', value: '$6.4M', change: '8.5% vs 2024', up: true },
            ],
            chart: [
              { label: 'Advertising', v2025: 6.4, v2024: 5.9, fmt2025: '$6.4M', fmt2024: '$5.9M' },
              { label: 'Retail promotion', v2025: 2.8, v2024: 2.6, fmt2025: '$2.8M', fmt2024: '$2.6M' },
              { label: 'School breakfast', v2025: 1.6, v2024: 1.4, fmt2025: '$1.6M', fmt2024: '$1.4M' },
              { label: 'Administration', v2025: 1.5, v2024: 1.3, fmt2025: '$1.5M', fmt2024: '$1.3M' },
            ],
            detail: [
              { type: 'section', label: 'Promotion' },
              { type: 'row', label: 'Advertising and media', v2025: '$6.4', v2024: '$5.9' },
              { type: 'row', label: 'Retail and food-service promotion', v2025: '$2.8', v2024: '$2.6' },
              { type: 'row', label: 'Consumer education and recipes', v2025: '$1.3', v2024: '$1.1' },
              { type: 'subtotal', label: 'Promotion', v2025: '$10.5', v2024: '$9.6' },
              { type: 'section', label: 'Nutrition and community' },
              { type: 'row', label: 'School breakfast programme', v2025: '$1.6', v2024: '$1.4' },
              { type: 'row', label: 'Events and sponsorships', v2025: '$1.0', v2024: '$0.9' },
              { type: 'subtotal', label: 'Nutrition and community', v2025: '$2.6', v2024: '$2.3' },
              { type: 'blank' },
              { type: 'row', label: 'Programme administration', v2025: '$1.5', v2024: '$1.3' },
              { type: 'tot', label: 'Total Market Development Programme', v2025: '$14.6', v2024: '$13.2' },
            ],
          },
          {
            id: 'administrative',
            title: 'Administrative Expenses',
            subtitle: '52 weeks ended December 27, 2025 · Schedule 3',
            metrics: [
              { label: 'Administrative expenses', value: '$9.7M', change: '5.4% vs 2024', up: true },
              { label: 'People', value: '$6.7M', change: '6.3% vs 2024', up: true },
              { label: 'Premises and systems', value: '$1.8M', change: '5.9% vs 2024', up: true },
              { label: 'Salaries and wages', value: '$5.2M', change: '6.1% vs 2024', up: true },
            ],
            chart: [
              { label: 'Salaries and wages', v2025: 5.2, v2024: 4.9, fmt2025: '$5.2M', fmt2024: '$4.9M' },
              { label: 'Benefits', v2025: 1.3, v2024: 1.2, fmt2025: '$1.3M', fmt2024: '$1.2M' },
              { label: 'Technology', v2025: 0.9, v2024: 0.8, fmt2025: '$0.9M', fmt2024: '$0.8M' },
              { label: 'Professional fees', v2025: 0.6, v2024: 0.6, fmt2025: '$0.6M', fmt2024: '$0.6M' },
            ],
            detail: [
              { type: 'section', label: 'People' },
              { type: 'row', label: 'Salaries and wages', v2025: '$5.2', v2024: '$4.9' },
              { type: 'row', label: 'Employee benefits', v2025: '$1.3', v2024: '$1.2' },
              { type: 'row', label: 'Training and development', v2025: '$0.2', v2024: '$0.2' },
              { type: 'subtotal', label: 'People', v2025: '$6.7', v2024: '$6.3' },
              { type: 'section', label: 'Premises and systems' },
              { type: 'row', label: 'Occupancy', v2025: '$0.8', v2024: '$0.8' },
              { type: 'row', label: 'Information technology', v2025: '$0.9', v2024: '$0.8' },
              { type: 'row', label: 'Telephone and postage', v2025: '$0.1', v2024: '$0.1' },
              { type: 'subtotal', label: 'Premises and systems', v2025: '$1.8', v2024: '$1.7' },
              { type: 'section', label: 'Professional and general' },
              { type: 'row', label: 'Professional fees', v2025: '$0.6', v2024: '$0.6' },
              { type: 'row', label: 'Insurance', v2025: '$0.3', v2024: '$0.3' },
              { type: 'row', label: 'Office and general', v2025: '$0.3', v2024: '$0.3' },
              { type: 'subtotal', label: 'Professional and general', v2025: '$1.2', v2024: '$1.2' },
              { type: 'tot', label: 'Total administrative expenses', v2025: '$9.7', v2024: '$9.2' },
            ],
          },
          {
            id: 'indemnity-trust',
            title: 'Flock Health Indemnity Trust',
            subtitle: 'As at December 27, 2025 · Schedule 4',
            metrics: [
              { label: 'Trust assets', value: '$14.5M', change: '15.1% vs 2024', up: true },
              { label: 'Fund balance', value: '$13.8M', change: '22.1% vs 2024', up: true },
              { label: 'Investments held', value: '$12.6M', change: '10.5% vs 2024', up: true },
              { label: 'Claims payable', value: '$0.4M', change: '63.6% vs 2024', up: false },
            ],
            chart: [
              { label: 'Cash', v2025: 1.9, v2024: 1.2, fmt2025: '$1.9M', fmt2024: '$1.2M' },
              { label: 'Investments', v2025: 12.6, v2024: 11.4, fmt2025: '$12.6M', fmt2024: '$11.4M' },
              { label: 'Claims payable', v2025: 0.4, v2024: 1.1, fmt2025: '$0.4M', fmt2024: '$1.1M' },
              { label: 'Fund balance', v2025: 13.8, v2024: 11.3, fmt2025: '$13.8M', fmt2024: '$11.3M' },
            ],
            detail: [
              { type: 'section', label: 'Assets' },
              { type: 'row', label: 'Cash held in trust', v2025: '$1.9', v2024: '$1.2' },
              { type: 'row', label: 'Investments held in trust', v2025: '$12.6', v2024: '$11.4' },
              { type: 'tot', label: 'Total trust assets', v2025: '$14.5', v2024: '$12.6' },
              { type: 'section', label: 'Liabilities and fund balance' },
              { type: 'row', label: 'Claims payable to producers', v2025: '$0.4', v2024: '$1.1' },
              { type: 'row', label: 'Due to VREL', v2025: '$0.3', v2024: '$0.2' },
              { type: 'row', label: 'Fund balance', v2025: '$13.8', v2024: '$11.3' },
              { type: 'tot', label: 'Total liabilities and fund balance', v2025: '$14.5', v2024: '$12.6' },
            ],
          },
          /* END STATEMENTS */
        ],
        notes: {
          title: 'Notes to the Financial Statements',
          sections: [
            {
              heading: '1. Nature of operations',
              body: [
                'Vardenne Region Egg Layers (VREL) is the producer-run marketing board for eggs and pullets in the Region of Vardenne. It was established under the region’s farm products marketing legislation and regulates the production and marketing of eggs and pullets through quota, levies and marketing programmes on behalf of the egg and pullet producers of its ten electoral zones.',
                'VREL is a not-for-profit organization and is exempt from income taxes.'
              ]
            },
            {
              heading: '2. Basis of presentation',
              body: [
                'These financial statements have been prepared in accordance with accounting standards for not-for-profit organizations. The fiscal year ends on the last Saturday of December; the years ended December 27, 2025 and December 28, 2024 each comprised 52 weeks.',
                'Amounts are presented in millions of dollars, rounded to one decimal place.'
              ]
            },
            {
              heading: '3. Significant accounting policies',
              body: [
                '<strong>Revenue recognition.</strong> Levies are recognized as revenue in the period in which the eggs or pullets on which they are assessed are marketed. Industrial product sales are recognized when the product is delivered to the processor. Licence and transfer fees are recognized when the licence or transfer takes effect.',
                '<strong>Cash and cash equivalents</strong> comprise bank balances and short-term deposits with maturities of 90 days or less at acquisition.',
                '<strong>Financial instruments</strong> are measured at amortized cost, except investments quoted in an active market, which are measured at fair value with changes recognized in the statement of operations.',
                '<strong>Use of estimates.</strong> The preparation of financial statements requires management to make estimates that affect reported amounts. The most significant estimates are the levies receivable at year end, the useful lives of capital assets and the employee future benefits obligation.'
              ]
            },
            {
              heading: '4. Cash and cash equivalents',
              body: [
                'Cash and cash equivalents of $8.5 (2024 — $6.4) comprise operating bank accounts of $3.1 and term deposits maturing within 90 days of $5.4.'
              ]
            },
            {
              heading: '5. Investments',
              body: [
                'Investments comprise government and investment-grade corporate bonds and guaranteed investment certificates.',
                '<table class="fin-note-table"><thead><tr><th>Investments</th><th>Maturing</th><th>2025</th><th>2024</th></tr></thead><tbody><tr><td>Short-term</td><td>within one year</td><td>$22.0</td><td>$20.5</td></tr><tr><td>Long-term</td><td>in one to seven years</td><td>$30.5</td><td>$27.0</td></tr></tbody></table>',
                'Investment income of $3.2 (2024 — $2.6) and an unrealized gain of $0.6 (2024 — loss of $0.3) were recognized in the year.'
              ]
            },
            {
              heading: '6. Capital assets',
              body: [
                'Capital assets are recorded at cost and amortized on a straight-line basis over their estimated useful lives: building, 40 years; leasehold improvements, over the term of the lease; equipment and vehicles, 5 years; computer hardware, 3 years.',
                'VREL owns the land and building of its flock health laboratory at Glassford; its office in the City of Vardenne is leased (Notes 10 and 17), and the improvements made to it are leasehold improvements.',
                '<table class="fin-note-table"><thead><tr><th>At December 27, 2025</th><th>Cost</th><th>Accumulated amortization</th><th>Net</th></tr></thead><tbody><tr><td>Land and building — laboratory, Glassford</td><td>$9.8</td><td>$2.6</td><td>$7.2</td></tr><tr><td>Equipment and vehicles</td><td>$4.1</td><td>$1.9</td><td>$2.2</td></tr><tr><td>Computer hardware and leasehold improvements</td><td>$5.3</td><td>$2.3</td><td>$3.0</td></tr><tr class="fin-note-total"><td>Total</td><td>$19.2</td><td>$6.8</td><td>$12.4</td></tr></tbody></table>',
                'Net book value at December 27, 2025: $12.4 (2024 — $11.8). Additions in the year were $1.6 (2024 — $1.2).'
              ]
            },
            {
              heading: '7. Intangible assets',
              body: [
                'Intangible assets comprise the quota registry system, which records quota holdings, transfers and levy assessments. Development costs of $0.9 (2024 — $0.3) were capitalized in the year for the monthly quota exchange, which goes into service in 2026. The system is amortized over 7 years from the date each module goes into service.'
              ]
            },
            {
              heading: '8. Levies payable to the national marketing agency',
              body: [
                'VREL collects from producers, with its own levy, the levy of the national marketing agency that administers the national egg supply system, and remits it monthly. Levies of $38.9 (2024 — $37.1) were remitted in the year; $3.4 (2024 — $3.2) was payable at year end.'
              ]
            },
            {
              heading: '9. Employee future benefits',
              body: [
                'VREL provides its employees with a defined contribution pension plan and a post-retirement health benefit plan. The accrued obligation of the health benefit plan, determined by actuarial valuation, was $2.3 at year end (2024 — $2.1). Contributions to the pension plan of $0.4 (2024 — $0.4) are included in employee benefits.'
              ]
            },
            {
              heading: '10. Deferred lease inducements',
              body: [
                'Lease inducements received when VREL’s office in the City of Vardenne was fitted out are amortized over the ten-year term of the lease as a reduction of occupancy costs: $0.2 in each of 2025 and 2024.'
              ]
            },
            {
              heading: '11. Deferred revenue',
              body: [
                'Deferred revenue of $0.7 (2024 — $0.5) consists of licence fees and cost-shared promotion contributions received in advance for programmes delivered in 2026.'
              ]
            },
            {
              heading: '12. Internally restricted net assets',
              body: [
                'The board has restricted net assets for the following purposes. These amounts are not available for other purposes without the approval of the board.',
                '— Market stabilization reserve, $34.0 (2024 — $30.0): to fund the Industrial Product Programme in years when surplus production exceeds the levy provided for it. The board transferred $4.0 to the reserve in 2025.',
                '— Research reserve, $3.5 (2024 — $3.0): to fund multi-year research commitments.',
                '— Flock health contingency, $6.0 (2024 — $4.5): to fund the board’s response to disease outbreaks beyond the coverage of the Flock Health Indemnity Trust. In 2024 the board drew $1.5 from the contingency for its response to avian influenza; in 2025 it restored that amount.'
              ]
            },
            {
              heading: '13. Industrial Product Programme',
              body: [
                'Eggs that the table market cannot absorb are purchased from graders at the producer price less a price differential and sold to processors for breaking. The programme’s gross cost of $104.3 (2024 — $113.6) is set out in Schedule 1; sales to processors of $46.8 (2024 — $51.2) are included in revenue. The net cost of the programme was therefore $57.5 (2024 — $62.4).'
              ]
            },
            {
              heading: '14. Market Development Programme',
              body: [
                'The Market Development Programme promotes the consumption of eggs through advertising, retail and food-service promotion, consumer education and community programmes. Its costs of $14.6 (2024 — $13.2) are set out in Schedule 2. Retailers and processors contributed $2.1 (2024 — $1.8) to cost-shared promotions, included in revenue.'
              ]
            },
            {
              heading: '15. Research funding',
              body: [
                'Research grants of $2.4 (2024 — $2.1) were paid or accrued in the year. At year end VREL was committed to further grants of $3.1 over the years 2026 to 2028, to be funded from the research reserve and future levies.'
              ]
            },
            {
              heading: '16. Flock Health Indemnity Trust',
              body: [
                'The Flock Health Indemnity Trust compensates producers for flocks ordered destroyed or lost to reportable disease. It is funded by a separate levy collected by VREL and held in trust; its assets are not available for VREL’s operations and are not included in these financial statements. Its statement of financial position is presented as Schedule 4.',
                'Claims of $1.3 (2024 — $4.8) were approved in the year. At year end $0.3 (2024 — $0.2) was due from the trust to VREL for administration costs recovered.'
              ]
            },
            {
              heading: '17. Commitments',
              body: [
                'VREL leases its office premises in the City of Vardenne under a ten-year lease expiring in December 2027. Minimum annual payments are as follows:',
                '<table class="fin-note-table"><thead><tr><th>Year</th><th>Minimum payment</th></tr></thead><tbody><tr><td>2026</td><td>$0.5</td></tr><tr><td>2027</td><td>$0.5</td></tr></tbody></table>'
              ]
            },
            {
              heading: '18. Contingencies',
              body: [
                'VREL is a party to an appeal before the region’s farm products appeal tribunal concerning a quota allocation decision of 2024. Management believes the appeal is without merit; no provision has been recorded.'
              ]
            },
            {
              heading: '19. Related party transactions',
              body: [
                'Directors of VREL are egg or pullet producers and pay levies and receive industrial product payments on the same terms as all other producers. Directors’ honoraria and expenses of $0.6 (2024 — $0.5) are included in board and committee expenses.'
              ]
            },
            {
              heading: '20. Financial risk management',
              body: [
                '<strong>Credit risk.</strong> Levies receivable are due from licensed graders, who collect levies from producers on VREL’s behalf. VREL holds security deposits from graders and has not experienced significant losses.',
                '<strong>Interest rate risk.</strong> VREL’s fixed-income investments are exposed to changes in market interest rates. Maturities are staggered to limit this exposure.',
                '<strong>Liquidity risk.</strong> VREL maintains cash and short-term investments sufficient to meet its obligations to graders and to the national marketing agency as they fall due.'
              ]
            },
            {
              heading: '21. Capital management',
              body: [
                'VREL’s capital consists of its net assets of $74.3 (2024 — $66.1). Its objective is to hold unrestricted net assets equal to between two and three months of operating and programme expenses other than the Industrial Product Programme. At year end unrestricted net assets of $16.4 represented 2.6 months of such expenses.'
              ]
            },
            {
              heading: '22. Statement of cash flows',
              body: [
                'Cash provided by operating activities of $9.0 (2024 — $1.6) reflects the year’s higher surplus and the lower balance payable to graders at year end. Cash used in investing activities of $6.9 (2024 — cash provided of $2.5) includes the net purchase of investments of $4.4 and capital and intangible asset additions of $2.5.'
              ]
            },
            {
              heading: '23. Comparative figures',
              body: [
                'Certain comparative figures have been reclassified to conform with the presentation adopted in the current year. Regulatory and supervisory fees, previously included in administrative expenses, are presented separately.'
              ]
            },
            {
              heading: '24. Subsequent events',
              body: [
                'On February 12, 2026 the board approved a reduction of the producer levy of 0.4 cents per dozen, effective from the first week of April 2026, reflecting the lower cost of the Industrial Product Programme.'
              ]
            }
          ]
        },
        auditors: {
          title: 'Independent Auditor’s Report',
          sections: [
            {
              heading: 'Opinion',
              body: [
                'To the Directors and Producers of Vardenne Region Egg Layers:',
                'We have audited the financial statements of Vardenne Region Egg Layers (VREL), which comprise the statement of financial position as at December 27, 2025, and the statements of changes in net assets, operations and cash flows for the 52-week period then ended, the schedules, and notes to the financial statements, including a summary of significant accounting policies.',
                'In our opinion, the accompanying financial statements present fairly, in all material respects, the financial position of VREL as at December 27, 2025, and the results of its operations and its cash flows for the 52-week period then ended in accordance with accounting standards for not-for-profit organizations.'
              ]
            },
            {
              heading: 'Basis for Opinion',
              body: [
                'We conducted our audit in accordance with generally accepted auditing standards. Our responsibilities under those standards are further described in the Auditor’s Responsibilities section of our report. We are independent of VREL in accordance with the ethical requirements that are relevant to our audit of the financial statements, and we have fulfilled our other ethical responsibilities in accordance with those requirements.',
                'We believe that the audit evidence we have obtained is sufficient and appropriate to provide a basis for our opinion.'
              ]
            },
            {
              heading: 'Responsibilities of Management and Those Charged with Governance',
              body: [
                'Management is responsible for the preparation and fair presentation of the financial statements in accordance with accounting standards for not-for-profit organizations, and for such internal control as management determines is necessary to enable the preparation of financial statements that are free from material misstatement, whether due to fraud or error.',
                'In preparing the financial statements, management is responsible for assessing VREL’s ability to continue as a going concern, disclosing, as applicable, matters related to going concern and using the going concern basis of accounting unless management either intends to liquidate VREL or to cease operations, or has no realistic alternative but to do so.',
                'The board of directors is responsible for overseeing VREL’s financial reporting process.'
              ]
            },
            {
              heading: 'Auditor’s Responsibilities for the Audit of the Financial Statements',
              body: [
                'Our objectives are to obtain reasonable assurance about whether the financial statements as a whole are free from material misstatement, whether due to fraud or error, and to issue an auditor’s report that includes our opinion. Reasonable assurance is a high level of assurance, but is not a guarantee that an audit conducted in accordance with generally accepted auditing standards will always detect a material misstatement when it exists.',
                'As part of an audit, we exercise professional judgment and maintain professional scepticism throughout the audit. We also:',
                '— Identify and assess the risks of material misstatement of the financial statements, design and perform audit procedures responsive to those risks, and obtain audit evidence that is sufficient and appropriate to provide a basis for our opinion.',
                '— Obtain an understanding of internal control relevant to the audit in order to design audit procedures that are appropriate in the circumstances, but not for the purpose of expressing an opinion on the effectiveness of VREL’s internal control.',
                '— Evaluate the appropriateness of accounting policies used and the reasonableness of accounting estimates and related disclosures made by management.',
                '— Conclude on the appropriateness of management’s use of the going concern basis of accounting and, based on the audit evidence obtained, whether a material uncertainty exists related to events or conditions that may cast significant doubt on VREL’s ability to continue as a going concern.',
                '— Evaluate the overall presentation, structure and content of the financial statements, including the disclosures, and whether the financial statements represent the underlying transactions and events in a manner that achieves fair presentation.',
                'We communicate with those charged with governance regarding, among other matters, the planned scope and timing of the audit and significant audit findings, including any significant deficiencies in internal control that we identify during our audit.'
              ]
            },
            {
              heading: 'Signed by the auditors',
              body: [
                'Halloran Birch LLP',
                'Chartered Professional Accountants, Licensed Public Accountants',
                'Port Aldwin, Vardenne',
                'March 5, 2026'
              ]
            }
          ]
        }
      }
    ],
    stripLabel: 'Financial Sections in Detail'
  }

];
