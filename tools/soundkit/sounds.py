"""The game's sounds, one function each: the name is the file's (art/sounds/<name>.ogg) and the
name that art/sounds/sounds.json and the levels' `sound` steps use."""
import numpy as np

from synth import (RATE, band, bell, env, fade, glide, loop_freq, noise, normalise, place, place_around, pluck,
                   resonator, seconds, silence, sine, t_axis)

# Effects peak here; loops stay far below, under everything the player does.
EFFECT_DB = -4.0
SOFT_DB = -9.0
LOOP_DB = -20.0
LOOP_SECONDS = 12.0


def note(name):
    """Equal-tempered pitch of a note name such as 'C5' or 'F#4'."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2 ** ((steps[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


# ---- answers to taps

def click(rng):
    """A button: a short, dry tick."""
    d = 0.06
    tick = band(noise(d, rng), 1800, 6000) * env(d, 0.0005, 0.006)
    blip = sine(1900, d) * env(d, 0.001, 0.012) * 0.5
    return normalise(fade(tick + blip, 0, 0.005), SOFT_DB)


def tap(rng):
    """A hotspot: a soft wooden knock."""
    d = 0.16
    body = 0.9 * sine(392, d) * env(d, 0.001, 0.035) + 0.45 * sine(1105, d) * env(d, 0.001, 0.018)
    hit = band(noise(d, rng), 300, 2500) * env(d, 0.0005, 0.004) * 0.6
    return normalise(fade(body + hit, 0, 0.01), SOFT_DB)


def whoosh(rng, f0, f1, d=0.32):
    x = band(noise(d, rng), 150, 5000)
    sweep = np.geomspace(f0, f1, len(x))
    shape = np.sin(np.pi * np.clip(t_axis(d) / d, 0, 1)) ** 1.5
    return fade(resonator(resonator(x, sweep, q=2.5), sweep, q=2.5) * shape)


def zoom_in(rng):
    return normalise(whoosh(rng, 350, 2600), SOFT_DB)


def zoom_out(rng):
    return normalise(whoosh(rng, 2600, 350), SOFT_DB)


def pickup(rng):
    """An item flies to the panel: two rising bell notes."""
    out = silence(0.9)
    place(out, bell(note("E6"), 0.8, decay=0.25), 0.0)
    place(out, bell(note("B6"), 0.8, decay=0.3) * 0.8, 0.09)
    return normalise(fade(out), EFFECT_DB)


def drop_ok(rng):
    """An item goes where it belongs: a soft thud and a bright two-note ding."""
    out = silence(0.8)
    place(out, sine(110, 0.2) * env(0.2, 0.002, 0.05) * 0.9, 0.0)
    place(out, band(noise(0.05, rng), 100, 900) * env(0.05, 0.001, 0.01) * 0.5, 0.0)
    place(out, bell(note("G5"), 0.7, decay=0.22) * 0.55, 0.05)
    place(out, bell(note("D6"), 0.7, decay=0.25) * 0.45, 0.12)
    return normalise(fade(out), EFFECT_DB)


def drop_no(rng):
    """An item that does not belong there: two low, muffled notes going down."""
    out = silence(0.4)
    for at, f in ((0.0, 311), (0.12, 233)):
        d = 0.12
        tone = sum((1 / h) * sine(f * h, d) for h in (1, 3, 5))
        place(out, band(tone, 0, 1200) * env(d, 0.004, 0.04), at)
    return normalise(fade(out), SOFT_DB)


def wheel(rng):
    """A lock's wheel turns one step: a metallic ratchet."""
    out = silence(0.09)
    for at, amp in ((0.0, 1.0), (0.018, 0.6)):
        d = 0.05
        place(out, (band(noise(d, rng), 2500, 9000) * env(d, 0.0003, 0.003) +
                    0.5 * sine(3150, d) * env(d, 0.0005, 0.008)) * amp, at)
    return normalise(fade(out, 0, 0.005), SOFT_DB)


def lock_open(rng):
    """A lock opens: the bolt draws back with a clunk, a spring clacks, a small shine."""
    out = silence(1.1)
    place(out, (sine(92, 0.3) * env(0.3, 0.002, 0.06) + band(noise(0.3, rng), 80, 1500) * env(0.3, 0.001, 0.02)), 0.0)
    clack = band(noise(0.12, rng), 1500, 7000) * env(0.12, 0.0005, 0.01) + 0.5 * sine(2300, 0.12) * env(0.12, 0.001, 0.02)
    place(out, clack * 0.8, 0.14)
    for at, n in ((0.26, "C6"), (0.33, "E6"), (0.40, "G6")):
        place(out, bell(note(n), 0.7, decay=0.2) * 0.3, at)
    return normalise(fade(out), EFFECT_DB)


