"""The two full pictures: the title screen and the about screen.

Both are drawn opaque over black, so they are ordinary antialiased pictures.
The title screen's scene uses the same boxer drawing as the game, so the
boxers on it are the boxers the player will control.
"""
import math

from PIL import Image, ImageDraw

from . import boxer
from .canvas import SS, Sketch, ellipse_points, opaque_mask, ramp
from .hud import font


def _vertical(img, box, stops):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    for y in range(y0, y1):
        d.line([(x0, y), (x1 - 1, y)], fill=ramp(stops, (y - y0) / max(1, y1 - y0 - 1)))


def _glow(img, centre, radii, colour, strength=0.8, steps=48):
    """A soft elliptic pool of light laid over the picture."""
    w, h = img.size
    alpha = Image.new('L', (w * SS, h * SS), 0)
    d = ImageDraw.Draw(alpha)
    for k in range(steps):
        t = k / (steps - 1)
        f = 1.0 - t
        rx, ry = radii[0] * f + 1, radii[1] * f + 1
        cx, cy = centre[0] * SS, centre[1] * SS
        d.ellipse((cx - rx * SS, cy - ry * SS, cx + rx * SS, cy + ry * SS),
                  fill=int(255 * strength * t ** 1.5))
    return Image.composite(Image.new('RGB', (w, h), colour), img, alpha.reduce(SS))


def _title_text(img, d, xy, size, text):
    """The game's name: bright gradient letters, a dark rim and a drop shadow."""
    f = font(d.title_font, size)
    w, h = img.size
    shadow = Image.new('L', (w, h), 0)
    ImageDraw.Draw(shadow).text((xy[0] + 3, xy[1] + 4), text, font=f, anchor='mm',
                                fill=255, stroke_width=d.title_rim, stroke_fill=255)
    img.paste(d.title_shadow, (0, 0), shadow)
    rim = Image.new('L', (w, h), 0)
    ImageDraw.Draw(rim).text(xy, text, font=f, anchor='mm', fill=255,
                             stroke_width=d.title_rim, stroke_fill=255)
    img.paste(d.title_rim_colour, (0, 0), rim)
    inner = Image.new('L', (w, h), 0)
    ImageDraw.Draw(inner).text(xy, text, font=f, anchor='mm', fill=255)
    _, top, _, bottom = inner.getbbox()
    grad = Image.new('RGB', (w, h))
    _vertical(grad, (0, top, w, bottom), d.title_fill)
    img.paste(grad, (0, 0), inner)


def _boxer_on(img, look, pose, at, unit, mirror=False):
    """Paste a boxer frame (white is see-through) with its top-left at `at`."""
    f = boxer.frame(look, pose, unit)
    if mirror:
        f = f.transpose(Image.FLIP_LEFT_RIGHT)
    img.paste(f, at, opaque_mask(f))


def _mini_ring(img, d, box):
    """The ring seen from above, as in a match: canvas floor, green ropes, posts."""
    x0, y0, x1, y1 = box
    sk = Sketch.over(img)
    sk.rect(x0 - 10, y0 - 10, x1 + 10, y1 + 10, d.apron)
    sk.rect(x0, y0, x1, y1, d.canvas[0])
    for k in range(12):
        t = k / 11
        g = 1.0 - 0.85 * t
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        sk.poly(ellipse_points(cx, cy, (x1 - x0) / 2 * g, (y1 - y0) / 2 * g), ramp(d.canvas, t))
    for k in range(3):
        o = 2 + k * 3
        for a, b, c, e in ((x0 - o - 2, y0 - o - 2, x1 + o + 2, y0 - o),
                           (x0 - o - 2, y1 + o, x1 + o + 2, y1 + o + 2),
                           (x0 - o - 2, y0 - o - 2, x0 - o, y1 + o + 2),
                           (x1 + o, y0 - o - 2, x1 + o + 2, y1 + o + 2)):
            sk.rect(a, b, c, e, d.rope[1])
    for (cx, cy), pad in zip(((x0 - 6, y0 - 6), (x1 + 6, y0 - 6), (x0 - 6, y1 + 6), (x1 + 6, y1 + 6)),
                             d.corner_pads):
        sk.shaded_ellipse(cx, cy, 7, 7, d.post, (20, 30, 20))
        sk.shaded_ellipse(cx, cy, 4.5, 4.5, pad, (20, 30, 20), ow=1.0)
    return sk.finish_soft()


def _burst(img, centre, r, colours):
    """A star of light where a punch lands."""
    sk = Sketch.over(img)
    for scale, c in ((1.0, colours[0]), (0.7, colours[1]), (0.4, colours[2])):
        pts = []
        for k in range(20):
            rr = r * scale * (1.0 if k % 2 == 0 else 0.5)
            a = math.pi * k / 10 + 0.2
            pts.append((centre[0] + rr * math.cos(a), centre[1] + rr * math.sin(a)))
        sk.poly(pts, c)
    return sk.finish_soft()


