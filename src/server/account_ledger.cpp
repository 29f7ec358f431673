// The money side of the accounts: bookings, what is owed, and the stakes of running matches.
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "server/account_store.h"
#include "server/sqlite_statement.h"

namespace server {
namespace {

using sql::Statement;

// Balances and counters never go below zero, and are clamped to what a payload may carry, so that no
// booking can make an account unreadable.
std::string add(std::string_view column, int parameter) {
    // The column name becomes part of the SQL text, so it must come from the code and never from a
    // message; the amount is bound as a parameter. A balance of 50 changed by -80 ends at 0, and
    // 1999999990 plus 20 ends at 2000000000. SQLite adds in 64 bits, so the sum does not overflow
    // before it is clamped.
    return fmt::format("{0} = MAX(0, MIN(2000000000, {0} + ?{1}))", column, parameter);
}

// A payment (a booking that takes coins) is made whole or not at all: an account without the coins,
// or without a row, pays nothing.
bool bookBalances(sqlite3* db, const std::string& id, const Booking& booking, bool delivered) {
    // An undelivered booking still counts the game as played; its coins and its win are held back
    // here and go to bookOwed instead.
    const int coin = delivered ? booking.coin : 0;
    const int won = delivered ? booking.won : 0;
    const bool payment = coin < 0;
    // The extra condition is what refuses a payment. Without it, an account with 100 coins asked
    // for 150 would be clamped to 0 and pay only part; with it, 100 - 150 is below zero, no row
    // matches and nothing changes.
    Statement update(db, fmt::format("UPDATE accounts SET {}, {}, {} WHERE id = ?1{}", add("coin", 2),
                                     add(playedColumn(booking.tally), 3), add(wonColumn(booking.tally), 4),
                                     payment ? " AND coin + ?2 >= 0" : ""));
    update.bind(1, id);
    update.bind(2, coin);
    update.bind(3, booking.played);
    update.bind(4, won);
    // A payment has to have changed exactly one row. Other bookings need only run without an
    // error, even if no account has this id.
    return update.run() && (!payment || sqlite3_changes(db) == 1);
}

bool bookOwed(sqlite3* db, const std::string& id, const Booking& booking) {
    if (booking.coin == 0 && booking.won == 0) return true;
    // IGNORE leaves an existing row and its sums alone, so the update after it adds to what is
    // already due. The insert has to run first, or a first debt would find no row to update.
    Statement insert(db, "INSERT OR IGNORE INTO owed VALUES (?1, 0, 0, 0, 0, 0)");
    insert.bind(1, id);
    Statement update(db, fmt::format("UPDATE owed SET {}, {} WHERE id = ?1", add("coin", 2),
                                     add(wonColumn(booking.tally), 3)));
    update.bind(1, id);
    update.bind(2, booking.coin);
    update.bind(3, booking.won);
    return insert.run() && update.run();
}

bool changeStake(sqlite3* db, const std::string& id, const std::string& room, StakeChange stake, int entry) {
    if (stake == StakeChange::None) return true;
    // Opening a stake again for the same id and room replaces the entry, because the two form the
    // table's key. Every change other than None and Open deletes the stake, and deleting one that
    // is not there also succeeds.
    Statement change(db, stake == StakeChange::Open ? "INSERT OR REPLACE INTO stakes VALUES (?1, ?2, ?3)"
                                                    : "DELETE FROM stakes WHERE id = ?1 AND room = ?2");
    change.bind(1, id);
    change.bind(2, room);
    if (stake == StakeChange::Open) change.bind(3, entry);
    return change.run();
}

}  // namespace

bool AccountStore::book(const std::string& id, const Booking& booking, bool delivered,
                        const std::string& room, StakeChange stake, int entry) {
    sql::Transaction transaction(db_);
    // The chain stops at the first failure, so a refused payment opens no stake, and the commit is
    // reached only after every write before it has succeeded.
    const bool written = transaction.began() && bookBalances(db_, id, booking, delivered) &&
                         (delivered || bookOwed(db_, id, booking)) &&
                         changeStake(db_, id, room, stake, entry) && transaction.commit();
    // A payment refused for lack of coins ends up here as well, without an SQLite error behind it.
    if (!written) spdlog::warn("booking for {} not written: {}", id, sqlite3_errmsg(db_));
    return written;
}

std::optional<Owed> AccountStore::owed(const std::string& id) const {
    Statement select(db_, "SELECT coin, vfw, ompw, svfw, sompw FROM owed WHERE id = ?1");
    select.bind(1, id);
    if (!select.ok() || select.step() != SQLITE_ROW) return std::nullopt;
    // The columns are read by position, so the order in the SELECT and the order of the members of
    // Owed have to change together.
    const Owed due{select.integer(0), select.integer(1), select.integer(2), select.integer(3),
                   select.integer(4)};
    // A row of nothing but zeros counts as nothing owed.
    if (due == Owed{}) return std::nullopt;
    return due;
}

// Reading, crediting and clearing share one transaction, so that a debt is not credited without
// being cleared. An empty result means either that nothing was due or that the delivery failed.
std::optional<Owed> AccountStore::collect(const std::string& id) {
    sql::Transaction transaction(db_);
    if (!transaction.began()) return std::nullopt;
    const std::optional<Owed> found = owed(id);
    if (!found) return std::nullopt;
    const Owed due = *found;
    // No played counters appear here, because book has already counted those games.
    Statement update(db_, fmt::format("UPDATE accounts SET {}, {}, {}, {}, {} WHERE id = ?1", add("coin", 2),
                                      add("vfw", 3), add("ompw", 4), add("svfw", 5), add("sompw", 6)));
    update.bind(1, id);
    update.bind(2, due.coin);
    update.bind(3, due.vsF);
    update.bind(4, due.vsOMP);
    update.bind(5, due.SvsF);
    update.bind(6, due.SvsOMP);
    Statement clear(db_, "DELETE FROM owed WHERE id = ?1");
    clear.bind(1, id);
    if (!update.run() || !clear.run() || !transaction.commit()) {
        spdlog::error("delivery failed: {}", sqlite3_errmsg(db_));
        return std::nullopt;
    }
    return due;
}

// Each stake left in the table is turned into a debt, which collect later pays out. Stakes of 200
// and 500 on top of 100 already owed make 800. The stakes are deleted in the same transaction, so
// the next start does not refund them again. COALESCE serves the owed rows without a stake: their
// SUM is NULL, which the NOT NULL column would reject.
void AccountStore::refundCutShort() {
    sql::Transaction transaction(db_);
    const bool refunded =
        transaction.began() &&
        sql::exec(db_,
                  "INSERT OR IGNORE INTO owed SELECT DISTINCT id, 0, 0, 0, 0, 0 FROM stakes;"
                  "UPDATE owed SET coin = MIN(2000000000, coin +"
                  " (SELECT COALESCE(SUM(entry), 0) FROM stakes WHERE stakes.id = owed.id));"
                  "DELETE FROM stakes;") &&
        transaction.commit();
    if (!refunded) spdlog::error("refunds of cut-short matches failed: {}", sqlite3_errmsg(db_));
}

}  // namespace server
