// Both lobbies built anew and the country list opened, each timed up to the end of the first frame that
// draws it, on the offscreen renderer. Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/app_boot.h"
#include "engine/core/director.h"
#include "host/scripted_host.h"
#include "lobby/country_list.h"
#include "lobby/lobby_shell.h"
#include "ludo/lobby/main_screen.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "snakes/lobby/main_screen_snake_and_ladder.h"

namespace {

constexpr double kFrame = 1.0 / 60;

/// One engine for the whole run, past the splash (which loads the picture sheets), with both lobbies
/// visited once.
class Game {
  public:
    Game() {
        dir_ = std::filesystem::temp_directory_path() / ("tavlomi-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        BootOptions o;
        o.dataDir = dir_;
        o.onScreen = false;
        o.sound = false;
        o.seed = 7;
        o.host = std::make_unique<host::ScriptedHost>();
        o.hooks.messageBox = [](const std::string&, const std::string&) {};
        app_ = std::make_unique<BootedApp>(std::move(o));
        for (int i = 0; i < 220; ++i) frame(false);
        // The first visit loads the loose pictures and fonts that every later one finds cached.
        enter(SceneId::LudoLobby);
        enter(SceneId::SNLLobby);
    }
    ~Game() {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    void frame(bool draw) { app_->runtime().frame(kFrame, draw); }
    /// Builds scene `id` and runs the frame that puts it on the stage, then the first one that draws it.
    void enter(SceneId id) {
        GameUtils::get()->createScene(static_cast<int>(id), 0, 0);
        frame(false);
        frame(true);
    }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<BootedApp> app_;
};

Game& game() {
    static Game g;
    return g;
}

void BuildLobby(benchmark::State& state, SceneId id) {
    Game& g = game();
    for (auto _ : state) g.enter(id);
}

void LudoLobby(benchmark::State& state) {
    BuildLobby(state, SceneId::LudoLobby);
}

void SnakesLobby(benchmark::State& state) {
    BuildLobby(state, SceneId::SNLLobby);
}

void CountryList(benchmark::State& state) {
    Game& g = game();
    g.enter(SceneId::LudoLobby);
    auto* lobby = dynamic_cast<ludo::MainScreen*>(engine::Director::instance().runningScene());
    if (lobby == nullptr) {
        state.SkipWithError("the Ludo lobby is not on screen");
        return;
    }
    for (auto _ : state) {
        lobby->shell().countries().open();
        g.frame(true);
        state.PauseTiming();
        lobby->shell().countries().close();
        g.frame(false);
        state.ResumeTiming();
    }
}

BENCHMARK(LudoLobby)->Unit(benchmark::kMillisecond);
BENCHMARK(SnakesLobby)->Unit(benchmark::kMillisecond);
BENCHMARK(CountryList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
