// What a seat costs, over the wire: only an entry that the games offer, only out of the balance that the
// server keeps, and once per account and room. A refused room request is answered as a dismissed room, a
// refused join with its reason, and neither books anything.
#include <gtest/gtest.h>

#include <chrono>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "server_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Peer;
using testing::ServerFixture;

// Enough for the ordinary entries in these tests, so a refusal of 7, 0 or 1999 cannot be put down
// to a lack of coins.
constexpr int kStart = 10000;

// Play asks for a random room, Create for a friends room, and Join for a seat in a friends room
// that already exists.
enum class Ask { Play, Create, Join };

// With four seats and one or two accounts the room stays waiting, so nothing but the entry can
// change a balance. A test that wants a match to be possible passes a smaller size.
protocol::RoomRequest roomRequest(const std::string& id, protocol::Game game, int entry, int size = 4) {
    return {._id = id, .roomSize = size, .bootvalue = entry, .PM = game};
}

// Whatever is not Play goes out as a request to create a room. A Join needs a code and an answer,
// so it has to go through join() instead.
void askForRoom(Peer& peer, Ask ask, const protocol::RoomRequest& request) {
    if (ask == Ask::Play) {
        peer.client.emit(protocol::event::kPlay, protocol::write(protocol::Play{request}));
    } else {
        peer.client.emit(protocol::event::kCreateRoom, protocol::write(protocol::CreateRoom{request}));
    }
}

