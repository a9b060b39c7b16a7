#!/usr/bin/python3
"""Make every picture, sound and stored key list of Trompezula into assets/.

    /usr/bin/python3 tools/make_assets.py [--out DIR] [--contact-sheet PNG]
                                          [--match-screen PNG]

Needs Debian's python3-pil, fonts-dejavu-core and fonts-urw-base35.  The
output is committed; run this again only to change the art.  Two runs give
byte-identical files, and the result is checked with tools/check_assets.py
before the script ends.

The top half of this file is the description of the art (colours, sizes,
poses, words, sound recipes); the drawing itself lives in tools/assetgen/.
"""
import argparse
import os
import sys
from types import SimpleNamespace as Plan

sys.dont_write_bytecode = True          # keep tools/ free of __pycache__
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_assets                                             # noqa: E402
from assetgen import boxer, files, hud, preview, screens, sound  # noqa: E402
from assetgen.boxer import Glove, Look, Pose                    # noqa: E402
from PIL import Image                                           # noqa: E402

# =============================================================================
# Description
# =============================================================================

# --- the two boxers ----------------------------------------------------------
# Colour stops run from shadow to highlight.  No colour may reach
# (248, 252, 248): at 16 bits that turns into the white key and vanishes.
ORANGE = Look(
    outline=(58, 24, 6),
    skin=((160, 96, 60), (212, 148, 102), (238, 190, 148)),
    vest=((196, 84, 8), (240, 132, 28), (254, 192, 112)),
    guard=((92, 16, 10), (146, 32, 20), (204, 78, 56)),
    glove=((176, 40, 8), (234, 96, 20), (254, 174, 106)),
    cuff=((196, 180, 156), (240, 232, 214)),
    seam=(80, 16, 8),
    streak=(214, 146, 96))

VIOLET = Look(
    outline=(22, 16, 58),
    skin=((104, 62, 40), (150, 98, 66), (188, 138, 102)),
    vest=((70, 56, 170), (110, 96, 222), (172, 162, 246)),
    guard=((28, 20, 84), (52, 42, 138), (98, 92, 198)),
    glove=((76, 30, 150), (126, 72, 220), (192, 152, 250)),
    cuff=((186, 180, 204), (232, 228, 240)),
    seam=(14, 8, 50),
    streak=(140, 128, 210))

# Glove rows inside the 120x90 frame: where the game keeps the glove boxes.
UPPER_Y, LOWER_Y = 14.0, 77.5
REST = 53.0           # front edge of a glove at rest (last covered column 52)
PUNCH = dict(length=24.0, width=20.0)

GUARD = Pose(upper=Glove(REST, UPPER_Y), lower=Glove(REST, LOWER_Y))

# Pushed back: head thrown back, gloves apart, the body smeared forwards.
PUSHED = Pose(upper=Glove(REST - 1, UPPER_Y - 1.5, tilt=-6),
              lower=Glove(REST - 1, LOWER_Y + 1.5, tilt=6),
              head=-2.5, ghost=4.0,
              streaks=((6, 34, 58, 1), (16, 44, 55, 2), (27, 30, 52, 2), (37, 38, 56, 1),
                       (52, 38, 57, 1), (62, 30, 51, 2), (73, 44, 55, 2), (84, 34, 58, 1)))

# A punch, step by step, for either glove.  'reach' is the punching glove's
# front edge, 'guard' the other glove's; 'turn' brings the punching shoulder
# forwards.  Step 3 reaches the frame's far edge.
PUNCH_STEPS = (
    dict(turn=-5, reach=47.0, lift=-1.0, guard=56.0),                 # wind-up
    dict(turn=10, reach=87.0, lift=0.0, guard=51.0, bend=3.0, **PUNCH),
    dict(turn=18, reach=120.0, lift=0.0, guard=50.0, head=2.0, **PUNCH),
    dict(turn=7, reach=87.0, lift=1.0, guard=52.0, bend=5.0, tilt=8, **PUNCH),
    dict(turn=2, reach=56.0, lift=0.5, guard=52.5, tilt=4),           # recovery
)


