"""The game's sound effects, each a function returning mono samples; content keys "audio/sounds/NAME".

The menu clicks are in synth.py.
"""
import math
import random

from synth import RATE, delay, envelope, mix, noise_burst, tone


def n_samples(seconds):
    return int(seconds * RATE)


def scale(samples, gain):
    return [s * gain for s in samples]


def lowpass(samples, cutoff):
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def bandsweep(seconds, f0, f1, q=4.0, seed=3, decay=None):
    """Noise through a resonant band that glides from f0 to f1: a whoosh."""
    rng = random.Random(seed)
    low = band = 0.0
    out = []
    n = n_samples(seconds)
    for i in range(n):
        t = i / n
        fc = f0 * (f1 / f0) ** t
        g = 2 * math.sin(math.pi * min(fc, RATE / 6) / RATE)
        x = rng.uniform(-1, 1)
        high = x - low - band / q
        band += g * high
        low += g * band
        env = math.sin(math.pi * t) ** 1.5 if decay is None else envelope(i / RATE, 0.01, decay, seconds)
        out.append(band * env)
    return out


def sweep(f0, f1, seconds, shape="sine", attack=0.005, decay=0.1, vibrato=0.0, rate=0.0):
    out, phase = [], 0.0
    n = n_samples(seconds)
    for i in range(n):
        t = i / RATE
        fr = f0 * (f1 / f0) ** (i / n)
        if vibrato:
            fr *= 1 + vibrato * math.sin(2 * math.pi * rate * t)
        phase += 2 * math.pi * fr / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        elif shape == "saw":
            v = 2 * ((phase / (2 * math.pi)) % 1.0) - 1
        else:
            v = math.tanh(3 * math.sin(phase))
        out.append(v * envelope(t, attack, decay, seconds))
    return out


# ---------------------------------------------------------------------------------------------- footsteps
def step(n):
    return lambda: mix(lowpass(noise_burst(0.07, decay=0.018, seed=10 + n), 2200),
                       scale(tone(150 + 18 * n, 0.06, attack=0.002, decay=0.02), 0.5))


def step_pad(n):
    return lambda: mix(scale(tone(520 + 40 * n, 0.07, attack=0.001, decay=0.02, shape="square"), 0.3),
                       highpass(noise_burst(0.06, decay=0.015, seed=20 + n), 800),
                       delay(scale(tone(380 + 30 * n, 0.05, attack=0.001, decay=0.015), 0.4), 0.025))


def step_surface(n):
    return lambda: mix(scale(sweep(240 + 20 * n, 460 + 30 * n, 0.12, decay=0.05), 0.8),
                       scale(lowpass(noise_burst(0.1, decay=0.04, seed=30 + n), 900), 0.8))


def step_carrier(n):
    return lambda: mix(scale(tone(1900 + 170 * n, 0.16, attack=0.001, decay=0.05), 0.5),
                       scale(tone(2870 + 230 * n, 0.12, attack=0.001, decay=0.03), 0.3),
                       scale(highpass(noise_burst(0.05, decay=0.01, seed=40 + n), 2500), 0.7))


def step_beam(n):
    return lambda: mix(scale(sweep(110 + 8 * n, 100 + 8 * n, 0.12, shape="saw", attack=0.002, decay=0.05), 0.35),
                       scale(tone(1400 + 90 * n, 0.1, attack=0.001, decay=0.03, shape="triangle"), 0.4),
                       lowpass(noise_burst(0.06, decay=0.015, seed=50 + n), 1800))


# ---------------------------------------------------------------------------------------------- player
def turn(f0, f1, w0, w1, seed):
    return lambda: mix(scale(bandsweep(0.42, w0, w1, q=3.0, seed=seed), 1.2),
                       scale(sweep(f0, f1, 0.38, shape="triangle", attack=0.03, decay=0.2), 0.35))


