/*
 * Plays effects as cached chunks on mixer channels and music as one stream, and keeps its state in
 * silence when no device opens. playEffect gets the decoded chunk from effect, lets pitched swap
 * in a resampled copy, then sets up a free channel and starts it. Both effect caches grow until
 * the object dies. playEffect and playMusic note the file first, before anything can fail.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/resample.h"
#include "engine/io/files.h"

namespace engine {

namespace {
constexpr int kMixChannels = 16;
constexpr float kMinPitch = 0.5f, kMaxPitch = 2.0f;

// Pan 0.5 arrives as 0.5 for the left and 1.5 for the right and gives 128 and 255: the clamp keeps
// the near side full, and just the far side gets weaker.
uint8_t panLevel(float pan) {
    return static_cast<uint8_t>(std::lround(255 * std::clamp(pan, 0.0f, 1.0f)));
}
}  // namespace

void Audio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}
void Audio::MusicDeleter::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

Audio::Audio(Files& files, bool openDevice) : files_(files) {
    if (openDevice) device_ = this->openDevice();
}

bool Audio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("no sound: {}", SDL_GetError());
        return false;
    }
    // Set before the mixer opens, so that the destructor shuts the SDL audio subsystem down even
    // if the next step fails.
    sdlAudio_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        spdlog::warn("no sound: {}", Mix_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // decoders that are not there only leave those files silent
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The opened device may differ from the request; pitched needs its real channel count and
    // sample format.
    Mix_QuerySpec(&frequency, &format, &channels);
    channels_ = channels;
    pcm16_ = format == AUDIO_S16SYS;
    Mix_AllocateChannels(kMixChannels);
    return true;
}

Audio::~Audio() {
    if (device_) {
        // The mixer thread reads chunks until the channels halt.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Music and chunks go before Mix_CloseAudio, since the members' own destructors would
        // otherwise free them after the mixer has shut down.
        music_.reset();
        pitchedEffects_.clear();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// --- effects ----------------------------------------------------------------------------------------------

Mix_Chunk* Audio::effect(const std::string& file) {
    if (auto it = effects_.find(file); it != effects_.end()) return it->second.get();
    // The empty slot is entered before the lookup, so a missing or undecodable file stays as null
    // and later calls end at the find above.
    ChunkPtr& slot = effects_[file];
    const auto path = files_.fullPath(file);  // a miss goes on the files' missing list
    if (!path || !device_) return nullptr;
    slot.reset(Mix_LoadWAV(path->c_str()));
    if (!slot) spdlog::warn("sound {} could not be decoded: {}", file, Mix_GetError());
    return slot.get();
}

Mix_Chunk* Audio::pitched(const std::string& file, Mix_Chunk* original, float pitch) {
    // Pitch is rounded to hundredths so that near-equal pitches share one copy: 1.234 becomes 123,
    // while 1.004 becomes 100 and plays the original.
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * 100));
    if (hundredths == 100 || !pcm16_) return original;
    auto [it, fresh] = pitchedEffects_.try_emplace({file, hundredths});
    Pitched& p = it->second;
    if (fresh) {
        // The device was opened for 16-bit samples.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        const std::span<const int16_t> samples(reinterpret_cast<const int16_t*>(original->abuf),
                                               original->alen / sizeof(int16_t));
        p.samples = detail::resampleFrames(samples, channels_, hundredths / 100.0);
        if (!p.samples.empty()) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the mixer takes samples as bytes
            p.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                            static_cast<Uint32>(p.samples.size() * sizeof(int16_t))));
        }
    }
    return p.chunk ? p.chunk.get() : original;
}

bool Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    played_.push_back(file);
    Mix_Chunk* chunk = effect(file);
    if (!chunk) return false;
    chunk = pitched(file, chunk, pitch);
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return false;  // every channel busy: this one is dropped
    // The volume stays with the channel from its last effect, so it is set anew before each start;
    // gain 0.5 gives 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_SetPanning(channel, panLevel(1 - pan), panLevel(1 + pan));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
}

// NOLINTNEXTLINE(readability-make-member-function-const): halts the channels this service plays on
void Audio::stopAllEffects() {
    if (device_) Mix_HaltChannel(-1);
}
// NOLINTNEXTLINE(readability-make-member-function-const): pauses the channels this service plays on
void Audio::pauseAllEffects() {
    if (device_) Mix_Pause(-1);
}
// NOLINTNEXTLINE(readability-make-member-function-const): resumes the channels this service plays on
void Audio::resumeAllEffects() {
    if (device_) Mix_Resume(-1);
}

// --- music ------------------------------------------------------------------------------------------------

void Audio::playMusic(const std::string& file, bool loop) {
    played_.push_back(file);
    musicOn_ = false;
    musicPaused_ = false;
    const auto path = files_.fullPath(file);
    if (device_) {
        Mix_HaltMusic();
        if (file != musicFile_) {  // the same file is not tried twice, found or not
            music_.reset(path ? Mix_LoadMUS(path->c_str()) : nullptr);
            musicFile_ = file;
            if (path && !music_) spdlog::warn("music {} could not be decoded: {}", file, Mix_GetError());
        }
        // The mixer counts plays for music but repeats for effects, so playing once is 1 here and
        // 0 in playEffect.
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) return;
    } else if (!path) {
        return;
    }
    musicOn_ = true;
}

void Audio::stopMusic(bool releaseData) {
    musicOn_ = false;
    musicPaused_ = false;
    if (!device_) return;
    Mix_HaltMusic();
    if (releaseData) {
        // Clearing the name along with the data makes playMusic load the same file afresh next
        // time.
        music_.reset();
        musicFile_.clear();
    }
}

void Audio::pauseMusic() {
    if (!musicOn_) return;
    musicPaused_ = true;
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (!musicOn_) return;
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

// The mixer is asked because a piece that does not loop ends without changing musicOn_. In silence
// it counts as playing until it is paused, stopped or replaced.
bool Audio::isMusicPlaying() const {
    if (!musicOn_ || musicPaused_) return false;
    return !device_ || Mix_PlayingMusic() != 0;
}

std::vector<std::string> Audio::takePlayed() {
    return std::exchange(played_, {});
}

}  // namespace engine
