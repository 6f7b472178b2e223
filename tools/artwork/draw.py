"""Drawing primitives of the report's illustrations: SVG fragments in one flat style.

Every function returns SVG text. Shapes are drawn in a unit frame and placed with
translate/scale, so the same hen, egg or barn appears at any size in every picture.
Colours come from the report's palette only.
"""
import math

# The report's palette: theme tokens and the cover's band colours.
ORANGE = '#E8521A'
DARK = '#1A1A2E'
NAVY = '#16213E'
MID = '#2C2C54'
LIGHT = '#F4F4F4'
WHITE = '#FFFFFF'
AMBER = '#fab147'
GREYTEAL = '#5e8282'
BROWN = '#7e3f1b'
TEAL = '#1a6e6e'
# Derived shades used for depth (mixes of the palette, never new hues).
DEEPTEAL = '#0d4a4a'
PALETEAL = '#8fb3b0'
CREAM = '#fbe3bd'
SHELL = '#f3d9b1'
SHELL_WHITE = '#fbf6ee'
RUST = '#c9441a'
SLATE = '#3d5166'

SKIN = ['#f1c9a5', '#e0ac84', '#c68a5e', '#a86b43', '#7a4a2c', '#f5d5bd']
HAIR = ['#2b1d14', '#5a3a22', '#8a5a2b', '#c9a063', '#d9d3c7', '#1a1a2e', '#7e3f1b', '#a8a29a']


def mix(c1, c2, t):
    """Mixes two #rrggbb colours; t=0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02x%02x%02x' % tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Defs:
    """Collects gradient definitions so scenes can ask for them by colours."""

    def __init__(self):
        self.items = []
        self.n = 0

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        self.n += 1
        gid = 'g%d' % self.n
        s = ''.join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
        self.items.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                          % (gid, x1, y1, x2, y2, s))
        return 'url(#%s)' % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        self.n += 1
        gid = 'g%d' % self.n
        s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
        self.items.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, cx, cy, r, s))
        return 'url(#%s)' % gid

    def clip(self, inner):
        """A clip path from SVG shapes; returns the attribute that applies it."""
        self.n += 1
        cid = 'c%d' % self.n
        self.items.append('<clipPath id="%s">%s</clipPath>' % (cid, inner))
        return 'clip-path="url(#%s)"' % cid

    def svg(self):
        return '<defs>' + ''.join(self.items) + '</defs>'


def document(w, h, body, defs=None):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>'
            % (w, h, w, h, defs.svg() if defs else '', body))


def place(x, y, s, inner, flip=False, rot=0):
    sx = -s if flip else s
    r = ' rotate(%s)' % rot if rot else ''
    return '<g transform="translate(%.2f %.2f)%s scale(%.4f %.4f)">%s</g>' % (x, y, r, sx, s, inner)


def rect(x, y, w, h, fill, rx=0, extra=''):
    return '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s" %s/>' % (x, y, w, h, rx, fill, extra)


def circle(cx, cy, r, fill, extra=''):
    return '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" %s/>' % (cx, cy, r, fill, extra)


def ellipse(cx, cy, rx, ry, fill, extra=''):
    return '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s" %s/>' % (cx, cy, rx, ry, fill, extra)


def path(d, fill, extra=''):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, extra)


def poly(points, fill, extra=''):
    return '<polygon points="%s" fill="%s" %s/>' % (' '.join('%.2f,%.2f' % p for p in points), fill, extra)


def line(x1, y1, x2, y2, stroke, width, extra=''):
    return ('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s" stroke-width="%.2f" stroke-linecap="round" %s/>'
            % (x1, y1, x2, y2, stroke, width, extra))


# Type in pictures and logos is set as outlines from the URW fonts (metric twins of the page's
# Helvetica), so every renderer shows the same letters and no font is needed to view a file.
FONT_FILES = {
    (400, False): '/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf',
    (700, False): '/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf',
    (400, True): '/usr/share/fonts/opentype/urw-base35/NimbusSans-Italic.otf',
    (700, True): '/usr/share/fonts/opentype/urw-base35/NimbusSans-BoldItalic.otf',
    'script': '/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf',
}
_FONTS = {}


def _font(key):
    if key not in _FONTS:
        from fontTools.ttLib import TTFont
        f = TTFont(FONT_FILES[key])
        _FONTS[key] = (f.getGlyphSet(), f.getBestCmap(), f['hmtx'], f['head'].unitsPerEm)
    return _FONTS[key]


def text_outline(s, size, weight=700, italic=False, spacing=0.0, script=False):
    """The string as one SVG path in a frame whose baseline starts at (0, 0); returns (d, width).

    `spacing` is extra space after each letter, in em."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    glyphs, cmap, hmtx, upm = _font('script' if script else (700 if weight >= 600 else 400, italic))
    k = size / upm
    pen = SVGPathPen(glyphs, ntos=lambda v: ('%.2f' % v).rstrip('0').rstrip('.'))
    x = 0.0
    for ch in s:
        name = cmap.get(ord(ch), cmap.get(ord('?')))
        glyphs[name].draw(TransformPen(pen, (k, 0, 0, -k, x, 0)))
        x += hmtx[name][0] * k + spacing * size
    width = x - (spacing * size if s else 0)
    return pen.getCommands(), width


def text(x, y, s, size, fill, weight=700, anchor='middle', family=None, extra='', italic=False, spacing=0.0):
    """Type set as outlines, its baseline at y; anchor is start, middle or end."""
    d, width = text_outline(s, size, weight, italic, spacing)
    dx = {'start': 0, 'middle': -width / 2, 'end': -width}[anchor]
    return '<g %s><path transform="translate(%.2f %.2f)" d="%s" fill="%s"/></g>' % (extra, x + dx, y, d, fill)


def shadow(x, y, rx, fill=DARK, opacity=0.22):
    """A soft ground shadow under a thing standing on (x, y); the light comes from the upper left,
    so the shadow falls a little to the right."""
    return ellipse(x + rx * 0.18, y, rx, rx * 0.16, fill, 'fill-opacity="%s"' % opacity)


# Letters of the word mark as stroked paths on a 60-unit cap height (no font needed).
LETTERS = {
    'V': ('M0,0 L20,60 L40,0', 40),
    'R': ('M0,60 L0,0 L22,0 C40,0 40,30 22,30 L0,30 M18,30 L36,60', 36),
    'E': ('M32,0 L0,0 L0,60 L32,60 M0,30 L26,30', 32),
    'L': ('M0,0 L0,60 L30,60', 30),
}


def word_mark(x, y, height, colour, word='VREL', gap=14, stroke=11):
    s = height / 60.0
    out = '<g transform="translate(%s %s) scale(%s)" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round">' % (
        x, y, s, colour, stroke)
    cx = 0
    for ch in word:
        d, wdt = LETTERS[ch]
        out += '<path transform="translate(%s 0)" d="%s"/>' % (cx, d)
        cx += wdt + gap
    return out + '</g>', (cx - gap) * s


def word_centred(cx, top, height, colour, stroke=11):
    """The word mark VREL centred on cx, its top at `top`."""
    svg, width = word_mark(0, 0, height, colour, stroke=stroke)
    return '<g transform="translate(%.3f %.3f)">%s</g>' % (cx - width / 2, top, svg)



# ---------------------------------------------------------------- landscape

def sky(w, h, top, bottom, defs):
    return rect(0, 0, w, h, defs.linear([(0, top), (1, bottom)]))


def sun(cx, cy, r, colour=AMBER, glow=True):
    out = ''
    if glow:
        for i, a in enumerate((0.10, 0.16, 0.24)):
            out += circle(cx, cy, r * (2.2 - i * 0.45), colour, 'fill-opacity="%s"' % a)
    return out + circle(cx, cy, r, colour)


def hill(w, base, amp, phase, colour, h, waves=1.0):
    """A rolling hill line across the width, filled down to the bottom edge."""
    pts = []
    n = 24
    for i in range(n + 1):
        x = w * i / n
        y = base - amp * math.sin(phase + waves * math.pi * i / n) - amp * 0.35 * math.sin(phase * 1.7 + 2.3 * waves * math.pi * i / n)
        pts.append((x, y))
    d = 'M0,%.1f ' % h + ' '.join('L%.1f,%.1f' % p for p in pts) + ' L%.1f,%.1f Z' % (w, h)
    return path(d, colour)


def field_rows(x0, y0, x1, y1, colour, n=7, width=4):
    """Furrows converging to a vanishing point: a ploughed field in perspective."""
    out = ''
    vx = (x0 + x1) / 2
    for i in range(n):
        t = i / (n - 1)
        out += line(vx + (t - 0.5) * (x1 - x0) * 0.15, y0, x0 + t * (x1 - x0), y1, colour, width, 'stroke-opacity="0.45"')
    return out


def tree(x, y, s, leaf=TEAL, trunk=BROWN):
    inner = rect(-0.06, -0.45, 0.12, 0.45, trunk) + circle(0, -0.7, 0.32, leaf) + circle(-0.2, -0.55, 0.22, leaf) + \
        circle(0.2, -0.55, 0.22, mix(leaf, DARK, 0.15))
    return place(x, y, s, inner)


def pine(x, y, s, leaf=DEEPTEAL):
    inner = rect(-0.05, -0.15, 0.1, 0.15, BROWN) + poly([(0, -1), (0.3, -0.45), (-0.3, -0.45)], leaf) + \
        poly([(0, -0.75), (0.38, -0.15), (-0.38, -0.15)], leaf)
    return place(x, y, s, inner)


