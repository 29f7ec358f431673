/*
 * Keeps the players' accounts in an SQLite database. Opening the store creates the tables, sets up
 * the log and turns leftover stakes into debts before any other call can run. Accounts travel as
 * whole rows through find and save, on which logIn and updateAll are built, while the setters
 * touch just their own columns. Opening throws on failure; later calls report it through an empty
 * result or false.
 */
#include "server/account_store.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <utility>

#include "server/sqlite_statement.h"

namespace server {
namespace {

using sql::Statement;

// Column order of the table; the statements below bind and read in this order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, pic TEXT NOT NULL, coin INTEGER NOT NULL,"
    " vcw INTEGER NOT NULL, vcpg INTEGER NOT NULL, ompw INTEGER NOT NULL, omppg INTEGER NOT NULL,"
    " vfw INTEGER NOT NULL, vfpg INTEGER NOT NULL, svcw INTEGER NOT NULL, svcpg INTEGER NOT NULL,"
    " sompw INTEGER NOT NULL, somppg INTEGER NOT NULL, svfw INTEGER NOT NULL, svfpg INTEGER NOT NULL,"
    " level INTEGER NOT NULL, country INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS owed ("
    " id TEXT PRIMARY KEY NOT NULL, coin INTEGER NOT NULL, vfw INTEGER NOT NULL, ompw INTEGER NOT NULL,"
    " svfw INTEGER NOT NULL, sompw INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS stakes ("
    " id TEXT NOT NULL, room TEXT NOT NULL, entry INTEGER NOT NULL, PRIMARY KEY (id, room));";
// The id is not selected, so the name is result column 0. The tables are only created when absent:
// a column added to the schema does not reach a database that already exists.
constexpr const char* kSelect =
    "SELECT name, pic, coin, vcw, vcpg, ompw, omppg, vfw, vfpg, svcw, svcpg, sompw, somppg, svfw, svfpg,"
    " level, country FROM accounts WHERE id = ?1";
// REPLACE removes the old row and inserts a new one, so all 18 values must be given: three texts
// and the 15 numbers of numbersOf.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO accounts VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14,"
    " ?15, ?16, ?17, ?18)";

/// A balance that a client reports is believed, but never below zero.
int reported(int coin) {
    return std::max(coin, 0);
}

// This list ties the fields to the table: it follows the column order from coin to country, and
// both find and save walk it. Swapping two entries would keep reading and writing consistent with
// each other but put the values in the wrong columns for every other statement. The pointers are
// valid only as long as the account passed in.
std::array<int*, 15> numbersOf(Account& a) {
    return {&a.coin,  &a.VCW,   &a.VCPG,   &a.OMPW, &a.OMPPG, &a.VFW,   &a.VFPG,   &a.SVCW,
            &a.SVCPG, &a.SOMPW, &a.SOMPPG, &a.SVFW, &a.SVFPG, &a.LvlNo, &a.Country};
}

}  // namespace

AccountStore::AccountStore(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    // A balance that was answered for must survive a kill of the process: a commit in the write-ahead
    // log is in the file once it returns. Only a crash of the whole machine may lose the last commits,
    // which spares the one thread that serves every room a wait for the disk at each booking.
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK || !sql::exec(db_, kSchema) ||
        !sql::exec(db_, "PRAGMA journal_mode = WAL") || !sql::exec(db_, "PRAGMA synchronous = NORMAL")) {
        // The message belongs to the connection, so it is copied before the close. The handle must
        // be closed here because the destructor does not run when a constructor throws; closing a
        // null handle does nothing.
        std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot use database " + path + ": " + reason);
    }
    // A statement that meets another connection's lock retries for up to two seconds before it
    // fails. Set before the refunds, so that they wait too.
    sqlite3_busy_timeout(db_, 2000);
    refundCutShort();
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
    // Name and picture take result columns 0 and 1, so the numbers begin at 2.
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
    // numbersOf hands out pointers for writing, which a const account cannot give, hence the copy.
    // The numbers take parameters 4 to 18, after the id, the name and the picture.
    Account copy = account;
    int index = 4;
    for (int* number : numbersOf(copy)) upsert.bind(index++, *number);
    sql::Transaction transaction(db_);
    if (!transaction.began() || !upsert.run() || !transaction.commit()) {
        spdlog::error("account write failed: {}", sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::optional<Account> AccountStore::logIn(const protocol::LogIn& request) {
    // A known player gets the stored account back unchanged; the name, picture and coins in the
    // request count only for a new one.
    if (std::optional<Account> known = find(request.uID)) return known;
    Account fresh;
    fresh.id = request.uID;
    fresh.name = request.uName;
    fresh.pic = request.uPicLink;
    fresh.coin = reported(request.Coin);
    fresh.LvlNo = 1;
    if (!save(fresh)) return std::nullopt;
    return fresh;
}

std::optional<Account> AccountStore::updateAll(const protocol::UpdateAllUserData& request) {
    // Starting from the stored account keeps the fields that the request does not carry, such as
    // OMPW and VFW, since save overwrites the whole row. An unknown id gets a new row.
    Account account = find(request.uId).value_or(Account{});
    account.id = request.uId;
    account.name = request.name;
    account.pic = request.pic;
    account.coin = reported(request.coin);
    account.VCW = request.VCW;
    account.VCPG = request.TVC;
    account.SVCW = request.SVCW;
    account.SVCPG = request.STVC;
    account.LvlNo = request.lvl;
    account.Country = request.country;
    if (!save(account)) return std::nullopt;
    return account;
}

// The statement must take the id as ?1 and the value as ?2. False also means that no account has
// this id; setting the value it already holds still counts as one changed row.
bool AccountStore::setColumn(const std::string& id, const char* text, int value) {
    Statement update(db_, text);
    update.bind(1, id);
    update.bind(2, value);
    return update.run() && sqlite3_changes(db_) == 1;
}

bool AccountStore::setName(const std::string& id, const std::string& name) {
    Statement update(db_, "UPDATE accounts SET name = ?2 WHERE id = ?1");
    update.bind(1, id);
    update.bind(2, name);
    return update.run() && sqlite3_changes(db_) == 1;
}

bool AccountStore::setPicture(const std::string& id, const protocol::Avatar& pic) {
    Statement update(db_, "UPDATE accounts SET pic = ?2 WHERE id = ?1");
    update.bind(1, id);
    update.bind(2, pic.text);
    return update.run() && sqlite3_changes(db_) == 1;
}

bool AccountStore::setCoin(const std::string& id, int coin) {
    // A negative amount is stored as 0.
    return setColumn(id, "UPDATE accounts SET coin = ?2 WHERE id = ?1", reported(coin));
}

bool AccountStore::setLevel(const std::string& id, int level) {
    return setColumn(id, "UPDATE accounts SET level = ?2 WHERE id = ?1", level);
}

bool AccountStore::setCountry(const std::string& id, int country) {
    return setColumn(id, "UPDATE accounts SET country = ?2 WHERE id = ?1", country);
}

// The two numbers are new totals that replace the stored ones; nothing is added up here.
bool AccountStore::setVsComputer(const std::string& id, bool ludo, int played, int won) {
    Statement update(db_, ludo ? "UPDATE accounts SET vcpg = ?2, vcw = ?3 WHERE id = ?1"
                               : "UPDATE accounts SET svcpg = ?2, svcw = ?3 WHERE id = ?1");
    update.bind(1, id);
    update.bind(2, played);
    update.bind(3, won);
    return update.run() && sqlite3_changes(db_) == 1;
}

// Wins against the computer are left out of the sum. Four large counters could together exceed an
// int, so the total is cut to 2000000000; here MIN with two arguments works on each row and is not
// an aggregate. Equal totals are ordered by name. A negative count would lift the limit, as SQLite
// reads it, and a failing statement just ends the list early.
std::vector<protocol::LeaderBoard::Row> AccountStore::leaders(int count) const {
    Statement select(db_,
                     "SELECT name, MIN(ompw + vfw + sompw + svfw, 2000000000) AS wins FROM accounts"
                     " ORDER BY wins DESC, name LIMIT ?1");
    select.bind(1, count);
    std::vector<protocol::LeaderBoard::Row> rows;
    while (select.ok() && select.step() == SQLITE_ROW) rows.push_back({select.text(0), select.integer(1)});
    return rows;
}

}  // namespace server
