/*
 * Builds the running game in a fixed order and takes it down again. Process-wide settings such as
 * the random seed, the server addresses and the host go in first, then the engine runtime is
 * created, and the services that lean on it are joined to it. Only then is the application object
 * launched, so its first scene finds settings, store and fonts in place. From there on the end of
 * each frame drives the network polling.
 */
#include "app/app_boot.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <system_error>

#include "engine/build_config.h"
#include "engine/core/director.h"
#include "engine/io/archive.h"
#include "engine/io/key_value_store.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"
#include "online/socket_utils.h"
#include "services/config.h"
#include "services/http.h"
#include "services/random.h"
#include "services/user_data.h"

// Earlier entries come from more specific places: the environment variable first, then an
// installed copy, which ends the search, so the build's folder is added only when no installed
// folder is found. For a program at /usr/bin/tavlomi, the two parent steps give /usr and the
// folder tried is /usr/share/tavlomi/assets.
std::vector<std::filesystem::path> assetDirectories() {
    std::vector<std::filesystem::path> dirs;
    if (const char* env = std::getenv("TAVLOMI_ASSETS")) dirs.emplace_back(env);
    // An installed game keeps its assets in share/tavlomi/assets beside its bin/ folder.
    // Otherwise it is run from its build folder.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto installed = exe.parent_path().parent_path() / "share" / "tavlomi" / "assets";
        if (std::filesystem::is_directory(installed, error)) {
            dirs.push_back(installed);
            return dirs;
        }
    }
    if (std::filesystem::is_directory(engine::build::kBuiltAssetDir, error)) {
        dirs.emplace_back(engine::build::kBuiltAssetDir);
    }
    return dirs;
}

std::filesystem::path defaultDataDirectory() {
    // A variable that is set but empty counts as unset, otherwise the path would become relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && (*xdg != 0)) {
        return std::filesystem::path(xdg) / "tavlomi";
    }
    if (const char* home = std::getenv("HOME"); home && (*home != 0)) {
        return std::filesystem::path(home) / ".local" / "share" / "tavlomi";
    }
    return std::filesystem::current_path() / "tavlomi-data";
}

BootedApp::BootedApp(BootOptions options) {
    if (options.seed) fixRandomSeed(*options.seed);
    AppConfig::instance().serverUrl = options.serverUrl;
    AppConfig::instance().probeUrl = options.probeUrl;
    host::install(std::move(options.host));

    engine::RuntimeOptions ro;
    ro.windowSize = options.windowSize;
    ro.onScreen = options.onScreen;
    ro.sound = options.sound;
    ro.dataDir = options.dataDir;
    ro.assetDirs = assetDirectories();
    ro.hooks = std::move(options.hooks);
    ro.contextAttributes = GameApp::initGLContextAttrs();
    runtime_ = std::make_unique<engine::Runtime>(std::move(ro));
    // UserData keeps only a pointer to the runtime's store, so the destructor has to withdraw it.
    UserData::useStore(&runtime_->store());

    engine::Director::instance().addEndOfFrameHook([] {
        httpClient().poll();
        SocketUtils::get()->poll();
    });
    for (const auto& dir : assetDirectories()) engine::text::registerFontDirectory((dir / "fonts").string());
    // Both callbacks capture this, which ties them to this object's address; the class is
    // therefore not copyable.
    runtime_->onBackground = [this] { app_.applicationDidEnterBackground(); };
    runtime_->onForeground = [this] { app_.applicationWillEnterForeground(); };
    app_.applicationDidFinishLaunching();
    // The log gets the warning in any case, the message box only where the platform supplies one.
    if (auto warning = runtime_->takeStoreWarning()) {
        spdlog::warn("{}", *warning);
        if (auto& box = engine::Director::instance().platform().messageBox) box("Tavlomi", *warning);
    }
}

BootedApp::~BootedApp() {
    // The pointer is cleared while the store still exists. The explicit reset then ends the
    // runtime before app_, which as the later member would otherwise be destroyed first, although
    // the runtime's callbacks refer to it.
    UserData::useStore(nullptr);
    runtime_.reset();
}
