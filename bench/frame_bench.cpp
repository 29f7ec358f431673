// The game's frame, scene-change, launch and memory figures, offscreen on software OpenGL.
//
//   build/bench/bench_frames [--frames N]
//
// For the busiest screens it splits a frame into updating and submitting (the scene graph's step and
// its draw calls handed to SDL, nothing rasterised yet) and the whole frame (with SDL's present), and
// replays the same frame's recorded SDL calls from a bare loop, so that the engine's cost shows against
// SDL's own. A software OpenGL is waited for after each present, in the game's frames and the bare loop's
// alike. It also counts the textures made and labels laid out while a screen stands still.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/app_boot.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/render/render_trace.h"
#include "engine/render/renderer.h"
#include "host/scripted_host.h"
#include "inspector.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/user_data.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kLaunch = Clock::now();

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

/// Resident memory of this process, in MB.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

struct Spread {
    double median = 0, p99 = 0;
};

Spread spread(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)]};
}

engine::Director& director() {
    return engine::Director::instance();
}

SDL_Renderer* sdl() {
    return director().renderer()->sdl();
}

/// Runs frames without drawing, as the game's clock would, for `seconds`.
void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) director().step(1.0 / 60);
}

/// One drawn frame, as the game's loop draws it.
void frame() {
    director().step(1.0 / 60);
    director().render();
    director().renderer()->present();
}

std::optional<InspectedNode> find(const std::string& picture) {
    for (auto& node : inspect(director().runningScene(), picture)) {
        if (node.picture == picture) return node;
    }
    return std::nullopt;
}

void tap(const InspectedNode& node) {
    const engine::Vec2 at{node.box.origin.x + node.box.size.width / 2,
                          node.box.origin.y + node.box.size.height / 2};
    director().touchBegan(at);
    director().touchEnded(at);
}

