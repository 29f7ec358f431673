// The game in a window on the desktop.
#include <spdlog/spdlog.h>

#include <iostream>

#include "app/app_boot.h"
#include "app/command_line.h"
#include "engine/io/log.h"
#include "services/config.h"

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = parseDesktopCommandLine(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    const DesktopOptions& o = parsed.options;
    engine::log::init(o.verbose);
    if (!o.privacyHost.empty()) AppConfig::instance().privacyPolicyUrl = o.privacyHost;
    try {
        BootOptions boot;
        boot.dataDir = o.dataDir;
        boot.windowSize = o.size;
        boot.serverUrl = o.serverUrl;
        boot.probeUrl = o.probeUrl;
        BootedApp app(std::move(boot));
        app.runtime().runLoop();
    } catch (const engine::RuntimeError& e) {
        std::cerr << "tavlomi: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