def cloud(x, y, s, colour=WHITE, opacity=0.85):
    inner = ellipse(0, 0, 1, 0.32, colour) + circle(-0.35, -0.18, 0.32, colour) + circle(0.15, -0.3, 0.42, colour)
    return '<g opacity="%s">%s</g>' % (opacity, place(x, y, s, inner))


def fence(x0, x1, y, s, colour=CREAM):
    out = ''
    n = max(2, int((x1 - x0) / (s * 0.5)))
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        out += rect(x - s * 0.03, y - s * 0.5, s * 0.06, s * 0.5, colour)
    out += rect(x0, y - s * 0.42, x1 - x0, s * 0.05, colour) + rect(x0, y - s * 0.22, x1 - x0, s * 0.05, colour)
    return out


# ---------------------------------------------------------------- farm

def layer_barn(x, y, s, wall=LIGHT, roof=TEAL, length=3.2, fans=True):
    """A long, low laying barn seen from the side, `length` wide and about 0.8 tall, on (x, y).

    Light windows in a row, a ridge vent along the roof, fans and a feed bin at the near end."""
    L = length / 2
    inner = shadow(0.15, 0.0, L * 1.05, opacity=0.2)
    inner += rect(-L, -0.42, length, 0.42, wall) + rect(-L, -0.1, length, 0.1, mix(wall, DARK, 0.1))
    inner += poly([(-L - 0.08, -0.4), (-L + 0.1, -0.68), (L - 0.1, -0.68), (L + 0.08, -0.4)], roof)
    inner += poly([(-L + 0.1, -0.68), (L - 0.1, -0.68), (L - 0.05, -0.6), (-L + 0.05, -0.6)], mix(roof, WHITE, 0.12))
    inner += rect(-L + 0.3, -0.76, length - 0.6, 0.08, mix(roof, DARK, 0.25), 0.02)
    n = max(3, int(length / 0.34))
    for i in range(n):
        inner += rect(-L + 0.18 + i * (length - 0.36) / n, -0.33, (length - 0.36) / n * 0.55, 0.1, mix(AMBER, WHITE, 0.25), 0.015)
    inner += rect(-L + 0.12, -0.3, 0.22, 0.3, SLATE)
    if fans:
        for fy in (-0.3, -0.17):
            inner += circle(L - 0.14, fy, 0.055, mix(wall, DARK, 0.35)) + circle(L - 0.14, fy, 0.02, wall)
    # Feed bin: a cone-bottomed silo at the end wall.
    inner += rect(L + 0.08, -0.78, 0.2, 0.5, PALETEAL) + poly([(L + 0.08, -0.28), (L + 0.28, -0.28), (L + 0.19, -0.16)], GREYTEAL)
    inner += path('M%.2f,-0.78 Q%.2f,-0.88 %.2f,-0.78 Z' % (L + 0.08, L + 0.18, L + 0.28), GREYTEAL)
    inner += rect(L + 0.15, -0.16, 0.02, 0.16, SLATE) + rect(L + 0.22, -0.16, 0.02, 0.16, SLATE)
    inner += rect(L + 0.22, -0.78, 0.06, 0.5, DARK, 0, 'fill-opacity="0.12"')
    return place(x, y, s, inner)


def silo(x, y, s, colour=PALETEAL):
    inner = rect(-0.18, -1.1, 0.36, 1.1, colour) + path('M-0.18,-1.1 Q0,-1.35 0.18,-1.1 Z', GREYTEAL) + \
        ''.join(rect(-0.18, -1.0 + i * 0.2, 0.36, 0.02, mix(colour, DARK, 0.2)) for i in range(5))
    return place(x, y, s, inner)


EGG_D = 'M0,-1 C0.6,-1 1,-0.3 1,0.25 C1,0.75 0.55,1 0,1 C-0.55,1 -1,0.75 -1,0.25 C-1,-0.3 -0.6,-1 0,-1 Z'


def egg(x, y, r, colour=SHELL, rot=0, shine=True):
    """An egg of half-width r centred on (x, y)."""
    inner = '<g transform="scale(1 1.28)">' + path(EGG_D, colour)
    if shine:
        inner += ellipse(-0.38, -0.35, 0.16, 0.28, WHITE, 'fill-opacity="0.55" transform="rotate(20 -0.38 -0.35)"')
    inner += '</g>'
    return place(x, y, r, inner, rot=rot)


def hen(x, y, s, body=WHITE, flip=False, pecking=False, wing=None):
    """A hen standing on (x, y), about s tall, facing right (left when flipped)."""
    wing = wing or mix(body, DARK, 0.14)
    hy = -0.62 if pecking else -0.86
    hx = 0.5 if pecking else 0.33
    inner = (
        shadow(0.03, 0, 0.36) +
        rect(-0.05, -0.22, 0.035, 0.22, AMBER) + rect(0.06, -0.22, 0.035, 0.22, AMBER) +
        rect(-0.09, -0.02, 0.11, 0.03, AMBER) + rect(0.02, -0.02, 0.11, 0.03, AMBER) +
        path('M-0.38,-0.5 C-0.62,-0.7 -0.6,-1.0 -0.5,-1.05 C-0.45,-0.85 -0.3,-0.72 -0.18,-0.62 Z', mix(body, DARK, 0.08)) +
        path('M-0.42,-0.45 C-0.42,-0.2 0.25,-0.12 0.38,-0.38 C0.48,-0.6 %s,%s %s,%s C0.1,-0.75 -0.42,-0.7 -0.42,-0.45 Z'
             % (hx, hy + 0.2, hx - 0.05, hy + 0.05), body) +
        path('M-0.22,-0.46 C-0.1,-0.3 0.15,-0.3 0.22,-0.45 C0.1,-0.55 -0.1,-0.56 -0.22,-0.46 Z', wing) +
        circle(hx, hy, 0.14, body) +
        circle(hx - 0.07, hy - 0.14, 0.055, ORANGE) + circle(hx, hy - 0.16, 0.06, ORANGE) + circle(hx + 0.07, hy - 0.13, 0.05, ORANGE) +
        poly([(hx + 0.12, hy - 0.03), (hx + 0.25, hy + 0.02), (hx + 0.12, hy + 0.05)], AMBER) +
        ellipse(hx + 0.08, hy + 0.1, 0.03, 0.05, ORANGE) +
        circle(hx + 0.05, hy - 0.03, 0.022, DARK)
    )
    return place(x, y, s, inner, flip)


def chick(x, y, s, colour='#f7d774', flip=False):
    """A young bird (chick or pullet) on (x, y), about s tall."""
    inner = (
        shadow(0, 0, 0.32) +
        rect(-0.06, -0.18, 0.04, 0.18, AMBER) + rect(0.05, -0.18, 0.04, 0.18, AMBER) +
        ellipse(0, -0.42, 0.36, 0.28, colour) + circle(0.24, -0.72, 0.2, colour) +
        ellipse(-0.05, -0.42, 0.18, 0.12, mix(colour, BROWN, 0.18)) +
        poly([(0.42, -0.74), (0.55, -0.7), (0.42, -0.65)], ORANGE) + circle(0.3, -0.76, 0.03, DARK)
    )
    return place(x, y, s, inner, flip)


def carton(x, y, s, eggs=None, colour=GREYTEAL, open_lid=True):
    """An open egg carton seen from the front and a little above; 12 cups, 1.4 wide."""
    eggs = eggs or [SHELL] * 12
    inner = shadow(0, 0, 0.74)
    if open_lid:
        inner += poly([(-0.7, -0.32), (0.7, -0.32), (0.62, -0.78), (-0.62, -0.78)], mix(colour, WHITE, 0.25))
        inner += word_centred(0, -0.62, 0.13, WHITE, 13)
    inner += poly([(-0.75, -0.3), (0.75, -0.3), (0.68, 0), (-0.68, 0)], colour)
    for row in range(2):
        for i in range(6):
            c = eggs[row * 6 + i]
            if c:
                ex = -0.55 + i * 0.22 + row * 0.02
                ey = -0.36 + row * 0.1
                inner += '<g transform="translate(%.3f %.3f) scale(0.085)"><g transform="scale(1 1.28)">%s%s</g></g>' % (
                    ex, ey, path(EGG_D, c), ellipse(-0.38, -0.35, 0.16, 0.28, WHITE, 'fill-opacity="0.5"'))
        inner += poly([(-0.75, -0.3 + row * 0.12), (0.75, -0.3 + row * 0.12), (0.74, -0.25 + row * 0.12), (-0.74, -0.25 + row * 0.12)],
                      mix(colour, DARK, 0.1))
    return place(x, y, s, inner)


def basket(x, y, s, colour=BROWN, eggs=(SHELL, SHELL_WHITE, SHELL, AMBER, SHELL_WHITE)):
    inner = shadow(0, 0, 0.56)
    for i, c in enumerate(eggs):
        inner += '<g transform="translate(%.3f %.3f) scale(0.14)"><g transform="scale(1 1.28)">%s</g></g>' % (
            -0.36 + i * 0.18, -0.42 - (0.06 if i % 2 else 0), path(EGG_D, c))
    inner += path('M-0.6,-0.4 L0.6,-0.4 L0.48,0 L-0.48,0 Z', colour)
    for i in range(3):
        inner += rect(-0.58 + i * 0.02, -0.32 + i * 0.11, 1.16 - i * 0.04, 0.03, mix(colour, DARK, 0.25))
    inner += path('M-0.5,-0.4 C-0.5,-1.05 0.5,-1.05 0.5,-0.4 L0.42,-0.4 C0.42,-0.95 -0.42,-0.95 -0.42,-0.4 Z', mix(colour, DARK, 0.15))
    return place(x, y, s, inner)


