// The game in a window on the desktop.
#include <SDL.h>
#include <spdlog/spdlog.h>

#include <iostream>

#include "app/app_boot.h"
#include "app/command_line.h"
#include "app/native_entries.h"
#include "engine/core/director.h"
#include "engine/io/log.h"
#include "host/desktop_host.h"
#include "services/config.h"

namespace {
/// The desktop's host, acting through the engine once it runs.
std::unique_ptr<host::Host> desktopHost(const std::filesystem::path& dataDir) {
    host::DesktopHostOptions h;
    h.dataDir = dataDir;
    h.storePageUrl = AppConfig::instance().storePageUrl;
    // The host is made before the engine, so the director is looked up at each call rather than
    // now. A message that comes while there is no director is dropped.
    h.messageBox = [](const std::string& title, const std::string& text) {
        if (engine::Director::exists()) {
            if (const auto& box = engine::Director::instance().platform().messageBox) box(title, text);
        }
    };
    h.openUrl = [](const std::string& url) {
        if (engine::Director::exists()) {
            if (const auto& open = engine::Director::instance().platform().openUrl) open(url);
        }
    };
    // SDL reports success as 0, which becomes true here.
    h.copyToClipboard = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; };
    h.entries = nativeEntryPoints();
    return std::make_unique<host::DesktopHost>(std::move(h));
}
}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = parseDesktopCommandLine(argc, argv);
    // This tests whether a code is present, not its value, so the 0 from --help ends the program
    // too.
    if (parsed.exitCode) return *parsed.exitCode;
    const DesktopOptions& o = parsed.options;
    engine::log::init(o.verbose);
    // Only a given host replaces the configured one; an empty option leaves it alone.
    if (!o.privacyHost.empty()) AppConfig::instance().privacyHost = o.privacyHost;
    try {
        BootOptions boot;
        boot.dataDir = o.dataDir;
        boot.windowSize = o.size;
        boot.serverUrl = o.serverUrl;
        boot.probeUrl = o.probeUrl;
        boot.host = desktopHost(o.dataDir);
        // Built inside the try block, so a RuntimeError during start-up also becomes a message and
        // exit code 1. The app is destroyed when the block ends, after the loop has returned.
        BootedApp app(std::move(boot));
        app.runtime().runLoop();
    } catch (const engine::RuntimeError& e) {
        std::cerr << "tavlomi: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
