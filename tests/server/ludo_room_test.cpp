// Random Ludo rooms over the wire: matching, seats and handles, the fill with computer players, and a
// whole match played through the turn loop.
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

// Fast pauses, and no fill unless a test asks for it.
// Quick, yet with a turn time (over a tenth of a second) that a test's peer always meets.
// Slow enough that a player who answers at once is never put on auto-play, even on a loaded machine
// (the turn limit is then 0.44 s), and fast enough for a whole match in seconds.
constexpr ServerOptions kAttentive{.fillAfter = 10ms, .timeScale = 25};

// Two requests with the same size and entry can meet in one room. A test that needs another rule
// set changes LT on the returned request.
protocol::Play play(std::string id, int size = 2, int entry = 500) {
    protocol::Play request;
    request._id = std::move(id);
    request.roomSize = size;
    request.bootvalue = entry;
    request.PM = protocol::Game::Ludo;
    request.LT = RuleMode::Classic;
    return request;
}

/// A peer that has logged in as `id` with the room's entry and asked for the room.
Peer& player(ServerFixture& fixture, const std::string& id, const protocol::Play& request) {
    Peer& peer = fixture.connect();
    peer.client.emit(protocol::event::kLogIn,
                     protocol::write(protocol::LogIn{id, "Name of " + id, {"3"}, request.bootvalue}));
    // The play request must follow the answer to the login, because the entry is paid from the
    // account that the login sets up. The function does not wait for the room itself, so a caller
    // has to see "roomName" or "GS" before it uses roomOf or playersOf.
    fixture.until([&] { return peer.count(protocol::event::kMyInfo) == 1; });
    peer.client.emit(protocol::event::kPlay, protocol::write(request));
    return peer;
}

// Reads the newest room name and dereferences it unchecked, so one must have arrived already.
protocol::RoomName roomOf(const Peer& peer) {
    return *protocol::readRoomName(*peer.last(protocol::event::kRoomName));
}
// The newest list counts: it shows the seats as this peer was last told, and an earlier list is
// ignored. At least one must have arrived.
protocol::OtherPlayers playersOf(const Peer& peer) {
    return *protocol::readOtherPlayers(*peer.last(protocol::event::kOtherPlayers));
}

TEST(LudoRooms, TwoPlayersFaceEachOtherAndSeeOnlyHandles) {
    ServerFixture fixture(testing::kNoComputerFill);
    Peer& first = player(fixture, "acct-a", play("acct-a"));
    Peer& second = player(fixture, "acct-b", play("acct-b"));
    ASSERT_TRUE(fixture.until([&] { return first.count("GS") == 1 && second.count("GS") == 1; }));

    const protocol::RoomName a = roomOf(first);
    const protocol::RoomName b = roomOf(second);
    EXPECT_EQ(a.rID, b.rID);
    EXPECT_GT(a.rID.size(), 6u);
    EXPECT_EQ(a.myNo, rules::ServerSeat{0});
    // Two players sit opposite each other, on seats 0 and 2 and not 0 and 1.
    EXPECT_EQ(b.myNo, rules::ServerSeat{2});

    const protocol::OtherPlayers seenByA = playersOf(first);
    const protocol::OtherPlayers seenByB = playersOf(second);
    // The ids are indexed by seat. A peer finds its real account id on its own seat, a handle on
    // the seat of another player and "0" on an empty one, so the first peer sees "acct-a", "0", a
    // handle and then three more "0".
    EXPECT_EQ(seenByA.ids[0], "acct-a");
    EXPECT_EQ(seenByB.ids[2], "acct-b");
    EXPECT_NE(seenByA.ids[2], "0");
    EXPECT_NE(seenByA.ids[2], "acct-b");
    EXPECT_NE(seenByB.ids[0], "acct-a");
    for (int empty : {1, 3, 4, 5}) EXPECT_EQ(seenByA.ids[empty], "0");

    // The handle shows the profile, never the account id, and cannot log in.
    const std::string handle = seenByA.ids[2];
    first.client.emit(protocol::event::kGetUserInfo, handle);
    ASSERT_TRUE(fixture.until([&] { return first.count(protocol::event::kUserInfo) == 1; }));
    const auto info = protocol::readUserInfo(*first.last(protocol::event::kUserInfo));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->id, handle);
    EXPECT_EQ(info->name, "Name of acct-b");

    Peer& intruder = fixture.connect();
    intruder.client.emit(protocol::event::kLogIn, protocol::write(protocol::LogIn{handle, "x", {"1"}, 1}));
    // An event that must not come cannot be waited for, so its count is read after the fixture has
    // settled.
    fixture.settle();
    EXPECT_EQ(intruder.count(protocol::event::kMyInfo), 0);
}

