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


def horizons(w, h, d, focus='C'):
    """Sunrise over rolling farmland: a red barn, a road running to the horizon."""
    out = sky(w, h, NAVY, AMBER, d)
    out += rect(0, h * 0.35, w, h * 0.3, d.linear([(0, 'rgba(0,0,0,0)'), (1, ORANGE)]), 0, 'opacity="0.5"')
    out += sun(w * 0.62, h * 0.55, h * 0.1)
    out += cloud(w * 0.2, h * 0.22, h * 0.07, CREAM, 0.5) + cloud(w * 0.85, h * 0.18, h * 0.05, CREAM, 0.45)
    out += hill(w, h * 0.6, h * 0.04, 0.8, BROWN, h, 1.4)
    out += hill(w, h * 0.66, h * 0.05, 2.0, mix(TEAL, DARK, 0.2), h, 1.0)
    out += hill(w, h * 0.78, h * 0.05, 0.3, DEEPTEAL, h, 0.8)
    out += path('M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f L%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z' % (
        w * 0.605, h * 0.645, w * 0.58, h * 0.75, w * 0.7, h * 0.85, w * 0.6, h, w * 0.74, h, w * 0.82, h * 0.85, w * 0.63, h * 0.75,
        w * 0.615, h * 0.645), mix(AMBER, BROWN, 0.35))
    out += field_rows(w * 0.05, h * 0.7, w * 0.4, h, AMBER, 6, h * 0.006)
    out += barn(w * 0.27, h * 0.73, h * 0.22, ORANGE, DARK)
    out += silo(w * 0.36, h * 0.73, h * 0.2)
    out += tree(w * 0.83, h * 0.78, h * 0.2, DEEPTEAL) + tree(w * 0.9, h * 0.76, h * 0.14, TEAL)
    out += pine(w * 0.12, h * 0.74, h * 0.17) + pine(w * 0.08, h * 0.76, h * 0.13)
    out += fence(w * 0.05, w * 0.4, h * 0.93, h * 0.08, CREAM)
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
    """A modern laying barn with solar panels, a drone and a producer's tablet."""
    out = _land(w, h, d, 0.6)
    out += sun(w * 0.85, h * 0.2, h * 0.07)
    out += layer_barn(w * 0.45, h * 0.7, h * 0.22, LIGHT, TEAL)
    out += solar(w * 0.33, h * 0.58, h * 0.1) + solar(w * 0.45, h * 0.56, h * 0.1) + solar(w * 0.57, h * 0.58, h * 0.1)
    out += silo(w * 0.85, h * 0.72, h * 0.28) + silo(w * 0.92, h * 0.72, h * 0.22)
    out += drone(w * 0.2, h * 0.25, h * 0.12) + signal(w * 0.2, h * 0.38, h * 0.06, AMBER)
    out += signal(w * 0.62, h * 0.42, h * 0.05, ORANGE)
    out += rect(0, h * 0.8, w, h * 0.2, DEEPTEAL)
    out += tablet(w * 0.75, h * 0.86, h * 0.16)
    out += figure(w * 0.62, h * 0.98, h * 0.3, ORANGE, NAVY, SKIN[2], HAIR[1], 'cap')
    return out


def farm_stories(w, h, d, focus='C'):
    """A producer with a basket of eggs among free-run hens in front of the barn."""
    out = _land(w, h, d, 0.55)
    out += sun(w * 0.15, h * 0.18, h * 0.06)
    out += barn(w * 0.78, h * 0.66, h * 0.35, ORANGE, DARK)
    out += tree(w * 0.93, h * 0.66, h * 0.26, DEEPTEAL)
    out += rect(0, h * 0.66, w, h * 0.34, mix(AMBER, CREAM, 0.4))
    for i in range(40):
        out += rect((i * 97) % w, h * 0.7 + (i * 53) % int(h * 0.28), h * 0.02, h * 0.004, mix(AMBER, BROWN, 0.4), 1)
    out += fence(0, w * 0.62, h * 0.68, h * 0.09, WHITE)
    out += figure(w * 0.42, h * 0.95, h * 0.52, TEAL, NAVY, SKIN[1], HAIR[2], 'long',
                  hold=basket(0.22, -0.38, 0.25))
    for i, (x, y, c, fl, pk) in enumerate([(0.12, 0.9, WHITE, False, True), (0.22, 0.8, mix(BROWN, AMBER, 0.4), True, False),
                                          (0.6, 0.88, WHITE, True, False), (0.7, 0.96, mix(BROWN, AMBER, 0.4), False, True),
                                          (0.85, 0.86, AMBER, True, True), (0.3, 0.97, WHITE, False, False)]):
        out += hen(w * x, h * y, h * (0.11 + 0.02 * (i % 3)), c, fl, pk)
    return out


