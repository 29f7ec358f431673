"""The game's short sounds, one function each, returning a mono float array before loudness matching.

Each fits the moment that it accompanies: a step is heard every quarter of a second at the usual speed,
so its tap is over well before the next one; a climb or a slide lasts about a second, as the token's
flight does; the dice rattle for about half a second, as long as the dice turn.
"""

import numpy as np

import _sound as s


def _rng(name):
    """A noise source of its own for every sound, so that changing one sound never changes another."""
    return np.random.default_rng(sum(ord(c) * (i + 1) for i, c in enumerate(name)))


def _horns(notes, **voice):
    """(onset, midi note, held seconds, gain) played by the brass voice."""
    return [(onset, gain * s.brass(s.midi_hz(note), length, **voice)) for onset, note, length, gain in notes]


def click():
    """A soft, short pop for every button."""
    rng = _rng("click")
    tick = s.bandpass(s.noise_burst(rng, 0.0003, 0.002), 3200.0, 2.0)
    return s.mix([(0.0, s.swept(1900.0, 800.0, 0.0008, 0.008, 0.4)), (0.0, 0.35 * tick)])


def coin_move():
    """A token set down on the next square: a wooden tap with a little weight under it."""
    rng = _rng("coin_move")
    return s.mix([(0.0, s.wood(560.0, rng)), (0.0, 0.5 * s.swept(210.0, 150.0, 0.001, 0.014))])


def coin_kill():
    """A capture: a hard knock, then the token scurries home with a falling 'whoop' and quick taps."""
    rng = _rng("coin_kill")
    t = s.seconds(0.5)
    whoop = np.sin(s.glide(880.0, 190.0, 0.5, 0.7)) * s.held(t, 0.02, 0.28, 0.035) * (1.0 - 0.6 * t)
    events = [(0.0, s.wood(300.0, rng, damping=1.4)), (0.0, 0.7 * s.wood(690.0, rng)), (0.05, 0.5 * whoop)]
    events += [(0.08 + 0.05 * i, (0.32 - 0.03 * i) * s.wood(760.0 - 55.0 * i, rng)) for i in range(7)]
    return s.mix(events)


def dice_roll():
    """Dice shaken and thrown: a rattle of small hard clicks, then a few bounces that settle."""
    rng = _rng("dice_roll")
    events = []
    for _ in range(34):  # the shake: dense clicks of two dice against each other
        onset = 0.3 * rng.random() ** 1.3
        hit = s.modes(rng.uniform(1700.0, 4300.0), [1.0, 1.71, 2.63], [1.0, 0.5, 0.25], [0.006, 0.004, 0.003])
        events.append((onset, rng.uniform(0.15, 0.5) * hit))
    for onset, gain in [(0.33, 1.0), (0.42, 0.7), (0.485, 0.5), (0.53, 0.32), (0.56, 0.18)]:  # the bounces
        table = s.wood(rng.uniform(230.0, 280.0), rng, damping=0.8)
        corner = s.modes(rng.uniform(2000.0, 3000.0), [1.0, 1.6], [1.0, 0.4], [0.008, 0.004])
        events += [(onset, 0.55 * gain * table), (onset + 0.002, 0.45 * gain * corner)]
    t = s.seconds(0.4)
    shake = s.bandpass(rng.standard_normal(t.size), 3500.0, 1.2) * s.held(t, 0.03, 0.25, 0.025)
    return s.mix(events + [(0.0, 0.05 * shake)])


def enter_home():
    """A token reaches home: a small fanfare, three quick notes up and a held fourth over a chord."""
    events = _horns([(0.0, 67, 0.1, 0.6), (0.1, 72, 0.1, 0.6), (0.2, 76, 0.1, 0.6), (0.3, 79, 0.42, 0.6)],
                    vibrato=0.004)
    events += _horns([(0.3, 64, 0.42, 0.35), (0.3, 72, 0.42, 0.35)], brightness=3.0)
    events += [(0.3, 0.25 * s.bell(s.midi_hz(91), 0.3)), (0.36, 0.15 * s.bell(s.midi_hz(96), 0.25))]
    return s.mix(events)


def coin_win():
    """The match is won: the biggest fanfare, with a rolling drum and a shower of bells."""
    rng = _rng("coin_win")
    tune = [(0.0, 67, 0.11), (0.13, 72, 0.11), (0.26, 76, 0.11), (0.39, 79, 0.4),
            (0.88, 76, 0.11), (1.01, 79, 0.11), (1.14, 84, 0.95)]
    events = _horns([(onset, note, length, 0.55) for onset, note, length in tune], vibrato=0.005)
    chords = [(0.39, (64, 72), 0.4), (1.14, (64, 67, 72, 76), 0.95)]
    events += _horns([(onset, n, length, 0.25) for onset, notes, length in chords for n in notes], brightness=3.0)
    events += [(0.8 + 0.035 * i, (0.15 + 0.035 * i) * s.swept(110.0, 70.0, 0.002, 0.09)) for i in range(10)]
    events.append((1.14, 0.9 * s.swept(95.0, 55.0, 0.002, 0.25)))  # the roll lands on the last chord
    for i, note in enumerate([84, 88, 91, 96, 100, 103, 108, 103, 100, 96]):
        events.append((1.16 + 0.07 * i + 0.01 * rng.random(), 0.14 * s.bell(s.midi_hz(note), 0.28)))
    return s.mix(events)


