"""One boxer seen from above, in a 120x90 frame, facing right.

The frame's centre is the boxer's position.  The body fills the half behind
it (the left half) and the punches reach into the other half; the head and
the gloves are drawn where the game keeps the head and glove hit boxes, so a
punch that connects on screen also connects in the game.  Facing left is the
mirror image of the same drawing.
"""
import math
from dataclasses import dataclass

from .canvas import (Sketch, band_points, capsule_points, ellipse_points, mix, ramp,
                     turn_point)

FRAME_W, FRAME_H = 120, 90
MID_Y = 45.0            # the frame's centre row: the boxer's Y

# Body proportions (frame pixels).
TORSO_RX, TORSO_RY = 21.0, 32.0
HEAD_R = 12.5
HEAD_X, HEAD_Y = 27.0, 45.5     # head centre at rest: inside the head box
NOSE_TIP = 45.5                 # the point that shows the way the boxer faces
ARM_R = 5.8
VEST_HALF = 21.0                # the vest leaves the tops of the shoulders bare


@dataclass(frozen=True)
class Glove:
    """A glove: `front` is where its knuckles end, `y` its centre row."""
    front: float
    y: float
    length: float = 22.0
    width: float = 19.0
    tilt: float = 0.0       # degrees, + turns the knuckles downwards
    bend: float = 0.0       # elbow pushed outwards by this much


@dataclass(frozen=True)
class Pose:
    upper: Glove
    lower: Glove
    turn: float = 0.0       # shoulder turn in degrees; + brings the upper shoulder forward
    head: float = 0.0       # head moved forward (+) or back (-)
    streaks: tuple = ()     # motion streaks: (row, start x, end x, thickness)
    ghost: float = 0.0      # pushed back: a faint copy of the body this far ahead


@dataclass(frozen=True)
class Look:
    """A boxer's colours.  Each tuple of stops runs from shadow to highlight."""
    outline: tuple
    skin: tuple
    vest: tuple
    guard: tuple
    glove: tuple
    cuff: tuple
    seam: tuple
    streak: tuple


def _torso_centre(turn):
    # Keep the back of the (turned) torso on the frame's first column.
    a = math.radians(turn)
    return (math.hypot(TORSO_RX * math.cos(a), TORSO_RY * math.sin(a)), MID_Y)


def _shoulder(turn, side):
    """Shoulder joint, side -1 upper, +1 lower."""
    c = _torso_centre(turn)
    return turn_point((c[0] + 5.0, c[1] + side * (TORSO_RY - 8.0)), c, turn)


def _wrist(g):
    return (g.front - g.length * 0.8, g.y)


def _arm(sk, look, turn, g, side):
    s, w = _shoulder(turn, side), _wrist(g)
    elbow = ((s[0] + w[0]) / 2.0, (s[1] + w[1]) / 2.0 + side * g.bend)
    # Both outlines first, so upper arm and forearm join without a seam.
    sk.poly(capsule_points(elbow, w, ARM_R - 0.8), look.outline)
    sk.poly(capsule_points(s, elbow, ARM_R), look.outline)
    sk.shaded_capsule(elbow, w, ARM_R - 0.8, look.skin, None)
    sk.shaded_capsule(s, elbow, ARM_R, look.skin, None)


def _torso(sk, look, turn):
    cx, cy = _torso_centre(turn)
    # Bare shoulders; the vest covers chest and back between them.
    sk.shaded_ellipse(cx, cy, TORSO_RX, TORSO_RY, look.skin, look.outline, angle=turn)
    rx, ry, half = TORSO_RX - 1.0, TORSO_RY - 1.0, VEST_HALF
    edge = mix(look.vest[0], look.outline, 0.5)
    sk.poly(band_points(cx, cy, rx, ry, half, turn), edge)
    rings = 10
    for k in range(rings):
        t = k / (rings - 1)
        f = 1.0 - 0.8 * t
        lx, ly = turn_point((cx - 0.35 * rx * t, cy - 0.4 * half * t), (cx, cy), turn)
        sk.poly(band_points(lx, ly, (rx - 1.0) * f, (ry - 1.0) * f, (half - 1.0) * f, turn),
                ramp(look.vest, t))


