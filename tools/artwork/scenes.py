"""The report's pictures: one function per subject, each drawing a w x h scene.

Scenes lay their subject out relative to the frame, so the same subject serves a wide story
header and a narrower contents card. A scene may take `focus`, the corner ('TL', 'TR', 'BL',
'BR') or 'C' where its subject must sit, for the cover grid's anchored crops.
"""
from draw import *  # noqa: F401,F403 — the primitives are this module's vocabulary

FOCUS = {'TL': (0.27, 0.3), 'TR': (0.73, 0.3), 'BL': (0.27, 0.72), 'BR': (0.73, 0.72), 'C': (0.5, 0.52)}


def _land(w, h, d, horizon=0.62, dusk=False):
    top, bottom = (NAVY, ORANGE) if dusk else ('#9cc3c0', CREAM)
    out = sky(w, h, top, bottom, d)
    out += hill(w, h * (horizon - 0.02), h * 0.05, 0.4, mix(GREYTEAL, WHITE, 0.2), h, 1.3)
    out += hill(w, h * horizon + h * 0.04, h * 0.05, 2.2, GREYTEAL, h, 1.1)
    out += hill(w, h * horizon + h * 0.12, h * 0.04, 1.1, TEAL, h, 0.9)
    return out


def _grass(w, h, d, top, colour=None, seed=1):
    """Grass from `top` to the bottom edge, with tufts spread evenly over it."""
    colour = colour or mix(GREYTEAL, AMBER, 0.25)
    out = rect(0, top, w, h - top, d.linear([(0, mix(colour, WHITE, 0.1)), (1, mix(colour, DARK, 0.12))]))
    n = int(w / (h * 0.045))
    for i in range(n * 3):
        x = ((i * 7919 + seed * 131) % 1000) / 1000 * w
        t = ((i * 3571 + seed * 37) % 1000) / 1000
        y = top + (h - top) * (0.08 + 0.9 * t)
        k = h * (0.012 + 0.02 * t)
        out += path('M%.1f,%.1f l%.1f,%.1f l%.1f,%.1f l%.1f,%.1f l%.1f,%.1f Z' % (x, y, -k * 0.4, -k, k * 0.6, k * 0.7, k * 0.3, -k * 1.1, k * 0.2, k * 1.1),
                    mix(colour, DARK, 0.25), 'fill-opacity="0.5"')
    return out


def _farmstead(w, h, d, horizon=0.5, sun_x=0.85, dusk=False, with_sun=True):
    """Sky, hills and a pair of long layer barns on the horizon."""
    out = _land(w, h, d, horizon, dusk)
    if with_sun:
        out += sun(w * sun_x, h * 0.16, h * 0.06)
    out += cloud(w * 0.25, h * 0.14, h * 0.06, WHITE, 0.6) + cloud(w * 0.62, h * 0.22, h * 0.045, WHITE, 0.5)
    out += layer_barn(w * 0.3, h * (horizon + 0.06), h * 0.09, length=4.0) + layer_barn(w * 0.72, h * (horizon + 0.05), h * 0.075, length=3.6)
    out += tree(w * 0.05, h * (horizon + 0.07), h * 0.13, DEEPTEAL) + tree(w * 0.52, h * (horizon + 0.06), h * 0.1, TEAL)
    out += tree(w * 0.96, h * (horizon + 0.07), h * 0.14, DEEPTEAL)
    return out


HEN_COLOURS = [WHITE, mix(BROWN, AMBER, 0.45), mix(BROWN, AMBER, 0.2), WHITE, AMBER]


def _flock(w, h, spots, size):
    """Hens at fractional spots, nearer ones larger, in the palette's plumage colours."""
    out = ''
    for i, (x, y) in enumerate(sorted(spots, key=lambda p: p[1])):
        c = HEN_COLOURS[i % len(HEN_COLOURS)]
        out += hen(w * x, h * y, h * size * (0.6 + 0.6 * y), c, i % 2 == 1, i % 3 == 0, None if c == WHITE else BROWN)
    return out


def horizons(w, h, d, focus='C'):
    """Sunrise over farmland: long layer barns and feed bins, a road running to the horizon."""
    out = sky(w, h, NAVY, AMBER, d)
    out += rect(0, h * 0.35, w, h * 0.3, d.linear([(0, 'rgba(0,0,0,0)'), (1, ORANGE)]), 0, 'opacity="0.5"')
    out += sun(w * 0.62, h * 0.55, h * 0.1)
    out += cloud(w * 0.2, h * 0.22, h * 0.07, CREAM, 0.5) + cloud(w * 0.85, h * 0.18, h * 0.05, CREAM, 0.45)
    out += hill(w, h * 0.6, h * 0.04, 0.8, BROWN, h, 1.4)
    out += hill(w, h * 0.66, h * 0.05, 2.0, mix(TEAL, DARK, 0.2), h, 1.0)
    out += layer_barn(w * 0.2, h * 0.7, h * 0.1, mix(LIGHT, AMBER, 0.2), DEEPTEAL, 4.2)
    out += layer_barn(w * 0.33, h * 0.745, h * 0.11, mix(LIGHT, AMBER, 0.15), mix(TEAL, DARK, 0.2), 4.2)
    out += hill(w, h * 0.8, h * 0.04, 0.3, DEEPTEAL, h, 0.8)
    out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
        w * 0.605, h * 0.645, w * 0.58, h * 0.75, w * 0.7, h * 0.85, w * 0.6, h, w * 0.74, h, w * 0.82, h * 0.85, w * 0.63, h * 0.75,
        w * 0.615, h * 0.645), mix(AMBER, BROWN, 0.35))
    out += field_rows(w * 0.02, h * 0.82, w * 0.45, h, AMBER, 7, h * 0.006)
    out += tree(w * 0.83, h * 0.78, h * 0.2, DEEPTEAL) + tree(w * 0.9, h * 0.76, h * 0.14, TEAL)
    out += pine(w * 0.06, h * 0.72, h * 0.15) + pine(w * 0.95, h * 0.86, h * 0.2)
    out += fence(w * 0.02, w * 0.45, h * 0.95, h * 0.07, CREAM)
    return out


def pricing(w, h, d, focus='C'):
    """A balance weighing an egg against coins, over a steady price line."""
    out = rect(0, 0, w, h, d.linear([(0, TEAL), (1, DEEPTEAL)]))
    for i in range(1, 6):
        out += line(0, h * i / 6, w, h * i / 6, WHITE, 1.5, 'stroke-opacity="0.08"')
    pts = [(0, 0.62), (0.12, 0.58), (0.25, 0.6), (0.38, 0.56), (0.5, 0.57), (0.62, 0.53), (0.75, 0.54), (0.88, 0.5), (1, 0.51)]
    d_ = 'M' + ' L'.join('%.1f,%.1f' % (w * x, h * y) for x, y in pts)
    out += path(d_ + ' L%.1f,%.1f L0,%.1f Z' % (w, h, h), AMBER, 'fill-opacity="0.12"')
    out += path(d_, 'none', 'stroke="%s" stroke-width="%.1f" stroke-linejoin="round"' % (AMBER, h * 0.008))
    for x, y in pts[1:-1]:
        out += circle(w * x, h * y, h * 0.008, AMBER)
    out += ellipse(w * 0.5, h * 0.92, h * 0.45, h * 0.04, DARK, 'fill-opacity="0.35"')
    out += scale_balance(w * 0.5, h * 0.9, h * 0.45)
    out += coin(w * 0.14, h * 0.82, h * 0.05) + coin(w * 0.2, h * 0.86, h * 0.04)
    out += egg(w * 0.84, h * 0.82, h * 0.05, SHELL_WHITE) + egg(w * 0.9, h * 0.85, h * 0.04, SHELL)
    return out


