#pragma once
// The desktop app's options.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

struct DesktopOptions {
    std::filesystem::path dataDir;
    engine::Size size{768, 1024};
    std::string serverUrl;
    std::string probeUrl;
    std::string privacyHost;
    bool verbose = false;
};

/// Parses "WxH" with both sides between 100 and 10000.
std::optional<engine::Size> parseSize(const std::string& text);

/// Reads the options; on --help, --version or an error it prints and gives the exit code to end with.
struct ParsedCommandLine {
    DesktopOptions options;
    std::optional<int> exitCode;
};
ParsedCommandLine parseDesktopCommandLine(int argc, char** argv);