void replay(const engine::RenderTrace& trace) {
    using Kind = engine::RenderTrace::Kind;
    for (const auto& op : trace.ops) {
        switch (op.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(sdl(), op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderClear(sdl());
                break;
            case Kind::Target:
                SDL_SetRenderTarget(sdl(), op.texture);
                break;
            case Kind::Clip:
                SDL_RenderSetClipRect(sdl(), op.clipped ? &op.rect : nullptr);
                break;
            case Kind::Geometry:
                if (op.texture) {
                    SDL_SetTextureBlendMode(op.texture, op.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(sdl(), op.blend);
                }
                SDL_RenderGeometry(
                    sdl(), op.texture, &trace.vertices[static_cast<size_t>(op.firstVertex)], op.vertexCount,
                    op.indexCount != 0 ? &trace.indices[static_cast<size_t>(op.firstIndex)] : nullptr,
                    op.indexCount);
                break;
        }
    }
    SDL_RenderPresent(sdl());
    // A bare loop on a software OpenGL must wait for its frames as the game does, or they pile up.
    director().renderer()->finishFrame();
}

/// Frame figures of the screen on show; `motion` runs before each frame (a drag, say).
void measureScreen(const char* name, int frames, const std::function<void(int)>& motion = {}) {
    std::vector<double> submit;
    std::vector<double> whole;
    std::vector<double> bare;
    const long texturesBefore = engine::RenderCounters::texturesMade;
    for (int i = 0; i < frames; ++i) {
        if (motion) motion(i);
        const auto t0 = Clock::now();
        director().step(1.0 / 60);
        director().render();
        submit.push_back(msSince(t0));
        director().renderer()->present();
        whole.push_back(msSince(t0));
    }
    const long texturesMade = engine::RenderCounters::texturesMade - texturesBefore;
    engine::RenderTrace trace;
    director().renderer()->setTrace(&trace);
    frame();
    director().renderer()->setTrace(nullptr);
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        replay(trace);
        bare.push_back(msSince(t0));
    }
    const Spread s = spread(submit);
    const Spread w = spread(whole);
    const Spread b = spread(bare);
    std::printf("%-28s %8.3f %8.3f %8.3f %8.3f %8.3f %7.2f %6zu %5ld\n", name, s.median, s.p99, w.median,
                w.p99, b.median, w.median / std::max(b.median, 1e-6), trace.ops.size(), texturesMade);
}

/// Frames while nothing on the screen changes its text or pictures: what they make should be nothing.
/// The screen is drawn once first, as its first frame draws everything.
void measureStill(const char* name, int frames) {
    frame();
    const long textures = engine::RenderCounters::texturesMade;
    const long labels = engine::RenderCounters::labelsRasterised;
    for (int i = 0; i < frames; ++i) frame();
    std::printf("%-28s textures made %ld, labels laid out %ld, in %d frames\n", name,
                engine::RenderCounters::texturesMade - textures,
                engine::RenderCounters::labelsRasterised - labels, frames);
}

void seatLudo(int computers) {
    GameUtils& g = *GameUtils::get();
    g.SpeedBar = 0.46f;
    for (int s = 0; s < 6; ++s) {
        g.playerMode[static_cast<size_t>(s)] =
            static_cast<int>(s <= computers ? SeatType::CPU : SeatType::Empty);
    }
    UserData::get()->setIntegerForKey("compTotalPlayer", computers - 1);
}

/// Draws frames at the game's pace, 60 a second, until the splash hands over to the next scene; returns
/// how long that frame took (the next scene is built and first drawn in it), or a negative number if the
/// splash was still up after `seconds`. The splash decodes pictures ahead while it stands there.
double leaveSplash(double seconds) {
    const engine::Scene* splash = director().runningScene();
    const auto start = Clock::now();
    while (msSince(start) < seconds * 1000) {
        const auto t0 = Clock::now();
        frame();
        const double took = msSince(t0);
        if (director().runningScene() != splash) return took;
        std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
    }
    return -1;
}

/// The time from asking for a scene to the first frame that shows it.
double sceneChange(SceneId scene, int mode) {
    const engine::Scene* before = director().runningScene();
    const auto t0 = Clock::now();
    GameUtils::get()->createScene(static_cast<int>(scene), mode, 0);
    // The director puts the new scene in place at the end of a frame's update, before it draws.
    for (int i = 0; i < 3 && director().runningScene() == before; ++i) frame();
    return msSince(t0);
}

struct Change {
    const char* name;
    SceneId scene;
    int mode;
};
constexpr Change kChanges[] = {{"Ludo lobby", SceneId::LudoLobby, 0},
                               {"Ludo match, four seats", SceneId::LudoMatch, 0},
                               {"Snakes & Ladders lobby", SceneId::SNLLobby, 0},
                               {"Snakes & Ladders match", SceneId::SNLMatch, 0},
                               {"board editor", SceneId::BoardEditor, 0}};

/// First: the first visit in this run (the Ludo lobby's comes from the splash, as in the game); again: the
/// worst of ten more, one after the other.
void measureSceneChanges() {
    std::printf("Scene changes, from the request to the first frame that shows the scene\n");
    std::printf("  %-26s %8s %8s\n", "scene", "first", "again");
    const double fromSplash = leaveSplash(20);
    seatLudo(3);
    for (const auto& c : kChanges) {
        const double first = c.scene == SceneId::LudoLobby ? fromSplash : sceneChange(c.scene, c.mode);
        double again = 0;
        for (int i = 0; i < 10; ++i) again = std::max(again, sceneChange(c.scene, c.mode));
        if (first < 0) {
            std::printf("  %-26s the splash did not hand over\n", c.name);
        } else {
            std::printf("  %-26s %8.2f %8.2f\n", c.name, first, again);
        }
    }
}

void measureMatchScreens(int frames) {
    seatLudo(5);  // six seats, all played by the computer
    GameUtils::get()->createScene(static_cast<int>(SceneId::LudoMatch),
                                  static_cast<int>(GameMode::VsComputer), 0);
    run(8);
    measureScreen("six-seat match", frames);

    GameUtils::get()->SpeedBar = 0.05f;
    for (int i = 0; i < 60 * 60 * 20 && !find("winner_1.png"); i += 60) run(1);
    run(3);
    if (find("winner_1.png")) {
        measureScreen("podium", frames);
    } else {
        std::printf("%-28s the match did not finish\n", "podium");
    }
}

/// Drags the country list up and down, 40 frames a stroke.
void measureCountryList(int frames) {
    const auto flag = find("0.png");
    if (!flag) {
        std::printf("%-28s the country list did not open\n", "scrolling country list");
        return;
    }
    tap(*flag);
    run(1);
    const engine::Size visible = director().visibleSize();
    const float x = visible.width / 2;
    const float top = visible.height * 0.7f;
    const float bottom = visible.height * 0.3f;
    measureScreen("scrolling country list", frames, [&](int i) {
        const int phase = i % 40;
        const float t = static_cast<float>(phase) / 39;
        const float y = (i / 40) % 2 != 0 ? top + (bottom - top) * t : bottom + (top - bottom) * t;
        if (phase == 0) {
            director().touchBegan({x, y});
        } else if (phase == 39) {
            director().touchEnded({x, y});
        } else {
            director().touchMoved({x, y});
        }
    });
}

/// The growth over 200 scene changes, after one round of the five: the first visits fill the caches of
/// laid-out labels and measurements, which stop at their budgets.
void measureMemory(double firstFrame) {
    for (const auto& c : kChanges) sceneChange(c.scene, c.mode);
    const double before = residentMb();
    for (int i = 0; i < 200; ++i) {
        const auto& c = kChanges[static_cast<size_t>(i) % std::size(kChanges)];
        sceneChange(c.scene, c.mode);
    }
    const double after = residentMb();
    std::printf("\nFirst frame after launch: %.1f ms\n", firstFrame);
    std::printf("Resident memory: %.1f MB; 200 more scene changes added %.2f MB\n", after, after - before);
    std::printf("Textures alive: %ld, %.1f MB of pixels\n", engine::RenderCounters::texturesLive,
                static_cast<double>(engine::RenderCounters::textureBytesLive) / (1024 * 1024));
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--frames") frames = std::max(10, std::atoi(argv[i + 1]));
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);

    const auto data =
        std::filesystem::temp_directory_path() / ("tavlomi-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    BootOptions options;
    options.dataDir = data;
    options.onScreen = false;
    options.sound = false;
    options.seed = 11;
    options.host = std::make_unique<host::ScriptedHost>();
    options.hooks.messageBox = [](const std::string&, const std::string&) {};
    auto app = std::make_unique<BootedApp>(std::move(options));
    frame();
    const double firstFrame = msSince(kLaunch);
    UserData::get()->setBoolForKey("isLogIn", true);

    std::printf("Tavlomi frame figures, 768x1024 offscreen, %d frames a screen; times in ms\n\n", frames);
    measureSceneChanges();

    std::printf("\n%-28s %8s %8s %8s %8s %8s %7s %6s %5s\n", "screen", "submit", "p99", "frame", "p99",
                "bare SDL", "ratio", "calls", "tex");
    measureMatchScreens(frames);
    GameUtils::get()->createScene(static_cast<int>(SceneId::LudoLobby), 0, 0);
    run(3);
    measureStill("lobby standing still", 300);
    measureCountryList(frames);
    measureMemory(firstFrame);

    app.reset();
    std::filesystem::remove_all(data);
    return 0;
}
