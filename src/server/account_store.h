#pragma once
// The accounts of the game server in one SQLite file. Every change is one transaction, so a balance and
// the counters that move with it are written together or not at all. Values reach SQLite only as bound
// parameters.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "protocol/events.h"
#include "protocol/requests.h"

struct sqlite3;

namespace server {

/// The file cannot be opened or does not hold our table; the message is fit for the operator.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One account is exactly what "MI" tells its owner.
using Account = protocol::MyInfo;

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

  private:
    bool save(const Account& account);

    sqlite3* db_ = nullptr;
};

}  // namespace server
