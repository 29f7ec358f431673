#pragma once
// Starts the whole game on the engine: used by the desktop app, the test driver and the screen tests.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/game_app.h"
#include "engine/platform/runtime.h"
#include "host/host.h"

struct BootOptions {
    std::filesystem::path dataDir;
    engine::Size windowSize{768, 1024};
    bool onScreen = true;
    bool sound = true;
    std::string serverUrl;
    std::string probeUrl;
    std::optional<unsigned> seed;
    std::unique_ptr<host::Host> host;
    engine::PlatformHooks hooks;
};

/// The running game: the engine and the application object on it.
class BootedApp {
  public:
    explicit BootedApp(BootOptions options);
    BootedApp(const BootedApp&) = delete;
    BootedApp& operator=(const BootedApp&) = delete;
    ~BootedApp();
    engine::Runtime& runtime() { return *runtime_; }
    GameApp& app() { return app_; }

  private:
    std::unique_ptr<engine::Runtime> runtime_;
    GameApp app_;
};

/// The folders searched for the game's assets: the build's, then an installed copy beside the program.
std::vector<std::filesystem::path> assetDirectories();
/// Where settings live when no directory is given: $XDG_DATA_HOME/tavlomi or ~/.local/share/tavlomi.
std::filesystem::path defaultDataDirectory();
