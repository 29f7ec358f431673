"""Every sound of the game and its music, synthesised: see _sound_effects.py and _sound_music.py.

All effects are matched to one loudness (the loudest tenth of a second, A-weighted); the music sits a
little below them, so that a move or a roll is heard over it. Peaks stay under -1.5 dBFS.
A `.mp3.wav` file is encoded to MP3 by the build; `soundMsg.wav` is used as it is.
"""

import asset_script

import _sound
import _sound_effects
import _sound_music

EFFECT_LOUDNESS_DB = -18.0
MUSIC_LOUDNESS_DB = -22.0


def effect(make):
    return lambda: _sound.wav_bytes(_sound.finish(make(), EFFECT_LOUDNESS_DB))


def music():
    return _sound.wav_bytes(_sound.finish(_sound_music.music(), MUSIC_LOUDNESS_DB, circular=True))


def output_name(name):
    return f"sounds/{name}.wav" if name.endswith(".mp3") else f"sounds/{name}"


OUTPUTS = {output_name(name): effect(make) for name, make in _sound_effects.EFFECTS.items()}
OUTPUTS[output_name("newBgMusic.mp3")] = music

if __name__ == "__main__":
    asset_script.main(OUTPUTS)
