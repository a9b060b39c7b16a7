"""Pictures for people to look at: a contact sheet and a sample match screen.

The match screen imitates what the game shows: every picture is brought to
16 bits per pixel (RGB565) and its white key, as white is after that
conversion, is skipped.
"""
from PIL import Image, ImageDraw

from .canvas import opaque_mask
from .hud import font

CHECKER = ((92, 92, 104), (120, 120, 132))


def _checker(size, cell=8):
    img = Image.new('RGB', size, CHECKER[0])
    d = ImageDraw.Draw(img)
    for y in range(0, size[1], cell):
        for x in range((y // cell) % 2 * cell, size[0], 2 * cell):
            d.rectangle((x, y, x + cell - 1, y + cell - 1), fill=CHECKER[1])
    return img


def contact_sheet(pictures, path, width=1240, gap=14):
    """All pictures in list order, labelled; see-through areas checkered."""
    label_f = font('DejaVuSans.ttf', 12)
    places, x, y, shelf = [], gap, gap, 0
    for name, img, keyed in pictures:
        w, h = img.size
        if x + w + gap > width and x > gap:
            x, y = gap, y + shelf + 20 + gap
            shelf = 0
        places.append((x, y))
        x += max(w, 60) + gap
        shelf = max(shelf, h)
    sheet = Image.new('RGB', (width, y + shelf + 20 + gap), (40, 40, 48))
    d = ImageDraw.Draw(sheet)
    for (name, img, keyed), (x, y) in zip(pictures, places):
        if keyed:
            back = _checker(img.size)
            back.paste(img, (0, 0), opaque_mask(img))
            sheet.paste(back, (x, y))
        else:
            sheet.paste(img, (x, y))
        d.text((x, y + img.height + 3), f'{name} {img.width}x{img.height}', font=label_f,
               fill=(230, 230, 230))
    sheet.save(path, optimize=False)


def to_16_bits(img):
    """The picture as the 16-bit display shows it, with its mask of kept pixels."""
    def down(bits):
        return lambda v: (v >> (8 - bits) << (8 - bits)) | (v >> (8 - bits) >> (2 * bits - 8))
    r, g, b = img.convert('RGB').split()
    shown = Image.merge('RGB', (r.point(down(5)), g.point(down(6)), b.point(down(5))))
    return shown, opaque_mask(shown)


def match_screen(p, path, left_pose=0, right_pose=1, left_health=87, right_health=42,
                 clock=('1', '2', '7'), banner=None):
    """A match frame laid out like the game's; p maps names to pictures."""
    screen = Image.new('RGB', (640, 480), (0, 0, 0))
    ImageDraw.Draw(screen).rectangle((72, 30, 574, 354), fill=(255, 255, 255))

    def put(name, xy, pattern=None):
        img = p[name]
        if pattern is not None:
            col, row = pattern % 5, pattern // 5
            img = img.crop((col * 120, row * 90, col * 120 + 120, row * 90 + 90))
        shown, mask = to_16_bits(img)
        screen.paste(shown, xy, mask)

    put('panel', (85, 365))
    put('ring', (60, 13))
    for health, x in ((left_health, 108), (right_health, 470)):
        put(str(health // 10), (x, 395))
        put(str(health % 10), (x + 30, 395))
    if banner:
        put(banner[0], banner[1])
    put(clock[0] + '_', (290, 408))
    put('dp', (305, 408))
    put(clock[1] + '_', (318, 408))
    put(clock[2] + '_', (338, 408))
    # The right boxer first: the left one is drawn over it.
    put('enemigo', right_pose[1] if isinstance(right_pose, tuple) else (450, 265),
        right_pose[0] if isinstance(right_pose, tuple) else right_pose)
    put('boxer', left_pose[1] if isinstance(left_pose, tuple) else (75, 20),
        left_pose[0] if isinstance(left_pose, tuple) else left_pose)
    screen.save(path, optimize=False)
