// Accounts over the wire: the greeting, the login, the offline upload and which account a connection
// may speak for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "server_fixture.h"

namespace server {
namespace {

using testing::Peer;
using testing::ServerFixture;

// Name and picture are fixed, so that a test can tell from the answer whether the values came from
// a login or from an upload, which uses other ones.
protocol::LogIn logIn(std::string id, int coin) {
    return {.uID = std::move(id), .uName = "Mira", .uPicLink = {"7"}, .Coin = coin};
}

// All the numbers differ from each other, so two fields swapped on the way into the store or back
// out of it would show up in the comparison.
protocol::UpdateAllUserData upload(std::string id) {
    return {.uId = std::move(id),
            .VCW = 4,
            .TVC = 9,
            .name = "Offline Ana",
            .pic = {"12"},
            .country = 44,
            .lvl = 6,
            .SVCW = 2,
            .STVC = 3,
            .coin = 5150};
}

/// Sends a login and waits for its answer.
std::optional<protocol::MyInfo> logInAndWait(ServerFixture& fixture, Peer& peer,
                                             const protocol::LogIn& request) {
    // The peer may already hold an answer from an earlier login. Waiting for the count to grow
    // past this value keeps the old answer from being taken for the new one.
    const int before = peer.count(protocol::event::kMyInfo);
    peer.client.emit(protocol::event::kLogIn, protocol::write(request));
    // An empty result stands for both a login that was not answered in time and an answer that
    // could not be read, so callers assert on it before they use it.
    if (!fixture.until([&] { return peer.count(protocol::event::kMyInfo) > before; })) return std::nullopt;
    const auto info = protocol::readMyInfo(*peer.last(protocol::event::kMyInfo));
    if (!info) return std::nullopt;
    return *info;
}

TEST(Accounts, AConnectionIsGreetedWithTheConfirmationAndTheLatestVersion) {
    ServerFixture fixture({.latestVersion = 1.25f});
    Peer& peer = fixture.connect();
    // The greeting is checked with no wait after connect(), so this test depends on connect()
    // returning once the greeting has arrived.
    ASSERT_EQ(peer.count(protocol::event::kServerConfirm), 1);
    EXPECT_EQ(*peer.last(protocol::event::kServerConfirm), "true");
    const auto version = protocol::readLatestVersion(*peer.last(protocol::event::kLatestVersion));
    ASSERT_TRUE(version);
    EXPECT_FLOAT_EQ(version->version, 1.25f);
}

TEST(Accounts, ALoginCreatesTheAccountAndItsBalanceCountsOnlyTheFirstTime) {
    ServerFixture fixture;
    const auto created = logInAndWait(fixture, fixture.connect(), logIn("guest-1", 800));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->id, "guest-1");
    EXPECT_EQ(created->name, "Mira");
    EXPECT_EQ(created->pic.text, "7");
    EXPECT_EQ(created->coin, 800);

    // The second login comes over a new connection and claims 999999 coins. The whole answer has
    // to equal the first one, so neither the balance nor any other field may change.
    const auto again = logInAndWait(fixture, fixture.connect(), logIn("guest-1", 999999));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *created);
}

TEST(Accounts, AnUploadBeforeTheLoginCreatesTheAccountWithEveryValue) {
    ServerFixture fixture;
    Peer& peer = fixture.connect();
    peer.client.emit(protocol::event::kUpdateAllUserData, protocol::write(upload("guest-2")));
    // The upload is followed here through the store and not through an event. The login must wait
    // for it: if the login were handled first, it would create the account with its own name and
    // one coin.
    ASSERT_TRUE(fixture.until([&] { return fixture.accounts().find("guest-2").has_value(); }));

    const auto info = logInAndWait(fixture, peer, logIn("guest-2", 1));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "Offline Ana");
    EXPECT_EQ(info->pic.text, "12");
    // The login claimed 1 coin, but the account already existed, so the uploaded 5150 stays.
    EXPECT_EQ(info->coin, 5150);
    EXPECT_EQ(info->VCW, 4);
    // Some values change their name between the messages: the uploaded TVC of 9 comes back as
    // VCPG, and the uploaded STVC of 3 as SVCPG.
    EXPECT_EQ(info->VCPG, 9);
    EXPECT_EQ(info->SVCW, 2);
    EXPECT_EQ(info->SVCPG, 3);
    EXPECT_EQ(info->LvlNo, 6);
    EXPECT_EQ(info->Country, 44);
}