def time_tides(w, h, d, focus='C'):
    """An hourglass of eggs in front of calendar leaves from past decades."""
    out = rect(0, 0, w, h, d.linear([(0, NAVY), (1, MID)]))
    for i, yr in enumerate(('1968', '1979', '1991', '2004', '2015', '2025')):
        x = w * (0.04, 0.17, 0.3, 0.6, 0.73, 0.86)[i]
        y = h * (0.14 + 0.08 * (i % 2))
        out += rect(x, y, h * 0.16, h * 0.2, LIGHT if i != 5 else ORANGE, 6, 'transform="rotate(%d %.1f %.1f)"' % ((i % 3 - 1) * 6, x, y))
        out += rect(x, y, h * 0.16, h * 0.045, ORANGE if i != 5 else AMBER, 6, 'transform="rotate(%d %.1f %.1f)"' % ((i % 3 - 1) * 6, x, y))
        out += text(x + h * 0.08, y + h * 0.14, yr, h * 0.045, DARK if i != 5 else WHITE, 800, 'middle', 'DejaVu Sans',
                    'transform="rotate(%d %.1f %.1f)"' % ((i % 3 - 1) * 6, x, y))
    out += rect(0, h * 0.78, w, h * 0.22, mix(BROWN, DARK, 0.3))
    out += ellipse(w * 0.5, h * 0.8, h * 0.25, h * 0.03, DARK, 'fill-opacity="0.4"')
    out += hourglass(w * 0.5, h * 0.55, h * 0.25)
    out += egg(w * 0.2, h * 0.85, h * 0.04, SHELL) + egg(w * 0.8, h * 0.88, h * 0.035, SHELL_WHITE)
    return out


def supply(w, h, d, focus='C'):
    """The supply chain: a VREL truck leaving the grading station with cartons."""
    out = _land(w, h, d, 0.55)
    out += rect(w * 0.55, h * 0.32, w * 0.4, h * 0.36, LIGHT) + poly([(w * 0.53, h * 0.33), (w * 0.75, h * 0.22), (w * 0.97, h * 0.33)], TEAL)
    out += rect(w * 0.6, h * 0.44, w * 0.1, h * 0.24, SLATE) + rect(w * 0.78, h * 0.42, w * 0.12, h * 0.08, AMBER)
    out += text(w * 0.84, h * 0.485, 'GRADING', h * 0.035, DARK, 800)
    out += rect(0, h * 0.68, w, h * 0.32, mix(DARK, MID, 0.5))
    out += rect(0, h * 0.82, w, h * 0.012, AMBER)
    out += truck(w * 0.35, h * 0.8, h * 0.3)
    for i in range(3):
        out += carton(w * (0.66 + i * 0.1), h * (0.92 - (i % 2) * 0.02), h * 0.11, colour=[GREYTEAL, TEAL, SLATE][i])
    return out


