#!/usr/bin/env python3
"""Composes the game's music and interface sounds and writes them as 16-bit mono WAV files:
data/sound/music/menu.wav (the menu's theme, looped), data/sound/music/<name>.wav (the game
screen's playlist) and data/sound/ui_button.wav, ui_click.wav, ui_select.wav, ui_end.wav.

Everything is additive synthesis of our own: a soft organ-like pad for the chords, a plucked
bass, a flute-like lead and a brushed snare, written out at 11025 samples per second so the
committed files stay small. The same run always writes the same bytes (the melodies come
from a fixed seed)."""
import math
import os
import random
import struct

RATE = 11025
A4 = 440.0


def hz(midi):
    return A4 * 2 ** ((midi - 69) / 12)


def envelope(i, n, attack, release):
    a = int(attack * RATE)
    r = int(release * RATE)
    if i < a:
        return i / max(1, a)
    if i > n - r:
        return max(0.0, (n - i) / max(1, r))
    return 1.0


def add(buf, start, samples):
    for i, v in enumerate(samples):
        j = start + i
        if 0 <= j < len(buf):
            buf[j] += v


def pad(freq, seconds, level):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = (math.sin(2 * math.pi * freq * t) + 0.35 * math.sin(2 * math.pi * 2 * freq * t)
             + 0.15 * math.sin(2 * math.pi * 3 * freq * t))
        # A slow swell keeps the chords from sounding like a test tone.
        v *= 1 + 0.08 * math.sin(2 * math.pi * 4.5 * t)
        out.append(level * v * envelope(i, n, 0.35, 0.5))
    return out


def pluck(freq, seconds, level):
    n = int(seconds * RATE)
    return [level * math.exp(-4.0 * i / RATE) * (math.sin(2 * math.pi * freq * i / RATE)
                                                 + 0.5 * math.sin(2 * math.pi * 2 * freq * i / RATE))
            * envelope(i, n, 0.005, 0.05) for i in range(n)]


def flute(freq, seconds, level):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        vib = 1 + 0.004 * math.sin(2 * math.pi * 5.5 * t)
        v = math.sin(2 * math.pi * freq * vib * t) + 0.2 * math.sin(2 * math.pi * 2 * freq * t)
        out.append(level * v * envelope(i, n, 0.06, 0.12))
    return out


def snare(seconds, level, rng):
    n = int(seconds * RATE)
    return [level * (rng.random() * 2 - 1) * math.exp(-22.0 * i / RATE) for i in range(n)]


# Chords as MIDI notes; each bar holds one chord.
MINOR = [[57, 60, 64], [53, 57, 60], [48, 52, 55], [55, 59, 62]]  # Am F C G
MARCH = [[50, 54, 57], [55, 59, 62], [57, 61, 64], [50, 54, 57]]  # D G A D
NOCTURNE = [[52, 55, 59], [48, 52, 55], [57, 60, 64], [47, 50, 54]]  # Em C Am Bm


def compose(chords, bars, beat, seed, drums, lead_octave=12):
    rng = random.Random(seed)
    bar = 4 * beat
    buf = [0.0] * int((bars * bar + 1.0) * RATE)
    for b in range(bars):
        chord = chords[b % len(chords)]
        start = int(b * bar * RATE)
        for note in chord:
            add(buf, start, pad(hz(note), bar + 0.3, 0.06))
        for k in range(4):
            bass = chord[0] - 12 if k % 2 == 0 else chord[2] - 12
            add(buf, start + int(k * beat * RATE), pluck(hz(bass), beat * 0.9, 0.16))
            if drums and k % 2 == 1:
                add(buf, start + int(k * beat * RATE), snare(0.2, 0.10, rng))
        # The lead walks the chord's notes and the steps between them.
        scale = sorted(set(chord + [chord[0] + 2, chord[1] + 2, chord[0] + 12]))
        t = 0.0
        while t < 4 * beat - 1e-6:
            length = beat * rng.choice([0.5, 1, 1, 1.5, 2])
            length = min(length, 4 * beat - t)
            if rng.random() < 0.85:
                note = rng.choice(scale) + lead_octave
                add(buf, start + int(t * RATE), flute(hz(note), length * 0.95, 0.11))
            t += length
    return buf


def ui_sound(kind):
    if kind == "button":
        return pluck(hz(76), 0.09, 0.5)
    if kind == "click":
        return pluck(hz(84), 0.05, 0.45)
    if kind == "select":
        a = pluck(hz(72), 0.07, 0.4)
        b = pluck(hz(79), 0.09, 0.4)
        return a + b
    # The end of a turn: a short rising call.
    out = []
    for note in (67, 72, 76):
        out += flute(hz(note), 0.12, 0.35)
    return out


def write_wav(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    gain = min(1.0, 0.9 / peak)
    data = b"".join(struct.pack("<h", int(max(-1, min(1, v * gain)) * 32767)) for v in samples)
    with open(path + ".tmp", "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(path + ".tmp", path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    sound = os.path.join(here, "..", "data", "sound")
    music = os.path.join(sound, "music")
    os.makedirs(music, exist_ok=True)
    write_wav(os.path.join(music, "menu.wav"), compose(MINOR, 8, 0.5, 1941, False))
    write_wav(os.path.join(music, "march.wav"), compose(MARCH, 8, 0.42, 1942, True))
    write_wav(os.path.join(music, "nocturne.wav"), compose(NOCTURNE, 6, 0.6, 1943, False))
    for kind in ("button", "click", "select", "end"):
        write_wav(os.path.join(sound, "ui_" + kind + ".wav"), ui_sound(kind))


if __name__ == "__main__":
    main()
