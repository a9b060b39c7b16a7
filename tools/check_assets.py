#!/usr/bin/env python3
"""Check the game's asset files: pictures, sounds and stored key lists.

    python3 tools/check_assets.py assets

Plain Python 3.9+ with no extra packages.  Prints one line when everything
holds; otherwise names each file (and pattern) that is wrong and exits 1.
"""
import os
import struct
import sys

WHITE = b'\xff\xff\xff'

# name: (width, height, drawn with the white key)
PICTURES = {'boxer': (600, 450, True), 'enemigo': (600, 450, True),
            'ring': (530, 360, True), 'panel': (480, 105, True),
            'ko': (80, 56, True), 'win': (80, 56, True), 'dp': (25, 30, True),
            'interf': (413, 442, False), 'acerca': (377, 480, False)}
PICTURES.update({c: (40, 56, True) for c in '0123456789'})
PICTURES.update({c + '_': (25, 30, True) for c in '0123456789'})

SHEETS = ('boxer', 'enemigo')
PATTERN_W, PATTERN_H = 120, 90
# Columns each pattern covers (first, last); None: an empty pattern.  The game
# places its hit boxes on these, so they must hold to the pixel.
_PUNCH_RIGHT = [(0, 55), (0, 86), (0, 119), (0, 86), (0, 55)]
_PUNCH_LEFT = [(64, 119), (33, 119), (0, 119), (33, 119), (64, 119)]
POSE_COLUMNS = ([(0, 52), (67, 119), (0, 57), (62, 119), None]
                + _PUNCH_RIGHT + _PUNCH_RIGHT + _PUNCH_LEFT + _PUNCH_LEFT)

# Areas that must be fully drawn (x0, y0, x1, y1 inclusive): the panel's boxes
# must hide the previous frame's digits and banners, wherever they go.
PANEL_SOLID = {'left box': (18, 30, 97, 85), 'right box': (380, 30, 459, 85),
               'clock box': (205, 43, 277, 72)}
# The ring's floor shows through its picture: nothing may be drawn there.
RING_FLOOR = (12, 17, 514, 341)

# name: (samples per second, number of samples)
WAVES = {'golpe': (8000, 2720), 'timbre': (22050, 23911)}
FULL_SCALE = 32767
CLICK_LIMIT = FULL_SCALE // 100      # first and last sample within 1% of silence
QUIETEST_PEAK = FULL_SCALE // 4      # -12 dBFS: quieter than this is a broken sound



_NOT_NEAR_WHITE = bytes(range(248)) + b'\xff'


def vanishes(b, g, r):
    """True for a drawn colour that 16-bit RGB565 turns into the white key."""
    return r >= 248 and g >= 252 and b >= 248 and (r, g, b) != (255, 255, 255)


# --- pictures ----------------------------------------------------------------

def read_bmp(path):
    """(width, height, rows top-down as bytes of B,G,R triples) or raises ValueError."""
    with open(path, 'rb') as f:
        data = f.read()
    if len(data) < 54 or data[:2] != b'BM':
        raise ValueError('not a BMP file')
    size, _, _, offset = struct.unpack_from('<IHHI', data, 2)
    (hsize, w, h, planes, bpp, compression, _, _, _, colours, _) = \
        struct.unpack_from('<IiiHHIIiiII', data, 14)
    if hsize != 40:
        raise ValueError(f'header of {hsize} bytes, expected 40 (BITMAPINFOHEADER)')
    if bpp != 24 or planes != 1:
        raise ValueError(f'{bpp} bits per pixel, expected 24')
    if compression != 0:
        raise ValueError(f'compression {compression}, expected 0 (uncompressed)')
    if colours != 0 or offset != 54:
        raise ValueError('has a palette or a gap before the pixels')
    if h <= 0:
        raise ValueError('rows stored top-down, expected bottom-up')
    stride = (w * 3 + 3) & ~3
    if size != len(data) or offset + stride * h > len(data):
        raise ValueError('file size does not match its header')
    rows = [data[offset + stride * (h - 1 - y):offset + stride * (h - 1 - y) + w * 3]
            for y in range(h)]
    return w, h, rows


def covered_columns(rows, x0, w):
    """Sorted columns (relative to x0) holding at least one non-white pixel."""
    cols = []
    for c in range(w):
        a = (x0 + c) * 3
        if any(row[a:a + 3] != WHITE for row in rows):
            cols.append(c)
    return cols


def pattern_problem(rgb, w, h, n):
    """What is wrong with pattern n, given as packed 3-byte pixels, or None."""
    rows = [rgb[y * w * 3:(y + 1) * w * 3] for y in range(h)]
    return _columns_problem(covered_columns(rows, 0, w), POSE_COLUMNS[n])


def _columns_problem(cols, want):
    if want is None:
        return None if not cols else f'should be empty but covers columns {_spans(cols)}'
    expected = list(range(want[0], want[1] + 1))
    if cols != expected:
        return (f'covers columns {_spans(cols) or "none"}, '
                f'expected {want[0]}-{want[1]}')
    return None


def _spans(cols):
    """[0,1,2,5,6] -> '0-2,5-6'."""
    out, start = [], None
    for i, c in enumerate(cols):
        if start is None:
            start = c
        if i + 1 == len(cols) or cols[i + 1] != c + 1:
            out.append(f'{start}-{c}' if c != start else f'{c}')
            start = None
    return ','.join(out)