def truck(x, y, s, body=WHITE, cab=ORANGE):
    inner = (
        shadow(-0.1, 0.04, 1.15) +
        rect(-1.2, -0.85, 1.5, 0.7, body, 0.04) + word_centred(-0.4, -0.6, 0.2, TEAL, 13) +
        egg(-0.95, -0.5, 0.09, AMBER, shine=False) +
        path('M0.35,-0.7 L0.75,-0.7 L0.95,-0.4 L0.95,-0.15 L0.35,-0.15 Z', cab) +
        path('M0.42,-0.64 L0.72,-0.64 L0.86,-0.42 L0.42,-0.42 Z', mix(PALETEAL, WHITE, 0.3)) +
        rect(-1.2, -0.18, 2.15, 0.06, DARK) +
        circle(-0.85, -0.1, 0.14, DARK) + circle(-0.85, -0.1, 0.06, LIGHT) +
        circle(0.65, -0.1, 0.14, DARK) + circle(0.65, -0.1, 0.06, LIGHT)
    )
    return place(x, y, s, inner)


# ---------------------------------------------------------------- people

def _limb(points, colour, width):
    d = 'M' + ' L'.join('%.3f,%.3f' % p for p in points)
    return path(d, 'none', 'stroke="%s" stroke-width="%.3f" stroke-linecap="round" stroke-linejoin="round"' % (colour, width))


# Arm poses in the figure's unit frame: (elbow, wrist) of the left and right arm.
ARMS = {
    'stand': (((-0.13, -0.6), (-0.135, -0.45)), ((0.13, -0.6), (0.135, -0.45))),
    'wave': (((-0.13, -0.6), (-0.135, -0.45)), ((0.21, -0.8), (0.25, -0.96))),
    'hold': (((-0.13, -0.6), (-0.05, -0.53)), ((0.13, -0.6), (0.05, -0.53))),
    'carry': (((-0.13, -0.6), (-0.135, -0.45)), ((0.14, -0.6), (0.2, -0.5))),
    'shake': (((-0.13, -0.6), (-0.135, -0.45)), ((0.15, -0.62), (0.25, -0.58))),
    'point': (((-0.13, -0.6), (-0.135, -0.45)), ((0.2, -0.72), (0.32, -0.78))),
}


def figure(x, y, s, shirt=TEAL, trousers=NAVY, skin=SKIN[1], hair=HAIR[0], style='short', flip=False, arm_up=False,
           hold='', pose=None, child=False, shoes=DARK, skirt=False, beard=None, tie=None, collar=None, glasses=None, head=None):
    """A standing person about s tall with feet on (x, y), facing the viewer, lit from the upper left.

    `hold` is SVG in the figure's unit frame, drawn between the body and the hands, so that what
    the person holds sits in their hands; `pose` names the arms (see ARMS). `beard`, `tie` and
    `collar` are colours, so that a person of the portraits keeps their beard and dress here; so is
    `glasses`, the colour of their frames. `head`, SVG in the figure's unit frame, replaces the
    drawn head and neck (a portrait's head, kept unmirrored when the figure is flipped)."""
    pose = pose or ('wave' if arm_up else 'stand')
    (le, lw), (re, rw) = ARMS[pose]
    shade = 'fill-opacity="0.14"'
    out = shadow(0, 0, 0.17, opacity=0.25)
    given_head = head
    # Legs: tapered trouser legs with a small gap between them, then shoes.
    if skirt:
        out += poly([(-0.1, -0.5), (0.1, -0.5), (0.13, -0.26), (-0.13, -0.26)], trousers)
        out += rect(-0.06, -0.27, 0.035, 0.25, skin) + rect(0.025, -0.27, 0.035, 0.25, mix(skin, DARK, 0.08))
    else:
        out += poly([(-0.097, -0.5), (-0.004, -0.5), (-0.018, -0.03), (-0.078, -0.03)], trousers)
        out += poly([(0.004, -0.5), (0.097, -0.5), (0.078, -0.03), (0.018, -0.03)], mix(trousers, DARK, 0.15))
    out += ellipse(-0.06, -0.018, 0.05, 0.022, shoes) + ellipse(0.06, -0.018, 0.05, 0.022, shoes)
    # Torso, with the side away from the light in shade.
    torso = 'M-0.112,-0.72 C-0.112,-0.8 -0.07,-0.805 0,-0.805 C0.07,-0.805 0.112,-0.8 0.112,-0.72 L0.1,-0.46 L-0.1,-0.46 Z'
    out += path(torso, shirt) + path('M0.03,-0.805 C0.07,-0.805 0.112,-0.8 0.112,-0.72 L0.1,-0.46 L0.045,-0.46 Z', DARK, shade)
    if collar:
        out += poly([(-0.04, -0.805), (0.04, -0.805), (0, -0.7)], collar)
    else:
        out += poly([(-0.025, -0.805), (0.025, -0.805), (0, -0.77)], mix(skin, DARK, 0.1))
    if tie:
        out += poly([(-0.012, -0.8), (0.012, -0.8), (0.018, -0.7), (0, -0.68), (-0.018, -0.7)], tie)
    # Arms as bent sleeves ending in hands.
    arm_w = 0.052
    out += _limb([(-0.095, -0.76), le, lw], shirt, arm_w)
    out += _limb([(0.095, -0.76), re, rw], mix(shirt, DARK, 0.12), arm_w)
    out += hold
    for (ex, ey), (wx, wy) in ((le, lw), (re, rw)):
        dx, dy = wx - ex, wy - ey
        n = math.hypot(dx, dy) or 1
        out += circle(wx + dx / n * 0.022, wy + dy / n * 0.022, 0.03, skin)
    # Head: neck, ears, face, hair over the top of the head (never a bare crown unless bald).
    if given_head:
        out += '<g transform="scale(%d 1)">%s</g>' % (-1 if flip else 1, given_head)
        return place(x, y, s, out, flip)
    head = rect(-0.022, -0.845, 0.044, 0.05, mix(skin, DARK, 0.12))
    if style == 'long':
        head += path('M-0.078,-0.9 C-0.09,-1.0 0.09,-1.0 0.078,-0.9 L0.085,-0.78 L-0.085,-0.78 Z', hair)
    head += circle(-0.066, -0.9, 0.016, mix(skin, DARK, 0.06)) + circle(0.066, -0.9, 0.016, mix(skin, DARK, 0.06))
    head += ellipse(0, -0.9, 0.066, 0.076, skin)
    head += path('M0.02,-0.97 C0.06,-0.95 0.07,-0.88 0.04,-0.84 C0.06,-0.86 0.066,-0.88 0.066,-0.9 C0.066,-0.94 0.045,-0.97 0.02,-0.97 Z',
                 DARK, 'fill-opacity="0.08"')
    head += {
        'short': path('M-0.07,-0.885 C-0.088,-1.025 0.088,-1.025 0.07,-0.885 C0.06,-0.93 0.02,-0.95 -0.03,-0.94 C-0.05,-0.935 -0.065,-0.915 -0.07,-0.885 Z', hair),
        'long': path('M-0.07,-0.88 C-0.088,-1.025 0.088,-1.025 0.07,-0.88 C0.05,-0.94 -0.05,-0.94 -0.07,-0.88 Z', hair),
        'cap': path('M-0.07,-0.9 C-0.075,-1.02 0.075,-1.02 0.07,-0.9 Z', ORANGE) + path('M-0.07,-0.9 L0.13,-0.9 C0.12,-0.88 0.08,-0.875 0.05,-0.885 L-0.07,-0.885 Z', RUST) +
        rect(-0.072, -0.895, 0.024, 0.03, hair, 0.01) + rect(0.048, -0.895, 0.024, 0.03, hair, 0.01),
        'bun': path('M-0.07,-0.885 C-0.088,-1.02 0.088,-1.02 0.07,-0.885 C0.05,-0.95 -0.05,-0.95 -0.07,-0.885 Z', hair) + circle(0, -0.99, 0.03, hair),
        'bald': path('M-0.068,-0.88 C-0.07,-0.92 -0.06,-0.935 -0.05,-0.93 L-0.055,-0.88 Z', hair) +
        path('M0.068,-0.88 C0.07,-0.92 0.06,-0.935 0.05,-0.93 L0.055,-0.88 Z', hair),
    }[style]
    # A full beard round the jaw and the chin, the mouth left clear.
    if beard:
        head += path('M-0.066,-0.9 C-0.068,-0.83 -0.035,-0.812 0,-0.812 C0.035,-0.812 0.068,-0.83 0.066,-0.9 '
                     'C0.05,-0.872 0.03,-0.866 0,-0.866 C-0.03,-0.866 -0.05,-0.872 -0.066,-0.9 Z', beard)
    # Face: eyes, brows and a smile, readable at a few pixels.
    head += circle(-0.024, -0.895, 0.0085, DARK) + circle(0.024, -0.895, 0.0085, DARK)
    head += path('M-0.022,-0.862 Q0,-0.846 0.022,-0.862', 'none', 'stroke="%s" stroke-width="0.008" stroke-linecap="round"' % mix(RUST, DARK, 0.3))
    head += ellipse(-0.038, -0.872, 0.012, 0.007, ORANGE, 'fill-opacity="0.25"') + ellipse(0.038, -0.872, 0.012, 0.007, ORANGE, 'fill-opacity="0.25"')
    if glasses:
        g = 'fill="none" stroke="%s" stroke-width="0.0065"' % glasses
        head += '<circle cx="-0.025" cy="-0.895" r="0.019" %s/><circle cx="0.025" cy="-0.895" r="0.019" %s/>' % (g, g)
        head += line(-0.006, -0.897, 0.006, -0.897, glasses, 0.006)
    if child:
        head = '<g transform="translate(0 -0.8) scale(1.3) translate(0 0.8)">%s</g>' % head
    out += head
    return place(x, y, s, out, flip)


