#pragma once
// Sound effects and music. Without a sound device everything still works and plays in silence, and what
// was played is recorded either way, for the test driver.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer's own name for its music

namespace engine {

class Files;

class Audio {
  public:
    /// Files are looked up through `files`. With openDevice false, or when the device cannot be opened
    /// (one log line then), the object plays in silence.
    explicit Audio(Files& files, bool openDevice = true);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Pitch 1 is as recorded (0.5 to 2 are honoured), pan runs from -1 (left) to 1 (right), gain from 0
    /// to 1.
    /// False when nothing started (silence, a missing file, every channel busy).
    bool playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                    float gain = 1);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void playMusic(const std::string& file, bool loop = false);
    /// With releaseData the decoder and its file are let go; otherwise the music can start again quickly.
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    /// Started, not paused, and not yet stopped or (with a device) run to its end.
    bool isMusicPlaying() const;

    /// The files of every effect and music asked to play since the last call, in order, whether or not
    /// anything could be heard.
    std::vector<std::string> takePlayed();
    bool hasDevice() const { return device_; }

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using MusicPtr = std::unique_ptr<_Mix_Music, MusicDeleter>;
    /// An effect played at another pitch: resampled samples and the chunk that plays them.
    struct Pitched {
        std::vector<int16_t> samples;
        ChunkPtr chunk;
    };

    bool openDevice();
    /// The decoded effect, or null when it is missing or undecodable (both remembered: no retries).
    Mix_Chunk* effect(const std::string& file);
    Mix_Chunk* pitched(const std::string& file, Mix_Chunk* original, float pitch);

    Files& files_;
    bool device_ = false;
    bool sdlAudio_ = false;
    int channels_ = 2;    ///< of the opened device
    bool pcm16_ = false;  ///< the device takes 16-bit samples, so effects can be resampled for pitch
    std::unordered_map<std::string, ChunkPtr> effects_;
    std::map<std::pair<std::string, int>, Pitched> pitchedEffects_;  ///< by file and pitch in hundredths

    std::string musicFile_;
    MusicPtr music_;
    bool musicOn_ = false;  ///< silent form of the music state
    bool musicPaused_ = false;

    std::vector<std::string> played_;
};

}  // namespace engine
