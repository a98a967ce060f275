"""The game's sounds, one function each: the name is the file's (art/sounds/<name>.ogg) and the
name that art/sounds/sounds.json and the levels' `sound` steps use."""
import numpy as np

from synth import (RATE, band, bell, env, fade, glide, loop_freq, master_effect, master_loop, noise, place, place_around,
                   pluck, resonator, seconds, silence, sine, t_axis)

LOOP_SECONDS = 12.0

# Loudness, as an EBU R128 meter reads it: every effect's loudest 3 s window lies in one band
# of 8 LU (LOUDNESS at the end says where each sits), the small sounds tapped all the time in its
# lower half; every loop at one integrated loudness, far under them. The peaks these leave must
# stay in the ranges below (a little inside those that check_sounds.py checks, for the encoder):
# a sound that peaks outside is reshaped, not pushed.
EFFECT_BAND = (-32.0, -24.0)
LOOP_LUFS = -34.0
EFFECT_PEAKS = (-8.7, -4.3)
LOOP_PEAKS = (-23.0, -13.0)


def note(name):
    """Equal-tempered pitch of a note name such as 'C5' or 'F#4'."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2 ** ((steps[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


# ---- answers to taps

def click(rng):
    """A button: a short, dry tick with a little body."""
    d = 0.3
    tick = band(noise(d, rng), 1800, 6000) * env(d, 0.0005, 0.01) * 0.5
    blip = sine(1900, d) * env(d, 0.001, 0.02) * 0.6 + sine(1150, d) * env(d, 0.001, 0.05) * 0.5
    return tick + blip


def tap(rng):
    """A hotspot: a soft wooden knock."""
    d = 0.3
    body = 0.9 * sine(392, d) * env(d, 0.001, 0.05) + 0.45 * sine(1105, d) * env(d, 0.001, 0.022)
    hit = band(noise(d, rng), 300, 2500) * env(d, 0.0005, 0.004) * 0.6
    return body + hit


def whoosh(rng, f0, f1, d=0.32):
    x = band(noise(d, rng), 150, 5000)
    sweep = np.geomspace(f0, f1, len(x))
    shape = np.sin(np.pi * np.clip(t_axis(d) / d, 0, 1)) ** 1.5
    return resonator(resonator(x, sweep, q=2.5), sweep, q=2.5) * shape


def zoom_in(rng):
    return whoosh(rng, 350, 2600)


def zoom_out(rng):
    return whoosh(rng, 2600, 350)


def pickup(rng):
    """An item flies to the panel: two quick rising bell notes."""
    out = silence(0.9)
    place(out, bell(note("E6"), 0.8, decay=0.1), 0.0)
    place(out, bell(note("B6"), 0.8, decay=0.12) * 0.8, 0.07)
    return out


def drop_ok(rng):
    """An item goes where it belongs: a soft knock and a bright two-note ding."""
    out = silence(1.6)
    place(out, (sine(196, 0.3) + 0.4 * sine(470, 0.3)) * env(0.3, 0.002, 0.04) * 0.7, 0.0)
    place(out, band(noise(0.05, rng), 250, 1800) * env(0.05, 0.001, 0.01) * 0.5, 0.0)
    place(out, bell(note("G5"), 1.5, decay=0.22) * 0.55, 0.05)
    place(out, bell(note("D6"), 1.5, decay=0.25) * 0.45, 0.12)
    return out


def drop_no(rng):
    """An item that does not belong there: two muffled notes going down."""
    out = silence(0.6)
    for at, f in ((0.0, 311), (0.12, 233)):
        d = 0.4
        tone = sum((1 / h) * sine(f * h, d) for h in (1, 3, 5))
        place(out, band(tone, 0, 1500) * env(d, 0.004, 0.04), at)
    return out


def wheel(rng):
    """A lock's wheel turns one step: a metallic ratchet."""
    out = silence(0.16)
    for at, amp in ((0.0, 1.0), (0.022, 0.7)):
        d = 0.12
        place(out, (band(noise(d, rng), 2000, 8000) * env(d, 0.0003, 0.005) +
                    0.6 * sine(3150, d) * env(d, 0.0005, 0.018) + 0.4 * sine(1480, d) * env(d, 0.0005, 0.018)) * amp, at)
    return out


def lock_open(rng):
    """A lock opens: the bolt draws back with a clunk, a spring clacks, a small shine."""
    out = silence(1.6)
    clunk = (sine(185, 0.3) + 0.5 * sine(410, 0.3)) * env(0.3, 0.002, 0.05) * 0.6
    place(out, clunk + band(noise(0.3, rng), 250, 2000) * env(0.3, 0.001, 0.02), 0.0)
    clack = band(noise(0.2, rng), 1500, 7000) * env(0.2, 0.0005, 0.01) + 0.5 * sine(2300, 0.2) * env(0.2, 0.001, 0.02)
    place(out, clack * 0.8, 0.14)
    for at, n in ((0.26, "C6"), (0.33, "E6"), (0.40, "G6")):
        place(out, bell(note(n), 1.1, decay=0.2) * 0.3, at)
    return out


