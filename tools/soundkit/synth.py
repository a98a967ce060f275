"""Building blocks of the game's sounds: tones, bells, filtered noise, envelopes, a resonant
filter that may sweep, and loops that join end to start without a seam."""
import numpy as np

RATE = 44100


def seconds(n):
    return int(round(n * RATE))


def t_axis(dur):
    return np.arange(seconds(dur)) / RATE


def silence(dur):
    return np.zeros(seconds(dur))


def env(dur, attack=0.005, decay=0.1, hold=0.0):
    """Fast rise, optional hold, exponential fall (decay = time to fall to 1/e)."""
    t = t_axis(dur)
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    fall = np.exp(-np.clip(t - attack - hold, 0, None) / decay)
    return a * fall


def fade(x, start=0.003, end=0.01):
    """Short fades at both ends, so no sound starts or ends with a click."""
    x = x.copy()
    n0, n1 = seconds(start), seconds(end)
    if n0:
        x[:n0] *= np.linspace(0, 1, n0)
    if n1:
        x[-n1:] *= np.linspace(1, 0, n1)
    return x


def sine(freq, dur, phase=0.0):
    return np.sin(2 * np.pi * freq * t_axis(dur) + phase)


def glide(f0, f1, dur, curve=1.0):
    """A sine whose pitch moves from f0 to f1."""
    t = t_axis(dur)
    k = (t / dur) ** curve
    f = f0 + (f1 - f0) * k
    return np.sin(2 * np.pi * np.cumsum(f) / RATE)


def bell(freq, dur, decay=0.4, partials=((1, 1.0), (2.76, 0.45), (5.4, 0.22), (8.93, 0.08))):
    """An inharmonic struck tone; higher partials die sooner."""
    out = np.zeros(seconds(dur))
    for ratio, amp in partials:
        out += amp * sine(freq * ratio, dur) * env(dur, 0.002, decay / ratio ** 0.7)
    return fade(out, 0, min(0.05, dur / 4))


def pluck(freq, dur, decay=0.3, harmonics=6):
    """A soft plucked or music-box tone: harmonics falling off and dying faster."""
    out = np.zeros(seconds(dur))
    for h in range(1, harmonics + 1):
        out += (0.6 ** (h - 1)) * sine(freq * h, dur) * env(dur, 0.003, decay / h ** 0.8)
    return fade(out, 0, min(0.05, dur / 4))


def noise(dur, rng):
    return rng.standard_normal(seconds(dur))


def band(x, lo, hi, circular=False):
    """Keeps the frequencies between lo and hi (a brick wall in the spectrum, softened).
    The whole signal is filtered at once, so a loop filtered this way stays seamless."""
    n = len(x)
    pad = 0 if circular else seconds(0.05)
    y = np.concatenate([x, np.zeros(pad)]) if pad else x
    spectrum = np.fft.rfft(y)
    f = np.fft.rfftfreq(len(y), 1 / RATE)
    lo_edge = 1 / (1 + np.exp(-(f - lo) / max(lo * 0.15, 5))) if lo > 0 else 1
    hi_edge = 1 / (1 + np.exp((f - hi) / max(hi * 0.15, 5)))
    out = np.fft.irfft(spectrum * lo_edge * hi_edge, len(y))
    return out[:n]


def resonator(x, freqs, q=6.0):
    """A state-variable band-pass whose centre follows `freqs` (one value per sample, or one
    for all)."""
    freqs = np.broadcast_to(np.asarray(freqs, dtype=float), x.shape)
    low = bp = 0.0
    out = np.empty_like(x)
    damp = 1.0 / q
    for i, (v, fc) in enumerate(zip(x, freqs)):
        f = 2 * np.sin(np.pi * min(fc, RATE / 6) / RATE)
        high = v - low - damp * bp
        bp += f * high
        low += f * bp
        out[i] = bp
    return out


def place(into, sound, at):
    """Mixes `sound` into `into` from `at` seconds on (cut at the end)."""
    i = seconds(at)
    n = min(len(sound), len(into) - i)
    if n > 0:
        into[i:i + n] += sound[:n]
    return into


