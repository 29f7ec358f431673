#pragma once
// A prepared SQLite statement, finalized with its scope, and the small helpers around it. Values reach
// SQLite only through bind().
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace server::sql {

class Statement {
  public:
    Statement(sqlite3* db, std::string_view text) {
        if (sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &stmt_, nullptr) !=
            SQLITE_OK) {
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    void bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, int value) { sqlite3_bind_int(stmt_, index, value); }
    int step() { return sqlite3_step(stmt_); }
    /// Runs a statement that returns no rows.
    bool run() { return ok() && step() == SQLITE_DONE; }
    std::string text(int column) const {
        const unsigned char* raw = sqlite3_column_text(stmt_, column);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): SQLite text is unsigned char
        return raw ? std::string(reinterpret_cast<const char*>(raw)) : std::string();
    }
    int integer(int column) const { return sqlite3_column_int(stmt_, column); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

inline bool exec(sqlite3* db, const char* text) {
    return sqlite3_exec(db, text, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// BEGIN IMMEDIATE .. COMMIT, rolled back unless commit() succeeds.
class Transaction {
  public:
    explicit Transaction(sqlite3* db) : db_(db), open_(exec(db, "BEGIN IMMEDIATE")) {}
    ~Transaction() {
        if (open_) exec(db_, "ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool began() const { return open_; }
    bool commit() {
        if (!open_ || !exec(db_, "COMMIT")) return false;
        open_ = false;
        return true;
    }

  private:
    sqlite3* db_;
    bool open_;
};

}  // namespace server::sql