TEST(Accounts, AConnectionSpeaksOnlyForTheFirstAccountItNames) {
    ServerFixture fixture;
    Peer& peer = fixture.connect();
    // A blank id binds nothing and is not answered.
    peer.client.emit(protocol::event::kLogIn, protocol::write(logIn("  ", 10)));
    // Settling gives a wrong answer time to arrive. Without it the count of zero below would hold
    // merely because nothing had come back yet.
    fixture.settle();
    EXPECT_EQ(peer.count(protocol::event::kMyInfo), 0);

    // The blank id before this did not use up the connection's one account, so guest-3 can still
    // be bound to it.
    ASSERT_TRUE(logInAndWait(fixture, peer, logIn("guest-3", 10)));
    peer.client.emit(protocol::event::kLogIn, protocol::write(logIn("guest-4", 10)));
    peer.client.emit(protocol::event::kUpdateAllUserData, protocol::write(upload("guest-4")));
    fixture.settle();
    // The count stays at the one answer for guest-3. The login and the upload for guest-4 are both
    // dropped without a reply, and neither creates an account.
    EXPECT_EQ(peer.count(protocol::event::kMyInfo), 1);
    EXPECT_FALSE(fixture.accounts().find("guest-4"));
}

TEST(Accounts, MalformedRequestsAreDroppedAndTheConnectionGoesOn) {
    ServerFixture fixture;
    Peer& peer = fixture.connect();
    // The texts fail at different depths: JSON that breaks off, an object that has just the id,
    // and one whose balance is a string instead of a number.
    const std::string broken[] = {"{", R"({"uID":"guest-5"})",
                                  R"({"uID":"guest-5","uName":"A","uPicLink":"1","Coin":"1e9"})"};
    for (const std::string& text : broken) peer.client.emit(protocol::event::kLogIn, text);
    fixture.settle();
    EXPECT_EQ(peer.count(protocol::event::kMyInfo), 0);
    EXPECT_FALSE(fixture.accounts().find("guest-5"));
    // The same id now succeeds on the same connection, so the broken requests neither closed the
    // connection nor left a partial account behind.
    EXPECT_TRUE(logInAndWait(fixture, peer, logIn("guest-5", 10)));
}

TEST(Accounts, AReportedBalanceBelowZeroIsStoredAsZero) {
    struct Case {
        const char* what;
        std::string_view event;
        std::string payload;
    };
    // These are the three requests that can report a balance. Each sends -5 for the same account,
    // and the stored result has to be 0.
    const Case cases[] = {
        {"a new account's login", protocol::event::kLogIn, protocol::write(logIn("acct", -5))},
        {"an offline upload", protocol::event::kUpdateAllUserData, protocol::write([] {
             protocol::UpdateAllUserData request = upload("acct");
             request.coin = -5;
             return request;
         }())},
        {"a balance change", protocol::event::kUpdateCoin, protocol::write(protocol::UpdateCoin{"acct", -5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerFixture fixture;
        Peer& peer = fixture.connect();
        // The upload and the balance change need an account that already holds 300 coins, so that
        // a change can be seen. The login case has to start without one, since a balance in a
        // login counts just when it creates the account.
        if (c.event != protocol::event::kLogIn) {
            ASSERT_TRUE(logInAndWait(fixture, peer, logIn("acct", 300)));
        }
        peer.client.emit(std::string(c.event), c.payload);
        // Finding the account is not enough here, because in two of the cases it exists before the
        // request is sent. The wait ends when the balance has left 300; the exact value is checked
        // afterwards, so a stored -5 fails there and not as a timeout.
        ASSERT_TRUE(fixture.until([&] {
            const auto account = fixture.accounts().find("acct");
            return account && account->coin != 300;
        }));
        EXPECT_EQ(fixture.accounts().find("acct")->coin, 0);
    }
}

TEST(Accounts, AccountsOutliveTheServer) {
    // The process id keeps test processes that run at the same time from sharing one file. Ids are
    // reused, so a file left by an earlier run is removed first.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tavlomi-accounts-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        // The inner block ends the server before the file is opened again. The account found below
        // therefore comes from the file and not from the memory of a running server.
        ServerFixture fixture({}, file.string());
        Peer& peer = fixture.connect();
        peer.client.emit(protocol::event::kUpdateAllUserData, protocol::write(upload("guest-6")));
        ASSERT_TRUE(fixture.until([&] { return fixture.accounts().find("guest-6").has_value(); }));
    }
    AccountStore reopened(file.string());
    const auto account = reopened.find("guest-6");
    // The file goes before the assertion, because a failed ASSERT_TRUE returns from the test at
    // once and would leave it behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->coin, 5150);
    EXPECT_EQ(account->VCPG, 9);
}

TEST(Accounts, AnUnusableDatabaseIsOneClearError) {
    // The directory does not exist, so the file cannot be created. The error has to come from the
    // constructor itself, not from the first access to an account.
    EXPECT_THROW(AccountStore("/nonexistent-dir/accounts.db"), StoreError);
}

}  // namespace
}  // namespace server