def punch_row(glove):
    """The five poses of a punch with the 'upper' or 'lower' glove."""
    sign = -1 if glove == 'upper' else 1
    poses = []
    for s in PUNCH_STEPS:
        shape = {k: s[k] for k in ('length', 'width', 'bend') if k in s}
        tilt = s.get('tilt', 0) * -sign
        if glove == 'upper':
            hit = Glove(s['reach'], UPPER_Y + s['lift'], tilt=tilt, **shape)
            other = Glove(s['guard'], LOWER_Y)
            poses.append(Pose(upper=hit, lower=other, turn=s['turn'], head=s.get('head', 0.0)))
        else:
            hit = Glove(s['reach'], LOWER_Y - s['lift'], tilt=tilt, **shape)
            other = Glove(s['guard'], UPPER_Y)
            poses.append(Pose(upper=other, lower=hit, turn=-s['turn'], head=s.get('head', 0.0)))
    return poses


# The 25 patterns: a pose facing right, a mirrored pattern, or None (empty).
def sheet_layout():
    upper, lower = punch_row('upper'), punch_row('lower')
    return ([GUARD, ('mirror', 0), PUSHED, ('mirror', 2), None]
            + upper + lower
            + [('mirror', 5 + k) for k in range(5)]
            + [('mirror', 10 + k) for k in range(5)])


# --- ring ropes ----------------------------------------------------------------
RING = Plan(
    size=(530, 360),
    floor=(12, 17, 514, 341),      # the white floor under the picture (inclusive)
    ropes=3, rope_w=3, rope_pitch=4, twist=4,
    rope=((30, 110, 46), (60, 176, 76), (150, 228, 140)),
    outline=(10, 40, 18),
    tie=(188, 170, 120),
    post=((70, 74, 80), (130, 136, 142), (196, 200, 204)),
    post_r=7.5,
    corner_pads=(((176, 64, 10), (236, 120, 30), (252, 186, 110)),     # orange corner
                 ((34, 110, 52), (70, 170, 84), (150, 222, 150)),       # neutral
                 ((34, 110, 52), (70, 170, 84), (150, 222, 150)),       # neutral
                 ((60, 40, 150), (104, 84, 220), (176, 166, 246))))     # violet corner

# --- score panel ----------------------------------------------------------------
# Boxes (inclusive pixel rectangles inside the panel) hold the health digits
# and banners (x 18..97, y 30..85 and x 380..459) and the clock
# (x 205..277, y 43..72) with room to spare.
PANEL = Plan(
    size=(480, 105),
    left_box=(10, 22, 106, 94),
    middle_box=(193, 35, 289, 80),
    right_box=(373, 22, 469, 94),
    bar_rows=(53, 62),
    frame=5, corner=7,
    outline=(30, 22, 18),
    shine=(250, 240, 220),
    left_colour=((170, 70, 10), (232, 124, 30), (252, 190, 110)),
    middle_colour=((24, 100, 40), (52, 160, 70), (150, 220, 150)),
    right_colour=((60, 40, 150), (112, 88, 214), (182, 170, 246)),
    left_fill=((252, 232, 204), (244, 206, 164)),
    middle_fill=((226, 246, 220), (196, 230, 188)),
    right_fill=((234, 228, 250), (208, 198, 240)))

# --- digits and banners ----------------------------------------------------------
# Narrow figures: two big digits stand 30 pixels apart, the clock's 20 apart.
LETTERING = Plan(
    font='NimbusSansNarrow-Bold.otf',
    height_of={(40, 56): 60, (25, 30): 32},     # font size per picture size
    ink=((74, 70, 96), (22, 20, 32)),           # top to bottom
    rim=(8, 8, 12), rim_width=1.0)
BIG, SMALL = (40, 56), (25, 30)

BANNER = Plan(
    size=(80, 56), corner=9,
    font='DejaVuSans-Bold.ttf', letter_height=34,
    ink=((60, 30, 30), (16, 8, 8)), rim=(16, 10, 10), rim_width=1.0)
KO_COLOURS = ((150, 20, 14), (255, 182, 160), (242, 104, 80))       # edge, top, bottom
WIN_COLOURS = ((150, 100, 10), (252, 226, 120), (236, 170, 30))