def swap(rng):
    """Two tiles slide past each other and settle."""
    d = 0.42
    slide = band(noise(d, rng), 300, 2200) * np.sin(np.pi * t_axis(d) / d) ** 2 * 0.5
    out = np.concatenate([slide, silence(0.12)])
    place(out, sine(520, 0.1) * env(0.1, 0.001, 0.02) * 0.6, d - 0.02)
    return normalise(fade(out), SOFT_DB)


def rustle(rng, d, rising):
    x = band(noise(d, rng), 1400, 9000)
    crinkle = np.repeat(rng.uniform(0.15, 1.0, int(d * 60) + 1), seconds(1 / 60))[:len(x)]
    shape = np.sin(np.pi * t_axis(d) / d) * (t_axis(d) / d if rising else 1 - t_axis(d) / d * 0.7)
    return x * crinkle * shape


def page_open(rng):
    """A page opens: paper unfolding."""
    return normalise(fade(rustle(rng, 0.38, True)), SOFT_DB)


def page_close(rng):
    """A page closes: paper folding, a soft pat."""
    out = rustle(rng, 0.26, False)
    out = np.concatenate([out, silence(0.1)])
    place(out, band(noise(0.06, rng), 100, 800) * env(0.06, 0.001, 0.015) * 0.8, 0.22)
    return normalise(fade(out), SOFT_DB)


def maze_roll(rng):
    """The maze's ball rolls from one point to the next (half a second)."""
    d = 0.55
    rumble = band(noise(d, rng), 60, 380)
    bumps = 0.55 + 0.45 * np.sin(2 * np.pi * 17 * t_axis(d)) ** 2
    shape = np.clip(t_axis(d) / 0.05, 0, 1) * np.clip((d - t_axis(d)) / 0.12, 0, 1)
    tone = 0.25 * sine(140, d) * shape
    return normalise(fade(rumble * bumps * shape + tone), SOFT_DB)


def fanfare(rng):
    """The way out: a rising arpeggio and a bright chord."""
    out = silence(2.6)

    def brass(f, d):
        tone = sum((0.7 ** (h - 1)) * sine(f * h, d) for h in range(1, 7))
        return fade(band(tone, 0, 4500) * env(d, 0.02, d * 0.4, hold=0.05), 0, 0.3 * d)

    for i, n in enumerate(("C5", "E5", "G5")):
        place(out, brass(note(n), 0.35) * 0.5, i * 0.14)
    for n in ("C5", "E5", "G5", "C6"):
        place(out, brass(note(n), 1.9) * 0.35, 0.44)
        place(out, bell(note(n) * 2, 1.9, decay=0.6) * 0.15, 0.44)
    return normalise(fade(out, 0.003, 0.2), EFFECT_DB)


# ---- rooms' own moments

def water(rng):
    """Water runs into the fountain's basin."""
    d = 2.0
    shape = np.clip(t_axis(d) / 0.25, 0, 1) * np.clip((d - t_axis(d)) / 0.6, 0, 1)
    out = band(noise(d, rng), 400, 5000) * 0.25 * shape
    for _ in range(70):
        at = rng.uniform(0, d - 0.1)
        f = rng.uniform(500, 1400)
        b = glide(f, f * rng.uniform(1.4, 2.0), 0.04) * env(0.04, 0.002, 0.012)
        place(out, b * rng.uniform(0.2, 0.6) * np.interp(at, t_axis(d), shape), at)
    return normalise(fade(out), SOFT_DB)


def chirp(rng, f=3200):
    d = rng.uniform(0.05, 0.1)
    up = glide(f * 0.8, f * rng.uniform(1.2, 1.5), d, curve=0.6)
    return up * np.sin(np.pi * t_axis(d) / d) ** 2


def bird(rng):
    """The bird sings and flies off."""
    out = silence(1.3)
    at = 0.0
    for _ in range(6):
        place(out, chirp(rng, rng.uniform(2800, 4200)) * rng.uniform(0.6, 1.0), at)
        at += rng.uniform(0.1, 0.18)
    wings = band(noise(0.5, rng), 200, 1500) * (0.5 + 0.5 * np.sin(2 * np.pi * 12 * t_axis(0.5))) * env(0.5, 0.05, 0.25)
    place(out, wings * 0.5, 0.75)
    return normalise(fade(out), SOFT_DB)


