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


def text(x, y, s, size, fill, weight=700, anchor='middle', family='DejaVu Sans', extra=''):
    return ('<text x="%.2f" y="%.2f" font-family="%s" font-size="%.2f" font-weight="%s" fill="%s" text-anchor="%s" %s>%s</text>'
            % (x, y, family, size, weight, fill, anchor, extra, s))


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

def barn(x, y, s, wall=ORANGE, roof=DARK, trim=WHITE):
    """A gambrel-roofed barn, 1.2 wide, standing on (x, y)."""
    inner = (
        poly([(-0.6, 0), (-0.6, -0.62), (-0.45, -0.95), (0, -1.18), (0.45, -0.95), (0.6, -0.62), (0.6, 0)], wall) +
        poly([(-0.68, -0.6), (-0.5, -0.98), (0, -1.25), (0.5, -0.98), (0.68, -0.6), (0.6, -0.6), (0.45, -0.93),
              (0, -1.15), (-0.45, -0.93), (-0.6, -0.6)], roof) +
        rect(-0.22, -0.5, 0.44, 0.5, mix(wall, DARK, 0.35)) +
        line(-0.22, -0.5, 0.22, 0, trim, 0.035) + line(0.22, -0.5, -0.22, 0, trim, 0.035) +
        rect(-0.22, -0.5, 0.44, 0.5, 'none', 0, 'stroke="%s" stroke-width="0.035"' % trim) +
        rect(-0.1, -0.84, 0.2, 0.16, AMBER, 0, 'stroke="%s" stroke-width="0.03"' % trim) +
        rect(-0.6, -0.04, 1.2, 0.04, mix(wall, DARK, 0.5))
    )
    return place(x, y, s, inner)


def layer_barn(x, y, s, wall=LIGHT, roof=TEAL):
    """A long, low laying barn with a row of windows and fans."""
    inner = rect(-1.6, -0.45, 3.2, 0.45, wall) + poly([(-1.7, -0.43), (0, -0.75), (1.7, -0.43)], roof)
    for i in range(8):
        inner += rect(-1.45 + i * 0.38, -0.34, 0.22, 0.12, mix(AMBER, WHITE, 0.2))
    inner += circle(1.4, -0.15, 0.09, GREYTEAL) + circle(-1.4, -0.15, 0.09, GREYTEAL)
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
        rect(-0.06, -0.18, 0.04, 0.18, AMBER) + rect(0.05, -0.18, 0.04, 0.18, AMBER) +
        ellipse(0, -0.42, 0.36, 0.28, colour) + circle(0.24, -0.72, 0.2, colour) +
        ellipse(-0.05, -0.42, 0.18, 0.12, mix(colour, BROWN, 0.18)) +
        poly([(0.42, -0.74), (0.55, -0.7), (0.42, -0.65)], ORANGE) + circle(0.3, -0.76, 0.03, DARK)
    )
    return place(x, y, s, inner, flip)


def carton(x, y, s, eggs=None, colour=GREYTEAL, open_lid=True):
    """An open egg carton seen from the front and a little above; 12 cups, 1.4 wide."""
    eggs = eggs or [SHELL] * 12
    inner = ''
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
    inner = ''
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

def figure(x, y, s, shirt=TEAL, trousers=NAVY, skin=SKIN[1], hair=HAIR[0], style='short', flip=False, arm_up=False, hold=''):
    """A standing person about s tall, on (x, y)."""
    arm = ('M0.12,-0.7 L0.34,-0.95 L0.38,-0.92 L0.18,-0.64 Z' if arm_up else 'M0.13,-0.72 L0.2,-0.42 L0.15,-0.4 L0.09,-0.68 Z')
    hair_d = {
        'short': path('M-0.09,-0.87 C-0.1,-0.99 0.1,-0.99 0.09,-0.87 C0.05,-0.93 -0.05,-0.93 -0.09,-0.87 Z', hair),
        'long': path('M-0.1,-0.75 C-0.12,-1.0 0.12,-1.0 0.1,-0.75 L0.07,-0.75 C0.06,-0.9 -0.06,-0.9 -0.07,-0.75 Z', hair),
        'cap': rect(-0.1, -0.97, 0.2, 0.07, ORANGE, 0.03) + rect(0.02, -0.92, 0.14, 0.025, ORANGE),
    }[style]
    inner = (
        rect(-0.1, -0.42, 0.085, 0.42, trousers) + rect(0.015, -0.42, 0.085, 0.42, trousers) +
        path('M-0.14,-0.42 L-0.13,-0.72 C-0.1,-0.78 0.1,-0.78 0.13,-0.72 L0.14,-0.42 Z', shirt) +
        path('M-0.13,-0.72 L-0.2,-0.42 L-0.15,-0.4 L-0.09,-0.68 Z', shirt) + path(arm, shirt) +
        rect(-0.025, -0.8, 0.05, 0.05, skin) + ellipse(0, -0.86, 0.075, 0.09, skin) + hair_d + hold
    )
    return place(x, y, s, inner, flip)


