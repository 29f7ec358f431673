// tavlomi-seal KEYHEX INPUT OUTPUT: seals INPUT into the texture-archive format, for the asset build.
#include <spdlog/spdlog.h>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "engine/io/archive.h"
#include "engine/io/files.h"

namespace {

constexpr int kUsageOrInputError = 2;

// Returns the exit status, so main can report and leave in one statement.
int fail(std::string_view message) {
    // A string_view need not be null-terminated, so the length is passed as the precision, which
    // printf requires to be an int.
    std::fprintf(stderr, "tavlomi-seal: %.*s\n", static_cast<int>(message.size()), message.data());
    return kUsageOrInputError;
}

}  // namespace

int main(int argc, char** argv) {
    // Every failure is reported below, once, on stderr.
    spdlog::set_level(spdlog::level::off);
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::puts(
            "usage: tavlomi-seal KEYHEX INPUT OUTPUT\n"
            "Encrypts INPUT with the 128-bit key KEYHEX (32 hex digits) and writes OUTPUT.");
        return 0;
    }
    // argc counts the program name, so three arguments make 4.
    if (argc != 4) return fail("usage: tavlomi-seal KEYHEX INPUT OUTPUT");
    // The key is checked before any file is opened.
    const auto key = engine::parseKeyHex(argv[1]);
    if (!key) return fail("the key must be exactly 32 hex digits");
    const auto plain = engine::readFile(argv[2]);
    if (!plain) return fail(std::string("cannot read ") + argv[2]);
    try {
        // seal() runs before writeAtomically() is entered, so if it throws, no write is started
        // and the handler below turns the exception into status 2.
        if (!engine::Files::writeAtomically(argv[3], engine::archive::seal(*plain, *key))) {
            return fail(std::string("cannot write ") + argv[3]);
        }
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    return 0;
}