# The portrait's frame of 100 units set on a figure's head: the face's middle (50, 42) on the head's
# middle, its cheeks as wide as the figure's head.
PORTRAIT_HEAD = 'translate(0 -0.905) scale(0.00385) translate(-50 -42)'


# How a hairstyle of the portraits is drawn on a standing figure.
FIGURE_HAIR = {'bald': 'bald', 'bun': 'bun', 'long': 'long', 'bob': 'long', 'wavy': 'long'}


def person_figure(x, y, s, look, defs, trousers=DARK, **kw):
    """A person of the portraits standing in a scene: the head of their portrait and the clothes it
    shows, so that they look the same wherever they appear."""
    head = '<g transform="%s">%s</g>' % (PORTRAIT_HEAD, bust(100, 100, look, defs, head_only=True))
    jacket = look.get('jacket')
    beard = look['hair'] if look.get('beard') == 'full' else None
    return figure(x, y, s, jacket or look['shirt'], trousers, look['skin'], look['hair'], FIGURE_HAIR.get(look['hairstyle'], 'short'),
                  beard=beard, tie=look.get('tie'), collar=look['shirt'] if jacket else None, glasses=look.get('glasses'), head=head, **kw)


# ---------------------------------------------------------------- portraits

# Grounds, one per group, each a setting of its own: the directors out on the land they represent
# (pale-teal sky, the hills, a far layer barn, the near field in the colour of their zone on the
# zones map), the managers indoors at the office window. The light comes from the upper left.
PORTRAIT_GROUNDS = {'directors': (mix(PALETEAL, WHITE, 0.55), mix(PALETEAL, WHITE, 0.2)),
                    'management': (mix(AMBER, WHITE, 0.62), mix(AMBER, WHITE, 0.3))}
# How far every sitter turns towards the light, in portrait units: one pose for the whole set.
PORTRAIT_TURN = -1.4


def _face_path(cx, s, fw, jw, chin, top=17.0):
    """Outline of a face: fw the half-width at the cheeks, jw at the jaw, chin the chin's depth."""
    def p(x, y):
        return '%.1f,%.1f' % (cx + x * s, y * s)
    return ('M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z' % (
        p(0, top), p(fw * 0.62, top), p(fw, top + 8), p(fw, top + 22),
        p(fw, top + 32), p(jw + 1.5, top + 38), p(jw, top + 40),
        p(jw - 3, top + 43 + chin * 0.4), p(5, top + 45 + chin), p(0, top + 45 + chin),
        p(-5, top + 45 + chin), p(-jw + 3, top + 43 + chin * 0.4), p(-jw, top + 40),
        p(-jw - 1.5, top + 38), p(-fw, top + 32), p(-fw, top + 22),
        p(-fw, top + 8), p(-fw * 0.62, top), p(0, top)))


def _portrait_ground(w, h, s, p, defs):
    group = p.get('group', 'directors')
    top, bottom = PORTRAIT_GROUNDS[group]
    out = rect(0, 0, w, h, defs.linear([(0, top), (1, bottom)], 0, 0, 0.3, 1))
    if group == 'directors':
        out += sun(14 * s, 16 * s, 7 * s, mix(AMBER, WHITE, 0.35))
        out += cloud(80 * s, 20 * s, 7 * s, WHITE, 0.55)
        out += hill(w, 70 * s, 3.5 * s, 0.8, mix(PALETEAL, WHITE, 0.3), h, 1.4)
        out += layer_barn(84 * s, 71 * s, 5.5 * s, mix(WHITE, PALETEAL, 0.15), mix(TEAL, PALETEAL, 0.45), length=3.4, fans=False)
        out += tree(8 * s, 72.5 * s, 8 * s, mix(TEAL, PALETEAL, 0.4), mix(BROWN, PALETEAL, 0.4))
        field = mix(p.get('field', GREYTEAL), PALETEAL, 0.55)
        out += hill(w, 77 * s, 2.5 * s, 2.1, field, h, 1.0)
        out += field_rows(0, 80 * s, w, h, mix(field, DARK, 0.25), 9, 0.6 * s)
    else:
        # A tall office window at the left, the country beyond it, and its light on the wall.
        wx, wy, ww, wh = 3 * s, 6 * s, 27 * s, 64 * s
        out += path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (wx + ww, wy, wx + ww + 22 * s, wy + 10 * s, wx + ww + 26 * s, h,
                                                                   wx + ww, h), WHITE, 'fill-opacity="0.16"')
        out += rect(wx - 1.2 * s, wy - 1.2 * s, ww + 2.4 * s, wh + 2.4 * s, mix(AMBER, BROWN, 0.35))
        view = rect(wx, wy, ww, wh, defs.linear([(0, mix(PALETEAL, WHITE, 0.5)), (1, mix(CREAM, WHITE, 0.2))]))
        view += hill(wx + ww, wy + wh * 0.7, 2 * s, 1.0, mix(GREYTEAL, WHITE, 0.35), wy + wh, 1.2)
        view += layer_barn(wx + ww * 0.55, wy + wh * 0.8, 3.2 * s, WHITE, mix(TEAL, WHITE, 0.3), length=3.0, fans=False)
        view += hill(wx + ww, wy + wh * 0.86, 1.5 * s, 2.4, mix(TEAL, WHITE, 0.35), wy + wh, 0.8)
        out += '<g %s>%s</g>' % (defs.clip(rect(wx, wy, ww, wh, '#000')), view)
        out += rect(wx + ww / 2 - 0.7 * s, wy, 1.4 * s, wh, mix(AMBER, BROWN, 0.35)) + rect(wx, wy + wh * 0.42, ww, 1.4 * s, mix(AMBER, BROWN, 0.35))
        out += rect(wx - 3 * s, wy + wh + 1.2 * s, ww + 6 * s, 2.2 * s, mix(AMBER, BROWN, 0.5))
        # A framed chart on the far wall: the office of an egg marketing board.
        fx0, fy0 = 76 * s, 14 * s
        out += rect(fx0, fy0, 18 * s, 22 * s, mix(AMBER, BROWN, 0.45), 0.6 * s) + rect(fx0 + 1.4 * s, fy0 + 1.4 * s, 15.2 * s, 19.2 * s, mix(CREAM, WHITE, 0.5))
        out += bars(fx0 + 3.2 * s, fy0 + 18 * s, 11.6 * s, 12 * s, [3, 4, 5, 7], [mix(GREYTEAL, WHITE, 0.2), mix(TEAL, WHITE, 0.15), mix(ORANGE, WHITE, 0.15)], rx=0.3 * s)
    return out


def _hair_volume(d, hair, defs, cx, s, fw):
    """Light on the upper-left mass of a hair shape and shade down its right side."""
    clip = defs.clip(path(d, '#000'))
    lit = mix(hair, WHITE, 0.22 if hair not in (HAIR[4], HAIR[7]) else 0.35)
    inner = ellipse(cx - fw * 0.45 * s, 16 * s, fw * 0.55 * s, 4.2 * s, lit, 'fill-opacity="0.75" transform="rotate(-22 %.1f %.1f)"' % (cx - fw * 0.45 * s, 16 * s))
    inner += ellipse(cx - fw * 0.2 * s, 21 * s, fw * 0.4 * s, 1.4 * s, lit, 'fill-opacity="0.5" transform="rotate(-14 %.1f %.1f)"' % (cx - fw * 0.2 * s, 21 * s))
    inner += path('M%.1f,0 C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,0 Z' % (
        cx + fw * 0.55 * s, cx + fw * 0.9 * s, 20 * s, cx + fw * 0.8 * s, 45 * s, cx + fw * 0.6 * s, 95 * s, cx + 60 * s, 95 * s, cx + 60 * s), DARK, 'fill-opacity="0.16"')
    return path(d, hair) + '<g %s>%s</g>' % (clip, inner)