def title(d, looks):
    """Title screen: the name, a ring with the two boxers trading blows, the keys."""
    w, h = d.size
    img = Image.new('RGB', (w, h))
    _vertical(img, (0, 0, w, h), d.background)
    img = _glow(img, (w / 2, (d.ring_box[1] + d.ring_box[3]) / 2), d.spot_radii, d.spot)
    img = _mini_ring(img, d, d.ring_box)
    for look, pose, at, mirror in ((looks[1], d.scene_poses[1], d.scene_at[1], True),
                                   (looks[0], d.scene_poses[0], d.scene_at[0], False)):
        _boxer_on(img, look, pose, at, d.scene_unit, mirror)
    img = _burst(img, d.impact, 9, d.impact_colours)
    _title_text(img, d, (w // 2, d.title_y), d.title_size, d.title)
    dr = ImageDraw.Draw(img)
    dr.text((w // 2, d.title_y + 38), d.tagline, font=font(d.text_font, 13),
            anchor='mm', fill=d.tagline_colour)
    _legend(img, d)
    return img


def _legend(img, d):
    x0, y0, x1, y1 = d.legend_box
    dr = ImageDraw.Draw(img)
    dr.rounded_rectangle((x0, y0, x1, y1), 10, fill=d.legend_fill, outline=d.legend_edge, width=2)
    key_f = font(d.key_font, 13)
    es_f = font(d.text_font, 15)
    en_f = font(d.text_font_light, 14)
    # English in a column of its own, just past the longest Spanish word.
    english_x = x0 + 64 + max(dr.textlength(es, font=es_f) for _, es, _ in d.keys) + 14
    y = y0 + d.legend_top
    for key, es, en in d.keys:
        kx = x0 + 16
        dr.rounded_rectangle((kx, y - 9, kx + 34, y + 10), 4, fill=d.keycap[0],
                             outline=d.keycap[2], width=1)
        dr.line([(kx + 3, y + 9), (kx + 31, y + 9)], fill=d.keycap[1])
        dr.text((kx + 17, y), key, font=key_f, anchor='mm', fill=d.keycap_text)
        dr.text((kx + 48, y), es, font=es_f, anchor='lm', fill=d.spanish)
        dr.text((english_x, y), en, font=en_f, anchor='lm', fill=d.english)
        y += d.legend_step
    dr.text(((x0 + x1) // 2, y1 - 13), d.legend_footer, font=font(d.text_font_light, 12),
            anchor='mm', fill=d.english)


def _glove_icon(sk, look, x, y, s):
    """A boxing glove seen from the side, knuckles to the right; its cuff
    starts at x.  s scales it."""
    o = look.outline
    # Cuff with a coloured band.
    sk.poly(ellipse_points(x + 7 * s, y + 3 * s, 9 * s, 13 * s, steps=40), o)
    sk.rect(x, y - 9 * s, x + 8 * s, y + 15 * s, o)
    sk.rect(x + 1, y - 8 * s + 1, x + 8 * s, y + 15 * s - 1, look.cuff[0])
    sk.rect(x + 1, y - 8 * s + 1, x + 8 * s, y - 2 * s, look.cuff[1])
    sk.rect(x + 1, y + 4 * s, x + 8 * s, y + 8 * s, look.glove[1])
    # The fist and the thumb tucked underneath.
    sk.shaded_ellipse(x + 24 * s, y - 1 * s, 17 * s, 15 * s, look.glove, o, ow=1.6,
                      light=(-0.1, -0.5))
    sk.shaded_ellipse(x + 20 * s, y + 10 * s, 10 * s, 5.5 * s, look.glove, o, ow=1.4,
                      angle=-12, light=(0.0, -0.6), rings=8)


def about(d, looks):
    """About screen: name, what it is, who made it and with what, the controls."""
    w, h = d.size
    img = Image.new('RGB', (w, h))
    _vertical(img, (0, 0, w, h), d.background)
    dr = ImageDraw.Draw(img)
    dr.rounded_rectangle((6, 6, w - 7, h - 7), 12, outline=d.frame, width=2)
    _title_text(img, d, (w // 2, d.title_y), d.title_size, d.title)
    # Two gloves touching, one from each corner of the ring.
    gy, gh = d.gloves_y, d.gloves_h
    band = img.crop((0, gy, w, gy + gh))
    for look in looks:
        sk = Sketch.over(band)
        _glove_icon(sk, look, w / 2 - d.glove_size * 40, gh / 2, d.glove_size)
        # The second glove is drawn on the mirrored band, so it faces the first.
        band = sk.finish_soft().transpose(Image.FLIP_LEFT_RIGHT)
    img.paste(band, (0, gy))
    # And the two boxers squaring up at the foot of the page.
    for look, x, mirror in ((looks[0], d.boxers_x[0], False), (looks[1], d.boxers_x[1], True)):
        _boxer_on(img, look, d.boxers_pose, (x, d.boxers_y), d.boxers_unit, mirror)
    dr = ImageDraw.Draw(img)
    y = d.text_top
    for style, text in d.lines:
        if style == 'gap':
            y += 8
            continue
        f = font(d.fonts[style], d.sizes[style])
        dr.text((w // 2, y), text, font=f, anchor='mm', fill=d.colours[style])
        y += d.sizes[style] + 7
    return img
