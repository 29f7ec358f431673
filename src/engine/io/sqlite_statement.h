#pragma once
// Small RAII helpers over the SQLite C API, for the key-value store.
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/sqlite_handle.h"

namespace engine::sqlite {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A prepared statement, or null with the result code in `rc`.
Statement prepare(sqlite3* db, std::string_view sql, int& rc);

// Binds text parameters by position (1-based), copying the bytes so they may contain NUL.
int bindText(sqlite3_stmt* statement, int index, std::string_view text);

// Column `index` of the current row as text, embedded NUL bytes included.
std::string columnText(sqlite3_stmt* statement, int index);

// Resets a statement when it goes out of scope, so it never holds a read transaction open.
class ResetOnExit {
  public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// Runs a statement without parameters to its end; the result code of the last step.
int run(sqlite3* db, std::string_view sql);

// The first column of the first row of a statement without parameters, as text.
std::optional<std::string> firstText(sqlite3* db, std::string_view sql, int& rc);

// Whether a result code says the file is not a sound database, rather than out of reach.
inline bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace engine::sqlite
