#include "server/account_store.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <array>
#include <utility>

namespace server {
namespace {

// Column order of the table; the statements below bind and read in this order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, pic TEXT NOT NULL, coin INTEGER NOT NULL,"
    " vcw INTEGER NOT NULL, vcpg INTEGER NOT NULL, ompw INTEGER NOT NULL, omppg INTEGER NOT NULL,"
    " vfw INTEGER NOT NULL, vfpg INTEGER NOT NULL, svcw INTEGER NOT NULL, svcpg INTEGER NOT NULL,"
    " sompw INTEGER NOT NULL, somppg INTEGER NOT NULL, svfw INTEGER NOT NULL, svfpg INTEGER NOT NULL,"
    " level INTEGER NOT NULL, country INTEGER NOT NULL)";
constexpr const char* kSelect =
    "SELECT name, pic, coin, vcw, vcpg, ompw, omppg, vfw, vfpg, svcw, svcpg, sompw, somppg, svfw, svfpg,"
    " level, country FROM accounts WHERE id = ?1";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO accounts VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14,"
    " ?15, ?16, ?17, ?18)";

std::array<int*, 15> numbersOf(Account& a) {
    return {&a.coin,  &a.VCW,   &a.VCPG,   &a.OMPW, &a.OMPPG, &a.VFW,   &a.VFPG,   &a.SVCW,
            &a.SVCPG, &a.SOMPW, &a.SOMPPG, &a.SVFW, &a.SVFPG, &a.LvlNo, &a.Country};
}

/// A prepared statement, finalized with its scope.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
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
    std::string text(int column) const {
        const unsigned char* raw = sqlite3_column_text(stmt_, column);
        return raw ? std::string(reinterpret_cast<const char*>(raw)) : std::string();
    }
    int integer(int column) const { return sqlite3_column_int(stmt_, column); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

AccountStore::AccountStore(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK || !exec(db_, kSchema)) {
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot use database " + path + ": " + reason);
    }
    sqlite3_busy_timeout(db_, 2000);
}

AccountStore::~AccountStore() {
    sqlite3_close(db_);
}

std::optional<Account> AccountStore::find(const std::string& id) const {
    Statement select(db_, kSelect);
    if (!select.ok()) return std::nullopt;
    select.bind(1, id);
    if (select.step() != SQLITE_ROW) return std::nullopt;
    Account account;
    account.id = id;
    account.name = select.text(0);
    account.pic.text = select.text(1);
    int column = 2;
    for (int* number : numbersOf(account)) *number = select.integer(column++);
    return account;
}

bool AccountStore::save(const Account& account) {
    Statement upsert(db_, kUpsert);
    if (!upsert.ok()) return false;
    upsert.bind(1, account.id);
    upsert.bind(2, account.name);
    upsert.bind(3, account.pic.text);
    Account copy = account;
    int index = 4;
    for (int* number : numbersOf(copy)) upsert.bind(index++, *number);
    if (!exec(db_, "BEGIN IMMEDIATE")) return false;
    if (upsert.step() != SQLITE_DONE || !exec(db_, "COMMIT")) {
        spdlog::error("account write failed: {}", sqlite3_errmsg(db_));
        exec(db_, "ROLLBACK");
        return false;
    }
    return true;
}

std::optional<Account> AccountStore::logIn(const protocol::LogIn& request) {
    if (std::optional<Account> known = find(request.uID)) return known;
    Account fresh;
    fresh.id = request.uID;
    fresh.name = request.uName;
    fresh.pic = request.uPicLink;
    fresh.coin = request.Coin;
    fresh.LvlNo = 1;
    if (!save(fresh)) return std::nullopt;
    return fresh;
}

std::optional<Account> AccountStore::updateAll(const protocol::UpdateAllUserData& request) {
    Account account = find(request.uId).value_or(Account{});
    account.id = request.uId;
    account.name = request.name;
    account.pic = request.pic;
    account.coin = request.coin;
    account.VCW = request.VCW;
    account.VCPG = request.TVC;
    account.SVCW = request.SVCW;
    account.SVCPG = request.STVC;
    account.LvlNo = request.lvl;
    account.Country = request.country;
    if (!save(account)) return std::nullopt;
    return account;
}

}  // namespace server