def bust(w, h, p, defs, head_only=False):
    """A head-and-shoulders portrait filling a w x h frame, from person parameters p.

    Face shape, nose, mouth, age, build and clothes all come from p, so that no two people
    share a face; every sitter turns a little towards the light, which comes from the upper left,
    and the features sit with that turn. Drawn in the flat, lit manner of the report's scenes.
    `head_only` leaves out the ground and the clothes: the head and neck that a person's figure
    wears in the scenes, so that they have the face of their portrait there too."""
    cx = w / 2
    s = h / 100.0
    skin, hair = p['skin'], p['hair']
    out = '' if head_only else _portrait_ground(w, h, s, p, defs)
    build = p.get('build', 1.0)
    fw, jw, chin = p.get('face', (18.5, 14.0, 2.0))
    hs = p['hairstyle']
    shade = mix(skin, BROWN, 0.22)
    deep = mix(skin, BROWN, 0.4)
    fx = cx + PORTRAIT_TURN * s  # the middle of the features, turned towards the light
    # Hair that falls behind the head and shoulders.
    if hs in ('long', 'bob', 'wavy'):
        drop = {'long': 88, 'bob': 60, 'wavy': 74}[hs]
        wide = fw + (6 if hs != 'bob' else 5)
        back = 'M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            cx - wide * s, 40 * s, cx - wide * s, 8 * s, cx + wide * s, 8 * s, cx + wide * s, 40 * s,
            cx + (wide - 1) * s, drop * s, cx + 8 * s, (drop + 3) * s, cx - 8 * s, (drop + 3) * s, cx - (wide - 1) * s, drop * s)
        out += path(back, mix(hair, DARK, 0.12))
        if hs == 'wavy':
            for k in (-1, 1):
                out += path('M%.1f,%.1f q%.1f,%.1f 0,%.1f q%.1f,%.1f 0,%.1f' % (cx + k * (wide - 2) * s, 48 * s, 2.5 * k * s, 5 * s, 10 * s, -2.5 * k * s, 5 * s, 10 * s),
                            'none', 'stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-opacity="0.6"' % (mix(hair, WHITE, 0.2), 0.8 * s))
    # Shoulders and clothes: the outer layer's colour on the shoulders, the shirt in the neckline.
    clothes_at = len(out)
    sw = 44 * build
    outer = p.get('jacket') or p['shirt']
    body = 'M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
        cx - sw * s, h + 2, cx - sw * s, 80 * s, cx - 24 * s, 73 * s, cx - 9 * s, 72 * s,
        cx + 9 * s, 72 * s, cx + 24 * s, 73 * s, cx + sw * s, 80 * s, cx + sw * s, h + 2)
    out += path(body, outer)
    # Light along the near shoulder, shade down the far side and a sleeve seam on each.
    out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
        cx - (sw - 2) * s, 88 * s, cx - (sw - 4) * s, 79 * s, cx - 26 * s, 75 * s, cx - 13 * s, 74 * s,
        cx - 24 * s, 77 * s, cx - (sw - 8) * s, 81 * s, cx - (sw - 2) * s, 88 * s), WHITE, 'fill-opacity="0.16"')
    out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (
        cx + 12 * s, 72.5 * s, cx + 26 * s, 73.5 * s, cx + sw * s, 80 * s, cx + sw * s, h + 2, cx + sw * s, h + 2, cx + 14 * s, h + 2),
        DARK, 'fill-opacity="0.14"')
    for k in (-1, 1):
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx + k * (sw - 9) * s, 79 * s, cx + k * (sw - 11) * s, 90 * s, cx + k * (sw - 10) * s, h + 2),
                    'none', 'stroke="%s" stroke-width="%.1f" stroke-opacity="0.3"' % (mix(outer, DARK, 0.3), 0.5 * s))
    # Neck, with the shadow the jaw casts on it.
    neck_at = len(out)
    nw = 7.5 * (0.85 + 0.15 * build)
    out += rect(cx - nw * s, 56 * s, 2 * nw * s, 19 * s, skin)
    out += path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
        cx - nw * s, 56 * s, cx + nw * s, 56 * s, cx + nw * s, 66 * s, cx + 2 * s, 62 * s, cx - 4 * s, 61 * s, cx - nw * s, 60.5 * s), deep, 'fill-opacity="0.55"')
    out += rect(cx + (nw - 3) * s, 56 * s, 3 * s, 19 * s, deep, 0, 'fill-opacity="0.3"')
    dress_at = len(out)
    dress = p.get('dress', 'jacket' if p.get('jacket') else 'crew')
    if dress == 'jacket':
        shirt, collar = p['shirt'], p.get('collar', WHITE)
        out += poly([(cx - 9 * s, 72 * s), (cx + 9 * s, 72 * s), (cx + 2 * s, h + 2), (cx - 2 * s, h + 2)], shirt)
        out += poly([(cx - 9 * s, 71 * s), (cx - 1 * s, 80 * s), (cx, 77 * s), (cx - 6.5 * s, 69 * s)], collar)
        out += poly([(cx + 9 * s, 71 * s), (cx + 1 * s, 80 * s), (cx, 77 * s), (cx + 6.5 * s, 69 * s)], mix(collar, DARK, 0.08))
        if p.get('tie'):
            tie = p['tie']
            out += poly([(cx - 2.2 * s, 77.5 * s), (cx + 2.2 * s, 77.5 * s), (cx + 1.6 * s, 81 * s), (cx - 1.6 * s, 81 * s)], mix(tie, DARK, 0.15))
            out += poly([(cx - 1.6 * s, 81 * s), (cx + 1.6 * s, 81 * s), (cx + 3.5 * s, 96 * s), (cx, h + 2), (cx - 3.5 * s, 96 * s)], tie)
            out += poly([(cx + 0.4 * s, 81 * s), (cx + 1.6 * s, 81 * s), (cx + 3.5 * s, 96 * s), (cx + 1 * s, h + 1)], DARK, 'fill-opacity="0.15"')
        lapel = mix(outer, DARK, 0.25)
        out += poly([(cx - 9 * s, 72 * s), (cx - 2 * s, h + 2), (cx - 7 * s, h + 2), (cx - 15 * s, 84 * s), (cx - 11 * s, 80 * s), (cx - 14 * s, 75 * s)],
                    mix(outer, WHITE, 0.1))
        out += poly([(cx + 9 * s, 72 * s), (cx + 2 * s, h + 2), (cx + 7 * s, h + 2), (cx + 15 * s, 84 * s), (cx + 11 * s, 80 * s), (cx + 14 * s, 75 * s)], lapel)
        out += line(cx - 14.5 * s, 84 * s, cx - 7.5 * s, h + 1, mix(outer, DARK, 0.35), 0.5 * s)
        out += line(cx + 20 * s, 88 * s, cx + 27 * s, 88 * s, mix(outer, DARK, 0.35), 0.6 * s)  # breast pocket
    elif dress == 'collar':
        out += poly([(cx - 8 * s, 71 * s), (cx, 80 * s), (cx + 8 * s, 71 * s), (cx + 12 * s, 79 * s), (cx, 84 * s), (cx - 12 * s, 79 * s)],
                    mix(outer, WHITE, 0.2))
        out += poly([(cx, 80 * s), (cx + 8 * s, 71 * s), (cx + 12 * s, 79 * s), (cx, 84 * s)], DARK, 'fill-opacity="0.1"')
        out += poly([(cx - 8 * s, 71 * s), (cx, 80 * s), (cx + 8 * s, 71 * s)], skin)
        out += line(cx, 84 * s, cx, h, mix(outer, DARK, 0.25), 0.6 * s)
        for k in range(2):
            out += circle(cx + 1.4 * s, (88 + k * 8) * s, 0.7 * s, mix(outer, WHITE, 0.35))
    elif dress == 'vneck':
        out += poly([(cx - 9 * s, 72 * s), (cx + 9 * s, 72 * s), (cx, 84 * s)], skin)
        out += poly([(cx + 1 * s, 72 * s), (cx + 9 * s, 72 * s), (cx, 84 * s)], deep, 'fill-opacity="0.25"')
        out += path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f' % (cx - 9 * s, 72 * s, cx, 84 * s, cx + 9 * s, 72 * s), 'none',
                    'stroke="%s" stroke-width="%.1f"' % (mix(outer, DARK, 0.2), 1.6 * s))
        if p.get('necklace'):
            out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 8 * s, 73 * s, cx, 82 * s, cx + 8 * s, 73 * s), 'none',
                        'stroke="%s" stroke-width="%.1f"' % (AMBER, 0.8 * s)) + circle(cx, 80.5 * s, 1.4 * s, AMBER)
    else:  # crew neck
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 9.5 * s, 72 * s, cx, 80 * s, cx + 9.5 * s, 72 * s), 'none',
                    'stroke="%s" stroke-width="%.1f"' % (mix(outer, DARK, 0.2), 2.4 * s))
    if head_only:
        out = out[:clothes_at] + out[neck_at:dress_at]
    # Ears, then the face with the side away from the light in shade.
    for sx in (-1, 1):
        ex_ = cx + sx * (fw + 0.5) * s
        out += ellipse(ex_, 42 * s, 3.4 * s, 5.4 * s, mix(skin, BROWN, 0.08 if sx < 0 else 0.2))
        out += path('M%.1f,%.1f q%.1f,%.1f 0,%.1f' % (ex_ + sx * 0.6 * s, 38.5 * s, sx * 1.8 * s, 3 * s, 7 * s), 'none',
                    'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (deep, 0.7 * s))
    face = _face_path(cx, s, fw, jw, chin)
    out += path(face, skin)
    clip = defs.clip(path(face, '#000'))
    planes = path('M%.1f,0 C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,0 Z' % (
        cx + 9 * s, cx + 16 * s, 30 * s, cx + 12 * s, 55 * s, cx + 2 * s, 75 * s, w, 75 * s, w), shade, 'fill-opacity="0.45"')
    # Cheekbone and jaw planes: a touch of light on the near cheek, shade under the far cheekbone.
    planes += ellipse(fx - 10 * s, 45 * s, 4.5 * s, 3.2 * s, WHITE, 'fill-opacity="0.06"')
    planes += ellipse(fx + 12 * s, 52 * s, 4 * s, 6 * s, deep, 'fill-opacity="0.1"')
    planes += ellipse(cx, (62 + chin) * s, jw * 0.8 * s, 2.5 * s, deep, 'fill-opacity="0.14"')
    out += '<g %s>%s</g>' % (clip, planes)
    if p.get('earrings'):
        out += circle(cx - (fw + 0.5) * s, 49 * s, 1.6 * s, AMBER) + circle(cx + (fw + 0.5) * s, 49 * s, 1.6 * s, mix(AMBER, BROWN, 0.3))
    # Hair over the top of the head.
    hc = mix(hair, WHITE, 0.12)
    if hs == 'bald':
        for sx in (-1, 1):
            out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f Z' % (
                cx + sx * (fw + 0.6) * s, 47 * s, cx + sx * (fw + 1.5) * s, 36 * s, cx + sx * (fw - 1) * s, 28 * s, cx + sx * (fw - 4) * s, 27 * s,
                cx + sx * (fw - 2) * s, 44 * s), hair if sx < 0 else mix(hair, DARK, 0.15))
        out += ellipse(cx - 6 * s, 22 * s, 5 * s, 2.5 * s, WHITE, 'fill-opacity="0.3" transform="rotate(-20 %.1f %.1f)"' % (cx - 6 * s, 22 * s))
    elif hs == 'curly':
        for i in range(11):
            a = math.pi * (0.92 + i * 1.16 / 10)
            c = mix(hair, DARK, 0.12) if math.cos(a) > 0.3 else hair
            out += circle(cx + (fw + 1) * s * math.cos(a), 33 * s + 17 * s * math.sin(a), 6.5 * s, c)
        out += ellipse(cx, 21 * s, fw * 0.85 * s, 8 * s, hair)
        for i in range(5):
            a = math.pi * (1.05 + i * 0.12)
            out += path('M%.1f,%.1f a%.1f,%.1f 0 0 1 %.1f,%.1f' % (cx + (fw - 2) * s * math.cos(a), 30 * s + 14 * s * math.sin(a), 2.5 * s, 2.5 * s, 3.5 * s, -1 * s),
                        'none', 'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (mix(hair, WHITE, 0.3), 0.8 * s))
    elif hs == 'crop':
        d = 'M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            cx - (fw + 0.5) * s, 36 * s, cx - fw * s, 12 * s, cx + fw * s, 12 * s, cx + (fw + 0.5) * s, 36 * s,
            cx + (fw - 2) * s, 25 * s, cx - (fw - 2) * s, 25 * s, cx - (fw + 0.5) * s, 36 * s)
        out += _hair_volume(d, hair, defs, cx, s, fw)
    else:
        part = p.get('part', -1)
        fringe = {'bun': 27, 'bob': 28, 'long': 29, 'wavy': 28, 'short': 26, 'swept': 25}.get(hs, 27)
        d = 'M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            cx - (fw + 1.5) * s, 44 * s, cx - (fw + 4) * s, 8 * s, cx + (fw + 4) * s, 8 * s, cx + (fw + 1.5) * s, 44 * s,
            cx + (fw - 2) * s, 32 * s, cx + 9 * s * part, (fringe - 4) * s, cx + 4 * s * part, (fringe - 1) * s,
            cx - 8 * s * part, (fringe + 2) * s, cx - (fw - 1) * s, 30 * s, cx - (fw + 1.5) * s, 44 * s)
        if hs == 'bun':
            out += circle(cx + 2 * s, 13.5 * s, 6 * s, mix(hair, DARK, 0.1))
        out += _hair_volume(d, hair, defs, cx, s, fw)
        # A few strands in the fringe, swept from the parting.
        # (Grey and white hair shows its light and shade alone: dark strands on it read as scratches.)
        strand = mix(hair, DARK, 0.3)
        for k in range(3 if hair not in (HAIR[4], HAIR[7]) else 0):
            out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx + (4 + 3 * k) * s * part, (fringe - 9 + k) * s, cx + (1 - 2 * k) * s * part, (fringe - 5) * s,
                                                           cx - (6 + 3 * k) * s * part, (fringe + 1 - k) * s),
                        'none', 'stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-opacity="0.45"' % (strand, 0.5 * s))
        if hs == 'bun':
            out += circle(cx + 0.5 * s, 11.5 * s, 2.2 * s, hc, 'fill-opacity="0.5"')
    # Eyes: almond whites, a coloured iris with a pupil and a catchlight, the lid's line above.
    ey = 41.5 * s
    gap = p.get('eyes', 7.0)
    age = p.get('age', 45)
    iris = p.get('iris', mix(HAIR[1], DARK, 0.35))
    lidc = mix(hair if hs != 'bald' else HAIR[0], DARK, 0.5)
    for sx in (-1, 1):
        ex = fx + sx * gap * s
        almond = 'M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (
            ex - 2.7 * s, ey + 0.2 * s, ex - 0.2 * s, ey - 2.5 * s, ex + 2.7 * s, ey, ex + 0.2 * s, ey + 2.0 * s, ex - 2.7 * s, ey + 0.2 * s)
        out += path(almond, mix(WHITE, skin, 0.15))
        eye = circle(ex + 0.1 * s, ey - 0.1 * s, 1.55 * s, iris) + circle(ex + 0.1 * s, ey - 0.1 * s, 0.75 * s, DARK) + \
            circle(ex - 0.45 * s, ey - 0.7 * s, 0.45 * s, WHITE)
        out += '<g %s>%s</g>' % (defs.clip(path(almond, '#000')), eye)
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (ex - 2.8 * s, ey + 0.3 * s, ex - 0.2 * s, ey - 2.6 * s, ex + 2.9 * s, ey + 0.1 * s), 'none',
                    'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (lidc, 0.75 * s))
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (ex - 2.4 * s, ey - 1.9 * s, ex, ey - 3.6 * s, ex + 2.6 * s, ey - 1.6 * s), 'none',
                    'stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-opacity="0.6"' % (mix(skin, DARK, 0.35), 0.45 * s))
        bw = p.get('brow', 1.3)
        tilt = p.get('brow_tilt', 0.6)
        browc = mix(hair if hs != 'bald' else HAIR[7], DARK, 0.35)
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (ex - sx * 3.5 * s, ey - (4.8 - tilt) * s, ex, ey - 6.6 * s, ex + sx * 3.6 * s, ey - 5.2 * s),
                    'none', 'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (browc, bw * s))
        if age >= 55:
            for k in (0, 1):
                out += line(ex + sx * (4.2 + k * 0.4) * s, ey + (0.2 + k * 1.4) * s, ex + sx * (5.8 + k * 0.2) * s, ey + (-0.4 + k * 2.0) * s,
                            mix(skin, DARK, 0.3), 0.45 * s)
        if age >= 45:
            out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (ex - 1.8 * s, ey + 2.6 * s, ex, ey + 3.3 * s, ex + 1.8 * s, ey + 2.6 * s), 'none',
                        'stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-opacity="0.45"' % (mix(skin, DARK, 0.3), 0.4 * s))
    if age >= 50:
        for k in range(2 if age < 60 else 3):
            out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (fx - 6 * s, (28.5 + k * 2.2) * s, fx, (27.8 + k * 2.2) * s, fx + 6 * s, (28.5 + k * 2.2) * s),
                        'none', 'stroke="%s" stroke-width="%.1f" stroke-opacity="0.5" stroke-linecap="round"' % (mix(skin, DARK, 0.3), 0.45 * s))
    # Nose: its shaded side plane, the shadow under the tip, then its drawn line.
    out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
        fx + 1.2 * s, 41 * s, fx + 3.2 * s, 45 * s, fx + 4 * s, 49 * s, fx + 2.5 * s, 50.5 * s,
        fx + 1.6 * s, 49 * s, fx + 1.8 * s, 45 * s, fx + 1.2 * s, 41 * s), deep, 'fill-opacity="0.3"')
    out += ellipse(fx + 0.8 * s, 51.8 * s, 3 * s, 0.9 * s, deep, 'fill-opacity="0.35"')
    nc = 'stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"' % (mix(skin, DARK, 0.38), 0.9 * s)
    nose = p.get('nose', 'button')
    if nose == 'button':
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (fx - 2.2 * s, 49 * s, fx, 50.6 * s, fx + 2.2 * s, 49 * s), 'none', nc)
    elif nose == 'long':
        out += path('M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (fx + 0.5 * s, 41 * s, fx + 2.6 * s, 49 * s, fx + 1.5 * s, 51 * s, fx - 1.5 * s, 50 * s), 'none', nc)
    elif nose == 'wide':
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (
            fx - 3.5 * s, 48 * s, fx - 3.6 * s, 51 * s, fx - 1 * s, 50.5 * s, fx + 2 * s, 51.5 * s, fx + 3.5 * s, 48 * s), 'none', nc)
    else:  # hooked
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (
            fx - 0.5 * s, 42 * s, fx + 3.5 * s, 46 * s, fx + 2 * s, 50.5 * s, fx, 51 * s, fx - 2 * s, 49.8 * s), 'none', nc)
    out += ellipse(fx - 10.5 * s, 50 * s, 3.4 * s, 2 * s, RUST, 'fill-opacity="0.05"') + ellipse(fx + 10.5 * s, 50 * s, 3.4 * s, 2 * s, RUST, 'fill-opacity="0.05"')
    # Beard or moustache, then the mouth.
    beard = p.get('beard')
    bc = hair if hs != 'bald' else HAIR[7]
    if beard is True or beard == 'full':
        bw_ = fw - 0.3
        bd = 'M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            cx - bw_ * s, 45 * s, cx - bw_ * s, 62 * s, cx - 8 * s, 67 * s, cx, 67 * s, cx + 8 * s, 67 * s, cx + bw_ * s, 62 * s, cx + bw_ * s, 45 * s,
            fx + 9 * s, 55 * s, fx - 9 * s, 55 * s, cx - bw_ * s, 45 * s)
        out += path(bd, bc)
        out += '<g %s>%s</g>' % (defs.clip(path(bd, '#000')), path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (
            cx + 6 * s, 50 * s, cx + 12 * s, 56 * s, cx + 8 * s, 64 * s, cx + 1 * s, 68 * s, cx + 30 * s, 70 * s, cx + 30 * s, 40 * s), DARK, 'fill-opacity="0.18"'))
    if beard in (True, 'full', 'moustache'):
        out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            fx - 7 * s, 55.5 * s, fx - 5 * s, 51.5 * s, fx + 5 * s, 51.5 * s, fx + 7 * s, 55.5 * s, fx + 3 * s, 53.5 * s, fx - 3 * s, 53.5 * s,
            fx - 7 * s, 55.5 * s), mix(bc, DARK, 0.15))
    mouth = p.get('mouth', 'smile')
    lip = mix(RUST, skin, 0.35)
    upper = mix(lip, DARK, 0.18)
    my = 56.5 * s
    if beard in (True, 'full'):
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (fx - 4.5 * s, my, fx, my + 4 * s, fx + 4.5 * s, my), lip)
    elif mouth == 'grin':
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (fx - 5 * s, my - 0.4 * s, fx, my + 5.2 * s, fx + 5 * s, my - 0.4 * s), mix(RUST, DARK, 0.4))
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z' % (fx - 4.6 * s, my - 0.2 * s, fx, my + 1.4 * s, fx + 4.6 * s, my - 0.2 * s,
                                                                 fx - 4.6 * s, my - 0.2 * s), mix(WHITE, skin, 0.1))
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (fx - 5.2 * s, my - 0.5 * s, fx, my - 1.6 * s, fx + 5.2 * s, my - 0.5 * s), 'none',
                    'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (upper, 0.9 * s))
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (fx - 2.5 * s, my + 6.2 * s, fx, my + 7 * s, fx + 2.5 * s, my + 6.2 * s), 'none',
                    'stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-opacity="0.5"' % (deep, 0.6 * s))
    elif mouth == 'closed':
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (fx - 5 * s, my, fx, my + 2.2 * s, fx + 5 * s, my), 'none',
                    'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (mix(lip, DARK, 0.25), 1.1 * s))
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (fx - 3 * s, my + 1.8 * s, fx, my + 3.6 * s, fx + 3 * s, my + 1.8 * s), lip, 'fill-opacity="0.6"')
    else:  # smile with lips: the upper lip darker than the lower
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (
            fx - 5.5 * s, my - 0.3 * s, fx, my + 1 * s, fx + 5.5 * s, my - 0.3 * s, fx, my + 4.5 * s, fx - 5.5 * s, my - 0.3 * s), lip)
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (
            fx - 5.5 * s, my - 0.3 * s, fx - 1.5 * s, my - 1.6 * s, fx, my - 0.9 * s, fx + 5.5 * s, my - 0.3 * s, fx - 5.5 * s, my - 0.3 * s), upper)
        out += ellipse(fx - 1.2 * s, my + 2.4 * s, 1.6 * s, 0.6 * s, WHITE, 'fill-opacity="0.25"')
    if p.get('glasses'):
        g = 'fill="%s" fill-opacity="0.12" stroke="%s" stroke-width="%.1f"' % (WHITE, p['glasses'], 1.2 * s)
        shape = p.get('frames', 'round')
        for sx in (-1, 1):
            ex = fx + sx * gap * s
            if shape == 'round':
                out += '<circle cx="%.1f" cy="%.1f" r="%.1f" %s/>' % (ex, ey, 4.8 * s, g)
            else:
                out += '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" %s/>' % (ex - 5.2 * s, ey - 3.6 * s, 10.4 * s, 7.4 * s, 1.8 * s, g)
            out += path('M%.1f,%.1f l%.1f,%.1f' % (ex - 3.2 * s, ey - 2.2 * s, 1.6 * s, -0.9 * s), 'none',
                        'stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-opacity="0.7"' % (WHITE, 0.6 * s))
            out += line(ex + sx * 4.9 * s, ey - 1 * s, cx + sx * (fw + 0.5) * s, ey - 2 * s, p['glasses'], 1.0 * s)
        out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (fx - (gap - 4.8) * s, ey - 0.5 * s, fx, ey - 2 * s, fx + (gap - 4.8) * s, ey - 0.5 * s), 'none',
                    'stroke="%s" stroke-width="%.1f"' % (p['glasses'], 1.1 * s))
    return out


