#!/usr/bin/python3
"""Writes a contact sheet of every picture the pages use, to look at them side by side.

    /usr/bin/python3 tools/artwork/contact_sheet.py /tmp/sheet.png            # everything
    /usr/bin/python3 tools/artwork/contact_sheet.py /tmp/sheet.png portraits  # names matching a word

Each cell shows one file at its own aspect ratio with its path and pixel size beneath; the SVG
logos and icons are rendered at two sizes, the smaller one the size the cover draws them at.
"""
import io
import os
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

sys.dont_write_bytecode = True
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WEB = os.path.join(ROOT, 'web')
FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
CELL_W, CELL_H, LABEL = 320, 220, 28


def pictures(words):
    found = []
    for top in ('assets', 'start-images'):
        for base, _, files in os.walk(os.path.join(WEB, top)):
            for f in files:
                rel = os.path.relpath(os.path.join(base, f), WEB)
                if f.endswith(('.jpg', '.png', '.svg')) and (not words or any(w.lower() in rel.lower() for w in words)):
                    found.append(rel)
    return sorted(found)


def load(rel, width):
    path = os.path.join(WEB, rel)
    if rel.endswith('.svg'):
        png = subprocess.run(['rsvg-convert', '-w', str(width), '-f', 'png', path], check=True, capture_output=True).stdout
        return Image.open(io.BytesIO(png)).convert('RGBA')
    return Image.open(path).convert('RGBA')


def cell(rel):
    out = Image.new('RGB', (CELL_W, CELL_H + LABEL), '#d9d9d9')
    if rel.endswith('.svg'):
        # Large and at the smallest size the page shows it (the cover logo is at least 126 px wide).
        big, small = load(rel, 180), load(rel, 126 if 'egg1' in rel else 28)
        ground = '#5e8282' if 'light' not in rel else '#ffffff'
        out.paste(ground, (0, 0, CELL_W, CELL_H))
        big.thumbnail((CELL_W - 150, CELL_H - 10))
        out.paste(big, (5, (CELL_H - big.height) // 2), big)
        out.paste(small, (CELL_W - small.width - 5, (CELL_H - small.height) // 2), small)
        size = 'svg'
    else:
        img = load(rel, 0)
        size = '%dx%d' % img.size
        if 'zones-map' in rel:
            out.paste('#1a6e6e', (0, 0, CELL_W, CELL_H))
        img.thumbnail((CELL_W, CELL_H), Image.LANCZOS)
        out.paste(img, ((CELL_W - img.width) // 2, (CELL_H - img.height) // 2), img)
    d = ImageDraw.Draw(out)
    font = ImageFont.truetype(FONT, 11)
    d.text((4, CELL_H + 2), rel.replace('assets/images/', '')[-52:], font=font, fill='#1a1a2e')
    d.text((4, CELL_H + 15), size, font=font, fill='#555555')
    return out


def main():
    target, words = sys.argv[1], sys.argv[2:]
    rels = pictures(words)
    cols = 6
    rows = (len(rels) + cols - 1) // cols
    sheet = Image.new('RGB', (cols * (CELL_W + 6) + 6, rows * (CELL_H + LABEL + 6) + 6), '#ffffff')
    for i, rel in enumerate(rels):
        r, c = divmod(i, cols)
        sheet.paste(cell(rel), (6 + c * (CELL_W + 6), 6 + r * (CELL_H + LABEL + 6)))
    sheet.save(target)
    print('%d pictures -> %s' % (len(rels), target))


if __name__ == '__main__':
    main()
