/*
 * Wraps SQLite statements in owning handles and passes SQLite's result codes on to the caller.
 * prepare() feeds both run(), which steps to the end, and firstText(), which stops after one row.
 */
#include "engine/io/sqlite_statement.h"

namespace engine::sqlite {

// close_v2 defers the close until every statement of the connection is finalized.
void DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

Statement prepare(sqlite3* db, std::string_view sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int index) {
    // The pointer is asked for before the size, as the first call may convert the value: an
    // integer 1 becomes the text "1", and its size is then 1.
    const auto* text = sqlite3_column_blob(statement, index);
    const int size = sqlite3_column_bytes(statement, index);
    if (text == nullptr || size <= 0) return {};
    return {static_cast<const char*>(text), static_cast<size_t>(size)};
}

int run(sqlite3* db, std::string_view sql) {
    int rc = SQLITE_OK;
    const Statement statement = prepare(db, sql, rc);
    if (!statement) return rc;
    // Rows are dropped. Success ends in SQLITE_DONE, so callers compare with that and not with
    // SQLITE_OK.
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    return rc;
}

std::optional<std::string> firstText(sqlite3* db, std::string_view sql, int& rc) {
    const Statement statement = prepare(db, sql, rc);
    if (!statement) return std::nullopt;
    rc = sqlite3_step(statement.get());
    // A statement without rows leaves SQLITE_DONE in rc, which tells an empty result from a
    // failure.
    if (rc != SQLITE_ROW) return std::nullopt;
    rc = SQLITE_OK;
    return columnText(statement.get(), 0);
}

}  // namespace engine::sqlite