def place_around(into, sound, at):
    """Mixes `sound` into a loop from `at` seconds on; what runs past the end goes on at the
    start, so the loop joins without a seam."""
    i = seconds(at) % len(into)
    idx = (i + np.arange(len(sound))) % len(into)
    np.add.at(into, idx, sound)
    return into


def loop_freq(freq, dur):
    """The nearest frequency that makes whole cycles in the loop's length."""
    return max(1, round(freq * dur)) / dur


def normalise(x, peak_db):
    peak = np.max(np.abs(x))
    return x if peak == 0 else x * (10 ** (peak_db / 20) / peak)


# ---- mastering: loudness as an EBU R128 meter hears it, clean edges

# The K-weighting of the loudness meter (a high shelf and a high-pass), given at 48 kHz; its
# response below 22 kHz is what the meter applies at 44.1 kHz, near enough to aim with.
K_STAGES = (((1.53512485958697, -2.69169618940638, 1.19839281085285), (1.0, -1.69065929318241, 0.73248077421585)),
            ((1.0, -2.0, 1.0), (1.0, -1.99004745483398, 0.99007225036621)))


def k_weight(x, circular=False):
    n = len(x) if circular else len(x) + seconds(0.5)
    f = np.fft.rfftfreq(n, 1 / RATE)
    z = np.exp(-2j * np.pi * f / 48000)
    h = np.ones_like(z)
    for b, a in K_STAGES:
        h *= (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
    return np.fft.irfft(np.fft.rfft(x, n) * h, n)


def lufs(power):
    return -0.691 + 10 * np.log10(max(power, 1e-30))


def short_term_loudness(x):
    """The loudest 3 s window's loudness of a sound no longer than 3 s: all of it in one."""
    if len(x) > seconds(3):
        raise ValueError("a sound longer than 3 s has more than one short-term window")
    return lufs(np.sum(k_weight(x) ** 2) / seconds(3))


def integrated_loudness(x):
    """Gated loudness of a loop: 400 ms blocks every 100 ms, the absolute and relative gates."""
    y = k_weight(x, circular=True) ** 2
    block, hop = seconds(0.4), seconds(0.1)
    z = np.array([y[i:i + block].mean() for i in range(0, len(y) - block + 1, hop)])
    z = z[[lufs(v) > -70 for v in z]]
    gate = lufs(z.mean()) - 10
    return lufs(z[[lufs(v) > gate for v in z]].mean())


FADE_IN, FADE_OUT = 0.002, 0.004  # every effect's own fades (2 to 5 ms: no click, no lost attack)
DECAYED_DB = -48.0                # an effect ends once it has fallen this far under its loudest


def trim_decayed(x, name):
    """Ends the effect 25 ms after its last 5 ms that is still within DECAYED_DB of its
    loudest, so that it has died away before its end fade; a sound still ringing at its
    synthesised end is an error in its recipe."""
    w = seconds(0.005)
    frames = np.concatenate([x, np.zeros(-len(x) % w)]).reshape(-1, w)
    level = 10 * np.log10(np.maximum((frames ** 2).mean(axis=1), 1e-30))
    live = np.nonzero(level >= level.max() + DECAYED_DB)[0]
    if live[-1] == len(level) - 1:
        raise ValueError(f"{name} is still sounding at its end: make it longer")
    return np.concatenate([x, np.zeros(seconds(0.04))])[: (live[-1] + 1) * w + seconds(0.025) + seconds(FADE_OUT)]


def master_effect(x, target_lufs, peak_range, name):
    x = fade(trim_decayed(x, name), FADE_IN, FADE_OUT)
    x = x * 10 ** ((target_lufs - short_term_loudness(x)) / 20)
    check_peak(x, peak_range, name)
    return x


def master_loop(x, target_lufs, peak_range, name):
    x = x * 10 ** ((target_lufs - integrated_loudness(x)) / 20)
    check_peak(x, peak_range, name)
    return x


def check_peak(x, peak_range, name):
    peak = 20 * np.log10(np.max(np.abs(x)))
    lo, hi = peak_range
    if not lo <= peak <= hi:
        raise ValueError(f"{name} peaks at {peak:.1f} dBFS at its loudness (from {lo:g} to {hi:g}): reshape it")
