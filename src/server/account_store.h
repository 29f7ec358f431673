#pragma once
// The accounts of the game server in one SQLite file. Every change is one transaction, so a balance and
// the counters that move with it are written together or not at all. Values reach SQLite only as bound
// parameters.
//
// Beside the balances that the client books itself, an account keeps what it is owed: coins and wins
// that its client could not book (it was away when they were decided). They are moved into the balances
// once, when they are collected for delivery. An entry paid for a match that is still running is kept as
// a stake until the match settles it; stakes that a stop of the server left open are refunded as owed
// when the store is opened again.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "server/ledger.h"

struct sqlite3;

namespace server {

/// The file cannot be opened or does not hold our table; the message is fit for the operator.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One account is exactly what "MI" tells its owner.
using Account = protocol::MyInfo;
/// What an account is owed, in the form that "WCU" delivers it.
using Owed = protocol::WinCoinUpdate;

class AccountStore {
  public:
    /// Opens or creates the file (":memory:" for a store that lives as long as this object).
    explicit AccountStore(const std::string& path);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    std::optional<Account> find(const std::string& id) const;
    /// The stored account, or a new one from the login: a login's balance counts only for a new account.
    /// Nothing when the write fails.
    std::optional<Account> logIn(const protocol::LogIn& request);
    /// Takes the whole offline profile, creating the account when it does not exist yet.
    std::optional<Account> updateAll(const protocol::UpdateAllUserData& request);

    // The profile changes that the client reports; false when nothing was written. A reported balance
    // below zero is stored as zero.
    bool setName(const std::string& id, const std::string& name);
    bool setPicture(const std::string& id, const protocol::Avatar& pic);
    bool setCoin(const std::string& id, int coin);
    bool setLevel(const std::string& id, int level);
    bool setCountry(const std::string& id, int country);
    bool setVsComputer(const std::string& id, bool ludo, int played, int won);

    /// The accounts with the most online wins, most first.
    std::vector<protocol::LeaderBoard::Row> leaders(int count) const;

    /// Books `booking` for the room `room`: into the balances when the client books the same itself
    /// (`delivered`), else coins and wins into what is owed; games played go into the balances either way.
    /// A booking that takes coins is a payment: false, and nothing written, when the balance does not
    /// cover it. No balance goes below zero.
    bool book(const std::string& id, const Booking& booking, bool delivered, const std::string& room,
              StakeChange stake, int entry = 0);
    /// What the account is owed and has not been delivered; nothing when nothing is owed.
    std::optional<Owed> owed(const std::string& id) const;
    /// Moves what is owed into the balances and returns it; nothing when nothing is owed.
    std::optional<Owed> collect(const std::string& id);

  private:
    bool save(const Account& account);
    bool setColumn(const std::string& id, const char* text, int value);
    void refundCutShort();

    sqlite3* db_ = nullptr;
};

}  // namespace server
