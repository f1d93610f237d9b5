#!/usr/bin/env python3
"""Synthesises the battle replay's sounds into data/sound/replay/ as 16-bit mono WAV files:
aircraft engines, guns, flak and naval gunfire, bombs, rockets, splashes and explosions, the
ground battle's loops. Everything is made here from oscillators, filtered noise and
envelopes, from a fixed seed, so a run writes the same files every time."""
import math
import os
import random
import struct
import wave

RATE = 11025


def seconds(n):
    return int(n * RATE)


class Noise:
    def __init__(self, seed):
        self.r = random.Random(seed)

    def white(self, n):
        return [self.r.uniform(-1, 1) for _ in range(n)]


def lowpass(x, cutoff):
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def envelope(n, attack, decay, sustain=0.0, release=0.0):
    """Attack to 1, exponential decay towards `sustain`, and a linear release at the end."""
    out = []
    a, r = seconds(attack), seconds(release)
    for i in range(n):
        if i < a:
            v = i / max(1, a)
        else:
            t = (i - a) / RATE
            v = sustain + (1 - sustain) * math.exp(-t / max(decay, 1e-4))
        if r and i > n - r:
            v *= (n - i) / r
        out.append(v)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def delay(x, at):
    return [0.0] * seconds(at) + x


def scale(x, g):
    return [v * g for v in x]


def boom(seed, length, body, crack, low=140):
    """A blast: a low thump of filtered noise with a sharp crack over it."""
    n = seconds(length)
    nz = Noise(seed)
    thump = lowpass(nz.white(n), low)
    thump = [v * e * 3.2 for v, e in zip(thump, envelope(n, 0.004, body))]
    snap = highpass(nz.white(n), 900)
    snap = [v * e * crack for v, e in zip(snap, envelope(n, 0.001, 0.05))]
    sub = [math.sin(2 * math.pi * (45 - 20 * i / n) * i / RATE) * e * 0.6
           for i, e in enumerate(envelope(n, 0.003, body * 0.8))]
    return mix(thump, snap, sub)


def engine(seed, length, hz, roughness):
    n = seconds(length)
    nz = Noise(seed)
    rumble = lowpass(nz.white(n), 400)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = hz * (1 + 0.03 * math.sin(2 * math.pi * 0.7 * t))
        phase += 2 * math.pi * f / RATE
        # A buzzing firing note: a pulse-like wave from a few harmonics.
        v = sum(math.sin(k * phase) / k for k in (1, 2, 3, 4, 5))
        out.append(0.32 * v + roughness * rumble[i] * 2.5)
    env = envelope(n, 0.35, 10, 1.0, 0.5)
    return [v * e for v, e in zip(out, env)]


def burst(seed, shots, gap, length, cutoff, gain):
    """A string of gunshots: short noise clicks through a low-pass filter."""
    n = seconds(length)
    nz = Noise(seed)
    out = [0.0] * n
    for k in range(shots):
        start = seconds(k * gap + nz.r.uniform(0, gap * 0.2))
        m = seconds(0.07)
        shot = lowpass(nz.white(m), cutoff)
        env = envelope(m, 0.001, 0.018)
        for i in range(m):
            if start + i < n:
                out[start + i] += shot[i] * env[i] * gain
    return out


def battle_loop(seed, length):
    """Distant rifles and machine guns over a low rumble; the ends meet for looping."""
    n = seconds(length)
    nz = Noise(seed)
    bed = [v * 0.5 for v in lowpass(nz.white(n), 180)]
    out = bed[:]
    t = 0.0
    while t < length - 0.3:
        if nz.r.random() < 0.3:
            shots = burst(nz.r.randrange(1 << 30), nz.r.randint(4, 9), 0.07, 0.8, 2400, 0.9)
        else:
            shots = burst(nz.r.randrange(1 << 30), 1, 0.1, 0.2, 1800, 1.4)
        start = seconds(t)
        for i, v in enumerate(shots):
            if start + i < n:
                out[start + i] += v
        t += nz.r.uniform(0.08, 0.35)
    fade = seconds(0.05)
    for i in range(fade):
        out[i] *= i / fade
        out[n - 1 - i] *= i / fade
    return out


