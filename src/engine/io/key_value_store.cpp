/*
 * Collects settings changes in an in-memory map and writes them to SQLite in one transaction.
 * set() touches only that map, get() looks there before it queries the database, and commit()
 * empties it once the transaction has gone through. The constructor prepares the SQL once, and
 * these statements are then reused for the life of the object.
 */
#include "engine/io/key_value_store.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/io/sqlite_statement.h"
#include "engine/io/store_open.h"

namespace engine {

struct KeyValueStore::Statements {
    sqlite::Statement select, upsert, begin, commit, rollback;
};

namespace {

// Throwing here leaves the constructor, so the destructor and its commit() do not run; the members
// already built are still destroyed.
sqlite::Statement mustPrepare(sqlite3* db, std::string_view sql) {
    int rc = SQLITE_OK;
    auto statement = sqlite::prepare(db, sql, rc);
    if (!statement) {
        throw KeyValueStoreError(std::string("cannot prepare settings query: ") + sqlite3_errmsg(db));
    }
    return statement;
}

// Steps a statement that returns no rows and leaves it ready for the next use.
bool stepOnce(sqlite3_stmt* statement) {
    const sqlite::ResetOnExit reset(statement);
    // A returned row counts as failure just as an error does.
    return sqlite3_step(statement) == SQLITE_DONE;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& path) {
    auto opened = sqlite::openStore(path);
    db_ = std::move(opened.db);
    openWarning_ = std::move(opened.warning);
    sqlite3* db = db_.get();
    // BEGIN IMMEDIATE asks for the write lock at once, so a database locked by another writer
    // fails there and not halfway through the upserts.
    statements_ = std::make_unique<Statements>(Statements{
        mustPrepare(db, "SELECT value FROM kv WHERE key = ?1"),
        mustPrepare(db,
                    "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                    "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
        mustPrepare(db, "BEGIN IMMEDIATE"),
        mustPrepare(db, "COMMIT"),
        mustPrepare(db, "ROLLBACK"),
    });
}

KeyValueStore::~KeyValueStore() {
    // The result is dropped: changes that cannot be saved now are lost with the object.
    commit();
}

std::optional<std::string> KeyValueStore::get(const std::string& key) const {
    if (const auto it = pending_.find(key); it != pending_.end()) return it->second;
    if (!statements_) return std::nullopt;
    sqlite3_stmt* select = statements_->select.get();
    // The return value is built before this guard is destroyed, so the column is read while its
    // row is still current.
    const sqlite::ResetOnExit reset(select);
    sqlite::bindText(select, 1, key);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) return sqlite::columnText(select, 0);
    if (rc != SQLITE_DONE) spdlog::error("cannot read setting {}: {}", key, sqlite3_errmsg(db_.get()));
    return std::nullopt;
}

void KeyValueStore::set(const std::string& key, std::string value) {
    pending_[key] = std::move(value);
}

// Returning false can leave the transaction open; commit() is the one that rolls it back.
bool KeyValueStore::writePending() {
    if (!stepOnce(statements_->begin.get())) return false;
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* upsert = statements_->upsert.get();
        sqlite::bindText(upsert, 1, key);
        sqlite::bindText(upsert, 2, value);
        if (!stepOnce(upsert)) return false;
    }
    return stepOnce(statements_->commit.get());
}

bool KeyValueStore::commit() {
    if (pending_.empty()) return true;
    if (!statements_) return false;
    if (!writePending()) {
        // The message is fetched before ROLLBACK, which would replace it.
        spdlog::error("cannot save settings: {}", sqlite3_errmsg(db_.get()));
        // Autocommit is 0 only inside a transaction. If BEGIN failed, or SQLite has already rolled
        // back by itself, a ROLLBACK would be an error of its own.
        if (sqlite3_get_autocommit(db_.get()) == 0) stepOnce(statements_->rollback.get());
        return false;
    }
    pending_.clear();
    return true;
}

std::optional<std::string> KeyValueStore::takeOpenWarning() {
    // Moving alone would leave the optional engaged with a moved-from string; the exchange empties
    // it.
    return std::exchange(openWarning_, std::nullopt);
}

}  // namespace engine
