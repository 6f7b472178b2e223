#!/usr/bin/python3
"""Generates every picture, icon, logo and the auditors' PDF that the report's pages use.

The output is deterministic: the same inputs give the same files. It reads the people and the
auditors' report from web/stories-data.js (through node, as the page would load it) so that
portraits, the zones map and the PDF always match the data. Run it after changing either:

    /usr/bin/python3 tools/artwork/make_artwork.py            # everything
    /usr/bin/python3 tools/artwork/make_artwork.py portraits  # only names matching a word

See tools/README.md for the Debian packages it needs.
"""
import base64
import datetime
import io
import json
import os
import re
import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.dont_write_bytecode = True  # keep tools/ free of cache folders
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw as D  # noqa: E402
import scenes as S  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WEB = os.path.join(ROOT, 'web')
REGION = 'Vardenne'
FONT_BOLD = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
SERIF_BOLD = '/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf'

# Size budgets in bytes, by kind of picture.
HEADER_BUDGET = 350 * 1024
CARD_BUDGET = 200 * 1024
PORTRAIT_BUDGET = 80 * 1024

# Widths of the WebP copies written beside every picture the pages show (phone, tablet and desktop
# widths, and the drawing's own width); a width that comes within 15 % of the drawing's own is left
# out, as it would save little. The JPEG or PNG stays as the fallback for engines without WebP.
VARIANT_WIDTHS = (360, 720, 1280)
WEBP_QUALITY = 80
# The table of widths the pages read (web/js/picture-widths.js), rewritten after every run.
WIDTHS_FILE = 'js/picture-widths.js'
VARIANT_NAME = re.compile(r'^(.*)-(\d+)\.webp$')

# Looks of the people, by name: distinct faces in the report's palette.
PEOPLE = {
    # Directors: one pale-teal ground.
    'Hendrik Aalders': dict(skin=D.SKIN[0], hair=D.HAIR[4], hairstyle='swept', shirt=D.TEAL, dress='collar', beard='full', part=1,
                            age=64, build=1.12, face=(19.5, 16.5, 1.0), nose='wide', eyes=7.2, brow=1.8),
    'Margaret Coyle': dict(skin=D.SKIN[5], hair=D.HAIR[6], hairstyle='bob', shirt=D.ORANGE, dress='vneck', earrings=True, necklace=True,
                           age=52, build=0.9, face=(17.5, 12.5, 3.0), nose='button', mouth='grin', eyes=6.6, brow=1.0),
    'Daniel Okafor': dict(skin=D.SKIN[4], hair=D.HAIR[5], hairstyle='crop', shirt=D.GREYTEAL, jacket=D.SLATE, collar=D.LIGHT, glasses=D.DARK,
                          frames='square', age=47, build=1.08, face=(19.0, 15.5, 2.0), nose='wide', mouth='grin', eyes=7.4, brow=1.6),
    'Ruth Brennan': dict(skin=D.SKIN[0], hair=D.HAIR[4], hairstyle='bun', shirt=D.LIGHT, jacket=D.TEAL, earrings=True, glasses=D.BROWN,
                         age=61, build=0.92, face=(17.5, 13.0, 3.0), nose='long', mouth='smile', eyes=6.8, brow=1.0, part=1),
    'Pieter Wiebe': dict(skin=D.SKIN[1], hair=D.HAIR[3], hairstyle='short', shirt=D.BROWN, dress='collar', part=-1,
                         age=39, build=1.05, face=(18.0, 15.0, 1.5), nose='hooked', mouth='closed', eyes=6.9, brow=1.4, brow_tilt=-0.4),
    'Margaret Lindell': dict(skin=D.SKIN[2], hair=D.HAIR[0], hairstyle='long', shirt=D.TEAL, dress='crew', glasses=D.DARK, frames='square',
                             age=36, build=0.88, face=(17.0, 12.0, 4.0), nose='button', mouth='smile', eyes=7.0, brow=1.1),
    'Colin Ferris': dict(skin=D.SKIN[1], hair=D.HAIR[7], hairstyle='bald', shirt=D.SLATE, jacket=D.NAVY, tie=D.ORANGE, beard='moustache',
                         age=66, build=1.15, face=(20.0, 17.0, 0.5), nose='long', mouth='closed', eyes=7.6, brow=2.0),
    'Anneke Dorval': dict(skin=D.SKIN[5], hair=D.HAIR[3], hairstyle='wavy', shirt=D.GREYTEAL, dress='vneck', earrings=True,
                          age=44, build=0.9, face=(17.8, 13.0, 3.5), nose='hooked', mouth='grin', eyes=6.8, brow=1.0, part=1),
    'Samuel Roy': dict(skin=D.SKIN[3], hair=D.HAIR[0], hairstyle='short', shirt=D.ORANGE, dress='collar', part=1,
                       age=33, build=1.0, face=(18.2, 14.5, 2.5), nose='button', mouth='grin', eyes=7.0, brow=1.5),
    'Teresa Mallory': dict(skin=D.SKIN[1], hair=D.HAIR[1], hairstyle='curly', shirt=D.AMBER, dress='crew',
                           age=57, build=0.98, face=(18.5, 14.0, 2.0), nose='wide', mouth='smile', eyes=6.6, brow=1.2),
    'Jacob Stroud': dict(skin=D.SKIN[0], hair=D.HAIR[2], hairstyle='short', shirt=D.TEAL, dress='collar', beard='full', glasses=D.DARK, part=-1,
                         age=42, build=1.1, face=(18.8, 16.0, 1.0), nose='hooked', eyes=7.2, brow=1.7),
    # Senior management: one warm amber ground.
    'Graham Tessier': dict(group='management', skin=D.SKIN[2], hair=D.HAIR[1], hairstyle='swept', shirt=D.LIGHT, jacket=D.NAVY, tie=D.TEAL,
                           beard='full', part=1, age=54, build=1.06, face=(18.6, 15.5, 1.5), nose='long', eyes=7.1, brow=1.5),
    'Lena Marchetti': dict(group='management', skin=D.SKIN[1], hair=D.HAIR[0], hairstyle='bob', shirt=D.LIGHT, jacket=D.DARK, earrings=True,
                           age=46, build=0.9, face=(17.2, 12.5, 3.5), nose='hooked', mouth='smile', eyes=6.9, brow=1.1, part=-1),
    'Priya Nandakumar': dict(group='management', skin=D.SKIN[3], hair=D.HAIR[5], hairstyle='long', shirt=D.AMBER, jacket=D.SLATE, collar=D.AMBER,
                             earrings=True, age=41, build=0.88, face=(17.6, 12.8, 3.0), nose='long', mouth='grin', eyes=7.0, brow=1.3),
    'Owen Gallagher': dict(group='management', skin=D.SKIN[0], hair=D.HAIR[6], hairstyle='short', shirt=D.GREYTEAL, jacket=D.BROWN, collar=D.LIGHT,
                           beard='moustache', part=-1, age=58, build=1.14, face=(19.6, 17.0, 0.5), nose='wide', mouth='closed', eyes=7.4, brow=1.8),
    'Claire Beaudoin': dict(group='management', skin=D.SKIN[5], hair=D.HAIR[2], hairstyle='bun', shirt=D.LIGHT, jacket=D.TEAL, glasses=D.DARK,
                            frames='square', age=50, build=0.92, face=(17.4, 13.5, 2.5), nose='button', mouth='smile', eyes=6.7, brow=1.0, part=-1),
    'Marcus Levesque': dict(group='management', skin=D.SKIN[4], hair=D.HAIR[7], hairstyle='bald', shirt=D.LIGHT, jacket=D.MID, tie=D.ORANGE,
                            glasses=D.AMBER, age=62, build=1.0, face=(18.8, 14.5, 2.0), nose='wide', mouth='grin', eyes=7.3, brow=1.6),
}
CHAIR = 'Ruth Brennan'
# The directors at the zones map on the board's contents card, left to right.
BOARD_AT_MAP = ['Margaret Coyle', 'Ruth Brennan', 'Daniel Okafor', 'Hendrik Aalders']
CEO = 'Graham Tessier'