def bust(w, h, p, defs):
    """A head-and-shoulders portrait filling a w x h frame, from person parameters p."""
    cx = w / 2
    s = h / 100.0
    skin, hair, shirt, bg = p['skin'], p['hair'], p['shirt'], p['bg']
    out = rect(0, 0, w, h, defs.linear([(0, mix(bg, WHITE, 0.18)), (1, bg)]))
    out += circle(cx + 30 * s, 26 * s, 34 * s, mix(bg, WHITE, 0.12))
    # Hair behind the head (long styles).
    if p['hairstyle'] in ('long', 'bob'):
        drop = 78 if p['hairstyle'] == 'long' else 62
        out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (
            cx - 25 * s, 40 * s, cx - 28 * s, 10 * s, cx + 28 * s, 10 * s, cx + 25 * s, 40 * s,
            cx + 24 * s, drop * s, cx - 24 * s, drop * s), hair)
    # Shoulders and clothes.
    out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (
        cx - 44 * s, h, cx - 42 * s, 74 * s, cx - 20 * s, 70 * s, cx, 70 * s, cx + 44 * s, h, cx - 44 * s, h), shirt)
    out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f Z' % (
        cx, 70 * s, cx + 20 * s, 70 * s, cx + 42 * s, 74 * s, cx + 44 * s, h, cx - 44 * s, h), shirt)
    if p.get('jacket'):
        out += path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (cx - 44 * s, h, cx - 8 * s, 72 * s, cx - 2 * s, h, cx - 44 * s, h), p['jacket'])
        out += path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (cx + 44 * s, h, cx + 8 * s, 72 * s, cx + 2 * s, h, cx + 44 * s, h), p['jacket'])
    # Neck and collar.
    out += rect(cx - 7 * s, 56 * s, 14 * s, 17 * s, mix(skin, DARK, 0.12))
    out += poly([(cx - 9 * s, 70 * s), (cx, 80 * s), (cx + 9 * s, 70 * s), (cx + 5 * s, 68 * s), (cx, 74 * s), (cx - 5 * s, 68 * s)],
                p.get('collar', WHITE))
    # Ears and face.
    out += ellipse(cx - 19.5 * s, 44 * s, 3.6 * s, 5.5 * s, mix(skin, DARK, 0.06))
    out += ellipse(cx + 19.5 * s, 44 * s, 3.6 * s, 5.5 * s, mix(skin, DARK, 0.06))
    out += ellipse(cx, 41 * s, 19 * s, 23 * s * p.get('face', 1.0), skin)
    if p.get('earrings'):
        out += circle(cx - 19.5 * s, 50 * s, 1.6 * s, AMBER) + circle(cx + 19.5 * s, 50 * s, 1.6 * s, AMBER)
    # Hair on top.
    hs = p['hairstyle']
    if hs == 'bald':
        out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f' % (cx - 19 * s, 44 * s, cx - 20 * s, 34 * s, cx - 17 * s, 30 * s, cx - 15 * s, 36 * s),
                    'none', 'stroke="%s" stroke-width="%.1f"' % (hair, 4 * s))
        out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f' % (cx + 19 * s, 44 * s, cx + 20 * s, 34 * s, cx + 17 * s, 30 * s, cx + 15 * s, 36 * s),
                    'none', 'stroke="%s" stroke-width="%.1f"' % (hair, 4 * s))
    elif hs == 'curly':
        for i in range(9):
            a = math.pi * (0.95 + i * 1.1 / 8)
            out += circle(cx + 19 * s * math.cos(a), 36 * s + 19 * s * math.sin(a), 7 * s, hair)
        out += circle(cx, 21 * s, 10 * s, hair)
    elif hs == 'bun':
        out += circle(cx, 14 * s, 8 * s, hair)
        out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            cx - 20 * s, 40 * s, cx - 22 * s, 12 * s, cx + 22 * s, 12 * s, cx + 20 * s, 40 * s,
            cx + 14 * s, 26 * s, cx - 14 * s, 26 * s, cx - 20 * s, 40 * s), hair)
    else:
        part = p.get('part', -1)
        out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            cx - 20 * s, 42 * s, cx - 23 * s, 12 * s, cx + 23 * s, 12 * s, cx + 20 * s, 42 * s,
            cx + 17 * s, 30 * s, cx + 8 * s * part, 24 * s, cx + 4 * s * part, 26 * s,
            cx - 6 * s, 27 * s, cx - 17 * s, 30 * s, cx - 20 * s, 42 * s), hair)
    # Features.
    ey = 42 * s
    out += ellipse(cx - 7 * s, ey, 1.9 * s, 2.2 * s, DARK) + ellipse(cx + 7 * s, ey, 1.9 * s, 2.2 * s, DARK)
    brow = mix(hair, DARK, 0.3) if hs != 'bald' else mix(HAIR[4], DARK, 0.4)
    out += line(cx - 10 * s, ey - 5.5 * s, cx - 4.5 * s, ey - 6.2 * s, brow, 1.5 * s)
    out += line(cx + 4.5 * s, ey - 6.2 * s, cx + 10 * s, ey - 5.5 * s, brow, 1.5 * s)
    out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 1.5 * s, 45 * s, cx + 1.5 * s, 49 * s, cx - 1 * s, 50 * s), 'none',
                'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (mix(skin, DARK, 0.3), 1.2 * s))
    out += ellipse(cx - 11 * s, 49 * s, 3 * s, 1.8 * s, ORANGE, 'fill-opacity="0.18"') + ellipse(cx + 11 * s, 49 * s, 3 * s, 1.8 * s, ORANGE, 'fill-opacity="0.18"')
    if p.get('beard'):
        out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
            cx - 18 * s, 46 * s, cx - 16 * s, 68 * s, cx + 16 * s, 68 * s, cx + 18 * s, 46 * s,
            cx + 10 * s, 56 * s, cx - 10 * s, 56 * s, cx - 18 * s, 46 * s), p['hair'] if hs != 'bald' else HAIR[4])
    out += path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 5.5 * s, 55 * s, cx, 58.5 * s, cx + 5.5 * s, 55 * s), 'none',
                'stroke="%s" stroke-width="%.1f" stroke-linecap="round"' % (RUST if not p.get('beard') else LIGHT, 1.6 * s))
    if p.get('glasses'):
        g = 'fill="none" stroke="%s" stroke-width="%.1f"' % (p['glasses'], 1.4 * s)
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" %s/>' % (cx - 7 * s, ey, 5 * s, g)
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" %s/>' % (cx + 7 * s, ey, 5 * s, g)
        out += line(cx - 2 * s, ey, cx + 2 * s, ey, p['glasses'], 1.4 * s)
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
        pos = [(-0.32, -0.1), (0.35, 0.15), (0.0, 0.45)][:eggs]
        for ex, ey in pos:
            inner += path('M%.2f,%.2f c0.3,-0.25 0.55,-0.05 0.5,0.18 c-0.02,0.3 -0.4,0.35 -0.58,0.22 c-0.25,-0.1 -0.2,-0.3 0.08,-0.4 Z' % (ex - 0.1, ey - 0.1), WHITE)
            inner += circle(ex + 0.08, ey + 0.03, 0.15, AMBER) + circle(ex + 0.04, ey - 0.01, 0.04, WHITE, 'fill-opacity="0.6"')
    return place(x, y, s, inner)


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
