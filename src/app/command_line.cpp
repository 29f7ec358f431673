/*
 * Turns the program's arguments into checked options, or into an exit code when the program should
 * end at once. The parser writes most values straight into the result, while size and data
 * directory pass through local strings because they need checking or a default afterwards. A
 * caller must look at the exit code before using the options.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "app/app_boot.h"
#include "engine/build_config.h"

std::optional<engine::Size> parseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // For "768x1024" the x is at index 3, so the first number must end there and the second at the
    // end of the text. Comparing the end pointers refuses leftovers: "768x1024px" stops at the p
    // and "768x10x24" at the second x. A missing number or one too large for int shows up in e1 or
    // e2.
    auto [p1, e1] = std::from_chars(begin, begin + x, w);
    auto [p2, e2] = std::from_chars(begin + x + 1, end, h);
    if (e1 != std::errc() || e2 != std::errc() || p1 != begin + x || p2 != end) return std::nullopt;
    if (w < 100 || h < 100 || w > 10000 || h > 10000) return std::nullopt;
    return engine::Size{static_cast<float>(w), static_cast<float>(h)};
}

ParsedCommandLine parseDesktopCommandLine(int argc, char** argv) {
    ParsedCommandLine out;
    CLI::App cli{"Tavlomi: Ludo and Snakes & Ladders", "tavlomi"};
    std::string data;
    std::string size = "768x1024";
    cli.set_version_flag("--version", std::string("tavlomi ") + engine::build::kVersion);
    cli.add_option("--data", data,
                   "Directory for settings and downloaded pictures (default under XDG_DATA_HOME)");
    cli.add_option("--size", size, "Window size in pixels, WxH");
    cli.add_option("--server", out.options.serverUrl, "Game server address, e.g. http://127.0.0.1:3003");
    cli.add_option("--probe", out.options.probeUrl, "Page that the connectivity probe asks for");
    cli.add_option("--privacy-host", out.options.privacyHost, "Host of the privacy-policy page");
    cli.add_flag("--verbose", out.options.verbose, "Log debug lines");
    // Help and version requests are kinds of ParseError in CLI11, so they must be caught before
    // it, or they would end with code 2 and an error text.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        out.exitCode = 0;
        return out;
    } catch (const CLI::CallForVersion&) {
        std::cout << cli.version() << "\n";
        out.exitCode = 0;
        return out;
    } catch (const CLI::ParseError& e) {
        std::cerr << "tavlomi: " << e.what() << " (see --help)\n";
        out.exitCode = 2;
        return out;
    }
    // The default size takes the same path as a given one, so the options never hold an unchecked
    // size.
    const auto parsed = parseSize(size);
    if (!parsed) {
        std::cerr << fmt::format("tavlomi: --size wants WxH in pixels, e.g. 768x1024, not '{}'\n", size);
        out.exitCode = 2;
        return out;
    }
    out.options.size = *parsed;
    out.options.dataDir = data.empty() ? defaultDataDirectory() : std::filesystem::path(data);
    return out;
}