def door(rng):
    """A door swings open on old hinges."""
    d = 1.4
    rate = 38 + 30 * np.sin(np.pi * t_axis(d) / d) + 6 * np.sin(2 * np.pi * 3.1 * t_axis(d))
    phase = np.cumsum(rate) / RATE
    pulses = (np.diff(np.floor(phase), prepend=0) > 0).astype(float)
    body = band(sum(resonator(pulses, f, q=12) * a for f, a in ((640, 1.0), (1310, 0.6), (2450, 0.35))), 200, 3500)
    shape = np.clip(t_axis(d) / 0.1, 0, 1) * np.clip((d - t_axis(d)) / 0.3, 0, 1)
    out = np.concatenate([body * shape, silence(0.3)])
    place(out, sine(80, 0.3) * env(0.3, 0.003, 0.07) * 0.4, d - 0.05)
    return normalise(fade(out), SOFT_DB)


# ---- loops: 12 seconds each that join end to start

def loop_title(rng):
    """The title and the lobby: a slow music box over a soft pad."""
    L = LOOP_SECONDS
    out = np.zeros(seconds(L))
    chords = (("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4"))
    for i, chord in enumerate(chords):
        seg = silence(L)
        win = np.clip(np.sin(np.pi * ((t_axis(L) - i * 3 + L) % L) / 4.5), 0, None) * (((t_axis(L) - i * 3 + L) % L) < 4.5)
        for n in chord:
            seg += sine(loop_freq(note(n), L), L) * 0.3
        out += seg * win
    melody = ("E5", "G5", "C6", "G5", "A5", "E5", "C5", "E5", "F5", "A5", "C6", "A5", "D5", "G5", "B5", "G5")
    for i, n in enumerate(melody):
        place_around(out, pluck(note(n), 1.6, decay=0.35) * 0.8, i * 0.75)
    return normalise(out, LOOP_DB)


def breeze(rng, L, lo, hi, swells=2):
    x = band(noise(L, rng), lo, hi, circular=True)
    return x * (0.6 + 0.4 * np.sin(2 * np.pi * swells * t_axis(L) / L))


def loop_conservatory(rng):
    """The glass house: a breeze through leaves, birds far off, a drip now and then."""
    L = LOOP_SECONDS
    out = breeze(rng, L, 150, 1800) * 0.5
    for _ in range(9):
        place_around(out, chirp(rng, rng.uniform(3000, 4500)) * rng.uniform(0.3, 0.7), rng.uniform(0, L))
    for _ in range(4):
        f = rng.uniform(900, 1300)
        place_around(out, glide(f, f * 1.8, 0.05) * env(0.05, 0.002, 0.015) * 0.6, rng.uniform(0, L))
    return normalise(out, LOOP_DB)


def loop_cabin(rng):
    """The ship's cabin: waves against the hull and the timbers creaking."""
    L = LOOP_SECONDS
    waves = band(noise(L, rng), 60, 700, circular=True)
    swell = 0.35 + 0.65 * np.sin(np.pi * 3 * t_axis(L) / L) ** 2
    out = waves * swell
    for at in (2.2, 7.9):
        creak = door(rng)[: seconds(0.9)] * np.hanning(seconds(0.9))
        place_around(out, creak * 0.35 * np.max(np.abs(out)) / max(np.max(np.abs(creak)), 1e-9), at)
    return normalise(out, LOOP_DB)


def loop_observatory(rng):
    """The dome at night: a high, slowly shimmering air."""
    L = LOOP_SECONDS
    out = np.zeros(seconds(L))
    for n, amp, rate in (("A4", 0.4, 1), ("E5", 0.3, 2), ("A5", 0.2, 3), ("C#6", 0.12, 1)):
        out += sine(loop_freq(note(n), L), L) * amp * (0.5 + 0.5 * np.sin(2 * np.pi * rate * t_axis(L) / L + amp * 7))
    out += band(noise(L, rng), 3000, 9000, circular=True) * 0.08
    return normalise(out, LOOP_DB)


def loop_clocktower(rng):
    """The clock tower: the great clock's tick and tock over a low hum."""
    L = LOOP_SECONDS
    out = sine(loop_freq(55, L), L) * 0.25 + sine(loop_freq(110, L), L) * 0.1
    out += breeze(rng, L, 80, 500, swells=1) * 0.25
    for i in range(int(L)):
        f = 1800 if i % 2 == 0 else 1350
        d = 0.08
        tick = (band(noise(d, rng), 1000, 6000) * env(d, 0.0005, 0.006) + sine(f, d) * env(d, 0.001, 0.015)) * 0.9
        place_around(out, tick, i + 0.25)
    return normalise(out, LOOP_DB)


SOUNDS = {
    f.__name__: f
    for f in (click, tap, zoom_in, zoom_out, pickup, drop_ok, drop_no, wheel, lock_open, swap, page_open, page_close,
              maze_roll, fanfare, water, bird, door, loop_title, loop_conservatory, loop_cabin, loop_observatory,
              loop_clocktower)
}
