#pragma once
// Finding, reading and safely writing the app's files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The whole content of a file, or nullopt when it cannot be opened or read.
std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& path);

// Resolves asset names against an ordered list of read-only directories and one writable
// directory. Not thread-safe: it belongs to the frame loop.
class Files {
  public:
    Files(std::vector<std::filesystem::path> searchDirs, std::filesystem::path writableDir);

    // The path of an existing regular file. A relative name is looked up in each search directory
    // in order, then in the writable directory; an absolute name is taken as is. Names with ".."
    // components are refused. Every name not found is recorded in missing().
    std::optional<std::string> fullPath(std::string_view name) const;

    // Where `name` lives inside the writable directory, whether or not it exists yet. Refused
    // (nullopt) when the name is empty, absolute, has a ".." component, or leads out of the
    // directory through a symbolic link.
    std::optional<std::filesystem::path> writablePath(std::string_view name) const;

    // The bytes of fullPath(name); a name not found is recorded as by fullPath.
    std::optional<std::vector<uint8_t>> read(std::string_view name) const;

    // Whether fullPath(name) would find a file. A question, not a request: nothing is recorded.
    bool exists(std::string_view name) const;

    // Writes a temporary file beside `path`, syncs it and renames it over `path`, so that a reader
    // (or the next run after a kill) sees either the old content or the new one, whole.
    static bool writeAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

    const std::filesystem::path& writableDir() const { return writableDir_; }

    // Creates the writable directory if needed and checks that a file can be written in it.
    // Returns the reason when it cannot, nullopt when the directory is ready.
    [[nodiscard]] std::optional<std::string> ensureWritableDir() const;

    // Every name asked for through fullPath or read and not found, since construction.
    const std::set<std::string>& missing() const { return missing_; }

  private:
    std::optional<std::filesystem::path> find(std::string_view name) const;

    std::vector<std::filesystem::path> searchDirs_;
    std::filesystem::path writableDir_;
    // Misses are an observation about the asset set, not part of the object's value.
    mutable std::set<std::string> missing_;
};

}  // namespace engine
