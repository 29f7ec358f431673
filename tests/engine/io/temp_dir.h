/*
 * Makes a uniquely named directory and ties its life to one non-copyable object, so no two owners
 * remove the same tree; writeText fills files below it, creating parent folders first.
 */
#pragma once
// A fresh directory for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::io_test {

class TempDir {
  public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a mutable
        // string and path_ is taken only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavlomi-io-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // With an error_code, remove_all reports filesystem errors there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline void writeText(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace engine::io_test