def land():
    return mix(sweep(160, 70, 0.22, attack=0.002, decay=0.07), scale(lowpass(noise_burst(0.12, decay=0.03, seed=61), 700), 0.9))


def laser():
    return mix(scale(sweep(1800, 500, 0.3, shape="square", attack=0.002, decay=0.09, vibrato=0.05, rate=45), 0.6),
               scale(highpass(noise_burst(0.25, decay=0.08, seed=62), 3000), 0.4))


def death_a():
    notes = [(587, 0.0), (494, 0.14), (392, 0.28), (262, 0.42)]
    return mix(*[delay(scale(sweep(f, f * 0.94, 0.24 if i < 3 else 0.5, shape="triangle", attack=0.005,
                                   decay=0.1 if i < 3 else 0.25, vibrato=0.02 if i == 3 else 0, rate=7), 0.8), t)
                 for i, (f, t) in enumerate(notes)])


def death_b():
    return mix(scale(highpass(noise_burst(0.2, decay=0.05, seed=63), 1500), 1.2),
               scale(sweep(900, 90, 0.7, shape="saw", attack=0.002, decay=0.3, vibrato=0.08, rate=30), 0.5),
               delay(scale(sweep(300, 60, 0.4, attack=0.01, decay=0.15), 0.6), 0.15))


# ---------------------------------------------------------------------------------------------- devices
def arpeggio(freqs, gap, length, shape="sine", decay=0.15):
    return mix(*[delay(tone(f, length, decay=decay, shape=shape), i * gap) for i, f in enumerate(freqs)])


def goal():
    return mix(arpeggio([523.25, 659.25, 783.99, 1046.5], 0.08, 0.5, "triangle", 0.18),
               delay(scale(tone(2093, 0.4, decay=0.15), 0.25), 0.32))


def pickup():
    return mix(tone(1318.5, 0.25, decay=0.08), delay(tone(1975.5, 0.35, decay=0.12, shape="triangle"), 0.07),
               delay(scale(tone(2637, 0.3, decay=0.1), 0.4), 0.14))


def intro():
    chord = [261.63, 329.63, 392.0, 523.25]
    return mix(*[scale(tone(f, 1.1, attack=0.35, decay=0.5, shape="triangle"), 0.5) for f in chord],
               delay(scale(tone(1046.5, 0.6, attack=0.02, decay=0.2), 0.35), 0.5))


def win():
    melody = [(523.25, 0.0), (659.25, 0.12), (783.99, 0.24), (1046.5, 0.36), (783.99, 0.6), (1046.5, 0.72)]
    out = [delay(tone(f, 0.45, decay=0.15, shape="triangle"), t) for f, t in melody]
    out += [delay(scale(tone(f, 0.9, attack=0.02, decay=0.4, shape="triangle"), 0.45), 0.72)
            for f in (523.25, 659.25, 783.99)]
    out += [delay(scale(tone(f, 0.5, decay=0.2), 0.2), 0.9 + 0.06 * i) for i, f in enumerate((2093, 2637, 3136))]
    return mix(*out)


# ---------------------------------------------------------------------------------------------- screens
def stars():
    """The complete panel's three stars popping in, 0.2 s apart, then a soft shimmer."""
    out = []
    for i, f in enumerate((1046.5, 1318.5, 1568.0)):
        t = 0.45 + 0.2 * i
        out.append(delay(scale(tone(f, 0.35, decay=0.12, shape="triangle"), 0.8), t))
        out.append(delay(scale(tone(f * 2, 0.25, decay=0.08), 0.3), t + 0.02))
    out += [delay(scale(tone(f, 0.6, attack=0.05, decay=0.3), 0.18), 1.05 + 0.05 * i)
            for i, f in enumerate((2093, 2637, 3136, 4186))]
    return mix(*out)


def laser_on():
    return mix(scale(sweep(200, 1400, 0.32, shape="saw", attack=0.1, decay=0.2), 0.35),
               scale(sweep(400, 2800, 0.32, attack=0.1, decay=0.2), 0.4))


