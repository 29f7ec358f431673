#pragma once
// Text settings kept in SQLite, changed in memory during a frame and committed together.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/io/sqlite_handle.h"

namespace engine {

// Thrown only by the KeyValueStore constructor, when no store can be had at that path
// (the directory is missing or unwritable, or a damaged file cannot be moved aside).
class KeyValueStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Owned and used by one thread, the frame loop's.
class KeyValueStore {
  public:
    // Opens or creates the store at `path`; ":memory:" gives a store that lives as long as the
    // object. A file that is not a sound store of ours is renamed to "<path>.damaged-<unix time>"
    // and a fresh store is created in its place; takeOpenWarning() then says so.
    explicit KeyValueStore(const std::filesystem::path& path);
    // Commits what is pending.
    ~KeyValueStore();

    // One connection with its pending changes: a copy would commit them twice.
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads see pending changes at once.
    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, std::string value);

    // Writes every pending change in one transaction, durable once this returns true. On failure
    // nothing is written, the changes stay pending and the next commit tries them again.
    bool commit();
    bool hasPending() const { return !pending_.empty(); }

    // What happened at open that the player may need to hear about, once.
    std::optional<std::string> takeOpenWarning();

  private:
    struct Statements;

    bool writePending();

    // Declared before statements_, which must be finalized first.
    sqlite::Database db_;
    std::unique_ptr<Statements> statements_;
    std::map<std::string, std::string, std::less<>> pending_;
    std::optional<std::string> openWarning_;
};

}  // namespace engine