def technology(w, h, d, focus='C'):
    """Inside an aviary barn: tiers of perches and nests, hens on the litter, a producer with a tablet."""
    out = rect(0, 0, w, h, d.linear([(0, mix(AMBER, WHITE, 0.55)), (1, mix(AMBER, CREAM, 0.4))]))
    # Roof trusses and lights converging on the far end.
    vx, vy = w * 0.5, h * 0.38
    for i in range(9):
        t = i / 8
        out += line(vx, vy, w * (t * 1.4 - 0.2), 0, mix(BROWN, WHITE, 0.5), h * 0.006, 'stroke-opacity="0.5"')
    for k, t in enumerate((0.15, 0.35, 0.6, 0.85)):
        y = vy - (vy - h * 0.02) * t
        out += ellipse(vx, y + h * 0.02, w * 0.02 * (1 + 3 * t), h * 0.008 * (1 + 3 * t), WHITE)
    # Litter floor.
    out += poly([(0, h), (w, h), (vx + w * 0.03, vy), (vx - w * 0.03, vy)], mix(AMBER, BROWN, 0.3))
    # Aviary rows on both sides: three tiers in perspective.
    for side in (-1, 1):
        for tier in range(3):
            y0 = h * (0.52 - tier * 0.14)
            pts = [(vx + side * w * 0.04, vy + (y0 - vy) * 0.1), (vx + side * w * 0.52, y0), (vx + side * w * 0.52, y0 + h * 0.1),
                   (vx + side * w * 0.04, vy + (y0 + h * 0.1 - vy) * 0.1)]
            out += poly(pts, mix(GREYTEAL, WHITE, 0.2 + 0.15 * tier))
            out += poly([(vx + side * w * 0.04, vy + (y0 + h * 0.085 - vy) * 0.1), (vx + side * w * 0.52, y0 + h * 0.085),
                         (vx + side * w * 0.52, y0 + h * 0.1), (vx + side * w * 0.04, vy + (y0 + h * 0.1 - vy) * 0.1)], SLATE)
            for j in range(5):
                t = 0.35 + j * 0.15
                hx = vx + side * w * 0.48 * t
                hy = vy + (y0 + h * 0.085 - vy) * t
                out += hen(hx, hy, h * 0.07 * t, HEN_COLOURS[(j + tier) % 4], side > 0)
                if j % 2 == 0:
                    out += egg(hx + side * h * 0.03 * t, hy + h * 0.01 * t, h * 0.008 * t, SHELL, shine=False)
    out += _flock(w, h, [(0.3, 0.78), (0.42, 0.86), (0.58, 0.8), (0.68, 0.93), (0.2, 0.95), (0.5, 0.97), (0.85, 0.9)], 0.12)
    out += figure(w * 0.78, h * 0.99, h * 0.56, TEAL, NAVY, SKIN[2], HAIR[1], 'cap', pose='hold',
                  hold=place(0, -0.56, 0.12, rect(-0.8, -0.55, 1.6, 1.1, MID, 0.08) + rect(-0.7, -0.47, 1.4, 0.94, PALETEAL, 0.03)))
    return out


def farm_stories(w, h, d, focus='C'):
    """A producer with a basket of eggs among free-range hens, the layer barns behind."""
    out = _farmstead(w, h, d, 0.5, 0.12)
    out += _grass(w, h, d, h * 0.6, seed=3)
    out += fence(0, w, h * 0.63, h * 0.07, WHITE)
    out += figure(w * 0.42, h * 0.95, h * 0.58, TEAL, NAVY, SKIN[1], HAIR[2], 'long', pose='carry',
                  hold=basket(0.23, -0.44, 0.22))
    out += _flock(w, h, [(0.1, 0.86), (0.2, 0.74), (0.6, 0.84), (0.7, 0.95), (0.85, 0.8), (0.28, 0.97), (0.93, 0.93), (0.55, 0.72)], 0.14)
    return out


def time_tides(w, h, d, focus='C'):
    """An hourglass of eggs before an album of farm snapshots: the board's history."""
    out = rect(0, 0, w, h, d.linear([(0, NAVY), (1, MID)]))
    snaps = [(0.05, 0.1, -6, 'hen'), (0.19, 0.2, 5, 'barn'), (0.33, 0.08, -3, 'people'), (0.6, 0.1, 4, 'carton'), (0.74, 0.2, -5, 'truck'),
             (0.87, 0.08, 6, 'chicks')]
    for x, y, rot, what in snaps:
        px, py, sw_, sh_ = w * x, h * y, h * 0.24, h * 0.26
        inner = rect(0, 0, sw_, sh_, mix(CREAM, WHITE, 0.5), 3) + rect(sw_ * 0.07, sw_ * 0.07, sw_ * 0.86, sh_ * 0.68, mix(GREYTEAL, CREAM, 0.45))
        cx, cy = sw_ / 2, sw_ * 0.07 + sh_ * 0.68
        if what == 'hen':
            inner += hen(cx, cy - sh_ * 0.04, sh_ * 0.5, mix(BROWN, AMBER, 0.4), wing=BROWN)
        elif what == 'barn':
            inner += layer_barn(cx - sw_ * 0.05, cy - sh_ * 0.06, sh_ * 0.3, length=2.4)
        elif what == 'people':
            inner += figure(cx - sw_ * 0.18, cy, sh_ * 0.6, BROWN, NAVY, SKIN[0], HAIR[4], 'short') + \
                figure(cx + sw_ * 0.18, cy, sh_ * 0.56, TEAL, NAVY, SKIN[3], HAIR[0], 'bun', skirt=True)
        elif what == 'carton':
            inner += carton(cx, cy - sh_ * 0.05, sh_ * 0.5)
        elif what == 'truck':
            inner += truck(cx + sw_ * 0.05, cy - sh_ * 0.05, sh_ * 0.3)
        else:
            inner += chick(cx - sw_ * 0.15, cy - sh_ * 0.05, sh_ * 0.3) + chick(cx + sw_ * 0.15, cy - sh_ * 0.04, sh_ * 0.26, flip=True)
        inner += rect(sw_ * 0.07, sw_ * 0.07, sw_ * 0.86, sh_ * 0.68, BROWN, 0, 'fill-opacity="0.12"')
        out += '<g transform="translate(%.1f %.1f) rotate(%d)">%s%s</g>' % (px, py, rot, rect(6, 8, sw_, sh_, DARK, 3, 'fill-opacity="0.35"'), inner)
    out += rect(0, h * 0.78, w, h * 0.22, mix(BROWN, DARK, 0.3))
    out += shadow(w * 0.5, h * 0.8, h * 0.25, opacity=0.4)
    out += hourglass(w * 0.5, h * 0.55, h * 0.25)
    out += egg(w * 0.2, h * 0.85, h * 0.04, SHELL) + egg(w * 0.8, h * 0.88, h * 0.035, SHELL_WHITE)
    return out


def supply(w, h, d, focus='C'):
    """Inside the grading station: eggs on the conveyor, a grader packing cartons, the truck at the dock."""
    out = rect(0, 0, w, h, d.linear([(0, mix(PALETEAL, WHITE, 0.45)), (1, mix(PALETEAL, WHITE, 0.2))]))
    for i in range(6):
        out += rect(w * (0.04 + i * 0.17), 0, w * 0.1, h * 0.05, WHITE, 0, 'fill-opacity="0.7"')
    # The loading door with the truck backed up to it, outside light around it.
    out += rect(w * 0.64, h * 0.14, w * 0.32, h * 0.5, mix(AMBER, WHITE, 0.5)) + rect(w * 0.64, h * 0.14, w * 0.32, h * 0.03, SLATE)
    out += hill(w * 0.32, h * 0.5, h * 0.02, 1.0, GREYTEAL, h * 0.64, 1.0).replace('<path', '<path transform="translate(%.1f 0)"' % (w * 0.64), 1)
    out += truck(w * 0.83, h * 0.64, h * 0.26)
    out += rect(w * 0.62, h * 0.12, w * 0.02, h * 0.52, SLATE) + rect(w * 0.96, h * 0.12, w * 0.02, h * 0.52, SLATE)
    out += rect(0, h * 0.64, w, h * 0.36, mix(GREYTEAL, DARK, 0.25))
    # Grading line: a conveyor of eggs running past the candling lamp to the packer.
    out += rect(w * 0.02, h * 0.55, w * 0.56, h * 0.05, SLATE, 4) + rect(w * 0.05, h * 0.6, w * 0.015, h * 0.2, SLATE) + rect(w * 0.5, h * 0.6, w * 0.015, h * 0.2, SLATE)
    out += shadow(w * 0.3, h * 0.8, w * 0.26, opacity=0.2)
    out += rect(w * 0.16, h * 0.36, w * 0.1, h * 0.14, ORANGE, 6) + rect(w * 0.175, h * 0.5, w * 0.07, h * 0.05, AMBER, 2, 'fill-opacity="0.6"')
    for i in range(14):
        out += egg(w * (0.04 + i * 0.038), h * 0.535, h * 0.018, [SHELL, SHELL_WHITE, SHELL][i % 3], shine=False)
    out += figure(w * 0.42, h * 0.95, h * 0.6, WHITE, NAVY, SKIN[4], HAIR[0], 'cap', pose='hold')
    for i in range(3):
        out += carton(w * (0.1 + i * 0.1), h * (0.9 + (i % 2) * 0.03), h * 0.13, colour=[GREYTEAL, TEAL, SLATE][i])
    return out