# ---------------------------------------------------------------- objects

def coin(x, y, r, colour=AMBER):
    return circle(x, y, r, mix(colour, BROWN, 0.25)) + circle(x, y - r * 0.12, r, colour) + \
        text(x, y + r * 0.22, '$', r * 1.1, mix(colour, BROWN, 0.5), 900)


def coin_stack(x, y, r, n, colour=AMBER):
    out = ''
    for i in range(n):
        out += ellipse(x, y - i * r * 0.32, r, r * 0.32, mix(colour, BROWN, 0.3)) + ellipse(x, y - i * r * 0.32 - r * 0.08, r, r * 0.3, colour)
    return out


def pan(x, y, s, eggs=2, frittata=False):
    inner = rect(0.9, -0.06, 0.9, 0.12, DARK, 0.06) + circle(0, 0, 1.0, MID) + circle(0, 0, 0.9, mix(DARK, MID, 0.5))
    if frittata:
        inner += circle(0, 0, 0.86, AMBER) + circle(0, 0, 0.86, 'none', 'stroke="%s" stroke-width="0.05"' % mix(AMBER, BROWN, 0.35))
        for ang, c in ((0.3, TEAL), (1.6, ORANGE), (2.6, GREYTEAL), (3.7, TEAL), (4.9, ORANGE), (5.6, '#4f8a3c')):
            inner += circle(0.5 * math.cos(ang), 0.5 * math.sin(ang), 0.1, c)
        inner += circle(0, 0, 0.12, TEAL)
    else:
        pos = [(-0.36, -0.22), (0.34, 0.04), (-0.12, 0.46)][:eggs]
        for i, (ex, ey) in enumerate(pos):
            inner += fried_egg(ex, ey, 0.34, i)
    return place(x, y, s, inner)