def extender():
    return mix(scale(sweep(120, 60, 0.18, shape="square", attack=0.002, decay=0.05), 0.6),
               scale(highpass(noise_burst(0.3, decay=0.1, seed=71), 1800), 0.5),
               delay(scale(lowpass(noise_burst(0.08, decay=0.02, seed=72), 1200), 1.0), 0.18))


def switch():
    return mix(scale(highpass(noise_burst(0.03, decay=0.006, seed=73), 2000), 0.9),
               delay(scale(sweep(500, 1000, 0.18, shape="triangle", decay=0.08), 0.6), 0.02),
               delay(scale(tone(1500, 0.15, decay=0.05), 0.3), 0.12))


def portal():
    return mix(scale(sweep(300, 1200, 0.55, attack=0.05, decay=0.3, vibrato=0.12, rate=14), 0.6),
               scale(bandsweep(0.55, 3000, 500, q=6, seed=74), 0.7))


def break_():
    return mix(scale(lowpass(noise_burst(0.4, decay=0.1, seed=75), 3000), 1.0),
               scale(sweep(140, 50, 0.3, decay=0.1), 0.8),
               *[delay(scale(highpass(noise_burst(0.05, decay=0.012, seed=76 + i), 2500), 0.6), 0.05 + 0.07 * i)
                 for i in range(4)])


def crack():
    return mix(scale(highpass(noise_burst(0.09, decay=0.015, seed=81), 2500), 1.2),
               scale(tone(1100, 0.06, attack=0.001, decay=0.015, shape="square"), 0.2))


def crush():
    return mix(scale(lowpass(noise_burst(0.45, decay=0.15, seed=82), 900), 1.2),
               scale(sweep(90, 40, 0.4, shape="square", attack=0.003, decay=0.15), 0.4))


def turret_fire():
    return mix(scale(sweep(1400, 300, 0.18, shape="square", attack=0.001, decay=0.06), 0.5),
               scale(highpass(noise_burst(0.08, decay=0.02, seed=83), 2000), 0.6))


def block_land():
    return mix(sweep(120, 55, 0.28, attack=0.002, decay=0.08), scale(lowpass(noise_burst(0.2, decay=0.05, seed=60), 600), 1.2),
               delay(scale(lowpass(noise_burst(0.05, decay=0.01, seed=59), 2500), 0.4), 0.005))


SOUNDS = {"block_land": block_land, "land": land, "laser": laser, "death_a": death_a, "death_b": death_b,
          "turn_down": turn(500, 250, 2500, 500, 1), "turn_right": turn(330, 440, 600, 2200, 2),
          "turn_up": turn(250, 500, 500, 2500, 3), "turn_left": turn(440, 330, 2200, 600, 4),
          "goal": goal, "pickup": pickup, "intro": intro, "win": win, "laser_on": laser_on, "extender": extender,
          "switch": switch, "portal": portal, "break": break_, "crack": crack, "crush": crush,
          "turret_fire": turret_fire, "stars": stars}
for _n in range(1, 5):
    SOUNDS["step_%d" % _n] = step(_n)
    SOUNDS["step_pad_%d" % _n] = step_pad(_n)
    SOUNDS["step_surface_%d" % _n] = step_surface(_n)
    SOUNDS["step_carrier_%d" % _n] = step_carrier(_n)
    SOUNDS["step_beam_%d" % _n] = step_beam(_n)


def faded(fn, seconds=0.006):
    """Ends a sound on silence: filters can leave a tail that would otherwise stop with a click."""
    def render():
        samples = fn()
        n = min(len(samples), int(seconds * RATE))
        for i in range(n):
            samples[len(samples) - n + i] *= 1 - (i + 1) / n
        return samples
    return render


SOUNDS = {name: faded(fn) for name, fn in SOUNDS.items()}
