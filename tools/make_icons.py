#!/usr/bin/python3
"""Make the desktop icons of Trompezula from the game's own sprite sheets.

    /usr/bin/python3 tools/make_icons.py

Writes data/icons/trompezula-SIZE.png for 48, 64, 128 and 256 pixels: the two
boxers squaring up on a patch of ring floor inside the green ropes.  Needs
Debian's python3-pil.  The output is committed; two runs give identical files.
"""
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SIZES = (48, 64, 128, 256)

FLOOR = (250, 250, 246, 255)
ROPE = (40, 128, 56, 255)
ROPE_LIGHT = (120, 196, 120, 255)


def pattern(sheet, number):
    """One 120x90 pattern of a sprite sheet, its white made see-through."""
    column, row = number % 5, number // 5
    frame = sheet.crop((column * 120, row * 90, column * 120 + 120, row * 90 + 90)).convert("RGBA")
    frame.putdata([(0, 0, 0, 0) if p[:3] == (255, 255, 255) else p for p in frame.getdata()])
    return frame


def icon():
    boxer = Image.open(os.path.join(ROOT, "assets", "boxer.bmp"))
    enemigo = Image.open(os.path.join(ROOT, "assets", "enemigo.bmp"))
    canvas = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    draw.rounded_rectangle((8, 8, 247, 247), radius=36, fill=FLOOR, outline=ROPE, width=12)
    draw.rounded_rectangle((20, 20, 235, 235), radius=26, outline=ROPE_LIGHT, width=3)
    # The orange boxer lands its upper glove on the violet one, as on the title screen.
    left = pattern(boxer, 7).resize((160, 120), Image.LANCZOS)
    right = pattern(enemigo, 1).resize((160, 120), Image.LANCZOS)
    canvas.alpha_composite(right, (58, 40))
    canvas.alpha_composite(left, (30, 96))
    return canvas


def main():
    big = icon()
    out = os.path.join(ROOT, "data", "icons")
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        picture = big if size == 256 else big.resize((size, size), Image.LANCZOS)
        picture.save(os.path.join(out, "trompezula-%d.png" % size), optimize=False)


if __name__ == "__main__":
    main()