def check_picture(path, name):
    w0, h0, keyed = PICTURES[name]
    try:
        w, h, rows = read_bmp(path)
    except (OSError, ValueError) as e:
        return [f'{name}.bmp: {e}']
    if (w, h) != (w0, h0):
        return [f'{name}.bmp: {w}x{h}, expected {w0}x{h0}']
    problems = []
    if keyed:
        for y, row in enumerate(rows):
            # Only a pixel with some channel in 248..254 can vanish; skip rows without.
            if not row.translate(None, _NOT_NEAR_WHITE):
                continue
            for x in range(w):
                b, g, r = row[3 * x], row[3 * x + 1], row[3 * x + 2]
                if vanishes(b, g, r):
                    problems.append(f'{name}.bmp: pixel ({x},{y}) = ({r},{g},{b}) turns '
                                    f'into the white key at 16 bits')
                    break
            if problems:
                break
    if name in SHEETS:
        for n, want in enumerate(POSE_COLUMNS):
            px, py = (n % 5) * PATTERN_W, (n // 5) * PATTERN_H
            cols = covered_columns(rows[py:py + PATTERN_H], px, PATTERN_W)
            p = _columns_problem(cols, want)
            if p:
                problems.append(f'{name}.bmp pattern {n}: {p}')
    if name == 'panel':
        for what, (x0, y0, x1, y1) in PANEL_SOLID.items():
            if any(rows[y][3 * x:3 * x + 3] == WHITE
                   for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)):
                problems.append(f'panel.bmp: {what} ({x0}..{x1} x {y0}..{y1}) has see-through '
                                f'(white) pixels')
    if name == 'ring':
        x0, y0, x1, y1 = RING_FLOOR
        for y in range(y0, y1 + 1):
            if rows[y][3 * x0:3 * (x1 + 1)] != WHITE * (x1 - x0 + 1):
                problems.append(f'ring.bmp: something drawn on the floor in row {y}')
                break
    return problems


# --- sounds -------------------------------------------------------------------

def read_wav(path):
    """(format tag, channels, rate, bits, samples as ints) or raises ValueError."""
    with open(path, 'rb') as f:
        data = f.read()
    if len(data) < 12 or data[:4] != b'RIFF' or data[8:12] != b'WAVE':
        raise ValueError('not a RIFF WAVE file')
    fmt, pcm, pos = None, None, 12
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack_from('<I', data, pos + 4)[0]
        body = data[pos + 8:pos + 8 + size]
        if cid == b'fmt ':
            fmt = struct.unpack_from('<HHIIHH', body)
        elif cid == b'data':
            pcm = body
        pos += 8 + size + (size & 1)
    if fmt is None or pcm is None:
        raise ValueError('missing fmt or data chunk')
    tag, channels, rate, _, _, bits = fmt
    samples = list(struct.unpack('<%dh' % (len(pcm) // 2), pcm[:len(pcm) // 2 * 2])) \
        if bits == 16 else []
    return tag, channels, rate, bits, samples


def check_wave(path, name):
    rate0, count0 = WAVES[name]
    try:
        tag, channels, rate, bits, s = read_wav(path)
    except (OSError, ValueError, struct.error) as e:
        return [f'{name}.wav: {e}']
    got = (tag, channels, rate, bits)
    if got != (1, 1, rate0, 16):
        return [f'{name}.wav: format {tag}, {channels} channel(s), {rate} Hz, {bits} bits; '
                f'expected PCM (1), 1 channel, {rate0} Hz, 16 bits']
    problems = []
    if len(s) != count0:
        problems.append(f'{name}.wav: {len(s)} samples, expected {count0}')
    if not s:
        return problems + [f'{name}.wav: no samples']
    peak = max(max(s), -min(s))
    if peak >= FULL_SCALE:
        problems.append(f'{name}.wav: clipped (peak {peak} reaches full scale)')
    elif peak < QUIETEST_PEAK:
        problems.append(f'{name}.wav: peak {peak} is below -12 dBFS; too quiet')
    for where, v in (('first', s[0]), ('last', s[-1])):
        if abs(v) > CLICK_LIMIT:
            problems.append(f'{name}.wav: {where} sample is {v}; it would click '
                            f'(must be within {CLICK_LIMIT} of 0)')
    return problems


# --- all -------------------------------------------------------------------------

def expected_files():
    return [n + '.bmp' for n in PICTURES] + [n + '.wav' for n in WAVES]


def check(folder):
    """Every problem found in folder, as readable lines (empty when all is well)."""
    problems = []
    try:
        present = set(os.listdir(folder))
    except OSError as e:
        return [f'{folder}: {e}']
    wanted = expected_files()
    # The build carries every picture and wave it finds here.
    for extra in sorted(present - set(wanted)):
        if os.path.splitext(extra)[1] in ('.bmp', '.wav'):
            problems.append(f'{extra}: not one of the game\'s asset files')
    for fname in wanted:
        path = os.path.join(folder, fname)
        if fname not in present:
            problems.append(f'{fname}: missing')
            continue
        name, ext = os.path.splitext(fname)
        if ext == '.bmp':
            problems += check_picture(path, name)
        else:
            problems += check_wave(path, name)
    return problems


def main(argv):
    if len(argv) != 2:
        print('usage: check_assets.py ASSETS_FOLDER', file=sys.stderr)
        return 2
    problems = check(argv[1])
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        print(f'{len(problems)} problem(s) in {argv[1]}', file=sys.stderr)
        return 1
    print(f'{argv[1]}: {len(PICTURES)} pictures and {len(WAVES)} waves are all in order')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
