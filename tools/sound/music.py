"""The game's music: one short loop a world, content keys "audio/music/NAME" (the menu's piece is in synth.py).

Each piece is written into a ring of samples exactly as long as the loop: a note that rings past the end carries
on at the start, so the loop has no seam and no click.
"""
import math
import random

from synth import RATE

TABLE = 2048
SINE = [math.sin(2 * math.pi * i / TABLE) for i in range(TABLE)]
NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C4' -> 60, 'F#3' -> 54."""
    n = NOTE[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return n + 12 * (int(rest) + 1)


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


class Ring:
    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.data = [0.0] * self.n

    def add(self, start, samples, gain):
        n = self.n
        i = int(start * RATE) % n
        d = self.data
        for s in samples:
            d[i] += s * gain
            i += 1
            if i == n:
                i = 0


def voice(freq, seconds, kind):
    """One note of an instrument."""
    n = int(seconds * RATE)
    out = [0.0] * n
    if kind == "noise_hat" or kind == "shaker":
        rng = random.Random(int(freq))
        low = 0.0
        dec = 0.025 if kind == "noise_hat" else 0.06
        for i in range(n):
            x = rng.uniform(-1, 1)
            low += 0.5 * (x - low)
            out[i] = (x - low) * math.exp(-i / RATE / dec)
        return out
    if kind == "kick":
        phase = 0.0
        for i in range(n):
            t = i / RATE
            phase += 2 * math.pi * (50 + 90 * math.exp(-t / 0.03)) / RATE
            out[i] = math.sin(phase) * math.exp(-t / 0.12)
        return out
    # tonal voices: partials (ratio, level), an attack and a decay
    spec = {"pluck": ([(1, 1.0), (2, 0.35), (3, 0.15), (4, 0.06)], 0.004, 0.35),
            "bell": ([(1, 1.0), (2.76, 0.35), (5.4, 0.15), (2.0, 0.2)], 0.002, 0.9),
            "pad": ([(1, 1.0), (2, 0.25), (3, 0.1), (1.003, 0.6)], 0.5, 3.0),
            "flute": ([(1, 1.0), (2, 0.15), (3, 0.05)], 0.04, 0.9),
            "bass": ([(1, 1.0), (2, 0.3), (3, 0.12)], 0.01, 0.5),
            "square": ([(1, 1.0), (3, 0.3), (5, 0.15), (7, 0.07)], 0.01, 0.3),
            "marimba": ([(1, 1.0), (4, 0.25), (10, 0.05)], 0.002, 0.25)}[kind]
    partials, attack, decay = spec
    release = min(0.08, seconds * 0.3)
    incs = [TABLE * freq * r / RATE for r, _ in partials]
    levels = [a for _, a in partials]
    phases = [0.0] * len(partials)
    vib = kind in ("flute", "pad")
    for i in range(n):
        t = i / RATE
        env = (t / attack if t < attack else math.exp(-(t - attack) / decay))
        if t > seconds - release:
            env *= max(0.0, (seconds - t) / release)
        wob = 1 + (0.004 * math.sin(2 * math.pi * 5.0 * t) if vib and t > 0.15 else 0)
        v = 0.0
        for k in range(len(phases)):
            phases[k] = (phases[k] + incs[k] * wob) % TABLE
            v += SINE[int(phases[k])] * levels[k]
        out[i] = v * env
    return out


class Piece:
    def __init__(self, bpm, bars, beats=4):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.beats = beats
        self.ring = Ring(self.beat * beats * bars)
        self.cache = {}

    def note(self, beat, length, m, kind, gain):
        key = (m, round(length, 3), kind)
        if key not in self.cache:
            self.cache[key] = voice(hz(m) if kind not in ("noise_hat", "shaker", "kick") else m, length * self.beat
                                    + (1.2 if kind in ("bell", "pad") else 0.3), kind)
        self.ring.add(beat * self.beat, self.cache[key], gain)

    def echo(self, beats, feedback):
        """A wrapped delay line: the echoes of the end fall on the start."""
        d = self.ring.data
        n = len(d)
        lag = int(beats * self.beat * RATE)
        out = d[:]
        for _ in range(2):
            for i in range(n):
                out[i] = d[i] + feedback * out[(i - lag) % n]
        self.ring.data = out


def chord_tones(root, quality):
    steps = {"maj": (0, 4, 7), "min": (0, 3, 7), "sus": (0, 5, 7), "maj7": (0, 4, 7, 11), "min7": (0, 3, 7, 10),
             "add9": (0, 4, 7, 14)}[quality]
    return [root + s for s in steps]


def compose(bpm, bars, chords, scale, lead, arp=None, bass="bass", drums=(), seed=1, lead_density=0.6,
            pad=True, echo=None, lead_octave=72):
    """Chords: a list of (root midi, quality), one a bar, cycled. The lead is a seeded walk on the scale that
    repeats its first two bars as a motif, so the tune is recognisable."""
    p = Piece(bpm, bars)
    rng = random.Random(seed)
    motif = []
    pos = 2
    for step in range(16):  # two bars of eighths
        if rng.random() < lead_density or step == 0:
            pos = max(0, min(len(scale) - 1, pos + rng.choice([-2, -1, -1, 1, 1, 2, 0])))
            motif.append((step * 0.5, pos, rng.choice([0.5, 0.5, 1.0])))
    for bar in range(bars):
        root, quality = chords[bar % len(chords)]
        tones = chord_tones(root, quality)
        b0 = bar * 4
        if pad:
            for m in tones:
                p.note(b0, 4, m + 12, "pad", 0.09)
        if bass:
            pattern = [(0, 1.5, 0), (1.5, 0.5, 0), (2, 1.5, 7 if quality != "sus" else 5), (3.5, 0.5, 12)]
            for t, ln, iv in pattern:
                p.note(b0 + t, ln, root - 12 + iv, bass, 0.32)
        if arp:
            for k in range(8):
                m = tones[[0, 1, 2, 1, 0, 2, 1, 2][k] % len(tones)] + 12
                p.note(b0 + k * 0.5, 0.5, m, arp, 0.12)
        for d in drums:
            kind, beats_, gain = d
            for t in beats_:
                p.note(b0 + t, 0.25, 100 + int(t * 10), kind, gain)
        # the lead: the motif, shifted with the chord in the second half of each phrase
        phrase = bar % 4
        shift = 0 if phrase < 2 else rng.choice([0, 1, 2])
        if bar == bars - 1:
            # the last bar holds the chord's root under the tune's register, leading back to the start
            p.note(b0, 3, lead_octave - 12 + (root - lead_octave) % 12, lead, 0.22)
            continue
        for t, pos_, ln in motif:
            if (phrase % 2 == 0 and t < 4) or (phrase % 2 == 1 and t >= 4):
                deg = min(len(scale) - 1, pos_ + shift)
                p.note(b0 + (t % 4), ln, lead_octave + scale[deg], lead, 0.22)
    if echo:
        p.echo(*echo)
    return p.ring.data


MAJOR = [0, 2, 4, 5, 7, 9, 11, 12, 14, 16]
MINOR = [0, 2, 3, 5, 7, 8, 10, 12, 14, 15]
PENTA = [0, 2, 4, 7, 9, 12, 14, 16, 19, 21]
MIXO = [0, 2, 4, 5, 7, 9, 10, 12, 14, 16]
LYDIAN = [0, 2, 4, 6, 7, 9, 11, 12, 14, 16]


def first_steps():
    f = midi("F2")
    return compose(100, 12, [(f, "maj"), (f + 7, "maj"), (f + 2, "min"), (f + 5, "maj")], PENTA, "pluck",
                   arp="marimba", seed=3, lead_density=0.65, lead_octave=65,
                   drums=[("noise_hat", (0.5, 1.5, 2.5, 3.5), 0.08), ("kick", (0, 2), 0.3)])


def green_hills():
    g = midi("G2")
    return compose(112, 12, [(g, "maj"), (g + 5, "maj"), (g + 9, "min"), (g + 7, "sus")], MAJOR, "flute",
                   arp="pluck", seed=5, lead_density=0.7, lead_octave=67 + 12,
                   drums=[("shaker", (0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5), 0.05), ("kick", (0, 1.5, 2), 0.28)])


def deep_caves():
    a = midi("A2")
    return compose(78, 8, [(a, "min"), (a + 5, "maj7"), (a + 3, "maj"), (a - 2, "sus")], MINOR, "bell",
                   arp=None, seed=8, lead_density=0.35, lead_octave=69, echo=(1.5, 0.35),
                   drums=[("noise_hat", (1.75, 3.25), 0.05)])


def cloud_towers():
    d = midi("D2")
    return compose(104, 12, [(d, "maj"), (d + 10, "maj"), (d + 5, "maj"), (d + 7, "sus")], MIXO, "square",
                   arp="marimba", seed=21, lead_density=0.6, lead_octave=62,
                   drums=[("kick", (0, 1, 2, 3), 0.26), ("noise_hat", (0.5, 1.5, 2.5, 3.5), 0.08)])


def star_fields():
    e = midi("E2")
    return compose(70, 8, [(e, "add9"), (e + 2, "maj"), (e + 9, "min7"), (e + 7, "maj7")], LYDIAN, "bell",
                   arp="pluck", seed=13, lead_density=0.4, lead_octave=64 + 12, echo=(1.0, 0.3))


PIECES = {"first_steps": first_steps, "green_hills": green_hills, "deep_caves": deep_caves,
          "cloud_towers": cloud_towers, "star_fields": star_fields}