def fried_egg(x, y, r, turn=0):
    """A fried egg seen from above: one smooth white and a glossy yolk, r its half-width."""
    pts = []
    for i in range(9):
        a = 2 * math.pi * i / 9 + turn
        k = 1 + 0.12 * math.sin(3 * a + turn) + 0.06 * math.cos(5 * a)
        pts.append((math.cos(a) * k, math.sin(a) * k * 0.88))
    d = 'M%.3f,%.3f ' % ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)
    for i in range(9):
        p1, p2 = pts[(i + 1) % 9], pts[(i + 2) % 9]
        d += 'Q%.3f,%.3f %.3f,%.3f ' % (p1[0], p1[1], (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2)
    inner = path(d + 'Z', WHITE) + circle(0.1, 0.05, 0.36, mix(AMBER, ORANGE, 0.25)) + circle(0.1, 0.05, 0.3, AMBER) + \
        ellipse(-0.02, -0.07, 0.09, 0.06, WHITE, 'fill-opacity="0.7"')
    return place(x, y, r, inner)


def whisk(x, y, s, rot=-30):
    inner = rect(-0.05, 0, 0.1, 0.7, BROWN, 0.04)
    for dx in (-0.18, -0.06, 0.06, 0.18):
        inner += path('M0,0 C%.2f,-0.3 %.2f,-0.8 0,-0.9' % (dx * 2.5, dx * 2.5), 'none', 'stroke="%s" stroke-width="0.03"' % LIGHT)
    return place(x, y, s, inner, rot=rot)


def bowl(x, y, s, colour=TEAL):
    inner = path('M-1,0 C-1,0.8 1,0.8 1,0 Z', colour) + ellipse(0, 0, 1, 0.18, mix(colour, WHITE, 0.2)) + \
        ellipse(0, 0.02, 0.85, 0.12, AMBER)
    return place(x, y, s, inner)


def hourglass(x, y, s):
    inner = (
        rect(-0.55, -1.05, 1.1, 0.1, BROWN, 0.03) + rect(-0.55, 0.95, 1.1, 0.1, BROWN, 0.03) +
        rect(-0.5, -0.95, 0.06, 1.9, mix(BROWN, DARK, 0.2)) + rect(0.44, -0.95, 0.06, 1.9, mix(BROWN, DARK, 0.2)) +
        path('M-0.4,-0.95 L0.4,-0.95 C0.4,-0.45 0.08,-0.2 0.06,0 C0.08,0.2 0.4,0.45 0.4,0.95 L-0.4,0.95 C-0.4,0.45 -0.08,0.2 -0.06,0 C-0.08,-0.2 -0.4,-0.45 -0.4,-0.95 Z',
             mix(PALETEAL, WHITE, 0.55), 'fill-opacity="0.55"')
    )
    for ex, ey, c in ((-0.12, -0.62, SHELL), (0.13, -0.6, SHELL_WHITE), (0.0, -0.78, AMBER),
                      (-0.18, 0.78, SHELL_WHITE), (0.0, 0.8, SHELL), (0.18, 0.78, AMBER), (-0.08, 0.58, SHELL), (0.1, 0.58, SHELL_WHITE),
                      (0.0, 0.2, SHELL)):
        inner += '<g transform="translate(%.2f %.2f) scale(0.1)"><g transform="scale(1 1.28)">%s</g></g>' % (ex, ey, path(EGG_D, c))
    return place(x, y, s, inner)


def bars(x, y, w, h, values, colours, gap=0.25, rx=4):
    """Bottom-aligned bars filling a w x h box whose bottom-left corner is (x, y)."""
    n = len(values)
    bw = w / (n + (n - 1) * gap)
    top = max(values)
    out = ''
    for i, v in enumerate(values):
        bh = h * v / top
        out += rect(x + i * bw * (1 + gap), y - bh, bw, bh, colours[i % len(colours)], rx)
    return out


def tablet(x, y, s, screen=DARK):
    inner = rect(-0.8, -0.55, 1.6, 1.1, MID, 0.08) + rect(-0.7, -0.47, 1.4, 0.94, screen, 0.03)
    inner += bars(-0.58, 0.35, 0.7, 0.6, [3, 5, 4, 7, 8], [TEAL, ORANGE])
    inner += path('M0.2,0.25 L0.35,0.05 L0.45,0.12 L0.6,-0.25', 'none', 'stroke="%s" stroke-width="0.05" stroke-linecap="round"' % AMBER)
    inner += circle(0.4, -0.3, 0.08, ORANGE)
    return place(x, y, s, inner)


def scale_balance(x, y, s, tilt=-8):
    """A balance: an egg in the left pan against a stack of coins in the right."""
    t = math.radians(tilt)
    lx, ly = -0.9 * math.cos(t), -1.2 - 0.9 * math.sin(t)
    rx_, ry_ = 0.9 * math.cos(t), -1.2 + 0.9 * math.sin(t)
    inner = (
        rect(-0.45, -0.08, 0.9, 0.08, BROWN, 0.03) + rect(-0.05, -1.25, 0.1, 1.2, mix(BROWN, DARK, 0.2)) +
        line(lx, ly, rx_, ry_, DARK, 0.07) + circle(0, -1.25, 0.08, AMBER) +
        line(lx, ly, lx - 0.3, ly + 0.55, DARK, 0.02) + line(lx, ly, lx + 0.3, ly + 0.55, DARK, 0.02) +
        line(rx_, ry_, rx_ - 0.3, ry_ + 0.55, DARK, 0.02) + line(rx_, ry_, rx_ + 0.3, ry_ + 0.55, DARK, 0.02) +
        path('M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f Z' % (lx - 0.4, ly + 0.55, lx, ly + 0.85, lx + 0.4, ly + 0.55), TEAL) +
        path('M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f Z' % (rx_ - 0.4, ry_ + 0.55, rx_, ry_ + 0.85, rx_ + 0.4, ry_ + 0.55), TEAL)
    )
    inner += '<g transform="translate(%.2f %.2f) scale(0.22)"><g transform="scale(1 1.28)">%s%s</g></g>' % (
        lx, ly + 0.28, path(EGG_D, SHELL), ellipse(-0.38, -0.35, 0.16, 0.28, WHITE, 'fill-opacity="0.55"'))
    inner += coin_stack(rx_, ry_ + 0.5, 0.2, 4)
    return place(x, y, s, inner)


def lectern(x, y, s):
    inner = (
        path('M-0.5,0 L-0.38,-0.9 L0.38,-0.9 L0.5,0 Z', TEAL) + rect(-0.55, -1.0, 1.1, 0.12, GREYTEAL, 0.02) +
        egg(0, -0.5, 0.12, AMBER, shine=False) + word_centred(0, -0.3, 0.1, WHITE) +
        line(0.2, -1.0, 0.3, -1.35, DARK, 0.03) + ellipse(0.31, -1.4, 0.05, 0.08, DARK)
    )
    return place(x, y, s, inner)


def handshake(x, y, s):
    """Two forearms meeting in a handshake, sleeves teal and orange."""
    inner = (
        path('M-1.6,0.35 L-0.55,-0.05 L-0.4,0.3 L-1.4,0.75 Z', TEAL) +
        path('M1.6,0.35 L0.55,-0.05 L0.4,0.3 L1.4,0.75 Z', ORANGE) +
        path('M-0.6,-0.05 C-0.3,-0.3 0.1,-0.28 0.35,-0.1 L0.45,0.2 C0.2,0.35 -0.2,0.4 -0.45,0.3 Z', SKIN[1]) +
        path('M0.6,-0.05 C0.35,-0.25 0.0,-0.2 -0.25,-0.02 C-0.3,0.1 -0.1,0.15 0.05,0.08 L0.45,0.3 Z', SKIN[3]) +
        path('M-0.25,-0.02 C-0.05,0.02 0.1,0.0 0.2,-0.08', 'none', 'stroke="%s" stroke-width="0.03"' % mix(SKIN[3], DARK, 0.3))
    )
    return place(x, y, s, inner)


def microscope(x, y, s):
    inner = (
        rect(-0.5, -0.08, 1.0, 0.08, DARK, 0.03) + path('M-0.1,-0.08 L0.1,-0.08 L0.25,-0.7 L0.1,-0.75 Z', MID) +
        rect(-0.05, -1.2, 0.16, 0.55, LIGHT, 0.04, 'transform="rotate(-20 0 -0.9)"') + rect(-0.35, -0.45, 0.55, 0.06, MID)
    )
    return place(x, y, s, inner)


def solar(x, y, s):
    inner = poly([(-0.8, 0), (0.8, 0), (0.6, -0.5), (-0.6, -0.5)], NAVY)
    for i in range(1, 4):
        inner += line(-0.8 + i * 0.4, 0, -0.6 + i * 0.3, -0.5, PALETEAL, 0.02)
    inner += line(-0.7, -0.25, 0.7, -0.25, PALETEAL, 0.02)
    return place(x, y, s, inner)


def drone(x, y, s):
    inner = rect(-0.3, -0.08, 0.6, 0.16, DARK, 0.05) + line(-0.3, 0, -0.65, -0.15, DARK, 0.05) + line(0.3, 0, 0.65, -0.15, DARK, 0.05)
    inner += ellipse(-0.65, -0.2, 0.3, 0.05, GREYTEAL) + ellipse(0.65, -0.2, 0.3, 0.05, GREYTEAL) + circle(0, 0.1, 0.07, ORANGE)
    return place(x, y, s, inner)


def signal(x, y, s, colour=AMBER):
    out = ''
    for i, r in enumerate((0.35, 0.65, 0.95)):
        out += path('M%.2f,%.2f A%.2f,%.2f 0 0 1 %.2f,%.2f' % (-r * 0.7, -r * 0.7, r, r, r * 0.7, -r * 0.7), 'none',
                    'stroke="%s" stroke-width="0.09" stroke-linecap="round" stroke-opacity="%.2f"' % (colour, 1 - i * 0.25))
    return place(x, y, s, out + circle(0, 0, 0.1, colour))


def mug(x, y, s, colour=TEAL):
    inner = rect(-0.4, -0.9, 0.8, 0.9, colour, 0.1) + path('M0.4,-0.7 C0.75,-0.7 0.75,-0.25 0.4,-0.25', 'none',
                                                         'stroke="%s" stroke-width="0.1"' % colour) + \
        ellipse(0, -0.9, 0.4, 0.08, BROWN)
    for i in (-0.15, 0.12):
        inner += path('M%.2f,-1.05 c-0.1,-0.15 0.1,-0.25 0,-0.45' % i, 'none', 'stroke="%s" stroke-width="0.04" stroke-opacity="0.5"' % WHITE)
    return place(x, y, s, inner)


def toast(x, y, s):
    inner = path('M-0.5,0.5 L-0.5,-0.3 C-0.7,-0.4 -0.65,-0.8 -0.3,-0.8 L0.3,-0.8 C0.65,-0.8 0.7,-0.4 0.5,-0.3 L0.5,0.5 Z', mix(AMBER, BROWN, 0.5))
    inner += path('M-0.42,0.42 L-0.42,-0.25 C-0.55,-0.35 -0.52,-0.7 -0.28,-0.7 L0.28,-0.7 C0.52,-0.7 0.55,-0.35 0.42,-0.25 L0.42,0.42 Z', CREAM)
    return place(x, y, s, inner)


def egg_cup(x, y, s, colour=ORANGE):
    inner = path('M-0.35,0 L0.35,0 L0.2,-0.2 L0.2,-0.35 C0.5,-0.4 0.5,-0.8 0.45,-0.8 L-0.45,-0.8 C-0.5,-0.8 -0.5,-0.4 -0.2,-0.35 L-0.2,-0.2 Z', colour)
    inner += '<g transform="translate(0 -0.95) scale(0.38)"><g transform="scale(1 1.28)">%s</g></g>' % path(EGG_D, SHELL)
    inner += path('M-0.38,-1.05 L-0.25,-1.2 L-0.1,-1.07 L0.05,-1.22 L0.2,-1.07 L0.38,-1.2 L0.38,-1.4 C0.2,-1.6 -0.2,-1.6 -0.38,-1.4 Z', 'none')
    inner += ellipse(0, -1.12, 0.3, 0.08, AMBER)
    return place(x, y, s, inner)


def arrow_up(x0, y0, x1, y1, colour, width):
    ang = math.atan2(y1 - y0, x1 - x0)
    hx = x1 - width * 2.2 * math.cos(ang)
    hy = y1 - width * 2.2 * math.sin(ang)
    px, py = -math.sin(ang) * width * 1.6, math.cos(ang) * width * 1.6
    return line(x0, y0, hx, hy, colour, width) + poly([(x1, y1), (hx + px, hy + py), (hx - px, hy - py)], colour)


# The partner's signature for the firm, as pen strokes: a looped H, a running B, a trailing line of
# small loops and the underline, in ink blue with round ends (drawn, not set in a typeface), in a 360 x 90 frame.
SIGNATURE_STROKES = [
    (2.4, 'M22,70 C18,48 24,22 30,12 C33,30 30,52 26,74'),
    (2.2, 'M14,46 C30,40 46,38 58,40'),
    (2.4, 'M52,14 C50,36 48,56 46,76 C40,58 74,18 80,40 C84,52 62,54 56,50 C78,44 96,56 84,70 C76,78 58,74 54,66'),
    (1.8, 'M92,60 C98,48 104,48 104,58 C104,66 110,50 116,52 C120,54 118,64 124,60 C130,50 134,48 136,58 '
          'C138,66 146,50 152,52 C158,56 154,64 162,58 C170,48 178,50 182,58 C186,64 196,52 206,56 C222,62 240,52 262,46'),
    (1.6, 'M10,84 C80,78 170,86 270,74'),
]