def community(w, h, d, focus='C'):
    """A community breakfast: neighbours around a table with eggs, toast and mugs."""
    out = rect(0, 0, w, h, d.linear([(0, AMBER), (1, ORANGE)]))
    for i in range(7):
        out += ellipse(w * (0.05 + i * 0.16), h * 0.15, h * 0.05, h * 0.03, WHITE, 'fill-opacity="0.5"')
        out += line(w * (0.05 + i * 0.16), 0, w * (0.05 + i * 0.16), h * 0.12, WHITE, 1.5, 'stroke-opacity="0.6"')
    out += rect(w * 0.08, h * 0.22, w * 0.22, h * 0.28, LIGHT, 8) + text(w * 0.19, h * 0.3, 'BREAKFAST', h * 0.035, TEAL, 900)
    out += text(w * 0.19, h * 0.36, 'CLUB', h * 0.035, TEAL, 900) + egg(w * 0.19, h * 0.43, h * 0.035, AMBER, shine=False)
    people = [(0.25, TEAL, SKIN[0], HAIR[3], 'long'), (0.4, NAVY, SKIN[3], HAIR[0], 'short'), (0.55, GREYTEAL, SKIN[4], HAIR[5], 'short'),
              (0.7, BROWN, SKIN[1], HAIR[1], 'long'), (0.84, MID, SKIN[2], HAIR[4], 'short')]
    for i, (x, shirt, skin, hair, st) in enumerate(people):
        out += figure(w * x, h * (0.92 if i % 2 else 0.9), h * (0.62 if i % 2 else 0.55), shirt, DARK, skin, hair, st, arm_up=(i == 2))
    out += rect(w * 0.12, h * 0.72, w * 0.82, h * 0.06, LIGHT, 6) + rect(w * 0.15, h * 0.78, w * 0.02, h * 0.22, BROWN) + \
        rect(w * 0.89, h * 0.78, w * 0.02, h * 0.22, BROWN)
    out += pan(w * 0.33, h * 0.72, h * 0.06, 2) + toast(w * 0.5, h * 0.7, h * 0.04) + mug(w * 0.62, h * 0.72, h * 0.05) + \
        egg_cup(w * 0.72, h * 0.72, h * 0.06) + mug(w * 0.82, h * 0.72, h * 0.045, ORANGE)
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
    """A handshake over a carton of eggs: graders, processors and producers working together."""
    out = rect(0, 0, w, h, d.linear([(0, GREYTEAL), (1, TEAL)], 0, 0, 1, 1))
    out += circle(w * 0.5, h * 0.45, h * 0.36, WHITE, 'fill-opacity="0.08"') + circle(w * 0.5, h * 0.45, h * 0.26, WHITE, 'fill-opacity="0.08"')
    out += handshake(w * 0.5, h * 0.4, h * 0.34)
    out += rect(0, h * 0.74, w, h * 0.26, mix(BROWN, DARK, 0.2))
    out += layer_barn(w * 0.16, h * 0.74, h * 0.12) + truck(w * 0.84, h * 0.74, h * 0.15)
    out += carton(w * 0.5, h * 0.9, h * 0.32)
    return out


def recipes(w, h, d, focus='C', frittata=False):
    """A frying pan with eggs on a kitchen table, with a whisk, a bowl and loose eggs."""
    out = rect(0, 0, w, h, mix(CREAM, AMBER, 0.25))
    for i in range(0, int(w / (h * 0.12)) + 2):
        out += rect(i * h * 0.12, 0, h * 0.06, h, WHITE, 0, 'fill-opacity="0.12"')
    fx, fy = FOCUS[focus]
    out += ellipse(w * fx + h * 0.03, h * fy + h * 0.04, h * 0.3, h * 0.28, DARK, 'fill-opacity="0.15"')
    out += pan(w * fx, h * fy, h * 0.27, 2, frittata)
    out += bowl(w * (fx + 0.32 if fx < 0.5 else fx - 0.32), h * 0.8, h * 0.12)
    out += whisk(w * (0.9 if fx < 0.5 else 0.1), h * 0.5, h * 0.25, -35 if fx < 0.5 else 35)
    out += egg(w * 0.12, h * 0.86, h * 0.05, SHELL) + egg(w * 0.18, h * 0.9, h * 0.045, SHELL_WHITE, 30)
    out += egg(w * 0.88, h * 0.15, h * 0.045, SHELL, -20)
    out += circle(w * 0.75, h * 0.88, h * 0.03, TEAL) + circle(w * 0.78, h * 0.9, h * 0.025, '#4f8a3c')
    return out


