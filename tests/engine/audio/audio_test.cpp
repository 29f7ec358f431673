/*
 * Runs the audio class both with a dummy SDL device and without one, and expects the same
 * bookkeeping either way: what was played, whether music is on, which files were missing. The
 * fixture writes its own WAV files into a temporary directory and reaches them through Files,
 * which the audio object refers to and which must therefore outlive it. A last test asks for a
 * driver that does not exist and captures the log to count the messages.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/io/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A short mono 16-bit tone.
void writeWav(const fs::path& path, double seconds) {
    const uint32_t rate = 22050;
    const auto count = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Numbers go out in the byte order of the machine, which is what WAV expects where that order
    // is little-endian.
    auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes, so it is the 36 remaining header bytes
    // plus 2 bytes a sample. 0.2 s gives 4410 samples and a size of 8856.
    put32(36 + count * 2);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    // One channel. The byte rate and the frame size of 2 below follow from this and the 16-bit
    // samples.
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(count * 2);
    for (uint32_t i = 0; i < count; ++i) {
        // Goes through a signed type first, because turning a negative floating-point value
        // straight into an unsigned one is undefined.
        put16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
    }
}

// The test parameter: the whole suite runs once for each value.
enum class Output { Device, Silent };

void PrintTo(Output output, std::ostream* os) {
    *os << (output == Output::Device ? "dummy device" : "silent");
}

class AudioTest : public ::testing::TestWithParam<Output> {
  protected:
    // The driver variable is set without overwriting, so a driver chosen in the environment wins.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain a slash, which would otherwise split the directory
        // name into two levels.
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = fs::temp_directory_path() / ("tavlomi-audio-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(dir_ / "assets");
        writeWav(dir_ / "assets" / "click.wav", 0.2);
        writeWav(dir_ / "assets" / "song.wav", 2.0);
        files_ = std::make_unique<Files>(std::vector<fs::path>{dir_ / "assets"}, dir_ / "data");
        audio_ = std::make_unique<Audio>(*files_, GetParam() == Output::Device);
    }
    void TearDown() override {
        // Audio goes first because it was built on the Files object and may have read from this
        // directory. The error code keeps a failed cleanup from throwing.
        audio_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    bool device() const { return GetParam() == Output::Device; }

    fs::path dir_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Audio> audio_;
};

TEST_P(AudioTest, RecordsWhatWasPlayedInOrderWithOrWithoutADevice) {
    EXPECT_EQ(audio_->hasDevice(), device());
    audio_->playEffect("click.wav");
    audio_->playMusic("song.wav", true);
    audio_->playEffect("click.wav", false, 1.5f, -0.5f, 0.5f);
    EXPECT_EQ(audio_->takePlayed(), (std::vector<std::string>{"click.wav", "song.wav", "click.wav"}));
    // Taking the list also empties it, so a second call returns just what was played since.
    EXPECT_TRUE(audio_->takePlayed().empty());
}

TEST_P(AudioTest, MusicStateFollowsPlayPauseResumeStop) {
    audio_->playMusic("song.wav", true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->pauseMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->resumeMusic();
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->playMusic("song.wav", true);  // again, from the kept data
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic(true);
    EXPECT_FALSE(audio_->isMusicPlaying());
}

TEST_P(AudioTest, MissingFilesAreReportedThroughFilesAndPlayNothing) {
    EXPECT_FALSE(audio_->playEffect("gone.wav"));
    audio_->playMusic("gone.ogg", true);
    EXPECT_FALSE(audio_->isMusicPlaying());
    EXPECT_EQ(files_->missing(), (std::set<std::string>{"gone.wav", "gone.ogg"}));
    // The names are recorded as requests, so a missing file appears here as well as in the missing
    // set.
    EXPECT_EQ(audio_->takePlayed(), (std::vector<std::string>{"gone.wav", "gone.ogg"}));
}

TEST_P(AudioTest, EffectIsReadOnceAndServedFromMemoryAfterwards) {
    audio_->playEffect("click.wav");
    // With the file gone, the second play can succeed only from memory, and a new lookup would put
    // the name in the missing set. The return value says whether sound really started, so it is
    // false in silent mode.
    fs::remove(dir_ / "assets" / "click.wav");
    EXPECT_EQ(audio_->playEffect("click.wav", true), device());
    EXPECT_TRUE(files_->missing().empty());
    if (device()) {
        // Channel -1 asks the mixer for the number of channels playing. The mixer is open only
        // when there is a device.
        EXPECT_GE(Mix_Playing(-1), 1);
        audio_->stopAllEffects();
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest, ::testing::Values(Output::Device, Output::Silent),
                         [](const auto& p) { return p.param == Output::Device ? "Dummy" : "Silent"; });

TEST(AudioWithoutDevice, SaysSoOnceAndKeepsWorking) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may no longer be good after setenv. Later the pointer
    // is only tested for null, to choose between restoring and unsetting.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream log;
    auto logger =
        std::make_shared<spdlog::logger>("capture", std::make_shared<spdlog::sinks::ostream_sink_st>(log));
    auto previous = spdlog::default_logger();
    // Must be in place before Audio is built, so that a message from its constructor is caught.
    // The block below ends the audio object's life while the capture is still on.
    spdlog::set_default_logger(logger);
    {
        const fs::path dir = fs::temp_directory_path() / ("tavlomi-audio-none-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writeWav(dir / "click.wav", 0.1);
        Files files({dir}, dir / "data");
        Audio audio(files);
        EXPECT_FALSE(audio.hasDevice());
        for (int i = 0; i < 5; ++i) {
            audio.playEffect("click.wav");
            audio.playEffect("gone.wav");
            audio.pauseAllEffects();
            audio.resumeAllEffects();
            audio.stopAllEffects();
        }
        audio.playMusic("click.wav", false);
        EXPECT_TRUE(audio.isMusicPlaying());
        // Five rounds of two effects, one of them missing, plus one piece of music.
        EXPECT_EQ(audio.takePlayed().size(), 11u);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    spdlog::set_default_logger(previous);
    if (before) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    const std::string text = log.str();
    // One line in all: neither the repeated plays nor the missing file may add another.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

}  // namespace
}  // namespace engine