def community(w, h, d, focus='C'):
    """A school breakfast programme: children at a table with eggs, toast and milk, a volunteer serving."""
    out = rect(0, 0, w, h, d.linear([(0, mix(AMBER, WHITE, 0.45)), (1, mix(AMBER, WHITE, 0.2))]))
    out += rect(0, h * 0.62, w, h * 0.38, mix(BROWN, AMBER, 0.45))
    # Classroom wall: windows, a chalkboard with an egg drawn on it, a banner.
    out += rect(w * 0.05, h * 0.08, w * 0.22, h * 0.3, WHITE, 6) + rect(w * 0.065, h * 0.1, w * 0.19, h * 0.26, mix(PALETEAL, WHITE, 0.3), 4)
    out += rect(w * 0.74, h * 0.08, w * 0.22, h * 0.3, WHITE, 6) + rect(w * 0.755, h * 0.1, w * 0.19, h * 0.26, mix(PALETEAL, WHITE, 0.3), 4)
    out += rect(w * 0.36, h * 0.06, w * 0.28, h * 0.26, DEEPTEAL, 6) + rect(w * 0.355, h * 0.05, w * 0.29, h * 0.28, 'none', 6,
                                                                             'stroke="%s" stroke-width="%.1f"' % (BROWN, h * 0.012))
    out += text(w * 0.5, h * 0.16, 'GOOD MORNING!', h * 0.04, WHITE, 700)
    out += egg(w * 0.5, h * 0.24, h * 0.035, 'none', shine=False).replace('fill="none"', 'fill="none" stroke="%s" stroke-width="0.06"' % WHITE)
    kids = [(0.14, ORANGE, SKIN[0], HAIR[3], 'bun'), (0.28, TEAL, SKIN[4], HAIR[0], 'short'), (0.42, AMBER, SKIN[2], HAIR[1], 'long'),
            (0.58, GREYTEAL, SKIN[3], HAIR[5], 'short'), (0.72, RUST, SKIN[1], HAIR[2], 'long')]
    for i, (x, shirt, skin, hair, st) in enumerate(kids):
        out += figure(w * x, h * 0.92, h * (0.5 + 0.03 * (i % 2)), shirt, NAVY, skin, hair, st, child=True, pose='hold' if i % 2 else 'stand')
    out += figure(w * 0.88, h * 0.98, h * 0.8, TEAL, NAVY, SKIN[5], HAIR[4], 'short', pose='hold',
                  hold=place(0, -0.53, 0.09, pan(0, 0, 1, 2)))
    # The table in front of the children.
    out += rect(w * 0.04, h * 0.68, w * 0.76, h * 0.05, LIGHT, 6) + rect(w * 0.04, h * 0.72, w * 0.76, h * 0.02, mix(LIGHT, DARK, 0.15))
    out += rect(w * 0.07, h * 0.74, w * 0.015, h * 0.26, BROWN) + rect(w * 0.76, h * 0.74, w * 0.015, h * 0.26, BROWN)
    for i, x in enumerate((0.14, 0.28, 0.42, 0.58, 0.72)):
        out += ellipse(w * x, h * 0.69, h * 0.06, h * 0.014, WHITE) + egg_cup(w * x - h * 0.015, h * 0.69, h * 0.045, [ORANGE, TEAL][i % 2])
        out += toast(w * x + h * 0.04, h * 0.675, h * 0.022)
        out += rect(w * x - h * 0.07, h * 0.63, h * 0.022, h * 0.055, WHITE, 2)
    return out


def market_growth(w, h, d, focus='C'):
    """Egg cartons stacked into a rising bar chart with an arrow climbing over them."""
    out = rect(0, 0, w, h, d.linear([(0, SLATE), (1, NAVY)]))
    for i in range(1, 8):
        out += line(w * i / 8, 0, w * i / 8, h, WHITE, 1, 'stroke-opacity="0.06"')
    base = h * 0.88
    for i in range(5):
        x = w * (0.18 + i * 0.16)
        for j in range(i + 1):
            out += carton(x, base - j * h * 0.115, h * 0.2, colour=[GREYTEAL, TEAL, ORANGE, AMBER, BROWN][j % 5], open_lid=False)
    out += rect(0, base, w, h - base, DARK)
    out += arrow_up(w * 0.08, h * 0.7, w * 0.9, h * 0.08, AMBER, h * 0.018)
    return out


def stakeholders(w, h, d, focus='C'):
    """A producer and a grader shake hands in front of the grading station; the truck waits at its dock."""
    out = _land(w, h, d, 0.5)
    out += rect(w * 0.5, h * 0.2, w * 0.46, h * 0.42, LIGHT) + poly([(w * 0.48, h * 0.21), (w * 0.73, h * 0.1), (w * 0.98, h * 0.21)], TEAL)
    out += rect(w * 0.54, h * 0.36, w * 0.13, h * 0.26, SLATE) + rect(w * 0.74, h * 0.3, w * 0.18, h * 0.09, ORANGE, 4)
    out += text(w * 0.83, h * 0.36, 'GRADING', h * 0.04, WHITE, 700)
    out += truck(w * 0.62, h * 0.66, h * 0.14)
    out += layer_barn(w * 0.2, h * 0.58, h * 0.1, length=3.4)
    out += _grass(w, h, d, h * 0.66, seed=5)
    out += rect(0, h * 0.66, w, h * 0.012, mix(GREYTEAL, DARK, 0.2))
    # The two people meet in the middle; their hands meet where both arms end.
    out += figure(w * 0.36, h * 0.97, h * 0.62, TEAL, NAVY, SKIN[1], HAIR[2], 'cap', pose='shake')
    out += figure(w * 0.36 + h * 0.62 * 0.56, h * 0.97, h * 0.62, WHITE, SLATE, SKIN[4], HAIR[0], 'short', flip=True, pose='shake')
    hx, hy = w * 0.36 + h * 0.62 * 0.28, h * 0.97 - h * 0.62 * 0.58
    out += ellipse(hx, hy, h * 0.03, h * 0.021, SKIN[1]) + path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (hx - h * 0.02, hy - h * 0.005, hx, hy + h * 0.02, hx + h * 0.02, hy - h * 0.005),
                                                                 'none', 'stroke="%s" stroke-width="%.1f"' % (SKIN[4], h * 0.014))
    out += carton(w * 0.14, h * 0.93, h * 0.16) + basket(w * 0.86, h * 0.94, h * 0.16)
    return out


def recipes(w, h, d, focus='C', frittata=False):
    """A frying pan on a kitchen table, with a bowl of eggs, a whisk and loose eggs."""
    out = rect(0, 0, w, h, mix(CREAM, AMBER, 0.25))
    for i in range(0, int(w / (h * 0.12)) + 2):
        out += rect(i * h * 0.12, 0, h * 0.06, h, WHITE, 0, 'fill-opacity="0.12"')
    fx, fy = FOCUS[focus]
    out += ellipse(w * fx + h * 0.05, h * fy + h * 0.05, h * 0.29, h * 0.27, DARK, 'fill-opacity="0.16"')
    out += pan(w * fx, h * fy, h * 0.27, 2, frittata)
    bx = w * (fx + 0.32 if fx < 0.5 else fx - 0.32)
    out += shadow(bx, h * 0.86, h * 0.14, opacity=0.2) + bowl(bx, h * 0.8, h * 0.12)
    for i, c in enumerate((SHELL, SHELL_WHITE, AMBER)):
        out += egg(bx + h * (-0.05 + i * 0.05), h * 0.775 - h * 0.012 * (i % 2), h * 0.03, c, shine=False)
    out += whisk(w * (0.9 if fx < 0.5 else 0.1), h * 0.5, h * 0.25, -35 if fx < 0.5 else 35)
    ex = w * (0.8 if bx < w * 0.5 else 0.2)
    out += shadow(ex, h * 0.92, h * 0.05) + egg(ex, h * 0.86, h * 0.05, SHELL)
    out += egg(w * 0.88 if fx < 0.6 else w * 0.12, h * 0.15, h * 0.045, SHELL, -20)
    return out


def leader(w, h, d, focus='C', look=None):
    """The Chief Executive Officer at a VREL lectern before a screen showing the year's results, drawn
    as his portrait shows him when `look` (his entry of the people) is given."""
    out = rect(0, 0, w, h, d.linear([(0, DARK), (1, NAVY)]))
    out += rect(w * 0.5, h * 0.1, w * 0.42, h * 0.5, MID, 6) + rect(w * 0.52, h * 0.13, w * 0.38, h * 0.44, DARK, 4)
    out += bars(w * 0.56, h * 0.52, w * 0.3, h * 0.3, [4, 5, 5, 7, 9], [GREYTEAL, GREYTEAL, GREYTEAL, TEAL, ORANGE])
    out += circle(w * 0.2, h * 0.25, h * 0.3, AMBER, 'fill-opacity="0.08"')
    if look:
        out += person_figure(w * 0.3, h * 0.86, h * 0.62, look, d)
    else:
        out += figure(w * 0.3, h * 0.86, h * 0.62, ORANGE, DARK, SKIN[2], HAIR[1], 'short')
    out += lectern(w * 0.33, h * 0.96, h * 0.38)
    out += rect(0, h * 0.94, w, h * 0.06, mix(DARK, BROWN, 0.3))
    return out