TEST(LudoRooms, RoomsMatchOnSizeEntryAndRules) {
    ServerFixture fixture(testing::kNoComputerFill);
    protocol::Play quick = play("acct-d");
    quick.LT = RuleMode::Quick;
    // Each of the last three requests differs from the first in a single point: the entry of 2000,
    // the size of 4 or the quick rules. One difference has to be enough to keep two players apart.
    const protocol::Play requests[] = {play("acct-a"), play("acct-b", 2, 2000), play("acct-c", 4), quick};
    std::vector<Peer*> peers;
    for (const protocol::Play& request : requests) peers.push_back(&player(fixture, request._id, request));
    ASSERT_TRUE(fixture.until([&] {
        return std::all_of(peers.begin(), peers.end(), [](Peer* p) { return p->count("roomName") == 1; });
    }));
    fixture.settle();
    for (Peer* peer : peers) {
        EXPECT_EQ(peer->count("GS"), 0);
        // Seat 0 shows that each peer is the first in a room of its own; a peer that had joined
        // another's room would hold a later seat.
        EXPECT_EQ(roomOf(*peer).myNo, rules::ServerSeat{0});
    }
}

/// Whether the handle still names a player, as `asker` finds out.
bool names(ServerFixture& fixture, Peer& asker, const std::string& handle) {
    // The earlier answers are counted first, so that an old one is not taken for the answer to
    // this question. A handle that names nobody is answered too, but with an id other than the one
    // asked for, which is what the comparison detects.
    const int before = asker.count(protocol::event::kUserInfo);
    asker.client.emit(protocol::event::kGetUserInfo, handle);
    fixture.until([&] { return asker.count(protocol::event::kUserInfo) > before; });
    return protocol::readUserInfo(*asker.last(protocol::event::kUserInfo))->id == handle;
}

// A seat given up before the start, and a room that is over, let go of their players' handles: they
// name nobody any more.
TEST(LudoRooms, AHandleNamesNobodyOnceItsSeatOrItsRoomIsGone) {
    // The first round uses a room of four that two players cannot fill, so both leave while they
    // wait. The second uses a room of two, where the match starts and the leaving of one player
    // ends it.
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "the match ends" : "everyone leaves the wait");
        ServerFixture fixture(played ? kAttentive : testing::kNoComputerFill);
        const int size = played ? 2 : 4;
        Peer& a = player(fixture, "acct-a", play("acct-a", size));
        Peer& b = player(fixture, "acct-b", play("acct-b", size));
        // The handle of the first player can be read only once the second has a list in which seat
        // 0 is taken.
        ASSERT_TRUE(fixture.until([&] { return b.count("OPI") >= 1 && playersOf(b).ids[0] != "0"; }));
        const std::string room = roomOf(a).rID;
        const std::string handleOfA = playersOf(b).ids[0];
        // The seat of the second player is read from its own room name, as it may depend on the
        // size of the room.
        const std::string handleOfB = playersOf(a).ids[roomOf(b).myNo.value];
        EXPECT_TRUE(names(fixture, b, handleOfA));
        const auto leave = [&](Peer& peer, const std::string& id) {
            peer.client.emit(protocol::event::kLeaveGame,
                             protocol::write(protocol::LeaveGame{{room, roomOf(peer).myNo, id}}));
        };
        leave(a, "acct-a");
        if (played) {
            ASSERT_TRUE(fixture.until([&] { return b.count("gameFinish") == 1; }));
            fixture.settle();
            EXPECT_FALSE(names(fixture, b, handleOfA));
            // The rest of the loop body is about a room that is still waiting, which this round no
            // longer has.
            continue;
        }
        fixture.settle();
        EXPECT_FALSE(names(fixture, b, handleOfA));
        // The one who left is still connected and can ask. The other player still waits in the
        // room, so its handle has to stay valid until it leaves as well.
        EXPECT_TRUE(names(fixture, a, handleOfB));
        leave(b, "acct-b");
        fixture.settle();
        EXPECT_FALSE(names(fixture, a, handleOfB));
    }
}

TEST(LudoRooms, AComputerPlayerCompletesTheRoomAfterTheWait) {
    ServerFixture fixture({.fillAfter = 50ms, .timeScale = 1000});
    Peer& alone = player(fixture, "acct-a", play("acct-a"));
    ASSERT_TRUE(fixture.until([&] { return alone.count("GS") == 1; }));
    // The computer player takes the opposite seat, as a second human would, and is listed under a
    // handle in the same way. Only the profile behind the handle tells them apart.
    const std::string handle = playersOf(alone).ids[2];
    ASSERT_NE(handle, "0");
    alone.client.emit(protocol::event::kGetUserInfo, handle);
    ASSERT_TRUE(fixture.until([&] { return alone.count(protocol::event::kUserInfo) == 1; }));
    EXPECT_EQ(protocol::readUserInfo(*alone.last(protocol::event::kUserInfo))->name, "Computer");
}

