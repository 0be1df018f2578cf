#!/usr/bin/env python3
"""Synthesises the board's three sounds into resources/data/Wav:
Go.wav (a wooden click for a move), Take.wav (a sharper double click for a
capture) and Var.wav (a soft chime for a variation). 22050 Hz, 16-bit mono.
Deterministic: running it again gives the same files."""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def click(length, partials, decay, noise, seed):
    rng = random.Random(seed)
    out = []
    lowpassed = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        envelope = math.exp(-t / decay)
        tone = sum(a * math.sin(2 * math.pi * f * t) for f, a in partials)
        lowpassed += 0.35 * (rng.uniform(-1, 1) - lowpassed)
        burst = noise * lowpassed * math.exp(-t / (decay / 4))
        out.append((tone + burst) * envelope)
    return out


def chime(length):
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.01)
        envelope = attack * math.exp(-t / 0.18)
        tone = (0.6 * math.sin(2 * math.pi * 880 * t) + 0.3 * math.sin(2 * math.pi * 1320 * t)
                + 0.1 * math.sin(2 * math.pi * 1760 * t))
        out.append(tone * envelope)
    return out


def mix(*parts):
    length = max(offset + len(samples) for offset, samples in parts)
    out = [0.0] * length
    for offset, samples in parts:
        for i, s in enumerate(samples):
            out[offset + i] += s
    return out


def write(path, samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(s / top * peak * 32767)) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "data" / "Wav"
    folder.mkdir(parents=True, exist_ok=True)
    wood = click(0.09, [(1150, 0.6), (2480, 0.3), (380, 0.25)], 0.018, 0.9, 1)
    write(folder / "Go.wav", wood, 0.8)
    sharp = click(0.06, [(2050, 0.5), (3600, 0.35), (900, 0.2)], 0.011, 1.1, 2)
    second = click(0.06, [(2300, 0.5), (3900, 0.3), (1000, 0.2)], 0.010, 1.1, 3)
    write(folder / "Take.wav", mix((0, sharp), (int(0.075 * RATE), second)), 0.8)
    write(folder / "Var.wav", chime(0.6), 0.45)


if __name__ == "__main__":
    main()
