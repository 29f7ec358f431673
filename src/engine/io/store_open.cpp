/*
 * Opens the settings database and replaces it when its content is damaged. openStore() calls
 * attempt(), which opens the file and has prepareConnection() check it before anything is written
 * to it. The verdict decides what follows: a sound store is returned, an unavailable one throws
 * and stays where it is, and a damaged one is closed, renamed and followed by one fresh attempt.
 * The caller then gets a warning text along with the new, empty store.
 */
#include "engine/io/store_open.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <utility>
#include <vector>

#include "engine/io/key_value_store.h"
#include "engine/io/sqlite_statement.h"

namespace engine::sqlite {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";
constexpr int kSchemaVersion = 1;

// Damaged lets openStore() move the file away, so it is kept for bad content; a lock or a missing
// directory must end as Unavailable, or good settings would be reset.
enum class Verdict { Sound, Damaged, Unavailable };

struct Check {
    Verdict verdict = Verdict::Sound;
    std::string reason;
};

// The message is the connection's latest error, so call this before anything else uses db.
Check failure(sqlite3* db, int rc) {
    return {isDamage(rc) ? Verdict::Damaged : Verdict::Unavailable, sqlite3_errmsg(db)};
}

// The only layouts we accept: the one kCreateTable makes, or none yet. Reads only, so that a
// file of someone else's is left exactly as it was.
Check checkLayout(sqlite3* db, bool& empty) {
    int rc = SQLITE_OK;
    const Statement objects = prepare(db, "SELECT type, name FROM sqlite_schema", rc);
    if (!objects) return failure(db, rc);
    std::vector<std::pair<std::string, std::string>> found;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        found.emplace_back(columnText(objects.get(), 0), columnText(objects.get(), 1));
    }
    if (rc != SQLITE_DONE) return failure(db, rc);
    empty = found.empty();
    if (empty) return {};
    // The whole list is compared, so one more table, index or view, or a kv that is not a table,
    // also counts as damage.
    if (found != decltype(found){{"table", "kv"}}) return {Verdict::Damaged, "unexpected tables"};

    const Statement columns = prepare(db, "SELECT name, type, pk FROM pragma_table_info('kv')", rc);
    if (!columns) return failure(db, rc);
    std::vector<std::string> described;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        described.push_back(columnText(columns.get(), 0) + " " + columnText(columns.get(), 1) + " " +
                            columnText(columns.get(), 2));
    }
    if (rc != SQLITE_DONE) return failure(db, rc);
    // pk is the column's 1-based place in the primary key, or 0 outside it, hence "key TEXT 1" and
    // "value TEXT 0". The order of the columns counts too.
    if (described != std::vector<std::string>{"key TEXT 1", "value TEXT 0"}) {
        return {Verdict::Damaged, "unexpected columns"};
    }
    return {};
}

// The first problem quick_check lists, on one line.
std::string firstProblem(std::string report) {
    for (char& c : report) {
        if (c == '\n') c = ' ';
    }
    return report;
}

// Every step reads or writes the file, so a damaged or unreachable one shows here, not later.
Check prepareConnection(sqlite3* db) {
    // Codes now carry detail in their upper bits, which isDamage() masks off: 779 & 0xff is 11,
    // SQLITE_CORRUPT.
    sqlite3_extended_result_codes(db, 1);
    // Waits up to two seconds for another connection's lock before a step gives up as busy.
    sqlite3_busy_timeout(db, 2000);
    int rc = SQLITE_OK;
    const auto verdict = firstText(db, "PRAGMA quick_check", rc);
    if (!verdict) return failure(db, rc);
    if (*verdict != "ok") return {Verdict::Damaged, firstProblem(*verdict)};
    bool empty = false;
    if (Check layout = checkLayout(db, empty); layout.verdict != Verdict::Sound) return layout;
    // SQLite may fall back to read-only when a read-write open is refused, so a successful open
    // does not prove that the file can be written.
    if (sqlite3_db_readonly(db, "main") == 1) return {Verdict::Unavailable, "the file is read-only"};
    // WAL keeps readers off the writer's back; FULL syncs the log at every commit, so a commit
    // that has returned survives a power cut too, not only a killed process.
    if (!firstText(db, "PRAGMA journal_mode=WAL", rc)) return failure(db, rc);
    if ((rc = run(db, "PRAGMA synchronous=FULL")) != SQLITE_DONE) return failure(db, rc);
    if (empty && (rc = run(db, kCreateTable)) != SQLITE_DONE) return failure(db, rc);
    rc = run(db, fmt::format("PRAGMA user_version={}", kSchemaVersion));
    return rc == SQLITE_DONE ? Check{} : failure(db, rc);
}

std::pair<Database, Check> attempt(const fs::path& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Even a failed open can hand back a connection that must be closed, so it is owned before rc
    // is looked at. It is null only when memory ran out.
    Database db(raw);
    if (rc != SQLITE_OK) {
        return {Database(),
                Check{Verdict::Unavailable, raw != nullptr ? sqlite3_errmsg(raw) : "out of memory"}};
    }
    Check check = prepareConnection(db.get());
    return {std::move(db), std::move(check)};
}

fs::path freeAsideName(const fs::path& path) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string base = fmt::format("{}.damaged-{}", path.string(), now);
    fs::path aside = base;
    std::error_code ignored;
    // For store.db at second 1000 the names tried are store.db.damaged-1000, then the same with
    // -2, -3 and so on. An error from exists() counts as a free name and ends the loop.
    for (int n = 2; fs::exists(aside, ignored); ++n) aside = fmt::format("{}-{}", base, n);
    return aside;
}

// The log and index files belong to the damaged file: a fresh store must not replay them.
fs::path moveAside(const fs::path& path) {
    fs::path aside = freeAsideName(path);
    std::error_code error;
    // The database goes first: if this fails, the companions have not been touched and still fit
    // it.
    fs::rename(path, aside, error);
    if (error) {
        throw KeyValueStoreError(fmt::format("the settings store {} is damaged and cannot be moved aside: {}",
                                             path.string(), error.message()));
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path companion = path.string() + suffix;
        fs::rename(companion, aside.string() + suffix, error);
        // A companion that cannot be renamed is deleted instead. If it was never there, both calls
        // fail harmlessly.
        if (error) fs::remove(companion, error);
    }
    fs::remove(path.string() + "-shm", error);
    return aside;
}

[[noreturn]] void unavailable(const fs::path& path, const std::string& reason) {
    throw KeyValueStoreError(
        fmt::format("cannot open the settings store {}: {} (is its directory there and writable?)",
                    path.string(), reason));
}

}  // namespace

OpenedStore openStore(const fs::path& path) {
    auto [db, check] = attempt(path);
    if (check.verdict == Verdict::Sound) return {std::move(db), std::nullopt};
    // An in-memory database has no file to move aside, so damage there is final as well.
    if (check.verdict == Verdict::Unavailable || path == ":memory:") unavailable(path, check.reason);

    // The connection must be gone before the rename, as closing it may still touch the log and
    // index files under the old name.
    db.reset();
    const fs::path aside = moveAside(path);
    spdlog::warn("settings store {} was damaged ({}), moved to {}", path.string(), check.reason,
                 aside.string());
    auto [fresh, again] = attempt(path);
    // There is no third attempt: any verdict but Sound throws now, so this cannot loop.
    if (again.verdict != Verdict::Sound) unavailable(path, again.reason);
    return {
        std::move(fresh),
        fmt::format("The saved settings were damaged ({}) and have been reset; the old file is kept as {}.",
                    check.reason, aside.string())};
}

}  // namespace engine::sqlite