# --- title screen ------------------------------------------------------------------
TITLE = Plan(
    size=(413, 442),
    background=((30, 30, 56), (8, 8, 16)),
    spot=(96, 96, 140), spot_radii=(240, 140),
    title='Trompezula', title_y=40, title_size=56,
    title_font='DejaVuSans-BoldOblique.ttf', title_rim=3,
    title_fill=((255, 236, 130), (250, 168, 40), (214, 80, 16)),
    title_rim_colour=(60, 16, 6), title_shadow=(0, 0, 0),
    tagline='boxeo · boxing', tagline_colour=(200, 190, 230),
    ring_box=(56, 100, 357, 246),
    apron=(40, 40, 70), canvas=((206, 204, 196), (236, 234, 226)),
    rope=((30, 110, 46), (60, 176, 76), (150, 228, 140)),
    post=((70, 74, 80), (130, 136, 142), (196, 200, 204)),
    corner_pads=RING.corner_pads,
    scene_unit=1.2,
    scene_poses=(punch_row('upper')[2], GUARD),
    scene_at=((112, 140), (156, 102)),
    impact=(255, 157), impact_colours=((250, 200, 40), (255, 240, 150), (255, 255, 230)),
    legend_box=(22, 268, 390, 434), legend_top=17, legend_step=19,
    legend_fill=(22, 22, 40), legend_edge=(90, 90, 140),
    keycap=((214, 214, 224), (150, 150, 168), (40, 40, 60)), keycap_text=(20, 20, 30),
    key_font='DejaVuSans-Bold.ttf', text_font='DejaVuSans-Bold.ttf',
    text_font_light='DejaVuSans.ttf',
    spanish=(250, 210, 130), english=(170, 176, 220),
    keys=(('F1', 'Ayuda', 'Help'),
          ('F2', 'Empezar', 'Start'),
          ('F3', '2 Jugadores', '2 Players'),
          ('F4', 'Red', 'Network'),
          ('F5', 'Pantalla completa', 'Full screen'),
          ('F6', 'Demo', 'Demo'),
          ('F7', 'Acerca de', 'About')),
    legend_footer='P  pausa / pause      Esc  salir / exit')

# --- about screen ------------------------------------------------------------------
ABOUT = Plan(
    size=(377, 480),
    background=((24, 24, 44), (10, 10, 18)),
    frame=(70, 70, 110),
    title='Trompezula', title_y=48, title_size=50,
    title_font=TITLE.title_font, title_rim=3,
    title_fill=TITLE.title_fill, title_rim_colour=TITLE.title_rim_colour,
    title_shadow=(0, 0, 0),
    gloves_y=74, gloves_h=70, glove_size=1.45,
    boxers_pose=GUARD, boxers_unit=0.75, boxers_x=(136, 150), boxers_y=403,
    text_top=154,
    fonts={'head': 'DejaVuSans-Bold.ttf', 'text': 'DejaVuSans.ttf', 'dim': 'DejaVuSans.ttf',
           'key': 'DejaVuSans-Bold.ttf'},
    sizes={'head': 15, 'text': 13, 'dim': 12, 'key': 12},
    colours={'head': (250, 200, 110), 'text': (226, 226, 238), 'dim': (160, 164, 200),
             'key': (200, 220, 160)},
    lines=(('head', 'Acerca de  ·  About'),
           ('text', 'Boxeo visto desde arriba'),
           ('dim', 'A boxing game seen from above'),
           ('gap', ''),
           ('text', '© 2026 the Trompezula developers'),
           ('dim', 'C++ · SDL2 · Dear ImGui'),
           ('gap', ''),
           ('head', 'Controles  ·  Controls'),
           ('key', '1 jugador / player'),
           ('text', 'flechas / arrows · golpes / punches Q W'),
           ('key', '2 jugadores / players'),
           ('text', 'izq. / left: W A S D · golpes N M'),
           ('text', 'der. / right: 8 4 5 6 (num.) · F11 F12'),
           ('dim', 'P pausa / pause  ·  Esc salir / exit')))

