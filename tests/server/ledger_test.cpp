// What a result books by place, and the stakes of matches that a stop of the server cut short.
#include "server/ledger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "server/account_store.h"

namespace server {
namespace {

// Places count from 0. With a prize of 1400 and an entry of 500, place 0 books the 1400, and place
// 1 books the 500 only if more than two played: 1 of 3 gets it, 1 of 2 gets nothing. The last
// number of a booking is 1 in both paid cases, so a returned entry counts there like a prize.
TEST(Ledger, APlaceBooksThePrizeTheEntryBackOrNothing) {
    struct Case {
        int place{};
        int players{};
        Booking expected;
    };
    const Tally t = Tally::LudoRandom;
    const Case cases[] = {
        {0, 2, {t, 1400, 0, 1}}, {1, 2, {t, 0, 0, 0}},   {0, 4, {t, 1400, 0, 1}}, {1, 4, {t, 500, 0, 1}},
        {2, 4, {t, 0, 0, 0}},    {1, 3, {t, 500, 0, 1}}, {3, 4, {t, 0, 0, 0}},    {5, 6, {t, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placeBooking(t, c.place, c.players, 1400, 500), c.expected)
            << c.place << " of " << c.players;
    }
}

TEST(Ledger, APaymentBeyondTheBalanceIsRefusedWhole) {
    struct Case {
        const char* what;
        int holds;  ///< -1: no account
        int entry;
        bool paid;
    };
    const Case cases[] = {
        {"short of the entry", 100, 500, false},
        {"nothing left", 0, 500, false},
        {"no account", -1, 500, false},
        {"exactly the entry", 500, 500, true},
    };
    const Tally tally = tallyOf(protocol::Game::Ludo, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows use the account "a", so each needs its own store; a shared one would carry the
        // balance of one row into the next.
        AccountStore store(":memory:");
        if (c.holds >= 0) {
            ASSERT_TRUE(store.logIn({"a", "A", {"1"}, c.holds}));
        }
        EXPECT_EQ(store.book("a", entryBooking(tally, c.entry), true, "R1", StakeChange::Open, c.entry),
                  c.paid);
        // Without an account there is nothing to find, and the next line dereferences the result.
        if (c.holds < 0) continue;
        const Account account = *store.find("a");
        // A refused payment leaves both the coins and the count of played matches alone: 100 stays
        // 100, while 500 less 500 gives 0.
        EXPECT_EQ(account.coin, c.paid ? c.holds - c.entry : c.holds);
        EXPECT_EQ(account.OMPPG, c.paid ? 1 : 0);
    }
}

TEST(Ledger, TheStakeOfACutShortMatchIsOwedBackAfterARestart) {
    const auto path =
        std::filesystem::temp_directory_path() / ("tavlomi-ledger-" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    const Tally tally = tallyOf(protocol::Game::Snakes, true);
    {
        // The inner scope stands for the first run of the server: its store is destroyed at the
        // brace, and a second one opens the same path.
        AccountStore store(path.string());
        ASSERT_TRUE(store.logIn({"a", "A", {"1"}, 5000}));
        ASSERT_TRUE(store.book("a", entryBooking(tally, 2000), true, "123456", StakeChange::Open, 2000));
        ASSERT_TRUE(store.book("a", entryBooking(tally, 500), true, "R-settled", StakeChange::Open, 500));
        // An empty booking closes this stake without moving coins, so its 500 stays spent and is
        // not owed later.
        ASSERT_TRUE(store.book("a", Booking{}, true, "R-settled", StakeChange::Close));
        // The stake of "123456" is still open here, yet nothing is owed until the store is opened
        // anew.
        EXPECT_FALSE(store.owed("a"));
    }
    AccountStore store(path.string());
    EXPECT_EQ(store.owed("a"), (Owed{2000, 0, 0, 0, 0}));
    // 5000 less the entries of 2000 and 500. What is owed stays out of the balance until collect
    // adds it, 2500 + 2000 = 4500, and a second collect finds nothing.
    EXPECT_EQ(store.find("a")->coin, 2500);
    EXPECT_EQ(store.find("a")->SVFPG, 2);
    EXPECT_EQ(store.collect("a"), (Owed{2000, 0, 0, 0, 0}));
    EXPECT_EQ(store.find("a")->coin, 4500);
    EXPECT_FALSE(store.collect("a"));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace server