def pullets(w, h, d, focus='C'):
    """A bright pullet rearing barn: young birds on clean litter, feeder lines and a grower checking the flock."""
    out = rect(0, 0, w, h, d.linear([(0, mix(AMBER, WHITE, 0.35)), (1, CREAM)]))
    for i in range(6):
        x = w * (0.08 + i * 0.17)
        out += line(x, 0, x, h * 0.22, DARK, 2) + path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (x - h * 0.04, h * 0.25, x + h * 0.04, h * 0.25, x, h * 0.2), DARK)
        out += ellipse(x, h * 0.26, h * 0.035, h * 0.015, AMBER)
        out += path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (x - h * 0.03, h * 0.26, x + h * 0.03, h * 0.26, x + h * 0.2, h, x - h * 0.2, h),
                    AMBER, 'fill-opacity="0.12"')
    out += rect(0, h * 0.6, w, h * 0.4, mix(AMBER, BROWN, 0.25))
    out += rect(0, h * 0.55, w, h * 0.02, GREYTEAL)
    for i in range(12):
        out += rect(w * (0.03 + i * 0.085), h * 0.57, h * 0.04, h * 0.03, GREYTEAL, 3)
    out += figure(w * 0.84, h * 0.97, h * 0.62, ORANGE, NAVY, SKIN[3], HAIR[5], 'short', pose='point')
    birds = [(0.1, 0.78), (0.22, 0.72), (0.3, 0.88), (0.42, 0.76), (0.52, 0.92), (0.6, 0.7), (0.68, 0.85), (0.15, 0.95), (0.36, 0.66),
             (0.72, 0.97), (0.05, 0.68), (0.48, 0.64)]
    for i, (x, y) in enumerate(sorted(birds, key=lambda b: b[1])):
        c = [mix(AMBER, WHITE, 0.4), WHITE, mix(BROWN, AMBER, 0.5)][i % 3]
        out += chick(w * x, h * y, h * (0.1 + 0.03 * y), c, i % 2 == 0)
    return out


def by_numbers(w, h, d, focus='C'):
    """An infographic: bars, a ring chart and eggs as counters."""
    out = rect(0, 0, w, h, d.linear([(0, DARK), (1, TEAL)], 0, 0, 1, 1))
    out += bars(w * 0.06, h * 0.85, w * 0.32, h * 0.55, [3, 4, 6, 5, 8, 9], [GREYTEAL, TEAL, AMBER, ORANGE])
    cx, cy, r = w * 0.55, h * 0.5, h * 0.25
    shares = [(0.55, TEAL), (0.34, ORANGE), (0.11, AMBER)]
    start = -math.pi / 2
    for s_, c in shares:
        end = start + s_ * 2 * math.pi
        large = 1 if s_ > 0.5 else 0
        out += path('M%.1f,%.1f A%.1f,%.1f 0 %d 1 %.1f,%.1f' % (cx + r * math.cos(start), cy + r * math.sin(start), r, r, large,
                                                                cx + r * math.cos(end), cy + r * math.sin(end)),
                    'none', 'stroke="%s" stroke-width="%.1f"' % (c, h * 0.09))
        start = end
    out += egg(cx, cy, h * 0.07, SHELL_WHITE)
    for row in range(4):
        for col in range(5):
            out += egg(w * (0.78 + col * 0.045), h * (0.3 + row * 0.13), h * 0.025, AMBER if (row * 5 + col) < 11 else mix(WHITE, GREYTEAL, 0.5), shine=False)
    out += rect(w * 0.76, h * 0.84, w * 0.2, h * 0.008, AMBER)
    return out


def finances(w, h, d, focus='C'):
    """The audited statements on the desk, seen from above: the auditors' report with the firm's
    pen signature, the statement of financial position under it with ticks against its lines and
    the year's paired bars, the pen, reading glasses, a mug and an egg as the paperweight."""
    out = rect(0, 0, w, h, d.linear([(0, NAVY), (1, DARK)], 0, 0, 1, 1))
    out += rect(w * 0.05, h * 0.07, w * 0.9, h * 0.86, mix(TEAL, DARK, 0.55), 14)  # the desk's blotter
    out += rect(w * 0.05, h * 0.07, w * 0.9, h * 0.02, WHITE, 8, 'fill-opacity="0.06"')

    def page(cx, cy, pw, ph, rot, inner):
        t = 'transform="rotate(%.1f %.1f %.1f)"' % (rot, cx, cy)
        return ('<g %s>' % t + rect(cx - pw / 2 + h * 0.014, cy - ph / 2 + h * 0.02, pw, ph, DARK, 3, 'fill-opacity="0.3"') +
                rect(cx - pw / 2, cy - ph / 2, pw, ph, SHELL_WHITE, 3) + inner + '</g>')

    # The statement of financial position: columns of figures, ticks against them, paired bars.
    sx, sy, sw, sh = w * 0.63, h * 0.5, h * 0.62, h * 0.78
    x0, y0 = sx - sw / 2, sy - sh / 2
    inner = rect(x0 + sw * 0.08, y0 + sh * 0.06, sw * 0.6, sh * 0.035, TEAL, 2) + rect(x0 + sw * 0.08, y0 + sh * 0.115, sw * 0.38, sh * 0.02, GREYTEAL, 2)
    for i in range(9):
        y = y0 + sh * (0.2 + i * 0.045)
        total = i in (4, 8)
        c = mix(DARK, WHITE, 0.35 if total else 0.62)
        inner += rect(x0 + sw * 0.08, y, sw * (0.3 if i % 3 else 0.4), sh * 0.014, c, 1)
        inner += rect(x0 + sw * 0.58, y, sw * 0.14, sh * 0.014, c, 1) + rect(x0 + sw * 0.77, y, sw * 0.14, sh * 0.014, mix(c, WHITE, 0.3), 1)
        if total:
            inner += rect(x0 + sw * 0.56, y - sh * 0.008, sw * 0.36, sh * 0.004, c)
        # The auditor's tick against each line they agreed to the ledgers.
        tx, ty = x0 + sw * 0.94, y + sh * 0.008
        inner += path('M%.1f,%.1f l%.1f,%.1f l%.1f,%.1f' % (tx - sw * 0.012, ty, sw * 0.01, sh * 0.01, sw * 0.02, -sh * 0.022), 'none',
                      'stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"' % (ORANGE, h * 0.004))
    base = y0 + sh * 0.92
    for k, (cur, prior) in enumerate(((0.55, 0.5), (0.42, 0.45), (0.7, 0.62), (0.35, 0.3))):
        bx = x0 + sw * (0.12 + k * 0.21)
        inner += rect(bx, base - sh * 0.26 * prior, sw * 0.07, sh * 0.26 * prior, mix(GREYTEAL, WHITE, 0.35), 1)
        inner += rect(bx + sw * 0.08, base - sh * 0.26 * cur, sw * 0.07, sh * 0.26 * cur, TEAL if k != 2 else ORANGE, 1)
    inner += rect(x0 + sw * 0.08, base, sw * 0.84, sh * 0.005, mix(DARK, WHITE, 0.5))
    out += page(sx, sy, sw, sh, 4, inner)

    # The auditors' report on top: the firm's letterhead, its paragraphs and the signature in ink.
    ax, ay, aw, ah = w * 0.33, h * 0.5, h * 0.6, h * 0.78
    x0, y0 = ax - aw / 2, ay - ah / 2
    inner = rect(x0 + aw * 0.08, y0 + ah * 0.05, aw * 0.08, aw * 0.09, SLATE, 3) + circle(x0 + aw * 0.16, y0 + ah * 0.055, aw * 0.028, GREYTEAL)
    inner += rect(x0 + aw * 0.2, y0 + ah * 0.06, aw * 0.34, ah * 0.018, DARK, 1) + rect(x0 + aw * 0.2, y0 + ah * 0.09, aw * 0.5, ah * 0.012, mix(DARK, WHITE, 0.55), 1)
    inner += rect(x0 + aw * 0.08, y0 + ah * 0.13, aw * 0.84, ah * 0.005, ORANGE)
    inner += rect(x0 + aw * 0.08, y0 + ah * 0.17, aw * 0.62, ah * 0.028, DARK, 2)
    y = y0 + ah * 0.24
    for para in (5, 4, 5, 3):
        inner += rect(x0 + aw * 0.08, y, aw * 0.34, ah * 0.014, TEAL, 1)
        y += ah * 0.03
        for k in range(para):
            inner += rect(x0 + aw * 0.08, y, aw * (0.84 if k < para - 1 else 0.5), ah * 0.01, mix(DARK, WHITE, 0.62), 1)
            y += ah * 0.022
        y += ah * 0.018
    sig = ''.join('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"/>' % (dd, NAVY, sw_ * 1.2)
                  for sw_, dd in SIGNATURE_STROKES)
    inner += '<g transform="translate(%.1f %.1f) scale(%.4f)">%s</g>' % (x0 + aw * 0.07, y0 + ah * 0.8, aw * 0.5 / 360, sig)
    inner += rect(x0 + aw * 0.08, y0 + ah * 0.92, aw * 0.3, ah * 0.01, mix(DARK, WHITE, 0.55), 1)
    out += page(ax, ay, aw, ah, -5, inner)

    # The pen that signed it, uncapped beside the signature.
    out += '<g transform="translate(%.1f %.1f) rotate(-32)">' % (w * 0.49, h * 0.83)
    out += rect(-h * 0.16 + 4, -h * 0.014 + 6, h * 0.32, h * 0.028, DARK, h * 0.014, 'fill-opacity="0.3"')
    out += rect(-h * 0.16, -h * 0.014, h * 0.26, h * 0.028, NAVY, h * 0.014) + rect(-h * 0.02, -h * 0.016, h * 0.025, h * 0.032, AMBER, 2)
    out += poly([(h * 0.1, -h * 0.012), (h * 0.16, 0), (h * 0.1, h * 0.012)], mix(AMBER, WHITE, 0.3)) + rect(-h * 0.15, -h * 0.01, h * 0.22, h * 0.005, WHITE, 2, 'fill-opacity="0.25"')
    out += '</g>'
    # Reading glasses folded at the top, a mug of coffee and the egg that holds the pages down.
    gx, gy = w * 0.84, h * 0.18
    g = 'fill="%s" fill-opacity="0.15" stroke="%s" stroke-width="%.1f"' % (WHITE, BROWN, h * 0.008)
    out += '<g transform="rotate(-12 %.1f %.1f)">' % (gx, gy) + ellipse(gx - h * 0.055 + 4, gy + 6, h * 0.045, h * 0.035, DARK, 'fill-opacity="0.25"')
    out += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" %s/><ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" %s/>' % (
        gx - h * 0.055, gy, h * 0.045, h * 0.035, g, gx + h * 0.055, gy, h * 0.045, h * 0.035, g)
    out += line(gx - h * 0.012, gy - h * 0.005, gx + h * 0.012, gy - h * 0.005, BROWN, h * 0.008) + line(gx - h * 0.1, gy - h * 0.01, gx + h * 0.1, gy - h * 0.02, BROWN, h * 0.006) + '</g>'
    mx, my = w * 0.9, h * 0.8
    out += circle(mx + h * 0.012, my + h * 0.016, h * 0.075, DARK, 'fill-opacity="0.3"') + circle(mx, my, h * 0.075, TEAL) + \
        circle(mx, my, h * 0.058, mix(BROWN, DARK, 0.35)) + ellipse(mx - h * 0.02, my - h * 0.02, h * 0.02, h * 0.01, WHITE, 'fill-opacity="0.2"') + \
        rect(mx - h * 0.005, my + h * 0.065, h * 0.024, h * 0.045, TEAL, 4)
    out += ellipse(w * 0.09 + h * 0.02, h * 0.85 + h * 0.03, h * 0.06, h * 0.05, DARK, 'fill-opacity="0.3"') + egg(w * 0.09, h * 0.85, h * 0.06, SHELL, -20)
    return out


