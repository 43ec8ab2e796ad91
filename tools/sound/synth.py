#!/usr/bin/env python3
"""A small synthesiser for the game's sounds.

Each sound is a Python function that returns mono samples in -1..1. The script renders them to
WAV, normalises each to the same peak, and encodes Ogg Vorbis with `oggenc -s 1`, so the files
are the same on every run.

    tools/sound/synth.py [--content DIR] [NAME ...]

The example sounds are here; the game's effects are in effects.py and its music in music.py.
"""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
PEAK = 0.7  # the example sounds are normalised to this peak: evenly loud and never clipping
PEAK_LIMIT = 0.85  # no game sound goes past this peak
EFFECT_LOUDNESS = 0.2  # the RMS of each effect's loudest tenth of a second
MUSIC_LOUDNESS = 0.16


def envelope(t, attack, decay, length):
    """Linear attack, then an exponential fall that reaches silence at `length`."""
    if t < attack:
        return t / attack
    if t >= length:
        return 0.0
    fall = math.exp(-(t - attack) / decay)
    tail = 1.0 - (t - attack) / (length - attack)
    return fall * tail


def tone(freq, seconds, attack=0.005, decay=0.08, shape="sine", glide=0.0):
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        f = freq * (1.0 + glide * t / seconds)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:  # soft square
            v = math.tanh(3 * math.sin(phase))
        out.append(v * envelope(t, attack, decay, seconds))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def delay(samples, offset_seconds):
    return [0.0] * int(offset_seconds * RATE) + samples


def noise_burst(seconds, decay=0.05, seed=1):
    rng = random.Random(seed)
    out, low = [], 0.0
    for i in range(int(seconds * RATE)):
        low += 0.25 * (rng.uniform(-1, 1) - low)  # a soft low-pass
        out.append(low * envelope(i / RATE, 0.002, decay, seconds))
    return out


def chime():
    """A bright two-note chime for the example scene."""
    return mix(tone(880, 0.5, decay=0.15), delay(tone(1320, 0.45, decay=0.15, shape="triangle"), 0.07))


def click():
    return mix(tone(1600, 0.06, attack=0.001, decay=0.015), noise_burst(0.04, decay=0.01, seed=7))


def loop_pad():
    """Four bars of soft chords that loop without a click: every partial ends on a whole cycle."""
    bar = 1.0
    chords = [(220.0, 277.18, 329.63), (196.0, 246.94, 293.66), (174.61, 220.0, 261.63), (196.0, 246.94, 293.66)]
    out = []
    for notes in chords:
        n = int(bar * RATE)
        for i in range(n):
            t = i / RATE
            swell = 0.5 - 0.5 * math.cos(2 * math.pi * i / n)  # zero at both ends of the bar
            out.append(swell * sum(math.sin(2 * math.pi * f * t) for f in notes) / len(notes))
    return out


def menu_click(pitch, seed):
    """A soft, round tap for the menu buttons: a short falling tone over a breath of noise."""
    return mix(tone(pitch, 0.12, attack=0.002, decay=0.03, shape="triangle", glide=-0.35),
               tone(pitch * 2, 0.05, attack=0.001, decay=0.012), noise_burst(0.03, decay=0.008, seed=seed))


def pluck(freq, seconds, decay=0.35):
    """A mellow plucked note: a sine with a little of its octave, fading well before `seconds`."""
    return mix(tone(freq, seconds, attack=0.01, decay=decay),
               [0.3 * v for v in tone(freq * 2, seconds, attack=0.01, decay=decay * 0.5)])


def menu():
    """The menu piece: eight bars of warm chords under a slow plucked arpeggio, 16 s, looping cleanly
    because every chord swells from and back to silence within its bar and every note ends inside it."""
    bar = 2.0
    n = int(bar * RATE)
    progression = [(261.63, 329.63, 392.0), (220.0, 261.63, 329.63), (174.61, 220.0, 261.63), (196.0, 246.94, 293.66),
                   (261.63, 329.63, 392.0), (220.0, 261.63, 329.63), (174.61, 220.0, 261.63), (196.0, 246.94, 392.0)]
    out = [0.0] * (n * len(progression))
    for b, notes in enumerate(progression):
        start = b * n
        for i in range(n):
            t = i / RATE
            swell = 0.5 - 0.5 * math.cos(2 * math.pi * i / n)
            out[start + i] += 0.5 * swell * sum(math.sin(2 * math.pi * f / 2 * t) for f in notes) / len(notes)
        pattern = [notes[0] * 2, notes[1] * 2, notes[2] * 2, notes[1] * 2]
        for k, f in enumerate(pattern):
            note = pluck(f, bar / 4 - 0.02)
            offset = start + int(k * bar / 4 * RATE)
            for j, v in enumerate(note):
                out[offset + j] += 0.35 * v
    return out


EXAMPLES = {"chime": chime, "click": click, "loop_pad": loop_pad}
# the menu's piece and click sounds, normalised to PEAK like the examples
MENU_MUSIC = {"menu": menu}
MENU_SOUNDS = {"click_1": lambda: menu_click(900, 3), "click_2": lambda: menu_click(1010, 5),
               "click_3": lambda: menu_click(800, 9)}


def loudest_window(samples, seconds=0.1):
    """The RMS of the loudest stretch of `seconds`: how loud a sound feels at its strongest."""
    n = max(1, int(seconds * RATE))
    squares = [s * s for s in samples]
    acc = sum(squares[:n])
    best = acc
    for i in range(n, len(squares)):
        acc += squares[i] - squares[i - n]
        best = max(best, acc)
    return math.sqrt(best / min(n, len(squares)))


def write_ogg(name, samples, out_dir, quality=4, loudness=None):
    """Normalises to PEAK, or, with `loudness`, so that the loudest tenth of a second has that RMS while the peak
    stays below PEAK_LIMIT."""
    top = max(1e-9, max(abs(s) for s in samples))
    scale = PEAK / top
    if loudness:
        scale = min(PEAK_LIMIT / top, loudness / max(1e-9, loudest_window(samples)))
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, name + ".wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))
        out = os.path.join(out_dir, name + ".ogg")
        subprocess.run(["oggenc", "-Q", "-s", "1", "-q", str(quality), "-o", out, wav_path], check=True)
    return out


def main(argv):
    """synth.py [--content DIR] [NAME ...]: writes DIR/audio/{examples,sounds,music}/NAME.ogg, whose content keys
    are "audio/sounds/NAME" and so on (default: every sound, into the repository's content folder)."""
    import effects
    import music

    args = argv[1:]
    content = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
    if args[:1] == ["--content"]:
        content, args = args[1], args[2:]
    table = {}
    table.update({n: ("examples", fn, 4, None) for n, fn in EXAMPLES.items()})
    table.update({n: ("music", fn, 4, MUSIC_LOUDNESS) for n, fn in MENU_MUSIC.items()})
    table.update({n: ("sounds", fn, 4, None) for n, fn in MENU_SOUNDS.items()})
    table.update({n: ("sounds", fn, 4, EFFECT_LOUDNESS) for n, fn in effects.SOUNDS.items()})
    table.update({n: ("music", fn, 3, MUSIC_LOUDNESS) for n, fn in music.PIECES.items()})
    unknown = [n for n in args if n not in table]
    if unknown:
        print("unknown sounds: " + ", ".join(unknown) + "\n" + __doc__.strip())
        return 2
    for name in args or sorted(table):
        folder, fn, quality, loudness = table[name]
        print(write_ogg(name, fn(), os.path.join(content, "audio", folder), quality, loudness))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