def king():
    """A player finishes and takes a place: a regal 'ta-daa' of horns under ringing bells."""
    events = _horns([(0.0, 74, 0.13, 0.55)])
    events += _horns([(0.16, 79, 0.75, 0.6), (0.16, 74, 0.75, 0.3), (0.16, 71, 0.75, 0.3), (0.16, 55, 0.75, 0.3)],
                     brightness=4.0, vibrato=0.005)
    events += [(0.16, 0.3 * s.bell(s.midi_hz(91), 0.45)), (0.3, 0.22 * s.bell(s.midi_hz(98), 0.38)),
               (0.44, 0.16 * s.bell(s.midi_hz(103), 0.32))]
    return s.mix(events)


def ladder_climb():
    """Up a ladder: a marimba runs up the scale, rung by rung, to a bell at the top."""
    rungs = [72, 74, 76, 77, 79, 81, 83, 84]
    events = [(0.1 * i, (0.55 + 0.04 * i) * s.marimba(s.midi_hz(note), 0.22)) for i, note in enumerate(rungs)]
    return s.mix(events + [(0.8, 0.3 * s.bell(s.midi_hz(96), 0.22))])


def snake_bite():
    """A snake's bite and the slide down: a snap and a hiss, then a swaying whistle that falls."""
    rng = _rng("snake_bite")
    snap = s.mix([(0.0, s.wood(900.0, rng, damping=0.6)), (0.0, 0.6 * s.wood(1500.0, rng, damping=0.5))])
    hiss = s.bandpass(s.noise_burst(rng, 0.03, 0.05), 6500.0, 1.5)
    t = s.seconds(0.85)
    pitch = 980.0 * (170.0 / 980.0) ** (t / 0.85) ** 0.8 * (1.0 + 0.035 * np.sin(2 * np.pi * 6.5 * t))
    phase = 2 * np.pi * np.cumsum(pitch) / s.RATE
    whistle = (np.sin(phase) + 0.15 * np.sin(2 * phase)) * s.held(t, 0.04, 0.62, 0.04)
    bottom = s.marimba(s.midi_hz(48), 0.12)
    return s.mix([(0.0, 0.7 * snap), (0.02, 0.12 * hiss), (0.12, 0.5 * whistle), (0.9, 0.6 * bottom)])


def ludo_start():
    """The match begins: a bright run of bells up to a chord, over a soft plucked strum."""
    events = [(0.06 * i, 0.35 * s.bell(s.midi_hz(note), 0.35)) for i, note in enumerate([79, 84, 88, 91, 96])]
    events += [(0.24 + 0.015 * i, 0.45 * s.pluck(s.midi_hz(note), 0.3)) for i, note in enumerate([60, 64, 67, 72])]
    events += _horns([(0.26, 72, 0.35, 0.3), (0.26, 79, 0.35, 0.3)], brightness=3.0)
    return s.mix(events)


def heart():
    """A token rests on a safe square: two warm chimes, like a soft heartbeat."""
    return s.mix([(0.0, 0.5 * s.epiano(s.midi_hz(79), 0.2)), (0.0, 0.25 * s.bell(s.midi_hz(91), 0.15)),
                  (0.13, 0.5 * s.epiano(s.midi_hz(88), 0.2)), (0.13, 0.2 * s.bell(s.midi_hz(100), 0.15))])


def particle():
    """A burst of sparkles: quick high tinkles over a fading shimmer."""
    rng = _rng("particle")
    scale = [96, 98, 100, 103, 105, 108]
    events = []
    for i in range(11):
        note = scale[int(rng.integers(len(scale)))]
        events.append((0.045 * i + 0.015 * rng.random(), 0.3 * (1.0 - 0.06 * i) * s.bell(s.midi_hz(note), 0.1)))
    shimmer = s.highpass(s.noise_burst(rng, 0.05, 0.1), 6000.0)
    return s.mix(events + [(0.0, 0.04 * shimmer)])


def sound_msg():
    """A chat message arrives: two quick rising 'bloops'."""
    return s.mix([(0.0, s.swept(700.0, 930.0, 0.003, 0.045, 0.3)), (0.11, s.swept(1050.0, 1400.0, 0.003, 0.045, 0.3))])


# The file that each sound becomes, and the function that makes it.
EFFECTS = {
    "click.mp3": click,
    "coin_move.mp3": coin_move,
    "coin_kill.mp3": coin_kill,
    "dice_roll.mp3": dice_roll,
    "enter_home.mp3": enter_home,
    "coin_win.mp3": coin_win,
    "king.mp3": king,
    "ladder_climb.mp3": ladder_climb,
    "snake_bite.mp3": snake_bite,
    "ludo_start.mp3": ludo_start,
    "heart.mp3": heart,
    "particle.mp3": particle,
    "soundMsg.wav": sound_msg,
}
