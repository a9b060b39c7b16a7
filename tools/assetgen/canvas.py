"""Supersampled drawing with hard outer edges.

Sprites are drawn over a white floor, over the black border and over the
score panel, and white is their transparent colour.  Ordinary antialiasing
would blend their edges towards white and leave a pale halo on anything
that is not white.  So every picture is drawn at SS times its size, with the
empty area filled by the picture's own edge colour (its outline): when the
picture is shrunk, edge pixels mix only with that outline colour.  A pixel
is kept when at least half of it was covered, otherwise it becomes the
white key.  Inside the outline the shading stays smooth.
"""
import math

from PIL import Image, ImageChops, ImageDraw

SS = 4                      # subsamples per pixel along each axis
WHITE = (255, 255, 255)


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def ramp(stops, t):
    """Colour at t in 0..1 along evenly spaced colour stops."""
    t = min(max(t, 0.0), 1.0) * (len(stops) - 1)
    i = min(int(t), len(stops) - 2)
    return mix(stops[i], stops[i + 1], t - i)


def ellipse_points(cx, cy, rx, ry, angle=0.0, steps=72):
    """Outline of an ellipse turned by angle degrees (clockwise on screen)."""
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for k in range(steps):
        p = 2 * math.pi * k / steps
        x, y = rx * math.cos(p), ry * math.sin(p)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def band_points(cx, cy, rx, ry, half, angle=0.0, steps=72):
    """An ellipse with its two ends (along ry) cut off flat at +-half."""
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for k in range(steps):
        p = 2 * math.pi * k / steps
        x, y = rx * math.cos(p), max(-half, min(half, ry * math.sin(p)))
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def capsule_points(p0, p1, r, steps=16):
    """Outline of a rounded bar of radius r from p0 to p1."""
    (x0, y0), (x1, y1) = p0, p1
    base = math.atan2(y1 - y0, x1 - x0)
    pts = []
    for end, (cx, cy), start in ((1, (x1, y1), base - math.pi / 2),
                                 (0, (x0, y0), base + math.pi / 2)):
        for k in range(steps + 1):
            p = start + math.pi * k / steps
            pts.append((cx + r * math.cos(p), cy + r * math.sin(p)))
    return pts


def turn_point(p, centre, angle):
    """Point p turned by angle degrees round centre."""
    a = math.radians(angle)
    dx, dy = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + dx * math.cos(a) - dy * math.sin(a),
            centre[1] + dx * math.sin(a) + dy * math.cos(a))


class Sketch:
    """A w x h picture drawn in pixel units at SS subsamples per pixel.

    unit scales every coordinate (the title screen draws the boxers at a
    larger size with the same drawing code); (ox, oy) moves the origin.
    """

    def __init__(self, w, h, edge, unit=1.0, origin=(0.0, 0.0)):
        self.w, self.h = w, h
        self.unit, self.origin = unit, origin
        self.colour = Image.new('RGB', (w * SS, h * SS), edge)
        self.cover = Image.new('L', (w * SS, h * SS), 0)
        self._dc = ImageDraw.Draw(self.colour)
        self._dm = ImageDraw.Draw(self.cover)

    @classmethod
    def over(cls, img):
        """A sketch that starts from an opaque picture, to draw on top of it."""
        sk = cls(img.width, img.height, (0, 0, 0))
        sk.colour.paste(img.resize((img.width * SS, img.height * SS), Image.NEAREST))
        return sk

    def _ss(self, pts):
        # Continuous coordinates: pixel i spans i..i+1, its centre is i+0.5.
        u, (ox, oy) = self.unit, self.origin
        return [((ox + x * u) * SS - 0.5, (oy + y * u) * SS - 0.5) for x, y in pts]

    def poly(self, pts, colour):
        pts = self._ss(pts)
        self._dc.polygon(pts, fill=colour)
        self._dm.polygon(pts, fill=255)

    def rect(self, x0, y0, x1, y1, colour):
        """Fill the area x0..x1, y0..y1 (continuous, x1/y1 excluded)."""
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def text(self, xy, s, font, colour, anchor='la'):
        """Text in subsample space: font must be loaded at SS times its size."""
        u, (ox, oy) = self.unit, self.origin
        p = ((ox + xy[0] * u) * SS, (oy + xy[1] * u) * SS)
        self._dc.text(p, s, font=font, fill=colour, anchor=anchor)
        self._dm.text(p, s, font=font, fill=255, anchor=anchor)

    def shaded_ellipse(self, cx, cy, rx, ry, stops, outline, ow=1.25,
                       angle=0.0, light=(-0.35, -0.4), rings=12):
        """Ellipse with a dark rim and a soft highlight towards the light.

        stops go from the shadowed edge to the highlight; light is where the
        highlight sits, as a fraction of the radii (in the turned frame).
        """
        self.poly(ellipse_points(cx, cy, rx, ry, angle), outline)
        rx, ry = rx - ow, ry - ow
        hx, hy = turn_point((cx + light[0] * rx, cy + light[1] * ry), (cx, cy), angle)
        for k in range(rings):
            t = k / (rings - 1)
            shrink = 1.0 - 0.82 * t
            ex, ey = cx + (hx - cx) * t, cy + (hy - cy) * t
            self.poly(ellipse_points(ex, ey, rx * shrink, ry * shrink, angle),
                      ramp(stops, t))

    def shaded_capsule(self, p0, p1, r, stops, outline, ow=1.25, light=(-0.3, -0.45)):
        """Rounded bar (an arm) with a highlight stripe on the lit side.

        With outline None only the inside is painted, so that bars drawn
        after their outlines join without a seam."""
        if outline is not None:
            self.poly(capsule_points(p0, p1, r), outline)
        r -= ow
        steps = 6
        for k in range(steps):
            t = k / (steps - 1)
            dx, dy = light[0] * r * t, light[1] * r * t
            self.poly(capsule_points((p0[0] + dx, p0[1] + dy), (p1[0] + dx, p1[1] + dy),
                                     r * (1.0 - 0.75 * t)), ramp(stops, t))

    def finish(self, background=WHITE):
        """Shrink to full size: covered pixels keep their colour, the rest
        become background."""
        colour = self.colour.reduce(SS)
        keep = self.cover.reduce(SS).point(lambda v: 255 if v >= 128 else 0)
        out = Image.new('RGB', (self.w, self.h), background)
        out.paste(colour, (0, 0), keep)
        return out

    def finish_soft(self):
        """Shrink with ordinary antialiasing (for opaque pictures)."""
        return self.colour.reduce(SS)


def opaque_mask(img):
    """255 where a picture is drawn, 0 where it is exactly the white key."""
    bands = [b.point(lambda v: 255 if v < 255 else 0) for b in img.convert('RGB').split()]
    return ImageChops.lighter(ImageChops.lighter(bands[0], bands[1]), bands[2])
