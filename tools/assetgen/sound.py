"""Synthesised sounds: the punch thud and the ring bell.

Everything is computed from fixed numbers, with a noise generator of our
own, so the waves come out the same on every run.
"""
import math


class Noise:
    """xorshift32 white noise in -1..1 with a fixed seed."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def __call__(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s / 2147483648.0 - 1.0


def _finish(x, rate, peak_db, fade_in, fade_out):
    """Smooth both ends (no click), scale to the peak level, make 16-bit ints."""
    n = len(x)
    a, b = int(fade_in * rate), int(fade_out * rate)
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    top = max(abs(v) for v in x)
    gain = 32767.0 * 10 ** (peak_db / 20.0) / top
    return [int(round(v * gain)) for v in x]


def thud(d):
    """A glove landing: a falling low boom, a short slap and a body knock."""
    rate, n = d.rate, d.samples
    noise = Noise(d.seed)
    out = [0.0] * n
    phase = 0.0
    low = 0.0
    for i in range(n):
        t = i / rate
        # Pitch falls quickly from the impact to the body's resonance.
        f = d.boom_end + (d.boom_start - d.boom_end) * math.exp(-t / d.boom_glide)
        phase += 2 * math.pi * f / rate
        boom = math.sin(phase) * math.exp(-t / d.boom_decay)
        knock = math.sin(2 * math.pi * d.knock * t) * math.exp(-t / d.knock_decay)
        low += d.slap_smooth * (noise() - low)          # darkened noise
        slap = low * math.exp(-t / d.slap_decay)
        v = d.boom_level * boom + d.knock_level * knock + d.slap_level * slap
        out[i] = math.tanh(d.drive * v)                 # a little squash for punch
    return _finish(out, rate, d.peak_db, d.fade_in, d.fade_out)


def bell(d):
    """A ring bell struck (possibly more than once): inharmonic partials that
    ring on, the higher ones dying sooner, each doubled with a slow beat."""
    rate, n = d.rate, d.samples
    noise = Noise(d.seed)
    out = [0.0] * n
    for start, strength in d.strikes:
        s0 = int(start * rate)
        for ratio, level, decay in d.partials:
            f = d.base * ratio
            for df in (0.0, d.beat):
                w = 2 * math.pi * (f + df) / rate
                k = level * strength * 0.5
                for i in range(s0, n):
                    t = (i - s0) / rate
                    out[i] += k * math.sin(w * (i - s0)) * math.exp(-t / decay)
        # The hammer's clink.
        hp = 0.0
        prev = 0.0
        for i in range(s0, min(n, s0 + int(d.clink * 6 * rate))):
            t = (i - s0) / rate
            v = noise()
            hp = 0.7 * (hp + v - prev)                  # keep only the bright part
            prev = v
            out[i] += d.clink_level * strength * hp * math.exp(-t / d.clink)
    return _finish(out, rate, d.peak_db, d.fade_in, d.fade_out)