# ------------------------------------------------------------------ helpers

def load_data():
    """Loads both data files with node's vm module, the way the page's scripts see them."""
    js = r'''
const vm = require('vm'), fs = require('fs'), path = require('path');
const web = process.argv[1];
const ctx = vm.createContext({});
for (const f of ['stories-data.js', 'contents-data.js'])
  vm.runInContext(fs.readFileSync(path.join(web, f), 'utf8'), ctx, { filename: f });
process.stdout.write(JSON.stringify(vm.runInContext('({ stories: STORIES_DATA, contents: CONTENTS_DATA })', ctx)));
'''
    out = subprocess.run(['node', '-e', js, WEB], check=True, capture_output=True)
    return json.loads(out.stdout)


def render_svg(svg, w, h):
    png = subprocess.run(['rsvg-convert', '-w', str(w), '-h', str(h), '-f', 'png'], input=svg.encode('utf-8'),
                         check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert('RGBA')


def scene_image(fn, w, h, *args, **kw):
    d = D.Defs()
    body = fn(w, h, d, *args, **kw)
    return render_svg(D.document(w, h, body, d), w, h).convert('RGB')


def save_jpeg(img, rel, budget, half_colour=False):
    """Saves a JPEG at the best quality that keeps it inside its budget (with a margin).

    `half_colour` stores colour at half resolution at every quality: for portraits, which the pages
    always show smaller than they are drawn, so the saving costs nothing that can be seen."""
    path = os.path.join(WEB, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    for q in (88, 84, 80, 76, 72, 68, 64, 60, 55, 50):
        buf = io.BytesIO()
        img.save(buf, 'JPEG', quality=q, optimize=True, progressive=True, subsampling=0 if q >= 80 and not half_colour else 2)
        if buf.tell() <= budget * 0.9:
            break
    else:
        raise SystemExit('cannot fit %s into %d bytes' % (rel, budget))
    with open(path, 'wb') as f:
        f.write(buf.getvalue())
    save_variants(img, rel)
    return rel, img.size, buf.tell()


def save_png(img, rel, variants=False):
    path = os.path.join(WEB, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, 'PNG', optimize=True)
    if variants:
        save_variants(img, rel, lossless=True)
    return rel, img.size, os.path.getsize(path)


def variant_widths(width):
    """The widths of a picture's WebP copies, narrowest first."""
    return [w for w in VARIANT_WIDTHS if w < width * 0.85] + [width]


def variant_rel(rel, width):
    """The path of a picture's WebP copy of one width: `a/b.jpg` at 360 is `a/b-360.webp`."""
    return '%s-%d.webp' % (os.path.splitext(rel)[0], width)


def save_variants(img, rel, lossless=False):
    """Writes the WebP copies of a picture from the same drawing, scaled down to each width, and
    removes copies of widths it no longer has. Flat drawings with a transparent ground (the map)
    are stored lossless; the scenes lossy."""
    folder, name = os.path.split(os.path.join(WEB, rel))
    stem = os.path.splitext(name)[0]
    widths = variant_widths(img.width)
    for f in os.listdir(folder):
        m = VARIANT_NAME.match(f)
        if m and m.group(1) == stem and int(m.group(2)) not in widths:
            os.remove(os.path.join(folder, f))
    for w in widths:
        scaled = img if w == img.width else img.resize((w, round(img.height * w / img.width)), Image.LANCZOS)
        options = dict(lossless=True, quality=100, method=6) if lossless else dict(quality=WEBP_QUALITY, method=6)
        scaled.save(os.path.join(WEB, variant_rel(rel, w)), 'WEBP', **options)


def write_widths():
    """Writes the table of every picture's WebP widths from the copies under web/, so that a run
    over a few pictures keeps the others' rows."""
    rows = {}
    for top in ('assets', 'start-images'):
        for base, _, files in os.walk(os.path.join(WEB, top)):
            for f in files:
                m = VARIANT_NAME.match(f)
                if not m:
                    continue
                stem = os.path.relpath(os.path.join(base, m.group(1)), WEB).replace(os.sep, '/')
                source = [stem + ext for ext in ('.jpg', '.png') if os.path.exists(os.path.join(WEB, stem + ext))]
                if len(source) != 1:
                    raise SystemExit('%s has no single JPEG or PNG beside it' % f)
                rows.setdefault(source[0], []).append(int(m.group(2)))
    lines = ''.join("  '%s': [%s],\n" % (k, ', '.join(map(str, sorted(v)))) for k, v in sorted(rows.items()))
    return write_text(WIDTHS_FILE, '// Written by tools/artwork/make_artwork.py: the widths of the WebP copies of each picture the\n'
                      '// pages show, narrowest first, the last its full width. js/pictures.js names the copies from it.\n'
                      'const PICTURE_WIDTHS = {\n' + lines + '};\n')


def save_ico(img, rel, sizes):
    path = os.path.join(WEB, rel)
    img.save(path, 'ICO', sizes=sizes)
    return rel, img.size, os.path.getsize(path)


def write_text(rel, text):
    path = os.path.join(WEB, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    return rel, None, os.path.getsize(path)


# Each director's zone, from the data (filled in by jobs()): the field behind a director's portrait
# takes the zone's colour on the zones map; the director for pullet growers stands by an amber field.
ZONE_OF = {}


def look_of(name):
    """A person's look, with the colour of the field behind a director."""
    look = dict(PEOPLE[name])
    if look.get('group', 'directors') == 'directors':
        zone = ZONE_OF.get(name)
        look['field'] = ZONE_FILLS[zone - 1] if zone else D.AMBER
    return look


def bust_image(name, size):
    d = D.Defs()
    body = D.bust(size, size, look_of(name), d)
    return render_svg(D.document(size, size, body, d), size, size).convert('RGB')


# ------------------------------------------------------------------ zones map

# Seeds of the ten zones inside the region, in a 0..1 frame (x right, y down). The sea lies to the
# west: zone 1 holds the port city of Port Aldwin on the coast, zone 6 the islands district and the
# coastal municipalities, zone 8 the City of Vardenne.
ZONE_SEEDS = [(0.33, 0.14), (0.62, 0.13), (0.36, 0.36), (0.56, 0.34), (0.8, 0.3),
              (0.24, 0.6), (0.48, 0.57), (0.74, 0.56), (0.38, 0.83), (0.66, 0.82)]
ZONE_FILLS = [D.TEAL, D.AMBER, D.GREYTEAL, D.ORANGE, D.DEEPTEAL, D.BROWN, D.PALETEAL, D.RUST, D.SLATE, D.MID]
# Islands off the coast of zone 6: centre, radii (in the frame) and a turn.
ISLANDS = [(0.085, 0.58, 0.045, 0.028, 0.4), (0.06, 0.68, 0.03, 0.02, -0.3), (0.12, 0.74, 0.022, 0.015, 0.9), (0.05, 0.5, 0.018, 0.012, 0.2)]
# Places marked on the map: name, zone, position, label side.
PLACES = [('Port Aldwin', (0.225, 0.17), 'right'), ('Vardenne', (0.76, 0.63), 'left')]
NAME_FONT = '/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf'


def coast_x(v):
    """The western coast: its distance from the frame's left edge at height v."""
    return 0.16 + 0.04 * np.sin(v * 9 + 0.6) + 0.02 * np.sin(v * 23 + 2.0) + 0.05 * (v - 0.5) ** 2


def zones_map(w=820, h=1000, caption=True):
    """The region as ten coloured zones with their numbers, its coast, islands and two cities, on a
    transparent ground so it sits on any panel colour."""
    ss = 2
    W, H = w * ss, h * ss
    yy, xx = np.mgrid[0:H, 0:W]
    u = xx / W
    v = yy / H
    # Land: east of the coast, inside a wandering inland boundary that keeps clear of the frame.
    ang = np.arctan2(v - 0.5, u - 0.55)
    inland = np.hypot((u - 0.55) / 0.42, (v - 0.49) / 0.45) < 1 + 0.04 * np.sin(5 * ang + 0.3) + 0.025 * np.sin(11 * ang + 1.1)
    land = inland & (u > coast_x(v))
    isl = np.zeros_like(land)
    for ix, iy, rx, ry, t in ISLANDS:
        du, dv = u - ix, v - iy
        a = du * np.cos(t) + dv * np.sin(t)
        b = -du * np.sin(t) + dv * np.cos(t)
        isl |= (a / rx) ** 2 + (b / ry) ** 2 < 1 + 0.15 * np.sin(np.arctan2(b, a) * 3)
    # Borders: nearest seed, measured in a gently warped frame so borders wander like rivers.
    wu = u + 0.02 * np.sin(v * 17 + 1.3)
    wv = v + 0.02 * np.sin(u * 15 + 0.4)
    dist = np.stack([np.hypot(wu - sx, wv - sy) for sx, sy in ZONE_SEEDS])
    order = np.sort(dist, axis=0)
    zone = np.argmin(dist, axis=0)
    zone[isl] = 5
    land = land | isl
    border = (order[1] - order[0]) < 0.005
    rgba = np.zeros((H, W, 4), np.uint8)
    # The sea: a pale wash that fades out away from the coast, so the frame's edge never shows.
    fade = np.clip(1 - (coast_x(v) - u) / 0.16, 0, 1) * np.clip(1 - np.abs(v - 0.5) / 0.5, 0, 1) ** 0.5
    sea = ~land & (u < coast_x(v) + 0.02)
    rgba[sea] = [255, 255, 255, 0]
    rgba[..., 3] = np.where(sea, (fade * 72).astype(np.uint8), 0)
    rgba[..., 0:3] = np.where(sea[..., None], 255, rgba[..., 0:3])
    for i, c in enumerate(ZONE_FILLS):
        m = land & (zone == i)
        rgba[m] = [int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16), 255]
    rgba[land & border & ~isl] = [255, 255, 255, 255]
    # A white shore line round the land and the islands.
    grown = np.zeros_like(land)
    r = 5
    for dy in range(-r, r + 1, 2):
        for dx in range(-r, r + 1, 2):
            if dx * dx + dy * dy <= r * r:
                grown |= np.roll(np.roll(land, dy, 0), dx, 1)
    shore = grown & ~land
    rgba[shore] = [255, 255, 255, 255]
    img = Image.fromarray(rgba, 'RGBA').resize((w, h), Image.LANCZOS)
    dr = ImageDraw.Draw(img)
    k = w / 820.0
    # Waves in the sea.
    for i, (wx, wy) in enumerate([(0.06, 0.25), (0.09, 0.38), (0.03, 0.85), (0.1, 0.9)]):
        x0, y0 = wx * w, wy * h
        for j in range(2):
            dr.arc([x0 + j * 22 * k, y0, x0 + j * 22 * k + 22 * k, y0 + 14 * k], 200, 340, fill=(255, 255, 255, 150), width=max(1, round(3 * k)))
    font = ImageFont.truetype(NAME_FONT, round(54 * k))
    for i in range(10):
        m = land & (zone == i) & ~isl
        ys, xs = np.nonzero(m)
        px, py = xs.mean() / ss, ys.mean() / ss
        if i == 0:
            px, py = px + 30 * k, py + 40 * k  # keep the number clear of the Port Aldwin label
        if i == 7:
            py -= 60 * k  # and of the Vardenne label
        rr = 40 * k
        dr.ellipse([px - rr + 3 * k, py - rr + 5 * k, px + rr + 3 * k, py + rr + 5 * k], fill=(13, 13, 26, 70))
        dr.ellipse([px - rr, py - rr, px + rr, py + rr], fill=(255, 255, 255, 250))
        dr.text((px, py + 2 * k), str(i + 1), font=font, fill=(26, 26, 46, 255), anchor='mm')
    label = ImageFont.truetype(NAME_FONT, round(38 * k))
    for name, (px, py), side in PLACES:
        x, y = px * w, py * h
        rr = 13 * k
        dr.ellipse([x - rr, y - rr, x + rr, y + rr], fill=(255, 255, 255, 255), outline=(26, 26, 46, 255), width=round(6 * k))
        tx = x + 22 * k if side == 'right' else x - 22 * k
        dr.text((tx, y), name, font=label, fill=(255, 255, 255, 255), anchor='lm' if side == 'right' else 'rm',
                stroke_width=round(5 * k), stroke_fill=(26, 26, 46, 235))
    if caption:
        cap = ImageFont.truetype(NAME_FONT, round(34 * k))
        dr.text((w / 2, h - 26 * k), REGION.upper() + ' · ELECTORAL ZONES', font=cap, fill=(255, 255, 255, 235), anchor='mm')
    return img


# ------------------------------------------------------------------ logos and icons

# The egg mark: an egg whose lower half holds a rising sun over a field line.
EGG_PATH = 'M50,6 C74,6 90,38 90,62 C90,84 72,96 50,96 C28,96 10,84 10,62 C10,38 26,6 50,6 Z'


def egg_mark(x, y, s, shell=D.ORANGE, sun=D.AMBER, land=D.WHITE, clip_id='egg'):
    """The egg mark drawn in a 100-unit box placed at (x, y) scaled by s."""
    return (
        '<g transform="translate(%s %s) scale(%s)">' % (x, y, s) +
        '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, EGG_PATH) +
        '<path d="%s" fill="%s"/>' % (EGG_PATH, shell) +
        '<g clip-path="url(#%s)">' % clip_id +
        '<circle cx="50" cy="66" r="17" fill="%s"/>' % sun +
        '<path d="M0,70 C25,62 40,74 60,68 C75,64 88,66 100,62 L100,100 L0,100 Z" fill="%s"/>' % land +
        '<path d="M0,82 C30,74 55,86 100,76 L100,100 L0,100 Z" fill="%s" fill-opacity="0.35"/>' % D.TEAL +
        '</g>' +
        '<ellipse cx="34" cy="34" rx="6" ry="11" transform="rotate(24 34 34)" fill="#ffffff" fill-opacity="0.35"/>' +
        '</g>'
    )


def egg1_svg(light=False):
    """Cover logo: the egg mark above the word mark, the board's name and its slogan, all drawn as
    outlines. Type sizes are chosen so that at the cover's smallest logo width (126 px, about half
    size) the name is still about 10 px and the slogan 9 px. The light variant is for white or
    pale grounds."""
    ink, name_ink, slogan_ink = (D.DARK, D.DARK, D.BROWN) if light else (D.WHITE, D.WHITE, D.AMBER)
    w = 240
    wm, wmw = D.word_mark(0, 0, 34, ink)
    body = egg_mark(w / 2 - 31, 0, 0.62, clip_id='egg1l' if light else 'egg1')
    body += '<g transform="translate(%.1f 70)">%s</g>' % ((w - wmw) / 2, wm)
    body += D.text(w / 2, 131, 'VARDENNE REGION', 19.5, name_ink, 700, spacing=0.06)
    body += D.text(w / 2, 154, 'EGG LAYERS', 19.5, name_ink, 700, spacing=0.06)
    body += D.text(w / 2, 184, 'Good eggs, good neighbours.', 17, slogan_ink, 400, italic=True)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d 204" width="%d" height="204">'
            '<title>Vardenne Region Egg Layers — Good eggs, good neighbours.</title>%s</svg>\n') % (w, w, body)


def egg2_svg():
    """Bottom bar mark: the egg alone, square, readable at 28 px."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">'
            '<title>VREL</title>%s</svg>\n') % egg_mark(0, 0, 1, clip_id='egg2')


def icon_svg():
    """App icon on a 1024-unit square: dark tile, egg mark inside the maskable safe zone."""
    body = '<rect width="1024" height="1024" fill="%s"/>' % D.DARK
    body += '<circle cx="512" cy="512" r="380" fill="%s"/>' % D.NAVY
    body += egg_mark(512 - 230, 512 - 250, 4.6, clip_id='eggicon')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">'
            '<title>VREL Annual Report 2025</title>%s</svg>\n') % body


# ------------------------------------------------------------------ the auditors' PDF

def auditors_pdf(auditors, rel):
    from reportlab.lib.colors import HexColor
    from reportlab.lib.enums import TA_LEFT
    from reportlab.lib.pagesizes import LETTER
    from reportlab.lib.styles import ParagraphStyle
    from reportlab.lib.units import inch
    from reportlab import rl_config
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    from reportlab.platypus import Image as RLImage, Paragraph, SimpleDocTemplate, Spacer
    from xml.sax.saxutils import escape

    rl_config.invariant = 1  # no creation date or random id: the same input gives the same bytes
    pdfmetrics.registerFont(TTFont('DejaVuSans', FONT))
    pdfmetrics.registerFont(TTFont('DejaVuSans-Bold', FONT_BOLD))
    pdfmetrics.registerFont(TTFont('DejaVuSerif-Bold', SERIF_BOLD))

    path = os.path.join(WEB, rel)
    title = auditors['title']
    # No paragraph leaves a lone line at the foot or the head of a page, and a heading stays with its text.
    body = ParagraphStyle('body', fontName='DejaVuSans', fontSize=10.5, leading=16, spaceAfter=8, alignment=TA_LEFT,
                          textColor=HexColor('#333333'), allowWidows=0, allowOrphans=0)
    head = ParagraphStyle('head', fontName='DejaVuSans-Bold', fontSize=11.5, leading=15, spaceBefore=12, spaceAfter=6,
                          textColor=HexColor(D.TEAL), keepWithNext=1)
    sign_style = ParagraphStyle('sign', parent=body, spaceAfter=0, leading=14)
    h1 = ParagraphStyle('h1', fontName='DejaVuSans-Bold', fontSize=20, leading=24, spaceAfter=14, textColor=HexColor(D.DARK))

    def frame(canvas, doc):
        canvas.saveState()
        # Letterhead: the audit firm's mark, a blue rounded rectangle with a green circle.
        x, y = inch, LETTER[1] - 0.95 * inch
        canvas.setFillColor(HexColor('#2176ae'))
        canvas.roundRect(x, y, 30, 36, 5, stroke=0, fill=1)
        canvas.setFillColor(HexColor('#8dc63f'))
        canvas.circle(x + 28, y + 34, 8, stroke=0, fill=1)
        canvas.setFillColor(HexColor('#ffffff'))
        canvas.setFont('DejaVuSerif-Bold', 12)
        canvas.drawCentredString(x + 15, y + 12, 'HB')
        canvas.setFillColor(HexColor(D.DARK))
        canvas.setFont('DejaVuSans-Bold', 11)
        canvas.drawString(x + 42, y + 22, 'Halloran Birch LLP')
        canvas.setFont('DejaVuSans', 8.5)
        canvas.setFillColor(HexColor('#666666'))
        canvas.drawString(x + 42, y + 9, 'Chartered Professional Accountants · Port Aldwin, Vardenne')
        canvas.setStrokeColor(HexColor(D.ORANGE))
        canvas.setLineWidth(2)
        canvas.line(inch, y - 10, LETTER[0] - inch, y - 10)
        canvas.setFont('DejaVuSans', 8)
        canvas.setFillColor(HexColor('#888888'))
        canvas.drawString(inch, 0.6 * inch, 'Vardenne Region Egg Layers — Annual Report 2025')
        canvas.drawRightString(LETTER[0] - inch, 0.6 * inch, 'Page %d' % doc.page)
        canvas.restoreState()

    # The file's creation and modification dates are the date the auditors signed (the last line of
    # the signing section), fixed at noon UTC so the same input gives the same bytes.
    signing = auditors['sections'][-1]
    signed = datetime.datetime.strptime(signing['body'][-1], '%B %d, %Y').replace(hour=12, tzinfo=datetime.timezone.utc)
    os.environ['SOURCE_DATE_EPOCH'] = str(int(signed.timestamp()))
    # The body keeps to the letterhead's edges (its mark and rule start one inch in; the page frame pads
    # its text by 6 points). The file names the firm that wrote it and the library that made it, not
    # the report that carries it.
    doc = SimpleDocTemplate(path, pagesize=LETTER, leftMargin=inch - 6, rightMargin=inch - 6, topMargin=1.55 * inch,
                            bottomMargin=1.0 * inch, title=title, author='Halloran Birch LLP', creator='Halloran Birch LLP',
                            producer='ReportLab PDF Library', lang='en-CA', invariant=1,
                            subject='Vardenne Region Egg Layers — financial statements for the 52 weeks ended December 27, 2025')
    story = [Paragraph(escape(title), h1)]
    for sec in auditors['sections']:
        if sec is signing:
            # The signing section shows the firm's signature in place of its heading.
            story.append(Spacer(1, 10))
            story.append(RLImage(io.BytesIO(signature_png()), width=180, height=45, hAlign='LEFT'))
            for p in sec['body']:
                story.append(Paragraph(escape(p), sign_style))
            continue
        story.append(Paragraph(escape(sec['heading']), head))
        for p in sec['body']:
            story.append(Paragraph(escape(p), body))
        story.append(Spacer(1, 4))
    try:
        doc.build(story, onFirstPage=frame, onLaterPages=frame)
    finally:
        del os.environ['SOURCE_DATE_EPOCH']
    return rel, None, os.path.getsize(path)


def signature_png():
    """The audit firm's handwritten signature, drawn as pen strokes in ink blue."""
    paths = ''.join('<path d="%s" fill="none" stroke="#1f3a6e" stroke-width="%.1f" stroke-linecap="round" '
                    'stroke-linejoin="round"/>' % (d, w) for w, d in D.SIGNATURE_STROKES)
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="720" height="180" viewBox="0 0 360 90">%s</svg>' % paths
    buf = io.BytesIO()
    render_svg(svg, 720, 180).save(buf, 'PNG')
    return buf.getvalue()


# ------------------------------------------------------------------ the cover thumbnail

def cover_thumb(tiles, w=1280, h=800):
    """A small picture of the cover: its three bands, the picture grid and the title."""
    img = Image.new('RGB', (w, h), D.DARK)
    dr = ImageDraw.Draw(img)
    dr.rectangle([0, 0, w, int(h * 0.05)], fill=D.AMBER)
    dr.rectangle([0, int(h * 0.05), w, int(h * 0.951)], fill=D.GREYTEAL)
    dr.rectangle([0, int(h * 0.951), w, h], fill=D.BROWN)
    gx, gy, gw, gh = int(w * (1 - 0.6636)), int(h * 0.05), int(w * 0.6636), int(h * 0.901)
    empty = {2, 6}
    k = 0
    for i in range(9):
        r, c = divmod(i, 3)
        x0, y0 = gx + c * gw // 3, gy + r * gh // 3
        x1, y1 = gx + (c + 1) * gw // 3, gy + (r + 1) * gh // 3
        if i in empty:
            dr.rectangle([x0, y0, x1, y1], fill=D.mix(D.GREYTEAL, D.WHITE, 0.2))
            continue
        t = tiles[k % len(tiles)].resize((x1 - x0, y1 - y0), Image.LANCZOS)
        k += 1
        img.paste(t, (x0, y0))
    # The cover's veil: dark at top left through a touch of orange to black at bottom right.
    yy, xx = np.mgrid[0:h, 0:w]
    t = ((xx / w + yy / h) / 2)[..., None]
    a = np.clip(t / 0.6, 0, 1)
    b = np.clip((t - 0.6) / 0.4, 0, 1)
    first = np.array([26, 26, 46, 0.77]) + (np.array([232, 82, 26, 0.13]) - np.array([26, 26, 46, 0.77])) * a
    second = np.array([232, 82, 26, 0.13]) + (np.array([0, 0, 0, 0.45]) - np.array([232, 82, 26, 0.13])) * b
    col = np.where(t < 0.6, first, second)
    col[..., 3] *= 255
    veil = Image.fromarray(col.round().astype(np.uint8), 'RGBA')
    img = Image.alpha_composite(img.convert('RGBA'), veil).convert('RGB')
    dr = ImageDraw.Draw(img)
    logo = render_svg(egg1_svg(), 240, 204)
    img.paste(logo, (24, int(h * 0.08)), logo)
    f1 = ImageFont.truetype(FONT_BOLD, 16)
    f2 = ImageFont.truetype(FONT_BOLD, 96)
    dr.text((int(w * 0.07), int(h * 0.47)), 'ANNUAL REPORT · 2025', font=f1, fill=D.ORANGE)
    for i, word in enumerate(('VREL', 'Annual', 'Report')):
        dr.text((int(w * 0.07), int(h * 0.51) + i * 92), word, font=f2, fill=D.WHITE)
    dr.rectangle([int(w * 0.07), int(h * 0.9), int(w * 0.07) + 300, int(h * 0.9) + 50], fill=D.ORANGE)
    dr.text((int(w * 0.07) + 150, int(h * 0.9) + 25), 'EXPLORE THE REPORT', font=f1, fill=D.WHITE, anchor='mm')
    return img


# ------------------------------------------------------------------ the job list

def jobs(data):
    people = data['stories'][[r['panelId'] for r in data['stories']].index('panel-story3')]
    grid = [b for b in people['blocks'] if b['type'] == 'people-grid'][0]
    fin = [r for r in data['stories'] if r['panelId'] == 'panel-financials'][0]
    auditors = [b for b in fin['blocks'] if b['type'] == 'financial-dashboard'][0]['auditors']
    ZONE_OF.update((p['name'], p.get('zone')) for p in grid['directors'])

    J = []

    def job(name, fn):
        J.append((name, fn))

    hdr = lambda rel, fn, *a, **k: job(rel, lambda: save_jpeg(scene_image(fn, 1920, 1080, *a, **k), rel, HEADER_BUDGET))
    card = lambda rel, fn, *a, **k: job(rel, lambda: save_jpeg(scene_image(fn, 1200, 800, *a, **k), rel, CARD_BUDGET))
    thumb = lambda rel, fn, *a, **k: job(rel, lambda: save_jpeg(scene_image(fn, 1280, 800, *a, **k), rel, CARD_BUDGET))
    tile = lambda rel, fn, *a, **k: job(rel, lambda: save_jpeg(scene_image(fn, 1000, 800, *a, **k), rel, CARD_BUDGET))

    H = 'assets/images/headers/'
    hdr(H + 'horizons.jpg', S.horizons)
    hdr(H + 'pricing.jpg', S.pricing)
    hdr(H + 'technologicaladvances.jpg', S.technology)
    hdr(H + 'farm-stories.jpg', S.farm_stories)
    hdr(H + 'time-tides.jpg', S.time_tides)
    hdr(H + 'supplyman.jpg', S.supply)
    hdr(H + 'inthecommunity.jpg', S.community)
    hdr(H + 'marketgrowth.jpg', S.market_growth)
    hdr(H + 'stakeholderrel.jpg', S.stakeholders)
    hdr(H + 'recipes.jpg', S.recipes)
    hdr(H + 'OX9A6870.jpg', S.leader, look=PEOPLE[CEO])
    hdr(H + 'pullet.jpg', S.pullets)
    hdr(H + 'bynumbers.jpg', S.by_numbers)

    C = 'assets/images/contents/'
    chair, ceo = look_of(CHAIR), look_of(CEO)
    job(C + 'ceo-message.jpg', lambda: save_jpeg(scene_image(lambda w, h, d: S.leaders_duo(w, h, d, chair, ceo), 1200, 800), C + 'ceo-message.jpg', CARD_BUDGET))
    card(C + 'grand-arrival.jpg', S.horizons)
    card(C + 'field-stories.jpg', S.farm_stories)
    card(C + 'time-tides.jpg', S.time_tides)
    card(C + 'financial-overview.jpg', S.finances)
    job(C + 'network-marvels.jpg', lambda: save_jpeg(scene_image(lambda w, h, d: S.board_map(w, h, d, zones_uri(), [look_of(n) for n in BOARD_AT_MAP]), 1200, 800),
                                                   C + 'network-marvels.jpg', CARD_BUDGET))
    card(C + 'redefining-scale.jpg', S.pricing)
    card(C + 'maiden-programme.jpg', S.market_growth)
    card(C + 'seafarer-stories.jpg', S.stakeholders)
    card(C + 'catch-month.jpg', S.recipes, frittata=True)
    card(C + 'interview-leader.jpg', S.leader, look=PEOPLE[CEO])
    card(C + 'your-photos.jpg', S.on_farm)
    card(C + 'beyond-helm.jpg', S.pullets)

    I = 'assets/images/'
    thumb(I + '01.jpg', S.technology)
    job(I + '02.jpg', lambda: save_jpeg(scene_image(lambda w, h, d: S.leaders_duo(w, h, d, chair, ceo), 1280, 800), I + '02.jpg', CARD_BUDGET))
    thumb(I + '03.jpg', S.carton_top)
    thumb(I + '04.jpg', S.hen_closeup)
    thumb(I + '05.jpg', S.pullets)
    job(I + 'portrait-chair.jpg', lambda: save_jpeg(bust_image(CHAIR, 720), I + 'portrait-chair.jpg', PORTRAIT_BUDGET, True))
    job(I + 'portrait-ceo.jpg', lambda: save_jpeg(bust_image(CEO, 720), I + 'portrait-ceo.jpg', PORTRAIT_BUDGET, True))
    job(I + REGION + '-zones-map.png', lambda: save_png(zones_map(), I + REGION + '-zones-map.png', variants=True))

    P = 'start-images/'
    pics = [S.hen_closeup, S.carton_top, S.basket_scene, S.barn_scene, S.farmer_scene, S.chicks_scene, S.fried_scene, S.truck_scene]
    for i, fn in enumerate(pics):
        tile(P + 'PIC-%d.jpg' % (i + 1), fn)
    # The corner-anchored tiles show subjects of their own: the grid never shows one subject twice.
    tile(P + 'F-TL.jpg', S.grading_scene, focus='TL')
    tile(P + 'F-TR.jpg', S.silo_scene, focus='TR')
    tile(P + 'F-BL.jpg', S.nest_scene, focus='BL')
    tile(P + 'F-BR.jpg', S.stall_scene, focus='BR')
    tile(P + 'B-TL.jpg', lambda w, h, d: S.breakfast_table(w, h, d, 'TL', 'halves'))
    tile(P + 'B-TR.jpg', lambda w, h, d: S.breakfast_table(w, h, d, 'TR', 'coffee'))
    tile(P + 'B-BR.jpg', lambda w, h, d: S.breakfast_table(w, h, d, 'BR', 'eggcup'))

    def make_cover_thumb():
        tiles = [scene_image(fn, 500, 400) for fn in (S.hen_closeup, S.carton_top, S.barn_scene, S.farmer_scene, S.chicks_scene,
                                                       S.fried_scene, S.basket_scene)]
        return save_jpeg(cover_thumb(tiles), I + 'cover-thumb.jpg', CARD_BUDGET)
    job(I + 'cover-thumb.jpg', make_cover_thumb)

    M = 'assets/images/directors-seniorman/'
    firsts = [p['name'].split(' ')[0] for p in grid['directors']]
    for p in grid['directors']:
        first = p['name'].split(' ')[0]
        fname = 'D-%s.jpg' % (p['name'] if firsts.count(first) > 1 else first)
        job(M + fname, lambda n=p['name'], f=fname: save_jpeg(bust_image(n, 480), M + f, PORTRAIT_BUDGET, True))
    for p in grid['seniorManagement']:
        fname = 'SM-%s.jpg' % p['name']
        job(M + fname, lambda n=p['name'], f=fname: save_jpeg(bust_image(n, 480), M + f, PORTRAIT_BUDGET, True))

    A = 'assets/'
    job(A + 'egg1.svg', lambda: write_text(A + 'egg1.svg', egg1_svg()))
    job(A + 'egg1-light.svg', lambda: write_text(A + 'egg1-light.svg', egg1_svg(light=True)))
    job(A + 'egg2.svg', lambda: write_text(A + 'egg2.svg', egg2_svg()))
    job(A + 'icon.svg', lambda: write_text(A + 'icon.svg', icon_svg()))
    for rel, size in ((A + 'apple-touch-icon.png', 180), (A + 'icon-192.png', 192), (A + 'icon-512.png', 512)):
        job(rel, lambda rel=rel, size=size: save_png(render_svg(icon_svg(), size, size).convert('RGB'), rel))
    # Browsers ask for /favicon.ico on their own; it holds the icon at the sizes tabs and lists use.
    job('favicon.ico', lambda: save_ico(render_svg(icon_svg(), 48, 48), 'favicon.ico', [(16, 16), (32, 32), (48, 48)]))
    job(A + 'auditors.pdf', lambda: auditors_pdf(auditors, A + 'auditors.pdf'))
    return J


_ZONES = {}


def zones_uri():
    if 'uri' not in _ZONES:
        buf = io.BytesIO()
        zones_map(410, 500, caption=False).save(buf, 'PNG')
        _ZONES['uri'] = 'data:image/png;base64,' + base64.b64encode(buf.getvalue()).decode('ascii')
    return _ZONES['uri']


def main():
    want = sys.argv[1:]
    data = load_data()
    total = 0
    for name, fn in jobs(data):
        if want and not any(wd.lower() in name.lower() for wd in want):
            continue
        rel, size, nbytes = fn()
        total += nbytes
        print('%-58s %-10s %7.1f KB' % (rel, '%dx%d' % size if size else '', nbytes / 1024))
    write_widths()
    print('total %.1f KB' % (total / 1024))


if __name__ == '__main__':
    main()
