#!/usr/bin/env python3
"""Checks the game's sound sources: format, length, peaks, DC, faded edges, matched loudness, seamless loop.

usage: check_sounds.py FOLDER [--loop NAME ...]

FOLDER holds the WAV sources (`*.mp3.wav`, `*.wav`), as the sound script writes them. A sound named with
--loop is music: it must last at least half a minute and its end must run into its start without a
click; every other sound is an effect of at most three seconds that starts and ends in silence. All
effects must be equally loud (within LOUDNESS_SPREAD_DB of their median) and no loop louder than them.
Prints one line of measurements a sound; exits 1 with the reasons when a check fails.
"""

import argparse
import os
import sys
import wave

import numpy as np

RATE = 44100
PEAK_LIMIT_DB = -1.0
DC_LIMIT = 0.002  # of full scale
EDGE_LIMIT = 0.002  # first and last sample of an effect, of full scale
EFFECT_SECONDS = (0.03, 3.0)
LOOP_SECONDS = 30.0
LOUDNESS_SPREAD_DB = 1.5


def read(path):
    """(samples as a (channels, n) float array in -1..1, rate) of a 16-bit PCM WAV file."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{w.getsampwidth() * 8}-bit samples, expected 16-bit")
        frames = w.readframes(w.getnframes())
        data = np.frombuffer(frames, "<i2").astype(np.float64) / 32768.0
        return data.reshape(-1, w.getnchannels()).T, w.getframerate()


def _a_weighting(f):
    f2 = np.maximum(f, 1e-3) ** 2
    return (12194.0**2 * f2**2) / ((f2 + 20.6**2) * np.sqrt((f2 + 107.7**2) * (f2 + 737.9**2)) * (f2 + 12194.0**2))


def loudness_db(x, window=0.1):
    """The loudest A-weighted RMS over any window of `window` seconds, in dB of full scale."""
    size = 1 << int(np.ceil(np.log2(x.shape[1] + RATE)))
    spectrum = np.fft.rfft(x, size) * _a_weighting(np.fft.rfftfreq(size, 1.0 / RATE)) * 10 ** (2.0 / 20)
    power = np.mean(np.fft.irfft(spectrum, size)[:, : x.shape[1]] ** 2, axis=0)
    n = max(1, min(power.size, int(window * RATE)))
    running = np.concatenate([[0.0], np.cumsum(power)])
    return 10 * np.log10(max(float((running[n:] - running[:-n]).max()) / n, 1e-20))


def seam_ratio(x, window=1024):
    """How much rougher the join of the loop's end to its start is than the loop elsewhere: the energy of
    the second difference (which a click makes large) across the seam, over its 99th percentile inside."""
    mono = x.mean(axis=0)
    rough = np.diff(np.concatenate([mono[-window:], mono, mono[:window]]), 2) ** 2
    frames = rough[: rough.size // window * window].reshape(-1, window).sum(axis=1)
    seam = rough[window - window // 2 : window + window // 2].sum()
    return float(seam / max(np.percentile(frames, 99), 1e-20))


def measure(path, loop):
    """(measurements, problems) of one sound."""
    problems = []
    x, rate = read(path)
    if rate != RATE:
        problems.append(f"{rate} Hz, expected {RATE}")
    seconds = x.shape[1] / rate
    peak = 20 * np.log10(max(float(np.abs(x).max()), 1e-20))
    dc = float(np.abs(x.mean(axis=1)).max())
    facts = {"seconds": seconds, "peak_db": peak, "loudness_db": loudness_db(x), "dc": dc}
    if peak > PEAK_LIMIT_DB:
        problems.append(f"peak {peak:.2f} dBFS, above {PEAK_LIMIT_DB}")
    if dc > DC_LIMIT:
        problems.append(f"DC offset {dc:.4f}")
    if loop:
        facts["seam"] = seam_ratio(x)
        if seconds < LOOP_SECONDS:
            problems.append(f"a loop of {seconds:.1f} s, shorter than {LOOP_SECONDS} s")
        if facts["seam"] > 1.0:
            problems.append(f"the loop's seam is {facts['seam']:.1f} times as rough as the loop itself")
    else:
        if not EFFECT_SECONDS[0] <= seconds <= EFFECT_SECONDS[1]:
            problems.append(f"{seconds:.2f} s long, outside {EFFECT_SECONDS[0]}..{EFFECT_SECONDS[1]} s")
        edge = float(max(np.abs(x[:, 0]).max(), np.abs(x[:, -1]).max()))
        if edge > EDGE_LIMIT:
            problems.append(f"starts or ends at {edge:.4f} of full scale: not faded")
    return facts, problems


def check_folder(folder, loops):
    """{file name: (measurements, problems)}, with the loudness comparison across sounds added."""
    names = sorted(n for n in os.listdir(folder) if n.endswith(".wav"))
    results = {}
    for name in names:
        try:
            results[name] = measure(os.path.join(folder, name), name in loops)
        except (wave.Error, EOFError, ValueError) as e:
            results[name] = ({}, [f"unreadable: {e}"])
    effects = [r[0]["loudness_db"] for n, r in results.items() if n not in loops and r[0]]
    if effects:
        median = float(np.median(effects))
        for name, (facts, problems) in results.items():
            if not facts:
                continue
            if name not in loops and abs(facts["loudness_db"] - median) > LOUDNESS_SPREAD_DB:
                problems.append(f"loudness {facts['loudness_db']:.1f} dB, effects are at {median:.1f} dB")
            if name in loops and facts["loudness_db"] > median + LOUDNESS_SPREAD_DB:
                problems.append(f"music at {facts['loudness_db']:.1f} dB is louder than the effects ({median:.1f})")
    for loop in loops:
        if loop not in results:
            results[loop] = ({}, ["missing"])
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--loop", action="append", default=[], help="a sound that is a music loop")
    args = parser.parse_args()
    failed = 0
    for name, (facts, problems) in check_folder(args.folder, set(args.loop)).items():
        line = " ".join(f"{k}={v:.3f}" if k != "dc" else f"{k}={v:.5f}" for k, v in facts.items())
        print(f"{name}: {line}")
        for problem in problems:
            print(f"  error: {problem}")
        failed += bool(problems)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