def leaders_duo(w, h, d, chair, ceo):
    """The Chair and the Chief Executive Officer side by side."""
    out = rect(0, 0, w, h, ORANGE)
    half = w / 2
    a = '<svg x="0" y="0" width="%.0f" height="%.0f" viewBox="0 0 %.0f %.0f" preserveAspectRatio="xMidYMid slice">%s</svg>' % (half, h, h, h, bust(h, h, chair, d))
    b = '<svg x="%.0f" y="0" width="%.0f" height="%.0f" viewBox="0 0 %.0f %.0f" preserveAspectRatio="xMidYMid slice">%s</svg>' % (half, half, h, h, h, bust(h, h, ceo, d))
    return out + a + b + rect(half - 3, 0, 6, h, WHITE)


def board_map(w, h, d, zones_png_uri, people):
    """Board members, as their portraits show them, gathered round the map of the ten zones on the
    boardroom table: two on each side, the inner two pointing out their zones."""
    out = rect(0, 0, w, h, d.linear([(0, TEAL), (1, DEEPTEAL)]))
    # The boardroom wall: panelling, and the board on which the map is pinned.
    for i in range(7):
        out += rect(w * (0.02 + i * 0.14), h * 0.04, w * 0.12, h * 0.5, WHITE, 6, 'fill-opacity="0.04"')
    out += rect(w * 0.28, h * 0.05, w * 0.44, h * 0.56, mix(DEEPTEAL, DARK, 0.3), 8) + rect(w * 0.29, h * 0.065, w * 0.42, h * 0.53, mix(TEAL, DEEPTEAL, 0.45), 6)
    out += rect(w * 0.1, h * 0.58, w * 0.8, h * 0.14, mix(BROWN, DARK, 0.1), 10) + rect(w * 0.1, h * 0.58, w * 0.8, h * 0.018, mix(BROWN, AMBER, 0.3), 4)
    out += shadow(w * 0.5, h * 0.6, w * 0.17, opacity=0.3)
    out += '<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" href="%s" preserveAspectRatio="xMidYMid meet"/>' % (
        w * 0.32, h * 0.1, w * 0.36, h * 0.52, zones_png_uri)
    spots = [(0.12, 'stand'), (0.25, 'point'), (0.75, 'point'), (0.88, 'stand')]
    for (x, pose), look in zip(spots, people):
        out += person_figure(w * x, h * 1.02, h * 0.7, look, d, flip=x > 0.5, pose=pose)
    return out


def on_farm(w, h, d, focus='C'):
    """A producer's tablet and toolbox on the bench outside the layer barn: practical tools for the farm."""
    out = _farmstead(w, h, d, 0.45, 0.1)
    out += rect(0, h * 0.6, w, h * 0.4, mix(BROWN, AMBER, 0.3))
    out += rect(w * 0.06, h * 0.7, w * 0.88, h * 0.05, BROWN, 4) + rect(w * 0.06, h * 0.75, w * 0.88, h * 0.015, mix(BROWN, DARK, 0.3))
    out += shadow(w * 0.32, h * 0.74, h * 0.13, opacity=0.3) + tablet(w * 0.32, h * 0.64, h * 0.12)
    tb = shadow(0, 0, 0.65, opacity=0.3) + rect(-0.6, -0.4, 1.2, 0.4, ORANGE, 0.05) + rect(-0.6, -0.5, 1.2, 0.12, RUST, 0.04) + \
        path('M-0.2,-0.5 L-0.2,-0.65 L0.2,-0.65 L0.2,-0.5', 'none', 'stroke="%s" stroke-width="0.06"' % DARK) + rect(-0.08, -0.3, 0.16, 0.08, DARK)
    out += place(w * 0.62, h * 0.72, h * 0.24, tb)
    out += carton(w * 0.86, h * 0.72, h * 0.12)
    out += _flock(w, h, [(0.12, 0.9), (0.3, 0.96), (0.5, 0.88), (0.72, 0.95), (0.9, 0.9)], 0.13)
    return out


def hen_closeup(w, h, d, focus='C'):
    """A hen in the foreground of a free-range yard, other hens and the barns behind."""
    fx, fy = FOCUS[focus]
    out = _farmstead(w, h, d, 0.42, 1 - fx, with_sun=False)
    out += _grass(w, h, d, h * 0.52, seed=7)
    others = [(0.08, 0.62), (0.3, 0.58), (0.55, 0.64), (0.8, 0.6), (0.95, 0.7), (0.18, 0.93), (0.62, 0.9), (0.9, 0.96), (0.42, 0.97)]
    out += _flock(w, h, [(x, y) for x, y in others if abs(x - fx) > 0.22], 0.12)
    size = 0.62 if focus == 'C' else 0.66
    feet = min(0.97, fy + size / 2 + 0.08)
    out += hen(w * fx, h * feet, h * size, mix(BROWN, AMBER, 0.45), fx > 0.5, wing=BROWN)
    return out