def leader(w, h, d, focus='C'):
    """A speaker at a VREL lectern before a screen showing the year's results."""
    out = rect(0, 0, w, h, d.linear([(0, DARK), (1, NAVY)]))
    out += rect(w * 0.5, h * 0.1, w * 0.42, h * 0.5, MID, 6) + rect(w * 0.52, h * 0.13, w * 0.38, h * 0.44, DARK, 4)
    out += bars(w * 0.56, h * 0.52, w * 0.3, h * 0.3, [4, 5, 5, 7, 9], [GREYTEAL, GREYTEAL, GREYTEAL, TEAL, ORANGE])
    out += circle(w * 0.2, h * 0.25, h * 0.3, AMBER, 'fill-opacity="0.08"')
    out += figure(w * 0.3, h * 0.86, h * 0.62, ORANGE, DARK, SKIN[2], HAIR[1], 'short')
    out += lectern(w * 0.33, h * 0.96, h * 0.38)
    out += rect(0, h * 0.94, w, h * 0.06, mix(DARK, BROWN, 0.3))
    return out


def pullets(w, h, d, focus='C'):
    """Young pullets in a bright rearing barn, with feeder lines and warm light."""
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
    birds = [(0.1, 0.78), (0.22, 0.72), (0.3, 0.88), (0.42, 0.76), (0.52, 0.92), (0.6, 0.7), (0.68, 0.85), (0.8, 0.75), (0.9, 0.9),
             (0.15, 0.95), (0.36, 0.66), (0.76, 0.96), (0.95, 0.7)]
    for i, (x, y) in enumerate(birds):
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
    """A ledger and a rising bar chart, with an egg as the paperweight."""
    out = rect(0, 0, w, h, d.linear([(0, NAVY), (1, DARK)]))
    out += rect(w * 0.08, h * 0.25, w * 0.42, h * 0.6, LIGHT, 6, 'transform="rotate(-4 %.1f %.1f)"' % (w * 0.3, h * 0.5))
    for i in range(9):
        y = h * (0.33 + i * 0.055)
        out += line(w * 0.12, y, w * 0.3, y - w * 0.012, mix(DARK, WHITE, 0.6), h * 0.008, 'transform="rotate(-4 %.1f %.1f)"' % (w * 0.3, h * 0.5))
        out += line(w * 0.36, y - w * 0.014, w * 0.45, y - w * 0.02, TEAL if i != 8 else ORANGE, h * 0.008,
                    'transform="rotate(-4 %.1f %.1f)"' % (w * 0.3, h * 0.5))
    out += bars(w * 0.58, h * 0.82, w * 0.34, h * 0.55, [5, 6, 6.5, 7.5, 9], [GREYTEAL, GREYTEAL, GREYTEAL, TEAL, ORANGE])
    out += rect(w * 0.56, h * 0.82, w * 0.38, h * 0.006, WHITE, 0, 'fill-opacity="0.4"')
    out += egg(w * 0.42, h * 0.8, h * 0.07, SHELL) + coin(w * 0.16, h * 0.86, h * 0.045)
    return out


def leaders_duo(w, h, d, chair, ceo):
    """The Chair and the Chief Executive Officer side by side."""
    out = rect(0, 0, w, h, ORANGE)
    half = w / 2
    a = '<svg x="0" y="0" width="%.0f" height="%.0f" viewBox="0 0 %.0f %.0f" preserveAspectRatio="xMidYMid slice">%s</svg>' % (half, h, h, h, bust(h, h, chair, d))
    b = '<svg x="%.0f" y="0" width="%.0f" height="%.0f" viewBox="0 0 %.0f %.0f" preserveAspectRatio="xMidYMid slice">%s</svg>' % (half, half, h, h, h, bust(h, h, ceo, d))
    return out + a + b + rect(half - 3, 0, 6, h, WHITE)


