"""The lobby music: a light sixteen-bar tune in C major that loops without a seam.

The piece is written as a score (chords, a melody and a bass line, bar by bar) and rendered into a
buffer exactly sixteen bars long. Whatever rings past the end is folded back onto the start, and the
reverb is a circular convolution, so the last sample leads straight into the first, as the player
hears it when the music repeats.
"""

import numpy as np

import _sound as s

TEMPO = 105  # beats a minute: a beat is then exactly 25200 samples
BEATS_PER_BAR = 4
BEAT = 60.0 / TEMPO

# Chord of each half bar: (bass root, chord tones), as midi notes.
CHORDS = {
    "C": (48, (60, 64, 67)),
    "G": (43, (59, 62, 67)),
    "G7": (43, (59, 62, 65, 67)),
    "Am": (45, (57, 60, 64)),
    "F": (41, (57, 60, 65)),
    "Dm": (38, (57, 62, 65)),
    "Em": (40, (59, 64, 67)),
}
HARMONY = ["C C", "G G", "Am Am", "F F", "C C", "F F", "Dm Dm", "G G",
           "F F", "G G", "Em Em", "Am Am", "Dm Dm", "G G", "F G", "G7 G7"]

# The tune, one bar a line: note name and octave, a colon, its length in beats ("r" is a rest).
MELODY = [
    "E5:1 G5:1 C6:1.5 B5:.5", "A5:1 G5:1 D5:2", "E5:1 A5:1 C6:1.5 B5:.5", "A5:1 F5:1 C5:2",
    "E5:.5 F5:.5 G5:1 C6:1 E6:1", "D6:1 C6:.5 A5:.5 F5:2", "F5:1 A5:1 D6:1 C6:1", "B5:1 A5:.5 B5:.5 G5:2",
    "A5:1.5 C6:.5 F6:1 E6:1", "D6:1.5 B5:.5 G5:2", "G5:1 B5:1 E6:1.5 D6:.5", "C6:1 B5:.5 A5:.5 E5:2",
    "F5:1 A5:1 D6:1 F6:1", "D6:1 E6:.5 D6:.5 B5:1 G5:1", "A5:1 C6:1 B5:1 D6:1", "G5:1.5 F5:.5 D5:1 B4:1",
]
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def parse_bar(text):
    """[(beat within the bar, length in beats, midi note or None for a rest)] of one bar of MELODY."""
    notes, beat = [], 0.0
    for token in text.split():
        name, length = token.split(":")
        length = float(length)
        pitch = None if name == "r" else 12 * (int(name[-1]) + 1) + NOTE_NAMES[name[0]] + name.count("#")
        notes.append((beat, length, pitch))
        beat += length
    if abs(beat - BEATS_PER_BAR) > 1e-9:
        raise ValueError(f"bar {text!r} lasts {beat} beats")
    return notes


def half_bar_chords():
    return [CHORDS[name] for bar in HARMONY for name in bar.split()]


class Loop:
    """A stereo buffer of a whole number of bars into which notes are added with wrap-around."""

    def __init__(self, bars):
        self.length = int(round(bars * BEATS_PER_BAR * BEAT * s.RATE))
        self.data = np.zeros((2, self.length))

    def add(self, beat, signal, pan=0.0, gain=1.0):
        start = int(round(beat * BEAT * s.RATE)) % self.length
        angle = (pan + 1.0) * np.pi / 4
        signal = s.tail_faded(signal[: self.length])
        for channel, weight in enumerate((np.cos(angle), np.sin(angle))):
            part = gain * weight * signal
            head = min(part.size, self.length - start)
            self.data[channel, start : start + head] += part[:head]
            self.data[channel, : part.size - head] += part[head:]