def carton_top(w, h, d, focus='C'):
    """A dozen eggs in an open carton seen from above, on a kitchen board."""
    out = rect(0, 0, w, h, mix(GREYTEAL, WHITE, 0.15))
    for i in range(0, int(w / (h * 0.1)) + 1):
        out += rect(i * h * 0.1, 0, h * 0.004, h, WHITE, 0, 'fill-opacity="0.25"')
    cx, cy = w * FOCUS[focus][0], h * FOCUS[focus][1]
    cw, ch = h * 0.95, h * 0.42
    out += rect(cx - cw / 2 + 10, cy - ch / 2 + 12, cw, ch, DARK, 14, 'fill-opacity="0.2"')
    out += rect(cx - cw / 2, cy - ch / 2, cw, ch, GREYTEAL, 14)
    cols = [SHELL, SHELL_WHITE, SHELL, AMBER, SHELL_WHITE, SHELL, SHELL_WHITE, SHELL, SHELL, SHELL_WHITE, AMBER, SHELL]
    for r in range(2):
        for c in range(6):
            x = cx - cw / 2 + cw * (c + 0.5) / 6
            y = cy - ch / 2 + ch * (r + 0.5) / 2
            out += circle(x, y, ch * 0.22, mix(GREYTEAL, DARK, 0.2))
            out += ellipse(x + ch * 0.02, y + ch * 0.02, ch * 0.19, ch * 0.19, DARK, 'fill-opacity="0.2"')
            out += ellipse(x, y, ch * 0.19, ch * 0.19, cols[r * 6 + c]) + ellipse(x - ch * 0.06, y - ch * 0.06, ch * 0.05, ch * 0.07, WHITE, 'fill-opacity="0.55"')
    out += egg(w * 0.08, h * 0.88, h * 0.05, SHELL, 30) + egg(w * 0.93, h * 0.12, h * 0.045, SHELL_WHITE, -20)
    return out


def basket_scene(w, h, d, focus='C'):
    """A basket of new-laid eggs set down on the farmhouse step, two hens come to look."""
    fx, fy = FOCUS[focus]
    # The house's board wall, its door ajar on the kitchen, a window with the morning in it.
    out = rect(0, 0, w, h, d.linear([(0, mix(CREAM, WHITE, 0.2)), (1, mix(CREAM, AMBER, 0.35))]))
    for i in range(int(h / (h * 0.07)) + 1):
        out += rect(0, i * h * 0.07, w, h * 0.006, BROWN, 0, 'fill-opacity="0.12"')
    dx = w * (0.78 if fx < 0.5 else 0.22)  # the door, and the window on the other side of the basket
    out += rect(dx - h * 0.2, h * 0.08, h * 0.4, h * 0.62, mix(BROWN, DARK, 0.15), 4) + rect(dx - h * 0.17, h * 0.11, h * 0.34, h * 0.59, mix(DARK, BROWN, 0.3))
    out += poly([(dx - h * 0.17, h * 0.11), (dx + h * 0.05, h * 0.14), (dx + h * 0.05, h * 0.67), (dx - h * 0.17, h * 0.7)], TEAL)
    out += circle(dx + h * 0.01, h * 0.42, h * 0.012, AMBER)
    out += path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (dx + h * 0.05, h * 0.7, dx + h * 0.17, h * 0.7, dx + h * 0.3, h * 0.98, dx + h * 0.1, h * 0.98),
                AMBER, 'fill-opacity="0.25"')
    wx = w * (0.2 if fx < 0.5 else 0.8)
    out += rect(wx - h * 0.14, h * 0.12, h * 0.28, h * 0.26, mix(BROWN, DARK, 0.15), 3) + rect(wx - h * 0.12, h * 0.14, h * 0.24, h * 0.22, mix(PALETEAL, WHITE, 0.35))
    out += rect(wx - h * 0.005, h * 0.14, h * 0.01, h * 0.22, mix(BROWN, DARK, 0.15)) + rect(wx - h * 0.12, h * 0.245, h * 0.24, h * 0.01, mix(BROWN, DARK, 0.15))
    out += rect(wx - h * 0.16, h * 0.38, h * 0.32, h * 0.025, mix(BROWN, DARK, 0.15))
    # The step, then the yard.
    out += rect(0, h * 0.7, w, h * 0.06, mix(GREYTEAL, WHITE, 0.35)) + rect(0, h * 0.76, w, h * 0.02, mix(GREYTEAL, DARK, 0.2))
    out += rect(0, h * 0.78, w, h * 0.22, mix(AMBER, BROWN, 0.25))
    for i in range(30):
        x = ((i * 389) % 97) / 97
        y = 0.8 + ((i * 211) % 89) / 89 * 0.18
        out += line(w * x, h * y, w * x + h * 0.04, h * y - h * 0.012 * (i % 3 - 1), mix(AMBER, BROWN, 0.45), h * 0.004)
    bx = w * fx
    out += hen(bx + h * (0.42 if fx < 0.5 else -0.42), h * 0.97, h * 0.3, WHITE, fx < 0.5, True, mix(WHITE, GREYTEAL, 0.3))
    out += hen(bx + h * (-0.36 if fx < 0.5 else 0.36), h * 0.95, h * 0.26, mix(BROWN, AMBER, 0.45), fx > 0.5, wing=BROWN)
    out += basket(bx, h * 0.76, h * 0.44)
    return out


def barn_scene(w, h, d, focus='C'):
    """A layer farm at the day's end: two long barns with their feed bins, a lane and a flock outside."""
    fx, fy = FOCUS[focus]
    out = _land(w, h, d, 0.5, dusk=True)
    out += ellipse(w * 0.5, h * 0.46, w * 0.6, h * 0.08, AMBER, 'fill-opacity="0.25"') + cloud(w * 0.5, h * 0.12, h * 0.06, mix(ORANGE, WHITE, 0.5), 0.5)
    out += layer_barn(w * (1 - fx), h * 0.6, h * 0.1, length=3.0)
    out += _grass(w, h, d, h * 0.62, seed=13)
    out += layer_barn(w * (fx - 0.06 if fx > 0.5 else fx + 0.02), h * (0.72 if fy < 0.5 else 0.8), h * 0.22, length=3.6)
    out += tree(w * 0.04, h * 0.64, h * 0.2, DEEPTEAL) + tree(w * 0.97, h * 0.66, h * 0.22, TEAL)
    out += _flock(w, h, [(0.15, 0.92), (0.45, 0.96), (0.7, 0.9), (0.9, 0.97)], 0.12)
    return out


def farmer_scene(w, h, d, focus='C'):
    """A producer holding a fresh egg out in the range, hens at her feet, a shelter belt of pines
    along the far fence under a sky of cloud."""
    fx, fy = FOCUS[focus]
    out = _land(w, h, d, 0.42)
    for i, (cx_, cy_, cs) in enumerate(((0.15, 0.12, 0.07), (0.45, 0.2, 0.05), (0.72, 0.1, 0.08), (0.92, 0.24, 0.05))):
        out += cloud(w * cx_, h * cy_, h * cs, WHITE, 0.75)
    for i in range(int(w / (h * 0.06)) + 1):
        out += pine(i * h * 0.06 + h * 0.02 * (i % 2), h * (0.52 + 0.01 * (i % 3)), h * (0.12 + 0.03 * (i % 2)), DEEPTEAL if i % 3 else TEAL)
    out += _grass(w, h, d, h * 0.55, seed=17)
    out += fence(0, w, h * 0.58, h * 0.06, WHITE)
    out += _flock(w, h, [(x, y) for x, y in [(0.1, 0.7), (0.45, 0.75), (0.7, 0.68), (0.92, 0.78), (0.6, 0.95), (0.85, 0.93), (0.3, 0.95)]
                         if abs(x - fx) > 0.18], 0.13)
    out += figure(w * fx, h * 0.99, h * 0.86, TEAL, NAVY, SKIN[2], HAIR[1], 'cap', pose='carry',
                  hold=egg(0.25, -0.5, 0.03, SHELL))
    return out


def chicks_scene(w, h, d, focus='C'):
    """Day-old chicks under the brooder's warm light."""
    out = rect(0, 0, w, h, d.linear([(0, mix(AMBER, WHITE, 0.4)), (1, AMBER)]))
    out += circle(w * 0.5, h * 0.05, h * 0.5, WHITE, 'fill-opacity="0.25"')
    out += rect(0, h * 0.66, w, h * 0.34, mix(AMBER, BROWN, 0.3))
    out += rect(w * 0.42, 0, w * 0.01, h * 0.1, DARK) + path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (w * 0.36, h * 0.16, w * 0.49, h * 0.16, w * 0.425, h * 0.08), DARK)
    out += ellipse(w * 0.425, h * 0.165, w * 0.05, h * 0.015, AMBER)
    spots = [(0.12, 0.8), (0.3, 0.78), (0.5, 0.84), (0.7, 0.79), (0.88, 0.82), (0.2, 0.95), (0.4, 0.97), (0.62, 0.96), (0.82, 0.97)]
    for i, (x, y) in enumerate(sorted(spots, key=lambda p: p[1])):
        out += chick(w * x, h * y, h * 0.2 * (0.7 + 0.4 * y), '#f7d774' if i % 2 else mix(AMBER, WHITE, 0.5), i % 2 == 1)
    return out


def fried_scene(w, h, d, focus='C'):
    return recipes(w, h, d, focus)