def board_map(w, h, d, zones_png_uri):
    """Board members gathered around the map of the ten zones."""
    out = rect(0, 0, w, h, d.linear([(0, TEAL), (1, DEEPTEAL)]))
    out += rect(w * 0.1, h * 0.58, w * 0.8, h * 0.14, mix(BROWN, DARK, 0.1), 10)
    out += '<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" href="%s" preserveAspectRatio="xMidYMid meet"/>' % (
        w * 0.32, h * 0.1, w * 0.36, h * 0.52, zones_png_uri)
    people = [(0.12, ORANGE, SKIN[0], HAIR[3], 'long'), (0.24, NAVY, SKIN[3], HAIR[0], 'short'), (0.76, GREYTEAL, SKIN[1], HAIR[4], 'short'),
              (0.88, BROWN, SKIN[4], HAIR[5], 'long')]
    for i, (x, shirt, skin, hair, st) in enumerate(people):
        out += figure(w * x, h * 1.02, h * 0.7, shirt, DARK, skin, hair, st, flip=x > 0.5, arm_up=(i in (1, 2)))
    return out


def on_farm(w, h, d, focus='C'):
    """A producer's tablet and toolbox in front of the barn: practical tools for the farm."""
    out = _land(w, h, d, 0.5)
    out += barn(w * 0.3, h * 0.6, h * 0.3, ORANGE, DARK) + layer_barn(w * 0.72, h * 0.58, h * 0.12)
    out += rect(0, h * 0.62, w, h * 0.38, mix(BROWN, AMBER, 0.3))
    out += rect(w * 0.08, h * 0.72, w * 0.84, h * 0.05, BROWN, 4)
    out += tablet(w * 0.32, h * 0.84, h * 0.15)
    tb = rect(-0.6, -0.4, 1.2, 0.4, ORANGE, 0.05) + rect(-0.6, -0.5, 1.2, 0.12, RUST, 0.04) + \
        path('M-0.2,-0.5 L-0.2,-0.65 L0.2,-0.65 L0.2,-0.5', 'none', 'stroke="%s" stroke-width="0.06"' % DARK) + rect(-0.08, -0.3, 0.16, 0.08, DARK)
    out += place(w * 0.68, h * 0.95, h * 0.28, tb)
    out += carton(w * 0.87, h * 0.95, h * 0.12)
    return out


def hen_closeup(w, h, d, focus='C'):
    out = _land(w, h, d, 0.55)
    out += rect(0, h * 0.7, w, h * 0.3, mix(AMBER, CREAM, 0.4))
    fx, fy = FOCUS[focus]
    size = 0.6 if focus == 'C' else 0.4
    feet = fy + size / 2
    out += ellipse(w * fx, h * feet, h * size / 2, h * 0.04, DARK, 'fill-opacity="0.2"')
    out += hen(w * fx, h * feet, h * size, mix(BROWN, AMBER, 0.45), fx > 0.5, wing=BROWN)
    return out


def carton_top(w, h, d, focus='C'):
    """A dozen eggs in an open carton seen from above."""
    out = rect(0, 0, w, h, mix(GREYTEAL, WHITE, 0.15))
    cx, cy = w * FOCUS[focus][0], h * FOCUS[focus][1]
    cw, ch = h * 0.95, h * 0.42
    out += rect(cx - cw / 2 + 8, cy - ch / 2 + 10, cw, ch, DARK, 14, 'fill-opacity="0.2"')
    out += rect(cx - cw / 2, cy - ch / 2, cw, ch, GREYTEAL, 14)
    cols = [SHELL, SHELL_WHITE, SHELL, AMBER, SHELL_WHITE, SHELL, SHELL_WHITE, SHELL, SHELL, SHELL_WHITE, AMBER, SHELL]
    for r in range(2):
        for c in range(6):
            x = cx - cw / 2 + cw * (c + 0.5) / 6
            y = cy - ch / 2 + ch * (r + 0.5) / 2
            out += circle(x, y, ch * 0.22, mix(GREYTEAL, DARK, 0.2))
            out += ellipse(x, y, ch * 0.19, ch * 0.19, cols[r * 6 + c]) + ellipse(x - ch * 0.06, y - ch * 0.06, ch * 0.05, ch * 0.07, WHITE, 'fill-opacity="0.55"')
    return out


def basket_scene(w, h, d, focus='C'):
    out = rect(0, 0, w, h, d.linear([(0, mix(TEAL, WHITE, 0.2)), (1, TEAL)]))
    out += rect(0, h * 0.68, w, h * 0.32, mix(BROWN, DARK, 0.15))
    fx, fy = FOCUS[focus]
    out += ellipse(w * fx, h * (fy + 0.2), h * 0.3, h * 0.04, DARK, 'fill-opacity="0.3"')
    out += basket(w * fx, h * (fy + 0.2), h * 0.5)
    return out


