/*
 * Exercises the SQLite-backed store through its whole life: pending changes, commit, reopening,
 * and recovery when the file cannot be used. Reopening tests close the first store by ending its
 * scope before the next one opens the same path. Damage cases build a bad file first, then expect
 * a warning, an untouched copy set aside and an empty working store. An unreachable path is
 * expected to throw instead.
 */
#include "engine/io/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/io/files.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using io_test::TempDir;

TEST(KeyValueStore, ReadsSeePendingChangesAndReopeningSeesCommittedOnes) {
    TempDir dir;
    const fs::path path = dir / "settings.db";
    // Quotes and NUL bytes survive because every value is a bound parameter.
    const std::string awkward = std::string("it's; DROP TABLE kv; --\0tail", 28) + " \xe0\xa4\xb9";
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.takeOpenWarning(), std::nullopt);
        store.set("coins", "100");
        // The explicit length of 28 keeps the part after the NUL: 23 characters, the NUL, then
        // "tail". Without it the string would end at the NUL.
        store.set("name", awkward);
        EXPECT_EQ(store.get("coins"), "100");
        ASSERT_TRUE(store.commit());
        EXPECT_FALSE(store.hasPending());

        // Leaves one overwritten and one new key uncommitted, so the values found after reopening
        // must come from the destructor.
        store.set("coins", "250");
        EXPECT_EQ(store.get("coins"), "250");
        store.set("late", "x");
    }  // the destructor commits
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.get("coins"), "250");
    EXPECT_EQ(reopened.get("name"), awkward);
    EXPECT_EQ(reopened.get("late"), "x");
    EXPECT_EQ(reopened.get("missing"), std::nullopt);
    EXPECT_EQ(reopened.get(""), std::nullopt);
}

TEST(KeyValueStore, InMemoryStoreWorksWithoutAFile) {
    // SQLite treats this name as a private in-memory database; the last check would catch it being
    // used as an ordinary file name.
    KeyValueStore store(":memory:");
    store.set("a", "1");
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(store.get("a"), "1");
    EXPECT_FALSE(fs::exists(":memory:"));
}

// Returns void because gtest's ASSERT macros return from the function without a value. Opening
// creates the file if it is absent, which the cases without a prior store rely on.
void runSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Overwrites page 3 (of 512-byte pages) with noise: the header and schema still read, the data does not.
void spoilAPage(const fs::path& path) {
    {
        // The inner scope makes the store commit its 500 rows and close before other code opens
        // the file.
        KeyValueStore store(path);
        for (int i = 0; i < 500; ++i) store.set("key" + std::to_string(i), std::string(40, 'v'));
    }
    // VACUUM rebuilds the file with the new page size, which it cannot do in WAL mode, so the
    // journal mode is changed first.
    runSql(path, "PRAGMA journal_mode=DELETE; PRAGMA page_size=512; VACUUM;");
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1, so page 3 starts at 2 * 512 = 1024. Opening for both reading and writing
    // keeps the other bytes in place.
    file.seekp(std::streamoff{2} * 512);
    for (int i = 0; i < 512; ++i) file.put(static_cast<char>(i * 7 + 3));
}

TEST(KeyValueStore, DamagedFileIsMovedAsideAndAFreshStoreMade) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> damage;
    };
    // The two middle cases are sound SQLite files with the wrong schema; they must be handled like
    // real damage.
    const std::vector<Case> cases = {
        {"not a database", [](const fs::path& p) { io_test::writeText(p, std::string(3000, 'x')); }},
        {"other tables", [](const fs::path& p) { runSql(p, "CREATE TABLE scores (who TEXT, points INT)"); }},
        {"other columns",
         [](const fs::path& p) { runSql(p, "CREATE TABLE kv (key TEXT PRIMARY KEY, n INT) WITHOUT ROWID"); }},
        {"spoilt page", spoilAPage},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path path = dir / "settings.db";
        c.damage(path);
        // Taken before the store opens the file, so the comparison below proves that the set-aside
        // copy is byte for byte what was there.
        const auto before = readFile(path);

        KeyValueStore store(path);
        const auto warning = store.takeOpenWarning();
        ASSERT_TRUE(warning) << c.name;
        // Taking the warning clears it, so it is delivered once.
        EXPECT_EQ(store.takeOpenWarning(), std::nullopt) << c.name;
        // The spoilt file did hold key1, so nullopt here shows that the new store starts empty.
        EXPECT_EQ(store.get("key1"), std::nullopt) << c.name;
        store.set("fresh", "yes");
        EXPECT_TRUE(store.commit()) << c.name;

        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().filename().string().starts_with("settings.db.damaged-")) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(readFile(aside[0]), before) << c.name;
        EXPECT_NE(warning->find(aside[0].string()), std::string::npos) << *warning;
    }
}

TEST(KeyValueStore, UnreachableDirectoryIsAClearError) {
    TempDir dir;
    io_test::writeText(dir / "file", "a file where a directory should be");
    const fs::path path = dir / "file/settings.db";
    try {
        KeyValueStore store(path);
        FAIL() << "opened a store under a regular file";
    } catch (const KeyValueStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace engine