def heavy_loop(seed, length):
    n = seconds(length)
    nz = Noise(seed)
    out = [v * 0.4 for v in lowpass(nz.white(n), 120)]
    t = 0.2
    while t < length - 1.0:
        b = boom(nz.r.randrange(1 << 30), 0.9, 0.35, 0.4, 110)
        start = seconds(t)
        g = nz.r.uniform(0.4, 0.8)
        for i, v in enumerate(b):
            if start + i < n:
                out[start + i] += v * g
        t += nz.r.uniform(0.5, 1.1)
    return out


def tank_loop(seed, length):
    n = seconds(length)
    nz = Noise(seed)
    grind = lowpass(nz.white(n), 260)
    clank = burst(seed + 1, int(length / 0.09), 0.09, length, 3000, 0.25)
    out = []
    for i in range(n):
        t = i / RATE
        hum = 0.3 * math.sin(2 * math.pi * 38 * t) + 0.15 * math.sin(2 * math.pi * 76 * t)
        out.append(hum + grind[i] * 2.0 + clank[i])
    return out


def whistle_and_boom(seed, length):
    n = seconds(length)
    whistle = []
    phase = 0.0
    w = seconds(0.45)
    for i in range(w):
        f = 1500 - 900 * i / w
        phase += 2 * math.pi * f / RATE
        whistle.append(0.18 * math.sin(phase) * min(1, i / 800))
    return mix(whistle, delay(boom(seed, length - 0.45, 0.5, 0.8), 0.45))[:n]


def rocket(seed):
    n = seconds(0.9)
    nz = Noise(seed)
    hiss = highpass(nz.white(n), 1200)
    roar = lowpass(nz.white(n), 500)
    env = envelope(n, 0.01, 0.35)
    return [(0.5 * h + 2.0 * r) * e for h, r, e in zip(hiss, roar, env)]


def splash(seed, length):
    n = seconds(length)
    nz = Noise(seed)
    x = lowpass(highpass(nz.white(n), 300), 2500)
    return [v * e * 1.8 for v, e in zip(x, envelope(n, 0.02, 0.35))]


def normalise(x, peak=0.85):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def write(path, samples):
    samples = normalise(samples)
    frames = b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples)
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)
    os.replace(tmp, path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "sound", "replay")
    os.makedirs(out, exist_ok=True)
    sounds = {
        "engine": engine(1, 2.2, 95, 0.3),
        "engine_heavy": engine(2, 2.6, 62, 0.45),
        "guns": burst(3, 10, 0.06, 0.8, 3000, 1.0),
        "naval_guns": mix(boom(4, 1.4, 0.45, 1.0, 170), delay(boom(5, 1.0, 0.4, 0.8, 170), 0.35)),
        "ship_explosion": mix(boom(6, 2.2, 0.9, 0.6, 120), delay(splash(7, 1.2), 0.15)),
        "ground_battle": battle_loop(8, 3.0),
        "heavy_guns": heavy_loop(9, 3.0),
        "tanks": tank_loop(10, 2.0),
        "bomb_1": whistle_and_boom(11, 1.5),
        "bomb_2": whistle_and_boom(12, 1.6),
        "bomb_3": mix(boom(13, 1.2, 0.5, 0.7), delay(splash(14, 0.8), 0.05)),
        "rocket_1": rocket(15),
        "rocket_2": rocket(16),
        "crash": boom(17, 1.6, 0.6, 1.0, 160),
        "nuclear": mix(boom(18, 3.0, 1.6, 0.5, 60), scale(lowpass(Noise(19).white(seconds(3.0)), 40), 4)),
    }
    for name, samples in sounds.items():
        write(os.path.join(out, name + ".wav"), samples)
    print(f"{len(sounds)} sounds in {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