def barn_scene(w, h, d, focus='C'):
    out = _land(w, h, d, 0.6)
    fx, fy = FOCUS[focus]
    out += sun(w * (1 - fx), h * 0.2, h * 0.07)
    size = 0.5 if focus == 'C' else 0.34
    feet = fy + (0.2 if focus == 'C' else 0.18)
    side = 0.12 if focus == 'C' else 0.1
    out += silo(w * (fx + side if fx <= 0.5 else fx - side), h * feet, h * size * 0.8)
    out += barn(w * fx, h * feet, h * size, ORANGE, DARK)
    return out


def farmer_scene(w, h, d, focus='C'):
    out = _land(w, h, d, 0.5)
    out += rect(0, h * 0.66, w, h * 0.34, mix(AMBER, CREAM, 0.3))
    fx, fy = FOCUS[focus]
    out += figure(w * fx, h * (fy + 0.26), h * 0.78, TEAL, NAVY, SKIN[2], HAIR[1], 'cap', hold=egg(0.22, -0.42, 0.05, SHELL))
    out += hen(w * (fx + 0.22 if fx < 0.6 else fx - 0.22), h * (fy + 0.25), h * 0.2, WHITE, fx > 0.6)
    return out


def chicks_scene(w, h, d, focus='C'):
    out = rect(0, 0, w, h, d.linear([(0, mix(AMBER, WHITE, 0.4)), (1, AMBER)]))
    out += rect(0, h * 0.7, w, h * 0.3, mix(AMBER, BROWN, 0.3))
    for i, (x, y) in enumerate([(0.3, 0.8), (0.5, 0.86), (0.7, 0.8), (0.4, 0.95), (0.62, 0.96)]):
        out += chick(w * x, h * y, h * 0.22, '#f7d774' if i % 2 else mix(AMBER, WHITE, 0.5), i % 2 == 1)
    return out


def fried_scene(w, h, d, focus='C'):
    return recipes(w, h, d, focus)


def truck_scene(w, h, d, focus='C'):
    out = _land(w, h, d, 0.55)
    out += rect(0, h * 0.68, w, h * 0.32, mix(DARK, MID, 0.5)) + rect(0, h * 0.83, w, h * 0.012, AMBER)
    fx, fy = FOCUS[focus]
    out += truck(w * fx, h * (fy + 0.3), h * 0.42)
    return out


def breakfast_table(w, h, d, focus, item):
    """A breakfast table seen from above, with one item in the named corner."""
    out = rect(0, 0, w, h, mix(CREAM, AMBER, 0.2))
    for i in range(0, int(h / (h * 0.1)) + 1):
        out += rect(0, i * h * 0.1, w, h * 0.004, BROWN, 0, 'fill-opacity="0.15"')
    out += rect(w * 0.05, h * 0.05, w * 0.9, h * 0.9, 'none', 0,
                'stroke="%s" stroke-width="%.1f" stroke-opacity="0.15" stroke-dasharray="%.1f %.1f"' % (TEAL, h * 0.01, h * 0.03, h * 0.02))
    fx, fy = FOCUS[focus]
    x, y = w * fx, h * fy
    if item == 'pan':
        out += ellipse(x + h * 0.02, y + h * 0.03, h * 0.24, h * 0.23, DARK, 'fill-opacity="0.15"') + pan(x, y, h * 0.22, 3)
    elif item == 'coffee':
        out += circle(x - h * 0.1, y + h * 0.02, h * 0.14, WHITE) + toast(x - h * 0.1, y + h * 0.02, h * 0.12) + mug(x + h * 0.14, y + h * 0.12, h * 0.16)
    else:
        out += circle(x, y + h * 0.02, h * 0.17, WHITE) + egg_cup(x, y + h * 0.16, h * 0.2) + \
            egg(x + h * 0.22, y + h * 0.1, h * 0.04, SHELL_WHITE) + egg(x - h * 0.22, y + h * 0.12, h * 0.035, SHELL)
    return out