def truck_scene(w, h, d, focus='C'):
    """The VREL truck on the road into Port Aldwin: the town's roofs and the harbour crane behind."""
    out = _land(w, h, d, 0.45)
    out += cloud(w * 0.3, h * 0.12, h * 0.05, WHITE, 0.6)
    roofs = [TEAL, RUST, SLATE, BROWN, GREYTEAL, TEAL, RUST, SLATE]
    n = int(w / (h * 0.14)) + 1
    for i in range(n):
        x = i * h * 0.14 + h * 0.03 * (i % 2)
        bh = h * (0.1 + 0.04 * ((i * 5) % 3))
        base = h * 0.56
        out += rect(x, base - bh, h * 0.11, bh, [LIGHT, CREAM, mix(PALETEAL, WHITE, 0.5)][i % 3])
        out += poly([(x - h * 0.01, base - bh), (x + h * 0.055, base - bh - h * 0.06), (x + h * 0.12, base - bh)], roofs[i % len(roofs)])
        out += rect(x + h * 0.03, base - bh + h * 0.03, h * 0.02, h * 0.025, mix(AMBER, WHITE, 0.3)) + rect(x + h * 0.065, base - bh + h * 0.03, h * 0.02, h * 0.025, mix(AMBER, WHITE, 0.3))
    cx_ = w * 0.88
    out += line(cx_, h * 0.56, cx_, h * 0.2, SLATE, h * 0.012) + line(cx_ - h * 0.05, h * 0.22, cx_ + h * 0.2, h * 0.22, SLATE, h * 0.01) + \
        line(cx_ + h * 0.17, h * 0.22, cx_ + h * 0.17, h * 0.34, SLATE, h * 0.003)
    out += _grass(w, h, d, h * 0.56, seed=19)
    out += rect(0, h * 0.68, w, h * 0.2, mix(DARK, MID, 0.5)) + rect(0, h * 0.775, w, h * 0.01, AMBER)
    fx, fy = FOCUS[focus]
    out += truck(w * fx, h * 0.84, h * 0.4)
    return out


def breakfast_table(w, h, d, focus, item):
    """A breakfast table seen from above and laid edge to edge, the named dish large in its corner;
    each dish has a cloth of its own colour, so the grid's tiles never show the same table twice."""
    out = rect(0, 0, w, h, mix(CREAM, WHITE, 0.3))
    # A checked cloth over the whole table.
    cloth = {'halves': GREYTEAL, 'coffee': AMBER, 'eggcup': ORANGE}.get(item, AMBER)
    step = h * 0.1
    for i in range(int(w / step) + 2):
        out += rect(i * step, 0, step * 0.5, h, cloth, 0, 'fill-opacity="0.18"')
    for j in range(int(h / step) + 2):
        out += rect(0, j * step, w, step * 0.5, cloth, 0, 'fill-opacity="0.18"')
    fx, fy = FOCUS[focus]
    # Supporting things laid around the table, some running off its edges; the corner dish comes last.
    spots = [(0.12, 0.15), (0.5, 0.1), (0.88, 0.15), (0.1, 0.55), (0.42, 0.5), (0.9, 0.55), (0.15, 0.92), (0.55, 0.9), (0.92, 0.92),
             (0.68, 0.32), (0.3, 0.3), (0.3, 0.75), (0.7, 0.72)]
    # Each table is laid with things of its own, so no two tiles of the grid repeat a thing.
    kinds = {
        'halves': ['salt', 'cress', 'glass', 'cress', 'salt', 'glass', 'cress', 'salt', 'glass', 'cress', 'salt', 'glass', 'cress'],
        'coffee': ['jam', 'paper', 'toast', 'jam', 'toast', 'toast', 'jam', 'toast', 'jam', 'toast', 'jam', 'toast', 'jam'],
        'eggcup': ['soldiers', 'juice', 'spoon', 'soldiers', 'juice', 'eggs', 'spoon', 'soldiers', 'juice', 'spoon', 'eggs', 'soldiers', 'juice'],
    }.get(item, ['eggs'] * len(spots))
    for (x, y), kind in zip(spots, kinds):
        reach = 0.45 if item == 'pan' else 0.3  # the pan's handle reaches further
        if abs(x - fx) < reach and abs(y - fy) < 0.3:
            continue
        px, py = w * x, h * y
        drop = 'fill-opacity="0.14"'
        if kind == 'eggs':
            out += egg(px, py, h * 0.035, SHELL, 30) + egg(px + h * 0.06, py + h * 0.03, h * 0.032, SHELL_WHITE, -15)
        elif kind == 'toast':
            out += toast(px, py, h * 0.08) + toast(px + h * 0.05, py + h * 0.03, h * 0.08)
        elif kind == 'salt':  # salt and pepper, seen from above
            for k, c in enumerate((WHITE, SLATE)):
                out += circle(px + k * h * 0.05 + 3, py + 4, h * 0.022, DARK, drop) + circle(px + k * h * 0.05, py, h * 0.022, c) + \
                    circle(px + k * h * 0.05, py, h * 0.01, mix(c, DARK, 0.25))
        elif kind == 'cress':  # a pot of cress
            out += circle(px + 4, py + 5, h * 0.045, DARK, drop) + circle(px, py, h * 0.045, mix(BROWN, AMBER, 0.3))
            for k in range(7):
                a = k * 0.9
                out += circle(px + math.cos(a) * h * 0.02, py + math.sin(a) * h * 0.02, h * 0.014, TEAL if k % 2 else mix(TEAL, WHITE, 0.3))
        elif kind == 'glass':  # a glass of milk
            out += circle(px + 4, py + 5, h * 0.04, DARK, drop) + circle(px, py, h * 0.04, mix(PALETEAL, WHITE, 0.5)) + circle(px, py, h * 0.032, WHITE)
        elif kind == 'juice':
            out += circle(px + 4, py + 5, h * 0.042, DARK, drop) + circle(px, py, h * 0.042, mix(AMBER, WHITE, 0.5)) + circle(px, py, h * 0.034, AMBER) + \
                ellipse(px - h * 0.012, py - h * 0.012, h * 0.01, h * 0.006, WHITE, 'fill-opacity="0.5"')
        elif kind == 'spoon':
            t = 'transform="rotate(35 %.1f %.1f)"' % (px, py)
            out += '<g %s>' % t + ellipse(px, py - h * 0.05, h * 0.016, h * 0.024, mix(LIGHT, GREYTEAL, 0.3)) + \
                rect(px - h * 0.005, py - h * 0.03, h * 0.01, h * 0.09, mix(LIGHT, GREYTEAL, 0.3), 3) + '</g>'
        elif kind == 'jam':
            out += circle(px + 4, py + 5, h * 0.04, DARK, drop) + circle(px, py, h * 0.04, RUST) + circle(px, py, h * 0.03, mix(RUST, DARK, 0.25)) + \
                ellipse(px - h * 0.012, py - h * 0.015, h * 0.01, h * 0.005, WHITE, 'fill-opacity="0.4"')
        elif kind == 'paper':  # the morning's paper, folded
            t = 'transform="rotate(-10 %.1f %.1f)"' % (px, py)
            out += '<g %s>' % t + rect(px - h * 0.08 + 4, py - h * 0.1 + 5, h * 0.16, h * 0.2, DARK, 2, drop) + rect(px - h * 0.08, py - h * 0.1, h * 0.16, h * 0.2, LIGHT, 2)
            out += rect(px - h * 0.065, py - h * 0.085, h * 0.13, h * 0.025, DARK, 1)
            for k in range(5):
                out += rect(px - h * 0.065, py - h * 0.045 + k * h * 0.025, h * (0.13 if k % 2 else 0.09), h * 0.008, mix(DARK, WHITE, 0.6), 1)
            out += '</g>'
        else:  # toast soldiers for dipping
            for k in range(3):
                t = 'transform="rotate(%d %.1f %.1f)"' % (-20 + k * 12, px, py)
                out += rect(px - h * 0.012 + k * h * 0.03, py - h * 0.05, h * 0.024, h * 0.1, mix(AMBER, BROWN, 0.25), 3, t) + \
                    rect(px - h * 0.008 + k * h * 0.03, py - h * 0.045, h * 0.016, h * 0.09, mix(CREAM, AMBER, 0.3), 2, t)
    x, y = w * fx, h * fy
    if item == 'pan':
        out += ellipse(x + h * 0.03, y + h * 0.04, h * 0.36, h * 0.35, DARK, 'fill-opacity="0.15"') + pan(x, y, h * 0.34, 3)
    elif item == 'halves':
        # A platter of boiled eggs cut in half, yolks up, in a ring round a sprig of green.
        out += circle(x + h * 0.02, y + h * 0.04, h * 0.28, DARK, 'fill-opacity="0.12"') + circle(x, y + h * 0.02, h * 0.28, WHITE)
        out += circle(x, y + h * 0.02, h * 0.22, mix(WHITE, GREYTEAL, 0.12))
        for k in range(6):
            a = k * math.pi / 3 + 0.3
            ex, ey = x + math.cos(a) * h * 0.14, y + h * 0.02 + math.sin(a) * h * 0.14
            out += ellipse(ex, ey, h * 0.055, h * 0.04, WHITE, 'transform="rotate(%.0f %.1f %.1f)" stroke="%s" stroke-width="1.5"' % (math.degrees(a), ex, ey, mix(WHITE, GREYTEAL, 0.4)))
            out += circle(ex, ey, h * 0.022, AMBER)
        out += circle(x, y + h * 0.02, h * 0.04, TEAL) + circle(x + h * 0.025, y, h * 0.025, DEEPTEAL)
    elif item == 'coffee':
        out += circle(x - h * 0.1 + h * 0.02, y + h * 0.04, h * 0.22, DARK, 'fill-opacity="0.12"') + circle(x - h * 0.1, y + h * 0.02, h * 0.22, WHITE)
        out += circle(x - h * 0.1, y + h * 0.02, h * 0.17, mix(WHITE, GREYTEAL, 0.12)) + toast(x - h * 0.16, y - h * 0.02, h * 0.14)
        # A folded omelette beside the toast (the frying pan has its own tile), chives on top.
        ox, oy = x - h * 0.05, y + h * 0.08
        out += path('M%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f Z' % (ox - h * 0.1, oy, h * 0.1, h * 0.08, ox + h * 0.1, oy), mix(AMBER, BROWN, 0.15))
        out += path('M%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f Z' % (ox - h * 0.085, oy - h * 0.004, h * 0.085, h * 0.065, ox + h * 0.085, oy - h * 0.004), mix(AMBER, CREAM, 0.3))
        for k in range(4):
            out += line(ox - h * 0.05 + k * h * 0.03, oy + h * 0.03 + (k % 2) * h * 0.01, ox - h * 0.04 + k * h * 0.03, oy + h * 0.02 + (k % 2) * h * 0.01, TEAL, h * 0.006)
        out += circle(x + h * 0.22, y + h * 0.14, h * 0.12, DARK, 'fill-opacity="0.15"') + circle(x + h * 0.2, y + h * 0.12, h * 0.12, ORANGE)
        out += circle(x + h * 0.2, y + h * 0.12, h * 0.095, mix(BROWN, DARK, 0.35)) + rect(x + h * 0.3, y + h * 0.1, h * 0.07, h * 0.04, ORANGE, 6)
    else:
        out += circle(x + h * 0.02, y + h * 0.04, h * 0.25, DARK, 'fill-opacity="0.12"') + circle(x, y + h * 0.02, h * 0.25, WHITE)
        out += circle(x, y + h * 0.02, h * 0.19, mix(WHITE, AMBER, 0.15)) + egg_cup(x, y + h * 0.2, h * 0.3)
        out += egg(x + h * 0.3, y + h * 0.12, h * 0.05, SHELL_WHITE) + egg(x - h * 0.3, y + h * 0.15, h * 0.045, SHELL)
    return out