/// A friends room of that entry, hosted by an account rich enough for any entry; returns its code.
std::string hostedRoom(ServerFixture& fixture, int entry, const std::string& hostId = "host") {
    // Two billion still fits a 32-bit int, whose largest value is 2,147,483,647. The host needs an
    // account of its own, because its entry is booked too and would disturb the balance under
    // test.
    Peer& host = fixture.signedIn(hostId, 2'000'000'000);
    askForRoom(host, Ask::Create, roomRequest(hostId, protocol::Game::Ludo, entry));
    fixture.until([&] { return host.count("roomName") == 1; });
    return protocol::readRoomName(*host.last("roomName"))->rID;
}

// The coin parameter is what the client claims to hold. It may differ from the balance on the
// server, and one of the tests below depends on that.
protocol::JoinAnswer join(ServerFixture& fixture, Peer& peer, const std::string& id, const std::string& code,
                          int coin) {
    // Counting first makes the function usable more than once on the same connection, where an
    // earlier answer is already recorded.
    const int before = peer.count("RNF");
    peer.client.emit(protocol::event::kJoinRoom,
                     protocol::write(protocol::JoinRoom{id, code, protocol::Game::Ludo, coin}));
    fixture.until([&] { return peer.count("RNF") > before; });
    return *protocol::readJoinAnswer(*peer.last("RNF"));
}

/// Every online game the account has been booked for.
int gamesPlayed(const Account& account) {
    // Adding the counters up catches a game booked under any of them, so a refused request has to
    // leave all four at zero.
    return account.OMPPG + account.VFPG + account.SOMPPG + account.SVFPG;
}

TEST(Entries, AnEntryThatNoGameOffersIsRefusedAsADismissedRoom) {
    struct Case {
        const char* what;
        Ask ask;
        protocol::Game game;
        int entry;
    };
    const Case cases[] = {
        {"random Ludo room of two billion", Ask::Play, protocol::Game::Ludo, 2'000'000'000},
        {"random Ludo room of 7", Ask::Play, protocol::Game::Ludo, 7},
        {"random Snakes room of 0", Ask::Play, protocol::Game::Snakes, 0},
        {"friends Ludo room of two billion", Ask::Create, protocol::Game::Ludo, 2'000'000'000},
        {"friends Ludo room of 7", Ask::Create, protocol::Game::Ludo, 7},
        {"friends Snakes room of 1999", Ask::Create, protocol::Game::Snakes, 1999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case means that the account starts again with kStart and that no
        // event from the case before is counted.
        ServerFixture fixture(testing::kNoComputerFill);
        Peer& peer = fixture.signedIn("acct", kStart);
        askForRoom(peer, c.ask, roomRequest("acct", c.game, c.entry));
        // The dismissal is the answer to wait for. Settling after it leaves time for a room name
        // that should not come, and for a booking that would show in the account.
        ASSERT_TRUE(fixture.until([&] { return peer.count("RD") == 1; }, 3s));
        fixture.settle();
        EXPECT_EQ(peer.count("roomName"), 0);
        const Account account = *fixture.accounts().find("acct");
        EXPECT_EQ(account.coin, kStart);
        EXPECT_EQ(gamesPlayed(account), 0);
    }
}

// The holds value is what the server has stored, and claims is what the join reports. Holding 100
// and claiming 5000 is refused for an entry of 2000, while holding 10000 and claiming 0 is seated
// and leaves 8000.
TEST(Entries, AnEntryIsJudgedByTheBalanceThatTheServerKeeps) {
    struct Case {
        const char* what;
        Ask ask;
        int holds;
        int claims;  ///< the balance that a join reports
        int entry;
        bool seated;
    };
    const Case cases[] = {
        {"join claiming more than it holds", Ask::Join, 100, 5000, 2000, false},
        {"join claiming less than it holds", Ask::Join, kStart, 0, 2000, true},
        {"join holding exactly the entry", Ask::Join, 2000, 2000, 2000, true},
        {"random room beyond the balance", Ask::Play, 100, 0, 500, false},
        {"friends room beyond the balance", Ask::Create, 1999, 0, 2000, false},
        {"random room with exactly the entry", Ask::Play, 500, 0, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerFixture fixture(testing::kNoComputerFill);
        // The room must exist before the guest can join, and its host pays the same entry from a
        // separate account.
        const std::string code = c.ask == Ask::Join ? hostedRoom(fixture, c.entry) : "";
        Peer& peer = fixture.signedIn("acct", c.holds);
        if (c.ask == Ask::Join) {
            const protocol::JoinAnswer answer = join(fixture, peer, "acct", code, c.claims);
            EXPECT_EQ(answer.accepted(), c.seated);
            // An accepted join has an empty message and a refused one has a reason, so both checks
            // compare with the same flag.
            EXPECT_EQ(answer.msg.empty(), c.seated);
        } else {
            askForRoom(peer, c.ask, roomRequest("acct", protocol::Game::Ludo, c.entry));
            // A request is answered with either a dismissal or a room name. Waiting for the sum
            // lets one line serve both outcomes, and the check after settling tells which one
            // came.
            ASSERT_TRUE(fixture.until([&] { return peer.count("RD") + peer.count("roomName") == 1; }, 3s));
        }
        fixture.settle();
        EXPECT_EQ(peer.count("roomName"), c.seated ? 1 : 0);
        const Account account = *fixture.accounts().find("acct");
        // The entry may use up the whole balance: holding 500 for an entry of 500 is accepted and
        // leaves 0, while 1999 for an entry of 2000 is refused and stays 1999.
        EXPECT_EQ(account.coin, c.seated ? c.holds - c.entry : c.holds);
        EXPECT_EQ(gamesPlayed(account), c.seated ? 1 : 0);
    }
}

TEST(Entries, AnAccountHoldsOneSeatOfARoomAndPaysForItOnce) {
    struct Case {
        const char* what;
        bool hosts;           ///< the account's first seat is the host's
        bool sameConnection;  ///< the second join comes over the connection of the first seat
    };
    const Case cases[] = {
        {"a second connection joins the room that the account hosts", true, false},
        {"a guest joins again over the same connection", false, true},
        {"a guest joins again over a second connection", false, false},
    };
    constexpr int kEntry = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerFixture fixture(testing::kNoComputerFill);
        std::string code;
        Peer* first = nullptr;
        // In both branches the account ends up with one paid seat and has seen its room name. This
        // has to be complete before the second join, otherwise the test could not tell the first
        // booking from a second one.
        if (c.hosts) {
            first = &fixture.signedIn("acct", kStart);
            askForRoom(*first, Ask::Create, roomRequest("acct", protocol::Game::Ludo, kEntry));
            ASSERT_TRUE(fixture.until([&] { return first->count("roomName") == 1; }));
            code = protocol::readRoomName(*first->last("roomName"))->rID;
        } else {
            code = hostedRoom(fixture, kEntry);
            first = &fixture.signedIn("acct", kStart);
            ASSERT_TRUE(join(fixture, *first, "acct", code, kStart).accepted());
            ASSERT_TRUE(fixture.until([&] { return first->count("roomName") == 1; }));
        }
        // Signing in again with kStart does not refill the account: the balance expected at the
        // end is still 10000 - 500 = 9500.
        Peer& second = c.sameConnection ? *first : fixture.signedIn("acct", kStart);
        // The connection that holds the first seat has already received one room name, and a new
        // connection has none. Comparing with this number covers both.
        const int named = second.count("roomName");
        const protocol::JoinAnswer again = join(fixture, second, "acct", code, kStart);
        EXPECT_FALSE(again.accepted());
        EXPECT_FALSE(again.msg.empty());
        fixture.settle();
        EXPECT_EQ(second.count("roomName"), named);
        const Account account = *fixture.accounts().find("acct");
        // A second charge would leave 9000 and a second booking would make the counter 2. A
        // refusal that paid the entry back would show as 10000.
        EXPECT_EQ(account.coin, kStart - kEntry);
        EXPECT_EQ(account.VFPG, 1);
    }
}

TEST(Entries, TwoConnectionsOfOneAccountAreNeverMatchedWithEachOther) {
    ServerFixture fixture(testing::kNoComputerFill);
    Peer& a = fixture.signedIn("acct", kStart);
    Peer& b = fixture.signedIn("acct", kStart);
    for (Peer* peer : {&a, &b}) {
        // A size of two matters here: if the two requests were put together, they would fill a
        // room at once and its match could start.
        askForRoom(*peer, Ask::Play, roomRequest("acct", protocol::Game::Ludo, 500, 2));
    }
    // Both requests are accepted, each with a room of its own. One account may wait in two rooms,
    // as long as it does not play against itself.
    ASSERT_TRUE(fixture.until([&] { return a.count("roomName") == 1 && b.count("roomName") == 1; }));
    fixture.settle();
    EXPECT_NE(protocol::readRoomName(*a.last("roomName"))->rID,
              protocol::readRoomName(*b.last("roomName"))->rID);
    EXPECT_EQ(a.count("GS") + b.count("GS"), 0);
}

}  // namespace
}  // namespace server