def swap(rng):
    """Two tiles slide past each other and settle."""
    d = 0.42
    slide = band(noise(d, rng), 300, 2200) * np.sin(np.pi * t_axis(d) / d) ** 2 * 0.5
    out = np.concatenate([slide, silence(0.2)])
    place(out, sine(520, 0.2) * env(0.2, 0.001, 0.02) * 0.6, d - 0.02)
    return out


def rustle(rng, d, rising):
    x = band(noise(d, rng), 1400, 9000)
    crinkle = np.repeat(rng.uniform(0.15, 1.0, int(d * 60) + 1), seconds(1 / 60))[:len(x)]
    t = t_axis(d) / d
    # Paper settles: the sound thins out to nothing instead of stopping mid-rustle.
    shape = np.sin(np.pi * t) ** 2 * (t if rising else 1 - t * 0.7)
    return x * crinkle * shape


def page_open(rng):
    """A page opens: paper unfolding."""
    return rustle(rng, 0.38, True)


def page_close(rng):
    """A page closes: paper folding, a soft pat."""
    out = rustle(rng, 0.26, False)
    out = np.concatenate([out, silence(0.15)])
    place(out, band(noise(0.1, rng), 200, 1200) * env(0.1, 0.001, 0.012) * 0.4, 0.22)
    return out


def maze_roll(rng):
    """The maze's ball rolls from one point to the next (half a second): a wooden ball on a
    wooden board, whose rattle a small speaker still plays."""
    d = 0.55
    rumble = band(noise(d, rng), 220, 1400)
    bumps = 0.45 + 0.55 * np.sin(2 * np.pi * 17 * t_axis(d)) ** 2
    shape = np.clip(t_axis(d) / 0.05, 0, 1) * np.clip((d - t_axis(d)) / 0.12, 0, 1)
    tone = 0.2 * (sine(262, d) + 0.5 * sine(523, d)) * shape
    return rumble * bumps * shape + tone


def fanfare(rng):
    """The way out: a rising arpeggio and a bright chord."""
    out = silence(2.9)

    def brass(f, d):
        tone = sum((0.7 ** (h - 1)) * sine(f * h, d) for h in range(1, 7))
        return fade(band(tone, 0, 4500) * env(d, 0.02, d * 0.4, hold=0.05), 0, 0.3 * d)

    for i, n in enumerate(("C5", "E5", "G5")):
        place(out, brass(note(n), 0.35) * 0.5, i * 0.14)
    for n in ("C5", "E5", "G5", "C6"):
        place(out, brass(note(n), 1.9) * 0.35, 0.44)
        place(out, bell(note(n) * 2, 2.4, decay=0.5) * 0.15, 0.44)
    return out


# ---- rooms' own moments

def water(rng):
    """Water runs into the fountain's basin."""
    d = 2.0
    shape = np.clip(t_axis(d) / 0.25, 0, 1) * np.clip((d - t_axis(d)) / 0.6, 0, 1) ** 2
    out = band(noise(d, rng), 400, 5000) * 0.25 * shape
    for _ in range(70):
        at = rng.uniform(0, d - 0.1)
        f = rng.uniform(500, 1400)
        b = glide(f, f * rng.uniform(1.4, 2.0), 0.04) * env(0.04, 0.002, 0.012)
        place(out, b * rng.uniform(0.2, 0.6) * np.interp(at, t_axis(d), shape), at)
    return out


def chirp(rng, f=3200):
    d = rng.uniform(0.05, 0.1)
    up = glide(f * 0.8, f * rng.uniform(1.2, 1.5), d, curve=0.6)
    return up * np.sin(np.pi * t_axis(d) / d) ** 2


def bird(rng):
    """The bird sings and flies off."""
    out = silence(1.5)
    at = 0.0
    for loud in (1.0, 0.5, 0.7, 0.4, 0.6, 0.35):
        place(out, chirp(rng, rng.uniform(2800, 4200)) * loud, at)
        at += rng.uniform(0.1, 0.18)
    wings = band(noise(0.7, rng), 200, 1500) * (0.5 + 0.5 * np.sin(2 * np.pi * 12 * t_axis(0.7))) * env(0.7, 0.05, 0.12)
    place(out, wings * 0.2, 0.75)
    return out


def creak(rng, d):
    """Old wood turning on its hinge: the stick and slip of dry wood, uneven pulses that ring
    the plank's low, soft resonances, with a breath of friction."""
    t = t_axis(d)
    rate = 22 + 18 * np.sin(np.pi * t / d) + 5 * np.sin(2 * np.pi * 2.3 * t)
    phase = np.cumsum(rate * rng.uniform(0.6, 1.4, len(t))) / RATE
    pulses = (np.diff(np.floor(phase), prepend=0) > 0) * rng.uniform(0.4, 1.0, len(t))
    body = sum(resonator(pulses, f, q=q) * a for f, q, a in ((310, 4, 1.0), (720, 5, 0.7), (1540, 6, 0.35), (2900, 5, 0.15)))
    friction = band(noise(d, rng), 600, 2400) * 0.04
    shape = np.clip(t / 0.1, 0, 1) * np.clip((d - t) / 0.3, 0, 1)
    return band(body + friction, 200, 4000) * shape


