#!/usr/bin/env python3
"""Tests for tools/check_assets.py: it passes the real assets and catches
each kind of broken file, naming the file (and pattern) at fault.

    python3 tools/test_check_assets.py
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(HERE), 'assets')
sys.path.insert(0, HERE)
import check_assets  # noqa: E402


# --- small editors for copies of the asset files --------------------------------

def _bmp_pixel_offset(data, x, y):
    w, h = struct.unpack_from('<ii', data, 18)
    stride = (w * 3 + 3) & ~3
    return 54 + stride * (h - 1 - y) + 3 * x


def set_pixel(path, x, y, rgb):
    with open(path, 'r+b') as f:
        data = f.read()
        f.seek(_bmp_pixel_offset(data, x, y))
        f.write(bytes((rgb[2], rgb[1], rgb[0])))


def patch(path, offset, fmt, *values):
    with open(path, 'r+b') as f:
        f.seek(offset)
        f.write(struct.pack(fmt, *values))


def set_sample(path, index, value):
    with open(path, 'rb') as f:
        data = f.read()
    patch(path, data.index(b'data') + 8 + 2 * index, '<h', value)


def truncate(path, size):
    with open(path, 'r+b') as f:
        f.truncate(size)


class CheckAssets(unittest.TestCase):

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        for name in check_assets.expected_files():
            shutil.copy(os.path.join(ASSETS, name), self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def test_real_assets_pass(self):
        self.assertEqual(check_assets.check(ASSETS), [])

    def test_each_fault_is_reported_by_name(self):
        white = (255, 255, 255)
        cases = [
            # (what, change to make, text the report must contain)
            ('colour that turns white at 16 bits',
             lambda: set_pixel(self.path('ko.bmp'), 40, 28, (248, 252, 248)),
             'ko.bmp: pixel (40,28)'),
            ('something drawn in the empty pattern',
             lambda: set_pixel(self.path('boxer.bmp'), 4 * 120 + 60, 45, (0, 0, 0)),
             'boxer.bmp pattern 4'),
            ('guard pose reaching one column too far',
             lambda: set_pixel(self.path('boxer.bmp'), 53, 45, (0, 0, 0)),
             'boxer.bmp pattern 0: covers columns 0-53'),
            ('punch that stops short of the frame edge',
             lambda: [set_pixel(self.path('enemigo.bmp'), 2 * 120 + 119, y, white)
                      for y in range(90, 180)],
             'enemigo.bmp pattern 7: covers columns 0-118'),
            ('mirrored pose drawn in the wrong half',
             lambda: set_pixel(self.path('enemigo.bmp'), 3 * 120 + 10, 300, (9, 9, 9)),
             'enemigo.bmp pattern 18'),
            ('hole in the panel box under the health digits',
             lambda: set_pixel(self.path('panel.bmp'), 50, 60, white),
             'panel.bmp: left box'),
            ('drawing on the ring floor',
             lambda: set_pixel(self.path('ring.bmp'), 265, 180, (30, 120, 40)),
             'ring.bmp: something drawn on the floor in row 180'),
            ('picture of the wrong size',
             lambda: patch(self.path('dp.bmp'), 18, '<i', 24),
             'dp.bmp'),
            ('32-bit picture',
             lambda: patch(self.path('panel.bmp'), 28, '<H', 32),
             'panel.bmp: 32 bits per pixel'),
            ('compressed picture',
             lambda: patch(self.path('win.bmp'), 30, '<I', 1),
             'win.bmp: compression 1'),
            ('rows stored top-down',
             lambda: patch(self.path('0_.bmp'), 22, '<i', -30),
             '0_.bmp: rows stored top-down'),
            ('cut-off picture file',
             lambda: truncate(self.path('interf.bmp'), 1000),
             'interf.bmp: file size'),
            ('clipped wave',
             lambda: set_sample(self.path('golpe.wav'), 100, 32767),
             'golpe.wav: clipped'),
            ('wave that ends with a click',
             lambda: set_sample(self.path('timbre.wav'), 23910, -5000),
             'timbre.wav: last sample'),
            ('wave that starts with a click',
             lambda: set_sample(self.path('golpe.wav'), 0, 4000),
             'golpe.wav: first sample'),
            ('wave at the wrong rate',
             lambda: patch(self.path('timbre.wav'), 24, '<I', 22050 * 2),
             'timbre.wav: format'),
            ('wave with a sample missing',
             lambda: truncate(self.path('golpe.wav'), os.path.getsize(self.path('golpe.wav')) - 2),
             'golpe.wav: 2719 samples'),
            ('missing picture',
             lambda: os.remove(self.path('7.bmp')),
             '7.bmp: missing'),
            ('stray picture the build would carry',
             lambda: shutil.copy(self.path('1.bmp'), self.path('11.bmp')),
             '11.bmp: not one of'),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                self.tearDown()         # each case starts from a fresh copy
                self.setUp()
                change()
                problems = check_assets.check(self.dir)
                self.assertTrue(any(expected in p for p in problems),
                                f'{expected!r} not in {problems}')

    def test_files_outside_the_asset_kinds_are_left_alone(self):
        with open(self.path('CMakeLists.txt'), 'w') as f:
            f.write('# build rules live here too\n')
        self.assertEqual(check_assets.check(self.dir), [])

    def test_command_line(self):
        script = os.path.join(HERE, 'check_assets.py')
        ok = subprocess.run([sys.executable, script, self.dir], capture_output=True, text=True)
        self.assertEqual(ok.returncode, 0, ok.stderr)
        self.assertEqual(len(ok.stdout.strip().splitlines()), 1)
        set_pixel(self.path('boxer.bmp'), 1 * 120 + 10, 45, (0, 0, 0))
        bad = subprocess.run([sys.executable, script, self.dir], capture_output=True, text=True)
        self.assertNotEqual(bad.returncode, 0)
        self.assertIn('boxer.bmp pattern 1', bad.stderr)


@unittest.skipUnless(os.path.exists('/usr/bin/python3'), 'needs Debian python3 with PIL')
class Generator(unittest.TestCase):
    """The generator makes the same bytes every time."""

    def test_two_runs_are_byte_identical(self):
        outs = [tempfile.mkdtemp() for _ in range(2)]
        try:
            for out in outs:
                run = subprocess.run(['/usr/bin/python3', os.path.join(HERE, 'make_assets.py'),
                                      '--out', out], capture_output=True, text=True)
                if 'No module named' in run.stderr:
                    self.skipTest('PIL is not installed')
                self.assertEqual(run.returncode, 0, run.stderr)
            for name in check_assets.expected_files():
                with open(os.path.join(outs[0], name), 'rb') as a, \
                        open(os.path.join(outs[1], name), 'rb') as b:
                    self.assertEqual(a.read(), b.read(), name)
        finally:
            for out in outs:
                shutil.rmtree(out)


if __name__ == '__main__':
    unittest.main()