def reverb(loop, rng, wet=0.2, decay=0.32):
    """A small room, applied around the cycle: noise decaying exponentially, darker as it fades."""
    n = int(1.6 * s.RATE)
    t = np.arange(n) / s.RATE
    out = np.empty_like(loop)
    for channel in range(loop.shape[0]):
        tail = rng.standard_normal(n) * np.exp(-t / decay) * np.clip(t / 0.012, 0.0, 1.0)
        tail = s.lowpass(tail, 4500.0)
        tail /= np.sqrt(np.sum(tail**2))
        response = np.fft.rfft(tail, loop.shape[1])
        out[channel] = np.fft.irfft(np.fft.rfft(loop[channel]) * response, loop.shape[1])
    return (1.0 - wet) * loop + wet * 2.5 * out


def add_melody(loop, rng):
    for bar, text in enumerate(MELODY):
        for beat, length, pitch in parse_bar(text):
            if pitch is None:
                continue
            at = bar * BEATS_PER_BAR + beat
            gain = 0.2 * rng.uniform(0.9, 1.0) * (1.08 if beat == 0 else 1.0)
            loop.add(at, s.flute(s.midi_hz(pitch), length * BEAT * 0.92, rng=rng), 0.05, gain)
            loop.add(at, s.marimba(s.midi_hz(pitch), 0.3), 0.05, 0.5 * gain)  # a mallet marks each note
            if bar >= 8:  # the second half: a bell doubles the tune an octave up
                loop.add(at, s.bell(s.midi_hz(pitch + 12), 0.3), 0.25, 0.04)


def add_chords(loop, rng):
    for half, (root, tones) in enumerate(half_bar_chords()):
        at = half * 2
        for tone in tones:  # the keys: a stab on the half bar, a softer one off the beat
            loop.add(at, s.epiano(s.midi_hz(tone), 0.6), -0.35, 0.15 * rng.uniform(0.9, 1.0))
            loop.add(at + 1.5, s.epiano(s.midi_hz(tone), 0.35), -0.35, 0.09)
        pattern = [tones[0], tones[1], tones[2], tones[1]]
        for step, tone in enumerate(pattern):  # a plucked pattern in eighths, an octave up
            loop.add(at + 0.5 * step, s.pluck(s.midi_hz(tone + 12), 0.25, 1.0), 0.45,
                     0.12 * (1.15 if step == 0 else 1.0))


def add_bass(loop):
    for half, (root, tones) in enumerate(half_bar_chords()):
        at = half * 2
        fifth = root + 7
        for beat, note, length in [(0.0, root, 1.4), (1.0, fifth if half % 2 else root, 0.9), (1.5, root, 0.45)]:
            loop.add(at + beat, s.pluck(s.midi_hz(note), 0.5, 0.9, length * BEAT), 0.0, 0.3)


def add_drums(loop, rng):
    bars = len(HARMONY)
    for bar in range(bars):
        for eighth in range(8):
            at = bar * BEATS_PER_BAR + 0.5 * eighth
            shake = s.bandpass(s.noise_burst(rng, 0.004, 0.018), 7000.0, 1.3)
            loop.add(at, shake, 0.5, 0.16 if eighth % 2 else 0.09)
        for beat in (0, 2):
            loop.add(bar * BEATS_PER_BAR + beat, s.swept(150.0, 55.0, 0.002, 0.08, 0.35), 0.0, 0.35)
        for beat in (1, 3):  # a wooden block on the back beat, as on a board
            loop.add(bar * BEATS_PER_BAR + beat, s.wood(820.0, rng), -0.4, 0.2)
        if bar % 8 == 7:  # a little fill of knocks into the next phrase
            for i, note in enumerate((980.0, 880.0, 740.0)):
                loop.add(bar * BEATS_PER_BAR + 3.25 + 0.25 * i, s.wood(note, rng), -0.2, 0.15)


def music():
    """The loop as a (2, samples) array, before loudness matching."""
    rng = np.random.default_rng(105)
    loop = Loop(len(HARMONY))
    add_melody(loop, rng)
    add_chords(loop, rng)
    add_bass(loop)
    add_drums(loop, rng)
    return reverb(loop.data, rng)