def door(rng):
    """A wooden door swings open on old hinges and knocks against its stop."""
    d = 1.4
    out = np.concatenate([creak(rng, d), silence(0.4)])
    knock = (sine(175, 0.35) + 0.6 * sine(440, 0.35)) * env(0.35, 0.002, 0.045) + \
        band(noise(0.35, rng), 250, 2500) * env(0.35, 0.0005, 0.008) * 0.8
    place(out, knock * 0.5 / np.max(np.abs(knock)) * np.max(np.abs(out)), d - 0.05)
    return out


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
    return out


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
    return out


def loop_cabin(rng):
    """The ship's cabin: waves against the hull and the timbers creaking."""
    L = LOOP_SECONDS
    waves = band(noise(L, rng), 60, 700, circular=True)
    swell = 0.35 + 0.65 * np.sin(np.pi * 3 * t_axis(L) / L) ** 2
    out = waves * swell
    for at in (2.2, 7.9):
        c = creak(rng, 0.9) * np.hanning(seconds(0.9))
        place_around(out, c * 0.35 * np.max(np.abs(out)) / max(np.max(np.abs(c)), 1e-9), at)
    return out


def loop_observatory(rng):
    """The dome at night: a soft chord that shimmers slowly, a glass note now and then, like
    starlight; no hiss."""
    L = LOOP_SECONDS
    out = np.zeros(seconds(L))
    for n, amp, rate in (("A3", 0.35, 1), ("E4", 0.3, 2), ("A4", 0.25, 3), ("C#5", 0.15, 1), ("E5", 0.1, 2)):
        f = loop_freq(note(n), L)
        # Two voices a little apart beat slowly against each other: the shimmer.
        voices = sine(f, L) + sine(loop_freq(f * 1.003, L), L)
        out += voices * amp * (0.55 + 0.45 * np.sin(2 * np.pi * rate * t_axis(L) / L + amp * 7))
    for i, n in enumerate(("E6", "A6", "C#7", "B6", "E6", "G#6", "A6", "C#7")):
        place_around(out, bell(note(n), 2.5, decay=0.6) * 0.25, 0.7 + i * 1.5)
    return out


def loop_clocktower(rng):
    """The clock tower: the great clock's tick and tock over the hum of its turning works."""
    L = LOOP_SECONDS
    hum = sum(a * sine(loop_freq(f, L), L) for f, a in ((165, 0.25), (330, 0.18), (495, 0.08)))
    out = hum * (0.7 + 0.3 * np.sin(2 * np.pi * 2 * t_axis(L) / L)) + breeze(rng, L, 180, 900, swells=1) * 0.25
    for i in range(int(L)):
        f = 1800 if i % 2 == 0 else 1350
        d = 0.12
        tick = (band(noise(d, rng), 1000, 6000) * env(d, 0.0005, 0.006) + sine(f, d) * env(d, 0.001, 0.015)) * 0.6
        tick += (sine(620 if i % 2 == 0 else 470, d) * env(d, 0.001, 0.02)) * 0.5
        place_around(out, tick, i + 0.25)
    return out


# Where each effect sits in the band (LUFS, short-term): the small sounds at its foot, the
# sounds of moving things in the middle, rewards and a room's moments above, the way out on top.
# An item taken is a shade under an item used: it plays on every pickup.
LOUDNESS = {
    "click": -31.5, "tap": -31.5, "wheel": -31.5,
    "page_close": -31.5, "page_open": -30.0, "zoom_in": -29.0, "zoom_out": -29.0, "swap": -29.0, "door": -29.0,
    "drop_no": -28.0, "maze_roll": -27.0,
    "pickup": -26.5, "drop_ok": -26.0, "lock_open": -26.5, "water": -25.0, "bird": -24.5,
    "fanfare": -24.5,
}


def make(name, rng):
    """The sound `name`, synthesised and mastered."""
    x = SOUNDS[name](rng)
    if name.startswith("loop_"):
        return master_loop(x, LOOP_LUFS, LOOP_PEAKS, name)
    return master_effect(x, LOUDNESS[name], EFFECT_PEAKS, name)


SOUNDS = {
    f.__name__: f
    for f in (click, tap, zoom_in, zoom_out, pickup, drop_ok, drop_no, wheel, lock_open, swap, page_open, page_close,
              maze_roll, fanfare, water, bird, door, loop_title, loop_conservatory, loop_cabin, loop_observatory,
              loop_clocktower)
}