def _head(sk, look, dx):
    hx = HEAD_X + dx
    o = look.outline
    # The head's shadow on the shoulders gives the figure some depth.
    sk.poly(ellipse_points(hx + 1.2, HEAD_Y + 1.6, HEAD_R + 1.2, HEAD_R + 1.0),
            mix(look.vest[0], o, 0.45))
    # Nose, face, then the headguard over the back of the head.
    sk.poly([(hx + 9.0, HEAD_Y - 6.0), (NOSE_TIP + dx, HEAD_Y), (hx + 9.0, HEAD_Y + 6.0)], o)
    sk.poly([(hx + 9.5, HEAD_Y - 4.2), (NOSE_TIP + dx - 1.9, HEAD_Y), (hx + 9.5, HEAD_Y + 4.2)],
            look.skin[1])
    sk.shaded_ellipse(hx, HEAD_Y, HEAD_R, HEAD_R, look.skin, o, light=(0.35, -0.35))
    sk.shaded_ellipse(hx - 4.0, HEAD_Y, HEAD_R - 3.0, HEAD_R - 1.0, look.guard, o,
                      ow=1.0, light=(-0.25, -0.45))
    # Padded crown: a seam from front to back.
    sk.poly(ellipse_points(hx - 4.5, HEAD_Y, 5.5, 0.8), look.seam)


def draw_glove(sk, look, g, side):
    """side -1 upper glove, +1 lower glove (the thumb lies towards the body's middle)."""
    cx = g.front - g.length / 2.0
    o = look.outline
    rear = turn_point((g.front - g.length + 2.5, g.y), (cx, g.y), g.tilt)
    sk.shaded_ellipse(rear[0], rear[1], 4.0, g.width / 2.0 - 2.0, look.cuff, o,
                      ow=1.0, angle=g.tilt, rings=5)
    sk.shaded_ellipse(cx, g.y, g.length / 2.0, g.width / 2.0, look.glove, o,
                      angle=g.tilt, light=(0.15, -0.45))
    thumb = turn_point((g.front - g.length * 0.58, g.y - side * (g.width / 2.0 - 2.8)),
                       (cx, g.y), g.tilt)
    sk.shaded_ellipse(thumb[0], thumb[1], 5.5, 3.2, look.glove, o, ow=1.0,
                      angle=g.tilt, light=(0.0, -0.5), rings=6)
    # Knuckle crease.
    k = turn_point((g.front - 5.5, g.y + side * 1.0), (cx, g.y), g.tilt)
    sk.poly(ellipse_points(k[0], k[1], 0.7, g.width * 0.26, g.tilt, steps=16),
            mix(look.glove[0], o, 0.4))


def _ghost(sk, look, pose):
    dx = pose.ghost
    c = _torso_centre(pose.turn)
    sk.poly(ellipse_points(c[0] + dx, c[1], TORSO_RX, TORSO_RY, pose.turn), look.streak)
    for g in (pose.upper, pose.lower):
        sk.poly(ellipse_points(g.front - g.length / 2.0 + dx, g.y, g.length / 2.0,
                               g.width / 2.0, g.tilt), look.streak)


def _streaks(sk, look, streaks):
    for row, x0, x1, thick in streaks:
        # Dark where it leaves the body, paler towards its tail.
        n = 8
        for k in range(n):
            a = x0 + (x1 - x0) * k / n
            b = x0 + (x1 - x0) * (k + 1) / n
            sk.rect(a, row, b, row + thick, mix(look.outline, look.streak, k / (n - 1)))


def draw(sk, look, pose):
    """Draw one pose into sk (frame coordinates, facing right)."""
    if pose.ghost:
        _ghost(sk, look, pose)
    _streaks(sk, look, pose.streaks)
    _arm(sk, look, pose.turn, pose.upper, -1)
    _arm(sk, look, pose.turn, pose.lower, +1)
    _torso(sk, look, pose.turn)
    _head(sk, look, pose.head)
    draw_glove(sk, look, pose.upper, -1)
    draw_glove(sk, look, pose.lower, +1)


def frame(look, pose, unit=1.0):
    """One 120x90 pattern (times unit), facing right, on the white key."""
    sk = Sketch(int(round(FRAME_W * unit)), int(round(FRAME_H * unit)), look.outline, unit=unit)
    draw(sk, look, pose)
    return sk.finish()
