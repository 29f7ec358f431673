// The online client's event handlers against a match on screen, as the game server's events reach them.
// An input's first byte sets the room (game, seats, own seat, friends room); then each line is one event:
// its first byte picks the handler, the rest is the payload. Whatever reaches the match must name a seat
// of its board and a place below its seats.
#include <SDL.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/build_config.h"
#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "fuzz/fuzz_check.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/user_data.h"
#include "tests/online/match_fake_view.h"

namespace {

using Handler = void (SocketUtils::*)(const std::string&);

constexpr std::array<Handler, 24> kHandlers{
    &SocketUtils::roomName,         &SocketUtils::otherPlayerInformation,
    &SocketUtils::gameStart,        &SocketUtils::dicePoint,
    &SocketUtils::setCurPlayerTurn, &SocketUtils::checkCoinMovePosibleRunAction,
    &SocketUtils::serverCoinTouch,  &SocketUtils::playerWin,
    &SocketUtils::userInformation,  &SocketUtils::gameInformation,
    &SocketUtils::vsFReconnect,     &SocketUtils::RoomDelete,
    &SocketUtils::SNLCoinMove,      &SocketUtils::reciveMsg,
    &SocketUtils::gameIsFinish,     &SocketUtils::setAutoPlayer,
    &SocketUtils::isRoomAvilable,   &SocketUtils::roomNotFound,
    &SocketUtils::vsFGameStart,     &SocketUtils::thisPlayerLeaveGame,
    &SocketUtils::myInformation,    &SocketUtils::winCoinUpdate,
    &SocketUtils::appLatestVersion, &SocketUtils::leaderBoardData,
};

/// The recording match, checking every seat and place that it is handed against its board.
class CheckingMatch : public RecordingMatch {
  public:
    void onlineSetDiceColor(rules::LocalSeat s) override {
        seat(s);
        RecordingMatch::onlineSetDiceColor(s);
    }
    void onlinePlayerCoinTouch(rules::LocalSeat s, rules::TokenIndex token) override {
        seat(s);
        FUZZ_CHECK(token.value >= 0 && token.value < 4);
        RecordingMatch::onlinePlayerCoinTouch(s, token);
    }
    void onlinePlayerWin(const OnlineFinish& f) override {
        finish(f);
        RecordingMatch::onlinePlayerWin(f);
    }
    void onlinePlayerLeave(const OnlineFinish& f) override {
        finish(f);
        RecordingMatch::onlinePlayerLeave(f);
    }
    void onlineResult(const OnlineFinish& f) override {
        finish(f);
        RecordingMatch::onlineResult(f);
    }
    void showChatMessage(const ChatMessage& m) override {
        seat(m.seat);
        RecordingMatch::showChatMessage(m);
    }
    void showOpponent(const OpponentInfo& info) override {
        seat(info.seat);
        RecordingMatch::showOpponent(info);
    }
    void onlineDiceTouchCall(int value) override {
        FUZZ_CHECK(value >= 1 && value <= 6);
        RecordingMatch::onlineDiceTouchCall(value);
    }

  private:
    void seat(rules::LocalSeat s) const { FUZZ_CHECK(s.value >= 0 && s.value < seats); }
    void finish(const OnlineFinish& f) const {
        seat(f.seat);
        FUZZ_CHECK(f.place >= 0 && f.place < seats);
    }
};

/// An engine without a window on screen, as the game runs in the tests, and the match on it.
class Harness {
  public:
    Harness() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        FUZZ_CHECK(SDL_Init(SDL_INIT_VIDEO) == 0);
        window_ = SDL_CreateWindow("fuzz", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        FUZZ_CHECK(window_ != nullptr);
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
        FUZZ_CHECK(sdl_ != nullptr);
        const auto dir =
            std::filesystem::temp_directory_path() / ("tavlomi-fuzz-" + std::to_string(getpid()));
        files_ = std::make_unique<engine::Files>(
            std::vector<std::filesystem::path>{engine::build::kBuiltAssetDir}, dir / "data");
        FUZZ_CHECK(files_->ensureWritableDir() == std::nullopt);
        renderer_ = std::make_unique<engine::Renderer>(sdl_);
        textures_ = std::make_unique<engine::TextureCache>(sdl_, *files_);
        audio_ = std::make_unique<engine::Audio>(*files_, false);
        engine::Director::create(renderer_.get(), textures_.get(), files_.get(), audio_.get(), {});
        engine::Director::instance().setDesign(768, {768, 1024});
        scene_ = engine::Node::make<engine::Scene>();
        engine::Director::instance().runWithScene(scene_);
        match_ = engine::Node::make<CheckingMatch>();
        scene_->addChild(match_);
    }

    void run(std::string_view input) {
        if (input.empty()) return;
        room(static_cast<unsigned char>(input[0]));
        input.remove_prefix(1);
        while (!input.empty()) {
            const std::size_t end = input.find('\n');
            const std::string_view line = input.substr(0, end);
            input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
            if (line.empty()) continue;
            const Handler handler = kHandlers[static_cast<unsigned char>(line[0]) % kHandlers.size()];
            (SocketUtils::get()->*handler)(std::string(line.substr(1)));
            // A handler that left for another scene takes the match off the screen; it comes back for the
            // next line, as a new match would.
            GameUtils::get()->curScene = static_cast<int>(match_->scene);
        }
        match_->calls.clear();
        match_->snapshots.clear();
        engine::Director::instance().step(1.0 / 60);
    }

  private:
    /// Bit 0 the game, bits 1-2 the Ludo board's seats (4, 5, 6), bits 3-5 the own seat, bit 6 a
    /// friends room, bit 7 a rejoin.
    void room(unsigned char bits) {
        const bool snakes = (bits & 1) != 0;
        const int seats = snakes ? 4 : 4 + ((bits >> 1) & 3) % 3;
        match_->scene = snakes ? SceneId::SNLMatch : SceneId::LudoMatch;
        match_->seats = seats;
        match_->slotIds = {};
        GameUtils& game = *GameUtils::get();
        game.curScene = static_cast<int>(match_->scene);
        game.isPWF = (bits & 0x40) != 0;
        UserData& store = *UserData::get();
        store.setBoolForKey("isOnline", true);
        store.setBoolForKey("ReJoin", (bits & 0x80) != 0);
        store.setIntegerForKey("myNo", ((bits >> 3) & 7) % seats);
        for (int i = 0; i < rules::kMaxSeats; ++i) {
            const SeatType kind = i < seats ? SeatType::Human : SeatType::Empty;
            game.playerMode[static_cast<std::size_t>(i)] = static_cast<int>(kind);
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::Files> files_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::TextureCache> textures_;
    std::unique_ptr<engine::Audio> audio_;
    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<CheckingMatch> match_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One engine and match for the whole run, which ends without unwinding.
    static Harness* harness = [] {
        spdlog::set_level(spdlog::level::off);
        return new Harness();
    }();
    harness->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
