"""Sound synthesis primitives shared by the game's sound scripts: voices, filters, loudness and WAV output.

Everything is plain numpy on float arrays at RATE samples a second, amplitude 1.0 = full scale.
Noise comes from generators seeded by the caller, so that every build makes the same bytes.
"""

import io
import wave

import numpy as np

RATE = 44100


def seconds(duration):
    """Sample times of a sound lasting `duration` seconds."""
    return np.arange(int(round(duration * RATE))) / RATE


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- envelopes ------------------------------------------------------------------------------------------


def percussive(t, attack, decay):
    """A linear rise over `attack` seconds, then an exponential fall with time constant `decay`."""
    rise = np.clip(t / max(attack, 1e-6), 0.0, 1.0)
    return rise * np.exp(-np.maximum(t - attack, 0.0) / decay)


def held(t, attack, length, release):
    """Rises over `attack`, holds until `length`, then falls exponentially with time constant `release`."""
    rise = np.clip(t / max(attack, 1e-6), 0.0, 1.0)
    return rise * np.exp(-np.maximum(t - length, 0.0) / release)


def fade_edges(x, fade_in=0.002, fade_out=0.02):
    """Raised-cosine fades at both ends, so that a sound starts and stops without a click."""
    y = x.copy()
    n_in = max(1, int(fade_in * RATE))
    n_out = max(1, int(fade_out * RATE))
    y[..., :n_in] *= 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, n_in))
    y[..., -n_out:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, n_out))
    return y


# --- filters (zero-phase, in the frequency domain) --------------------------------------------------------


def shape_spectrum(x, response, circular=False):
    """Multiplies the spectrum of x by response(frequencies in Hz). A one-shot sound is padded so that the
    filter's ringing does not wrap around; a loop (circular=True) is filtered as the cycle that it is."""
    n = x.shape[-1]
    size = n if circular else 1 << int(np.ceil(np.log2(n + RATE // 10)))
    spectrum = np.fft.rfft(x, size)
    spectrum *= response(np.fft.rfftfreq(size, 1.0 / RATE))
    return np.fft.irfft(spectrum, size)[..., :n]


def lowpass(x, cutoff, order=2, circular=False):
    return shape_spectrum(x, lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order)), circular)


def highpass(x, cutoff, order=2, circular=False):
    return shape_spectrum(x, lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)), circular)


def bandpass(x, centre, q, circular=False):
    """The magnitude of a second-order band-pass filter of the given centre and quality."""

    def response(f):
        ratio = np.maximum(f, 1e-3) / centre
        return 1.0 / np.sqrt(1.0 + (q * (ratio - 1.0 / ratio)) ** 2)

    return shape_spectrum(x, response, circular)


# --- voices: each returns a mono array that starts at its onset and rings until it has died away ----------

RING = 6.0  # time constants that a decaying voice lasts: it has fallen by 52 dB by then


def modes(freq, ratios, amps, decays, attack=0.0005):
    """A struck object as a sum of exponentially decaying partials (ratios of freq, decay time constants)."""
    t = seconds(RING * max(decays))
    out = np.zeros_like(t)
    for ratio, amp, decay in zip(ratios, amps, decays):
        if freq * ratio < RATE * 0.45:
            out += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t / decay)
    return out * np.clip(t / attack, 0.0, 1.0)


def wood(freq, rng=None, damping=1.0):
    """A wooden knock: a few inharmonic, quickly damped modes and a short filtered click of contact."""
    body = modes(freq, [1.0, 2.32, 4.25, 6.63], [1.0, 0.45, 0.22, 0.1],
                 [0.032 * damping, 0.014 * damping, 0.007, 0.004])
    if rng is not None:
        t = seconds(body.size / RATE)
        click = rng.standard_normal(t.size) * np.exp(-t / 0.0025)
        body += 0.5 * bandpass(click, freq * 3.1, 1.4)
    return body


def marimba(freq, decay=0.45):
    """A tuned bar, struck with a soft mallet: partials near 1, 4 and 10 times the pitch."""
    scale = min(1.0, 330.0 / freq) ** 0.5
    return modes(freq, [1.0, 3.99, 10.07], [1.0, 0.3, 0.08], [decay * scale, 0.07 * scale, 0.02], attack=0.0015)


def bell(freq, decay=0.5):
    """A small glockenspiel-like bell."""
    return modes(freq, [1.0, 2.0, 2.76, 5.4, 8.93], [1.0, 0.25, 0.35, 0.12, 0.05],
                 [decay, decay * 0.5, decay * 0.35, decay * 0.15, decay * 0.08], attack=0.001)


def pluck(freq, decay=0.35, brightness=1.0, length=None):
    """A plucked string: harmonics 1/k^1.5 that die away the faster the higher they are. With a length,
    the string is damped after that many seconds, as a bass player stops a note."""
    damp = 0.04
    t = seconds(RING * decay if length is None else min(RING * decay, length + RING * damp))
    out = np.zeros_like(t)
    for k in range(1, 13):
        if freq * k > RATE * 0.45:
            break
        amp = k ** -1.5 * np.exp(-(k - 1) / (4.0 * brightness))
        out += amp * np.sin(2 * np.pi * freq * k * t + 0.3 * k) * np.exp(-t * (1.0 + 0.45 * k) / decay)
    if length is not None:
        out *= np.exp(-np.maximum(t - length, 0.0) / damp)
    return out * np.clip(t / 0.002, 0.0, 1.0)


def epiano(freq, decay=0.9):
    """A soft electric piano: a sine carrier whose modulation index falls as the note rings."""
    t = seconds(RING * decay)
    index = 1.1 * np.exp(-t / 0.25) + 0.15
    tone = np.sin(2 * np.pi * freq * t + index * np.sin(2 * np.pi * freq * t))
    tone += 0.12 * np.sin(2 * np.pi * freq * 2 * t) * np.exp(-t / 0.3)
    return tone * percussive(t, 0.004, decay)


