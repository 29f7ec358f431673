/*
 * Finds files by name, reads them whole, and replaces them so that other readers see either the
 * old content or the new. Lookups try the search directories in order and the writable directory
 * last. Writes fill a temporary file, flush it and rename it over the target, and the check of the
 * writable directory exercises that same route. Failures come back as empty optionals, false or a
 * message rather than as exceptions thrown by this code.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Compares whole path steps, so "a..b" passes while "a/../b" is caught.
bool hasParentStep(const fs::path& path) {
    return std::ranges::any_of(path, [](const fs::path& part) { return part == ".."; });
}

// Lexical containment of two normalised paths; `inner` must be strictly below `outer`.
bool isStrictlyInside(const fs::path& inner, const fs::path& outer) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // trailing separator of the directory
        // Steps are compared whole, so /database/x is not inside /data, though the strings share a
        // prefix.
        if (i == inner.end() || *i != *o) return false;
    }
    for (; i != inner.end(); ++i) {
        if (!i->empty() && *i != ".") return true;
    }
    return false;
}

// Call it straight after the failing call, before anything else can overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        // A write may take only part of the data: if 4 of 10 bytes go out, the next round sends
        // the other 6.
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return {};
}

// Creates a fresh temporary file in `dir`; O_EXCL keeps two writers from sharing one.
int createTemporary(const fs::path& dir, const fs::path& target, fs::path& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        // For save.dat in process 42 the first name is .save.dat.tmp-42-0. The counter moves on
        // with each attempt, so a leftover file costs one retry.
        tempPath = dir / fmt::format(".{}.tmp-{}-{}", target.filename().string(), ::getpid(), counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name clash is retried; other errors return at once with errno intact for the
        // caller.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The rename is durable only once the directory entry itself reaches the disk.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here is not reported, since the new file is already in place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary file lives in the target's own directory because a rename cannot cross file
// systems. Its data is flushed before the rename, otherwise a crash could leave the new name on
// incomplete content.
std::error_code replaceFile(const fs::path& path, std::span<const uint8_t> bytes) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::path temp;
    const int fd = createTemporary(dir, path, temp);
    if (fd < 0) return lastError();
    std::error_code error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0) error = lastError();
    // Closes even after a failure, to release the descriptor, but keeps the first error.
    if (::close(fd) != 0 && !error) error = lastError();
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    syncDirectory(dir);
    return {};
}

}  // namespace

std::optional<std::vector<uint8_t>> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes;
    std::error_code ignored;
    // The size is only a hint for the reservation; the loop reads to the end whatever it says.
    if (const auto size = fs::file_size(path, ignored); !ignored) bytes.reserve(size);
    std::array<char, std::size_t{64} * 1024> chunk{};
    // The last short read fails but still delivers bytes, hence the count test: 150000 bytes
    // arrive as 65536, 65536 and 18928.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + in.gcount());
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

Files::Files(std::vector<fs::path> searchDirs, fs::path writableDir)
    : searchDirs_(std::move(searchDirs)), writableDir_(std::move(writableDir)) {}

std::optional<fs::path> Files::find(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const fs::path path(name);
    std::error_code ignored;
    if (path.is_absolute()) {
        if (fs::is_regular_file(path, ignored)) return path;
        return std::nullopt;
    }
    // Relative names may not climb out of the directories they are joined to; absolute paths were
    // handled above and skip the search.
    if (hasParentStep(path)) return std::nullopt;
    for (const auto& dir : searchDirs_) {
        if (auto candidate = dir / path; fs::is_regular_file(candidate, ignored)) return candidate;
    }
    // Comes last, so a file in a search directory hides one of the same name here.
    if (auto candidate = writableDir_ / path; fs::is_regular_file(candidate, ignored)) return candidate;
    return std::nullopt;
}

std::optional<std::string> Files::fullPath(std::string_view name) const {
    if (auto found = find(name)) return found->string();
    // Misses are recorded here and not in find, so asking exists() leaves no trace.
    missing_.emplace(name);
    return std::nullopt;
}

std::optional<fs::path> Files::writablePath(std::string_view name) const {
    const fs::path path(name);
    if (name.empty() || path.is_absolute() || hasParentStep(path)) return std::nullopt;
    const fs::path candidate = writableDir_ / path;
    std::error_code error;
    // Canonical forms resolve symbolic links, so a link inside the directory that leads out of it
    // is refused. The target itself need not exist yet.
    const fs::path base = fs::weakly_canonical(writableDir_, error);
    if (error) return std::nullopt;
    const fs::path resolved = fs::weakly_canonical(candidate, error);
    if (error || !isStrictlyInside(resolved, base)) return std::nullopt;
    return candidate;
}

std::optional<std::vector<uint8_t>> Files::read(std::string_view name) const {
    const auto path = fullPath(name);
    if (!path) return std::nullopt;
    auto bytes = readFile(*path);
    if (!bytes) spdlog::warn("cannot read {}", *path);
    return bytes;
}

bool Files::exists(std::string_view name) const {
    return find(name).has_value();
}

// The path is used as given, and its directory must already exist; keeping names under the
// writable directory is the job of writablePath.
bool Files::writeAtomically(const fs::path& path, std::span<const uint8_t> bytes) {
    if (const auto error = replaceFile(path, bytes)) {
        spdlog::warn("cannot write {}: {}", path.string(), error.message());
        return false;
    }
    return true;
}

// Returns nothing on success and a readable reason on failure.
std::optional<std::string> Files::ensureWritableDir() const {
    const std::string shown = writableDir_.string();
    if (writableDir_.empty()) return "no data directory was given";
    std::error_code error;
    fs::create_directories(writableDir_, error);
    if (error) return "cannot create the data directory " + shown + ": " + error.message();
    if (!fs::is_directory(writableDir_, error)) return "the data directory " + shown + " is not a directory";
    const fs::path probe = writableDir_ / ".write-probe";
    // Really writes an empty file, since permission bits alone would not reveal a read-only or
    // full disk.
    if (const auto writeError = replaceFile(probe, {})) {
        return "cannot write in the data directory " + shown + ": " + writeError.message();
    }
    fs::remove(probe, error);
    return std::nullopt;
}

}  // namespace engine
