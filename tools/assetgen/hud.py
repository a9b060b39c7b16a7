"""The match screen's pictures: ropes, score panel, digits and banners."""
import math

from PIL import Image, ImageDraw, ImageFont

from .canvas import SS, Sketch, ellipse_points, mix, ramp

FONT_DIRS = ('/usr/share/fonts/truetype/dejavu/', '/usr/share/fonts/opentype/urw-base35/')


def font(name, size):
    """A font from the Debian font packages, by file name."""
    for d in FONT_DIRS:
        try:
            return ImageFont.truetype(d + name, size)
        except OSError:
            continue
    raise SystemExit(f'font {name} not found: install fonts-dejavu-core and fonts-urw-base35')


# --- ropes ------------------------------------------------------------------

def ring(d):
    """Ropes and corner posts round the floor; floor and outside stay white.

    d.floor is the floor's rectangle (x0, y0, x1, y1, inclusive) in the
    picture; the ropes run just outside it.
    """
    sk = Sketch(d.size[0], d.size[1], d.outline)
    x0, y0, x1, y1 = d.floor
    x1, y1 = x1 + 1, y1 + 1                     # continuous edges
    for k in range(d.ropes):
        out = d.rope_pitch * k
        ax0, ay0 = x0 - out - d.rope_w, y0 - out - d.rope_w
        ax1, ay1 = x1 + out + d.rope_w, y1 + out + d.rope_w
        _rope(sk, d, ax0, ay0, ax1, y0 - out, 'h')          # top
        _rope(sk, d, ax0, y1 + out, ax1, ay1, 'h')          # bottom
        _rope(sk, d, ax0, ay0, x0 - out, ay1, 'v')          # left
        _rope(sk, d, x1 + out, ay0, ax1, ay1, 'v')          # right
    span = d.rope_pitch * (d.ropes - 1) + d.rope_w
    # Ties halfway along each side hold the ropes together.
    mx, my = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    for (a, b, c, e) in ((mx - 2, y0 - span, mx + 2, y0), (mx - 2, y1, mx + 2, y1 + span),
                         (x0 - span, my - 2, x0, my + 2), (x1, my - 2, x1 + span, my + 2)):
        sk.rect(a, b, c, e, d.outline)
        sk.rect(a + 1, b + 1 if b < y0 else b, c - 1, e - 1 if e > y1 else e, d.tie)
    # Corner posts, each with its padded turnbuckle.
    mid = span / 2.0
    corners = ((x0 - mid, y0 - mid), (x1 + mid, y0 - mid), (x0 - mid, y1 + mid), (x1 + mid, y1 + mid))
    for (cx, cy), pad in zip(corners, d.corner_pads):
        sk.shaded_ellipse(cx, cy, d.post_r, d.post_r, d.post, d.outline)
        sk.shaded_ellipse(cx, cy, d.post_r - 2.5, d.post_r - 2.5, pad, d.outline, ow=1.0)
    return sk.finish()


def _rope(sk, d, a, b, c, e, way):
    """A twisted rope filling the box a..c x b..e (continuous)."""
    sk.rect(a, b, c, e, d.rope[1])
    if way == 'h':
        sk.rect(a, b, c, b + 1, d.rope[2])       # lit top
        sk.rect(a, e - 1, c, e, d.rope[0])       # shaded underside
        x = a
        while x < c:                              # the twist
            sk.rect(x, b + 1, min(x + 1, c), e - 1, d.rope[0])
            x += d.twist
    else:
        sk.rect(a, b, a + 1, e, d.rope[2])
        sk.rect(c - 1, b, c, e, d.rope[0])
        y = b
        while y < e:
            sk.rect(a + 1, y, c - 1, min(y + 1, e), d.rope[0])
            y += d.twist


# --- score panel ------------------------------------------------------------

def panel(d):
    """Three boxes joined by a bar; pale opaque insides hide what was under them."""
    sk = Sketch(d.size[0], d.size[1], d.outline)
    boxes = (d.left_box, d.middle_box, d.right_box)
    bar_y0, bar_y1 = d.bar_rows
    # The bar runs behind the boxes from the first to the last.
    l, r = boxes[0][2], boxes[2][0]
    sk.rect(l, bar_y0, r, bar_y1, d.outline)
    n = 48
    for k in range(n):
        t = k / (n - 1)
        c = ramp((d.left_colour[1], d.middle_colour[1], d.right_colour[1]), t)
        xa = l + (r - l) * k / n
        xb = l + (r - l) * (k + 1) / n
        sk.rect(xa, bar_y0 + 1, xb, bar_y1 - 1, c)
        sk.rect(xa, bar_y0 + 1, xb, bar_y0 + 2, mix(c, d.shine, 0.45))
    for (x0, y0, x1, y1), colour, fill in zip(
            boxes, (d.left_colour, d.middle_colour, d.right_colour),
            (d.left_fill, d.middle_fill, d.right_fill)):
        _box(sk, d, x0, y0, x1 + 1, y1 + 1, colour, fill)
    return sk.finish()