# --- sounds ------------------------------------------------------------------------
GOLPE = Plan(
    rate=8000, samples=2720, seed=0x1D872B41,
    boom_start=210.0, boom_end=68.0, boom_glide=0.018, boom_decay=0.055, boom_level=1.0,
    knock=130.0, knock_decay=0.03, knock_level=0.4,
    slap_smooth=0.45, slap_decay=0.014, slap_level=2.2,
    drive=2.0, peak_db=-3.0, fade_in=0.002, fade_out=0.05)

TIMBRE = Plan(
    rate=22050, samples=23911, seed=0x7E11A5C3,
    base=880.0, beat=1.3,
    # (frequency ratio, level, decay time in seconds) of the bell's partials
    partials=((0.5, 0.20, 0.90), (1.0, 1.00, 0.75), (1.19, 0.45, 0.55),
              (1.5, 0.30, 0.45), (2.0, 0.55, 0.40), (2.51, 0.28, 0.28),
              (2.99, 0.22, 0.22), (4.03, 0.12, 0.14), (5.40, 0.07, 0.09)),
    strikes=((0.0, 1.0), (0.34, 0.85)),        # ding-ding
    clink=0.003, clink_level=0.6,
    peak_db=-3.0, fade_in=0.002, fade_out=0.12)

# The pictures in the game's list order: (name, maker, drawn with the white key).
DIGITS = '1234567890'


# =============================================================================
# Making
# =============================================================================

def sprite_sheet(look):
    """600x450: 5x5 patterns of 120x90, each checked against its columns."""
    sheet = Image.new('RGB', (600, 450), (255, 255, 255))
    frames = []
    for n, entry in enumerate(sheet_layout()):
        if entry is None:
            img = Image.new('RGB', (120, 90), (255, 255, 255))
        elif isinstance(entry, tuple):
            img = frames[entry[1]].transpose(Image.FLIP_LEFT_RIGHT)
        else:
            img = boxer.frame(look, entry)
        problem = check_assets.pattern_problem(img.convert('RGB').tobytes(), 120, 90, n)
        if problem:
            raise SystemExit(f'pattern {n}: {problem}')
        frames.append(img)
        sheet.paste(img, ((n % 5) * 120, (n // 5) * 90))
    return sheet


def pictures():
    """Every picture, in the game's list order: (name, image, keyed)."""
    out = [('boxer', sprite_sheet(ORANGE), True),
           ('enemigo', sprite_sheet(VIOLET), True),
           ('ring', hud.ring(RING), True),
           ('panel', hud.panel(PANEL), True)]
    out += [(c, hud.glyph(LETTERING, BIG, c), True) for c in DIGITS]
    out += [('ko', hud.banner(BANNER, 'KO', KO_COLOURS), True),
            ('win', hud.banner(BANNER, 'WIN', WIN_COLOURS), True)]
    out += [(c + '_', hud.glyph(LETTERING, SMALL, c), True) for c in '0123456789']
    out += [('dp', hud.glyph(LETTERING, SMALL, ':', nudge=(-1.0, 0.0)), True),
            ('interf', screens.title(TITLE, (ORANGE, VIOLET)), False),
            ('acerca', screens.about(ABOUT, (ORANGE, VIOLET)), False)]
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=os.path.join(os.path.dirname(HERE), 'assets'))
    ap.add_argument('--contact-sheet', metavar='PNG', help='also write all pictures, labelled')
    ap.add_argument('--match-screen', metavar='PNG', help='also write a sample match screen')
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)

    pics = pictures()
    for name, img, _ in pics:
        files.write_bmp(os.path.join(args.out, name + '.bmp'), img)
    files.write_wav(os.path.join(args.out, 'golpe.wav'), GOLPE.rate, sound.thud(GOLPE))
    files.write_wav(os.path.join(args.out, 'timbre.wav'), TIMBRE.rate, sound.bell(TIMBRE))

    if args.contact_sheet:
        preview.contact_sheet(pics, args.contact_sheet)
    if args.match_screen:
        preview.match_screen({n: i for n, i, _ in pics}, args.match_screen)

    problems = check_assets.check(args.out)
    if problems:
        raise SystemExit('\n'.join(problems))
    print(f'wrote {len(pics)} pictures, 2 sounds and 2 key lists to {args.out}')


if __name__ == '__main__':
    main()