// Plays the own seat as a client would: a roll on each own "curP", the first offered token on each
// "CCMP" of an own turn. Checks the order of the turn's events as it goes.
struct Autoplayer {
    Autoplayer(Peer& p, rules::ServerSeat seat, std::string roomId)
        : peer(p), own(seat), room(std::move(roomId)) {}

    // Held by reference, so the peer, and the fixture that made it, must outlive the driver.
    Peer& peer;
    rules::ServerSeat own;
    std::string room;
    // Index of the first event not yet handled. It persists between calls, so each call to step
    // goes on where the last one stopped.
    size_t seen = 0;
    // Empty until the first "curP" has been read.
    std::optional<rules::ServerSeat> turn;
    bool rolled = false;
    // Collected and not asserted on the spot, because step runs inside a wait; the tests look at
    // the list afterwards.
    std::vector<std::string> faults;

    // Handles the events that have come in since the last call and returns true once a winner is
    // announced. It is made to be polled by the fixture's until. On a win it returns before the
    // index moves on, so a further call meets the same event and returns true again.
    bool step() {
        for (; seen < peer.events.size(); ++seen) {
            const auto& [name, data] = peer.events[seen];
            if (name == "curP") {
                turn = protocol::readCurrentPlayer(data)->seat;
                // Each "curP" permits one roll, even if it names the same seat again, so a second
                // "DP" without a new "curP" is a fault.
                rolled = false;
                if (*turn == own) peer.client.emit("dice", protocol::write(protocol::Dice{room}));
            } else if (name == "DP") {
                const int value = protocol::readDicePoint(data)->value;
                if (!turn || rolled || value < 1 || value > 6) faults.emplace_back("DP out of turn");
                rolled = true;
            } else if (name == "CCMP") {
                if (!rolled) faults.emplace_back("CCMP before DP");
                const auto movable = protocol::readMovableCoins(data)->movable;
                // A touch is sent only where there is a choice. With a single movable token the
                // driver sends nothing and the "CT" has to come by itself.
                if (turn == own && movable.count() > 1) {
                    peer.client.emit("PCT", protocol::write(protocol::CoinTouch{room, own, movable.first()}));
                }
            } else if (name == "CT") {
                if (!rolled || protocol::readCoinMove(data)->pNo != *turn) {
                    faults.emplace_back("CT of another seat");
                }
            } else if (name == "PW" && protocol::readPlayerWin(data)->Result) {
                return true;
            }
        }
        return false;
    }
};

TEST(LudoRooms, AMatchAgainstTheComputerIsPlayedToItsResult) {
    ServerFixture fixture(kAttentive);
    Peer& human = player(fixture, "acct-a", play("acct-a"));
    ASSERT_TRUE(fixture.until([&] { return human.count("GS") == 1; }));
    // The seat and the room can be read only after the start. The driver begins at event 0, so a
    // "curP" that came in before it existed is still answered.
    Autoplayer driver(human, roomOf(human).myNo, roomOf(human).rID);
    ASSERT_TRUE(fixture.until([&] { return driver.step(); }, 180s));
    // The message is evaluated only if the check fails, so front is never called on an empty list.
    EXPECT_TRUE(driver.faults.empty()) << driver.faults.front();
    EXPECT_GT(human.count("CT"), 8);  // at least four tokens home for the winner
    EXPECT_EQ(human.count("setAuto"), 0);
}

TEST(LudoRooms, ASilentPlayerIsPlayedForAndTheMatchStillEnds) {
    ServerFixture fixture({.fillAfter = 10ms, .timeScale = 1000});
    Peer& silent = player(fixture, "acct-a", play("acct-a"));
    ASSERT_TRUE(fixture.until([&] { return silent.count("GS") == 1; }));
    // This peer sends nothing after its request, so each of its rolls and moves has to be made by
    // the server once the seat's time is up.
    ASSERT_TRUE(fixture.until(
        [&] {
            const auto result = silent.last("PW");
            return result && protocol::readPlayerWin(*result)->Result;
        },
        60s));
    const auto marked = silent.last("setAuto");
    ASSERT_TRUE(marked);
    EXPECT_EQ(protocol::readSetAuto(*marked)->seat, roomOf(silent).myNo);
    EXPECT_EQ(silent.count("setAuto"), 1);  // once on auto-play, the seat stays there
}

