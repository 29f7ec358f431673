/*
 * Keeps one random id in a file, so that later runs get the same one. loadOrCreateDeviceId()
 * returns the stored id if it has the right form; otherwise it draws 16 random bytes, spells them
 * as 32 hex digits and writes them out. Failing to store the id is only logged, but without random
 * bytes there is no id at all.
 */
#include "host/device_id.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>

namespace host {

namespace {
constexpr size_t kIdBytes = 16;

bool fillRandom(std::array<uint8_t, kIdBytes>& bytes) {
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
        // A signal may interrupt the call before it delivers anything; that is no failure, so it
        // asks again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A call may return fewer bytes than asked for, so the next one continues after those
        // already filled.
        got += static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::string> readId(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string text;
    in >> text;  // a trailing newline from an editor is allowed
    if (!isDeviceId(text)) return std::nullopt;
    return text;
}

/// Writes beside the file, syncs and renames over it, so a reader never sees half an id.
bool writeWhole(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // In the same directory, since rename() cannot move a file across file systems.
    const std::filesystem::path temporary = file.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
}  // namespace

bool isDeviceId(std::string_view text) {
    if (text.size() != kIdBytes * 2) return false;
    // Capitals are refused, matching the digits newDeviceId() writes.
    return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<std::string> newDeviceId() {
    std::array<uint8_t, kIdBytes> bytes{};
    if (!fillRandom(bytes)) return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (uint8_t b : bytes) {
        // High half first: the byte 0x3f becomes "3f".
        id += kHex[b >> 4];
        id += kHex[b & 0xF];
    }
    return id;
}

std::optional<std::string> loadOrCreateDeviceId(const std::filesystem::path& file) {
    if (auto kept = readId(file)) return kept;
    if (std::filesystem::exists(file)) spdlog::warn("{} holds no device id; making a new one", file.string());
    auto id = newDeviceId();
    if (!id) {
        spdlog::error("no random bits for a device id");
        return std::nullopt;
    }
    if (!writeWhole(file, *id)) {
        spdlog::warn("cannot keep the device id in {}; it lasts this run only", file.string());
    }
    return id;
}

}  // namespace host