def brass(freq, duration, attack=0.03, release=0.12, brightness=6.0, vibrato=0.0):
    """A soft horn held for `duration`: harmonics whose brightness follows the envelope, delayed vibrato."""
    t = seconds(duration + RING * release)
    env = held(t, attack, duration, release)
    wobble = vibrato * np.clip((t - 0.12) / 0.2, 0.0, 1.0) * np.sin(2 * np.pi * 5.5 * t)
    phase = 2 * np.pi * np.cumsum(freq * (1.0 + wobble)) / RATE
    out = np.zeros_like(t)
    for k in range(1, 16):
        if freq * k > RATE * 0.4:
            break
        out += np.sin(k * phase) / k * np.exp(-(k - 1) / (1.0 + brightness * env))
    return out * env


def flute(freq, duration, attack=0.04, release=0.15, vibrato=0.006, rng=None):
    """A round wind voice held for `duration`: a sine with soft harmonics, delayed vibrato, a little breath."""
    t = seconds(duration + RING * release)
    env = held(t, attack, duration, release)
    wobble = vibrato * np.clip((t - 0.18) / 0.25, 0.0, 1.0) * np.sin(2 * np.pi * 5.2 * t)
    phase = 2 * np.pi * np.cumsum(freq * (1.0 + wobble)) / RATE
    out = np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase)
    if rng is not None:
        out += 0.05 * bandpass(rng.standard_normal(t.size), freq * 2, 2.0)
    return out * env


def glide(start_hz, end_hz, duration, curve=1.0):
    """The phase of a tone whose pitch moves from start_hz to end_hz (exponentially), for sweeps."""
    t = seconds(duration)
    progress = (t / duration) ** curve
    freq = start_hz * (end_hz / start_hz) ** progress
    return 2 * np.pi * np.cumsum(freq) / RATE


def swept(start_hz, end_hz, attack, decay, curve=1.0):
    """A struck sine whose pitch slides from start_hz to end_hz while it dies away: pops, thumps, drums."""
    duration = attack + RING * decay
    return np.sin(glide(start_hz, end_hz, duration, curve)) * percussive(seconds(duration), attack, decay)


def noise_burst(rng, attack, decay):
    t = seconds(attack + RING * decay)
    return rng.standard_normal(t.size) * percussive(t, attack, decay)


# --- mixing ---------------------------------------------------------------------------------------------


def tail_faded(signal, fade=0.005):
    """The signal with its last `fade` seconds faded out: a voice cut off at its length never clicks."""
    n = min(signal.size, int(fade * RATE))
    out = signal.copy()
    out[out.size - n :] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, n))
    return out


def mix(events):
    """Adds (onset seconds, signal) events into one buffer, long enough for the last to ring out."""
    out = np.zeros(max(int(round(onset * RATE)) + signal.size for onset, signal in events))
    for onset, signal in events:
        start = int(round(onset * RATE))
        out[start : start + signal.size] += tail_faded(signal)
    return out


# --- loudness and output --------------------------------------------------------------------------------


def a_weighting(f):
    """The A-weighting curve (relative amplitude), so that loudness follows the ear rather than the meter."""
    f2 = np.maximum(f, 1e-3) ** 2
    ra = (12194.0**2 * f2**2) / ((f2 + 20.6**2) * np.sqrt((f2 + 107.7**2) * (f2 + 737.9**2)) * (f2 + 12194.0**2))
    return ra * 10 ** (2.0 / 20)


def loudness_db(x, window=0.1):
    """The loudest A-weighted RMS over any `window` seconds, in dB of full scale (the mean power of the channels)."""
    x = np.atleast_2d(x)
    weighted = shape_spectrum(x, a_weighting)
    power = np.mean(weighted**2, axis=0)
    n = max(1, min(power.size, int(window * RATE)))
    running = np.concatenate([[0.0], np.cumsum(power)])
    return 10 * np.log10(max(float((running[n:] - running[:-n]).max()) / n, 1e-20))


def peak_db(x):
    return 20 * np.log10(max(float(np.max(np.abs(x))), 1e-20))


def normalise(x, target_db, ceiling_db=-1.5):
    """Scales x to the target loudness; a sound whose peak would pass the ceiling is scaled to the ceiling
    instead, so nothing clips."""
    gain_db = target_db - loudness_db(x)
    gain_db = min(gain_db, ceiling_db - peak_db(x))
    return x * 10 ** (gain_db / 20)


def trimmed(x, floor_db=-50.0, frame=0.01):
    """x without the near-silence at its end: cut after the last frame within floor_db of the loudest."""
    n = int(frame * RATE)
    power = np.mean(np.atleast_2d(x)[:, : x.shape[-1] // n * n].reshape(-1, n) ** 2, axis=1)
    loud = np.nonzero(power > power.max() * 10 ** (floor_db / 10))[0]
    return x[..., : min(x.shape[-1], (loud[-1] + 2) * n)]


def finish(x, target_db, circular=False):
    """The last steps of every sound: no DC or rumble; a one-shot cut once it has died away and faded at
    both ends (a loop is left whole); one loudness."""
    y = highpass(x - np.mean(x, axis=-1, keepdims=True), 25.0, circular=circular)
    if not circular:
        y = fade_edges(trimmed(y), 0.001, 0.03)
    return normalise(y, target_db)


def wav_bytes(x):
    """16-bit PCM WAV of a mono array or a (channels, samples) array."""
    x = np.atleast_2d(x)
    pcm = np.clip(np.round(x.T * 32767.0), -32767, 32767).astype("<i2")
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    return buffer.getvalue()