TEST(LudoRooms, TheMatchGoesOnWhenAPlayerIsGone) {
    // The fill is an hour away, so the second seat goes to the other peer and not to a computer
    // player.
    ServerFixture fixture({.fillAfter = 3600s, .timeScale = 100});
    Peer& staying = player(fixture, "acct-a", play("acct-a"));
    Peer& leaving = player(fixture, "acct-b", play("acct-b"));
    ASSERT_TRUE(fixture.until([&] { return staying.count("GS") == 1 && leaving.count("GS") == 1; }));
    // The connection just drops, without a leave message, so the seat stays in the match and its
    // turns still come round.
    leaving.client.close();

    Autoplayer driver(staying, roomOf(staying).myNo, roomOf(staying).rID);
    int rollsOfTheGone = 0;
    ASSERT_TRUE(fixture.until([&] {
        // The events from this index up to the driver's new one are those handled by this call, so
        // each roll is looked at once. Three rolls on seat 2 show that the match does not stop at
        // the empty chair.
        const size_t before = driver.seen;
        driver.step();
        for (size_t i = before; i < driver.seen; ++i) {
            if (staying.events[i].first == "DP" && driver.turn == rules::ServerSeat{2}) ++rollsOfTheGone;
        }
        return rollsOfTheGone >= 3;
    }));
    EXPECT_TRUE(driver.faults.empty());
    EXPECT_EQ(staying.count("setAuto"), 0);  // the gone seat is played at once, without a turn wait
}

TEST(LudoRooms, ALeaverFreesTheWaitingSeat) {
    ServerFixture fixture(testing::kNoComputerFill);
    Peer& leaver = player(fixture, "acct-a", play("acct-a", 3));
    Peer& second = player(fixture, "acct-b", play("acct-b", 3));
    // The second player must be seated before the first leaves, so that the room still has
    // somebody waiting in it.
    ASSERT_TRUE(fixture.until([&] { return second.count("roomName") == 1; }));
    const std::string room = roomOf(leaver).rID;
    leaver.client.emit(protocol::event::kLeaveGame,
                       protocol::write(protocol::LeaveGame{{room, rules::ServerSeat{0}, "acct-a"}}));
    fixture.settle();

    Peer& third = player(fixture, "acct-c", play("acct-c", 3));
    ASSERT_TRUE(fixture.until([&] { return third.count("roomName") == 1; }));
    EXPECT_EQ(roomOf(third).rID, room);
    // The newcomer gets the freed seat 0 and not the next unused one.
    EXPECT_EQ(roomOf(third).myNo, rules::ServerSeat{0});
    fixture.settle();
    // Three have joined, but one has left: two of three seats are taken, so the match must not
    // start. The fourth player to ask completes it.
    EXPECT_EQ(second.count("GS"), 0);

    Peer& fourth = player(fixture, "acct-d", play("acct-d", 3));
    ASSERT_TRUE(fixture.until([&] { return fourth.count("GS") == 1 && third.count("GS") == 1; }));
    EXPECT_EQ(leaver.count("GS"), 0);
}

TEST(LudoRooms, OnlyTheSeatOnTurnRolls) {
    // A roll made by auto-play would also show up as a "DP" and spoil the count of 0 below, so the
    // clock runs slower here than the 25 of kAttentive.
    ServerFixture fixture({.fillAfter = 3600s, .timeScale = 10});
    Peer& first = player(fixture, "acct-a", play("acct-a"));
    Peer& second = player(fixture, "acct-b", play("acct-b"));
    ASSERT_TRUE(fixture.until([&] { return first.count("curP") == 1 && second.count("curP") == 1; }));
    const std::string room = roomOf(first).rID;
    ASSERT_EQ(protocol::readCurrentPlayer(*first.last("curP"))->seat, rules::ServerSeat{0});

    // One roll comes from the wrong seat in the right room, the next from the right seat but for
    // another room. Neither may produce a "DP".
    second.client.emit("dice", protocol::write(protocol::Dice{room}));
    first.client.emit("dice", protocol::write(protocol::Dice{"R-another-room"}));
    fixture.settle();
    EXPECT_EQ(first.count("DP"), 0);
    // The refused rolls have not used up the turn: the right seat with the right room can still
    // roll, and both players see it.
    first.client.emit("dice", protocol::write(protocol::Dice{room}));
    ASSERT_TRUE(fixture.until([&] { return first.count("DP") == 1 && second.count("DP") == 1; }));
}

}  // namespace
}  // namespace server
