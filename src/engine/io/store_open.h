#pragma once
// Opening the key-value store's database: checks, damage recovery, pragmas.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/sqlite_handle.h"

namespace engine::sqlite {

struct OpenedStore {
    Database db;
    std::optional<std::string> warning;
};

// A connection to a sound store with table kv(key, value), made fresh when the file was damaged.
// Throws KeyValueStoreError when no store can be had at `path`.
OpenedStore openStore(const std::filesystem::path& path);

}  // namespace engine::sqlite