def grading_scene(w, h, d, focus='C'):
    """The grading room: eggs running on rollers past the candling lamp, a tray of graded eggs beside."""
    fx, fy = FOCUS[focus]
    out = rect(0, 0, w, h, d.linear([(0, mix(PALETEAL, WHITE, 0.5)), (1, mix(GREYTEAL, WHITE, 0.3))]))
    out += rect(0, h * 0.68, w, h * 0.32, mix(GREYTEAL, DARK, 0.2))
    top = h * (fy + 0.08)
    out += rect(0, top, w, h * 0.12, SLATE, 6) + rect(0, top + h * 0.12, w, h * 0.03, mix(SLATE, DARK, 0.3))
    for i in range(int(w / (h * 0.07)) + 1):
        x = i * h * 0.07 + h * 0.035
        out += egg(x, top - h * 0.025, h * 0.03, SHELL if i % 3 else SHELL_WHITE, 90, shine=False)
    lx = w * fx
    out += line(lx, 0, lx, top - h * 0.16, DARK, h * 0.01) + circle(lx, top - h * 0.13, h * 0.05, AMBER)
    out += path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z' % (lx - h * 0.03, top - h * 0.1, lx + h * 0.03, top - h * 0.1, lx, top - h * 0.04),
                AMBER, 'fill-opacity="0.35"')
    tx = w * (0.2 if fx > 0.5 else 0.8)
    out += rect(tx - h * 0.18, h * 0.76, h * 0.36, h * 0.16, mix(AMBER, BROWN, 0.2), 6)
    for r in range(2):
        for c in range(5):
            out += egg(tx - h * 0.14 + c * h * 0.07, h * (0.8 + r * 0.07), h * 0.026, SHELL_WHITE if (r + c) % 2 else SHELL)
    return out


def silo_scene(w, h, d, focus='C'):
    """The tall feed bins beside a layer barn on a clear morning."""
    fx, fy = FOCUS[focus]
    out = _land(w, h, d, 0.62)
    out += sun(w * (1 - fx), h * 0.18, h * 0.06) + cloud(w * 0.45, h * 0.1, h * 0.05, WHITE, 0.6)
    base = h * (fy + 0.32 if fy < 0.5 else 0.92)
    out += layer_barn(w * (fx + (-0.36 if fx > 0.5 else 0.36)), h * 0.8, h * 0.16, length=2.6)
    out += silo(w * fx - h * 0.1, base, h * 0.22) + silo(w * fx + h * 0.1, base, h * 0.26, mix(PALETEAL, WHITE, 0.2))
    return out


def nest_scene(w, h, d, focus='C'):
    """Inside the barn: a hen sitting in her nest box, new-laid eggs in the straw beside her."""
    fx, fy = FOCUS[focus]
    out = rect(0, 0, w, h, d.linear([(0, mix(BROWN, AMBER, 0.55)), (1, mix(BROWN, DARK, 0.1))]))
    for i in range(int(w / (h * 0.16)) + 1):
        out += rect(i * h * 0.16, 0, h * 0.006, h, DARK, 0, 'fill-opacity="0.15"')
    bx, by = w * fx, h * min(0.9, fy + 0.32)
    out += rect(bx - h * 0.42, by - h * 0.05, h * 0.84, h * 0.12, mix(BROWN, DARK, 0.25), 4)
    out += ellipse(bx, by - h * 0.05, h * 0.4, h * 0.07, mix(AMBER, CREAM, 0.3))
    for i in range(24):
        x = bx - h * 0.38 + (i * 37 % 100) / 100 * h * 0.76
        out += line(x, by - h * 0.06, x + h * 0.05, by - h * 0.09 - (i % 3) * h * 0.01, mix(AMBER, BROWN, 0.2), h * 0.005)
    out += hen(bx - h * 0.08, by - h * 0.04, h * 0.42, WHITE, fx > 0.5, wing=mix(WHITE, GREYTEAL, 0.3))
    out += egg(bx + h * 0.22, by - h * 0.06, h * 0.04, SHELL, 20) + egg(bx + h * 0.3, by - h * 0.05, h * 0.038, SHELL_WHITE, -10)
    return out


def stall_scene(w, h, d, focus='C'):
    """Market morning: a VREL stall under a striped awning, cartons stacked for the first customers."""
    fx, fy = FOCUS[focus]
    out = rect(0, 0, w, h, d.linear([(0, mix(AMBER, WHITE, 0.45)), (1, CREAM)]))
    out += rect(0, h * 0.82, w, h * 0.18, mix(GREYTEAL, DARK, 0.15))
    sx, sw = w * fx, h * 0.9
    top = h * max(0.08, fy - 0.42)
    out += line(sx - sw / 2, top, sx - sw / 2, h * 0.84, BROWN, h * 0.015) + line(sx + sw / 2, top, sx + sw / 2, h * 0.84, BROWN, h * 0.015)
    for i in range(8):
        out += rect(sx - sw / 2 - h * 0.02 + i * (sw + h * 0.04) / 8, top, (sw + h * 0.04) / 8, h * 0.1, ORANGE if i % 2 == 0 else WHITE)
    out += path('M%.1f,%.1f ' % (sx - sw / 2 - h * 0.02, top + h * 0.1) + ' '.join(
        'q%.1f,%.1f %.1f,0' % ((sw + h * 0.04) / 16, h * 0.04, (sw + h * 0.04) / 8) for _ in range(8)) + ' Z', ORANGE)
    out += rect(sx - sw / 2, h * 0.62, sw, h * 0.06, TEAL, 3) + rect(sx - sw / 2, h * 0.68, sw, h * 0.16, mix(TEAL, DARK, 0.3))
    for i in range(3):
        out += carton(sx - h * 0.28 + i * h * 0.28, h * 0.62, h * 0.12)
    out += carton(sx - h * 0.14, h * 0.53, h * 0.11) + carton(sx + h * 0.14, h * 0.53, h * 0.11)
    return out