def _round_rect(sk, x0, y0, x1, y1, r, colour):
    sk.rect(x0 + r, y0, x1 - r, y1, colour)
    sk.rect(x0, y0 + r, x1, y1 - r, colour)
    for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
        sk.poly(ellipse_points(cx, cy, r, r, steps=32), colour)


def _box(sk, d, x0, y0, x1, y1, colour, fill):
    """A framed box: outline, coloured frame with a lit edge, pale inside."""
    r = d.corner
    _round_rect(sk, x0, y0, x1, y1, r, d.outline)
    _round_rect(sk, x0 + 1, y0 + 1, x1 - 1, y1 - 1, r - 1, colour[0])
    _round_rect(sk, x0 + 1, y0 + 1, x1 - 2, y1 - 2, r - 1, colour[2])
    _round_rect(sk, x0 + 2, y0 + 2, x1 - 2, y1 - 2, r - 2, colour[1])
    b = d.frame
    _round_rect(sk, x0 + b - 1, y0 + b - 1, x1 - b + 1, y1 - b + 1, 2, colour[0])
    n = 16
    for k in range(n):
        ya = y0 + b + (y1 - y0 - 2 * b) * k / n
        yb = y0 + b + (y1 - y0 - 2 * b) * (k + 1) / n
        sk.rect(x0 + b, ya, x1 - b, yb, ramp(fill, k / (n - 1)))


# --- digits and banners -----------------------------------------------------

def glyph(d, size, text, nudge=(0.0, 0.0)):
    """Dark lettering centred in a picture of the given size, on the white key.

    The letters are a smooth dark gradient inside a darker rim; their edge is
    hard, so they stay crisp on every panel colour.
    """
    w, h = size
    sk = Sketch(w, h, d.rim)
    f = font(d.font, int(d.height_of[size] * SS))
    stroke = max(1, int(round(d.rim_width * SS)))
    cx, cy = (w / 2.0 + nudge[0]) * SS, (h / 2.0 + nudge[1]) * SS
    _gradient_text(sk, (cx, cy), text, f, stroke, d.ink, d.rim)
    return sk.finish()


def _gradient_text(sk, centre, text, f, stroke, stops, rim):
    """Text with a rim, filled top-to-bottom along stops (subsample coordinates)."""
    W, H = sk.colour.size
    # Centre the ink itself, not the font's line box.
    probe = Image.new('L', (W, H), 0)
    ImageDraw.Draw(probe).text(centre, text, font=f, fill=255, anchor='mm',
                               stroke_width=stroke, stroke_fill=255)
    b = probe.getbbox()
    centre = (2 * centre[0] - (b[0] + b[2]) / 2.0, 2 * centre[1] - (b[1] + b[3]) / 2.0)
    m = Image.new('L', (W, H), 0)
    ImageDraw.Draw(m).text(centre, text, font=f, fill=255, anchor='mm',
                           stroke_width=stroke, stroke_fill=255)
    inner = Image.new('L', (W, H), 0)
    ImageDraw.Draw(inner).text(centre, text, font=f, fill=255, anchor='mm')
    box = inner.getbbox()
    grad = Image.new('RGB', (W, H), rim)
    gd = ImageDraw.Draw(grad)
    top, bottom = box[1], box[3]
    for y in range(top, bottom):
        gd.line([(0, y), (W, y)], fill=ramp(stops, (y - top) / max(1, bottom - top - 1)))
    sk.colour.paste(rim, (0, 0), m)
    sk.colour.paste(grad, (0, 0), inner)
    sk.cover.paste(255, (0, 0), m)


def banner(d, text, colours):
    """An end-of-match banner: a bright plate with dark letters."""
    w, h = d.size
    sk = Sketch(w, h, d.rim)
    _round_rect(sk, 0, 0, w, h, d.corner, d.rim)
    _round_rect(sk, 1.5, 1.5, w - 1.5, h - 1.5, d.corner - 1.5, colours[0])
    n = 14
    for k in range(n):
        ya = 3 + (h - 6) * k / n
        yb = 3 + (h - 6) * (k + 1) / n
        sk.rect(3, ya, w - 3, yb, ramp(colours[1:], k / (n - 1)))
    # Little stars in the corners.
    for sx, sy in ((9, 9), (w - 9, 9), (9, h - 9), (w - 9, h - 9)):
        sk.poly(_star(sx, sy, 4.0, 1.7), colours[0])
    f = font(d.font, int(d.letter_height * SS))
    _gradient_text(sk, (w / 2.0 * SS, (h / 2.0 + 1) * SS), text, f,
                   max(1, int(round(d.rim_width * SS))), d.ink, d.rim)
    return sk.finish()


def _star(cx, cy, r_out, r_in, points=5):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + math.pi * k / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
