// Friends rooms over the wire: the code, the host's seat, the start, the refused joins, and the ways out
// of the waiting room with their refunds.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "protocol/snapshot.h"
#include "server_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Peer;
using testing::ServerFixture;

// This has to equal the balance that signedIn gives when no amount is passed, because the tests
// compare such accounts with kStart.
constexpr int kStart = 10000;

protocol::CreateRoom create(std::string id, protocol::Game game = protocol::Game::Ludo, int entry = 500) {
    protocol::CreateRoom request;
    request._id = std::move(id);
    request.roomSize = 4;
    request.bootvalue = entry;
    request.PM = game;
    // Ludo rooms ask for Quick, so a test can check that a guest is told the mode that the host
    // chose. Snakes rooms use Classic.
    request.LT = game == protocol::Game::Ludo ? RuleMode::Quick : RuleMode::Classic;
    return request;
}

/// A host with a waiting room; returns the room's code.
std::string host(ServerFixture& fixture, Peer& peer, const protocol::CreateRoom& request) {
    peer.client.emit(protocol::event::kCreateRoom, protocol::write(request));
    // The wait is for exactly one room name, so the peer must not have been given a room before.
    fixture.until([&] { return peer.count("roomName") == 1; });
    return protocol::readRoomName(*peer.last("roomName"))->rID;
}

// The balance reported here is just the guest's claim, kStart unless a test says otherwise. To
// make a guest poor, a test lowers the amount at signedIn instead.
protocol::JoinAnswer join(ServerFixture& fixture, Peer& peer, const std::string& id, const std::string& code,
                          protocol::Game game = protocol::Game::Ludo, int coin = kStart) {
    const int before = peer.count("RNF");
    peer.client.emit(protocol::event::kJoinRoom, protocol::write(protocol::JoinRoom{id, code, game, coin}));
    fixture.until([&] { return peer.count("RNF") > before; });
    return *protocol::readJoinAnswer(*peer.last("RNF"));
}

int coinOf(ServerFixture& fixture, const std::string& id) {
    // Reads the balance from the server's store, not from what a client was told. The account must
    // exist, since the result is used without a check.
    return fixture.accounts().find(id)->coin;
}

TEST(FriendsRooms, JoinedByCodeTheRoomStartsOnceFull) {
    ServerFixture fixture(testing::kNoComputerFill);
    Peer& owner = fixture.signedIn("host");
    const std::string code = host(fixture, owner, create("host"));
    // The code has six characters, and the next line finds none that is not a decimal digit.
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(protocol::readRoomName(*owner.last("roomName"))->myNo, rules::ServerSeat{0});

    std::vector<Peer*> guests;
    for (const std::string id : {"guest-1", "guest-2", "guest-3"}) {
        Peer& guest = fixture.signedIn(id);
        const protocol::JoinAnswer answer = join(fixture, guest, id, code);
        EXPECT_TRUE(answer.accepted());
        EXPECT_EQ(answer.RS, 4);
        EXPECT_EQ(answer.BV, 500);
        EXPECT_EQ(answer.LT, RuleMode::Quick);
        // The accepted answer and the room name are separate events, so the guest has to wait for
        // the second one before its code can be read.
        ASSERT_TRUE(fixture.until([&] { return guest.count("roomName") == 1; }));
        EXPECT_EQ(protocol::readRoomName(*guest.last("roomName"))->rID, code);
        guests.push_back(&guest);
    }
    // No one asked for a start: the third guest takes the fourth seat, and this sets the room
    // going. The first and the last to arrive are both checked for the notice.
    ASSERT_TRUE(fixture.until([&] { return owner.count("vFGS") == 1 && guests.back()->count("vFGS") == 1; }));
    const auto begin = protocol::readFriendGameStart(*owner.last("vFGS"));
    ASSERT_TRUE(begin);
    // The loop runs over kMaxSeats and not over the four seats of the room, so any places beyond
    // them have to be reported as empty.
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        EXPECT_EQ(begin->playMode[s], s < 4 ? SeatType::Human : SeatType::Empty) << s;
    }
    // A friends room announces its start with vFGS, and GS is not sent alongside it.
    EXPECT_EQ(owner.count("GS"), 0);
    for (const std::string id : {"host", "guest-1", "guest-2", "guest-3"}) {
        // Every player, the host included, has paid the entry once: 10000 - 500 = 9500, with one
        // friends game counted.
        EXPECT_EQ(coinOf(fixture, id), kStart - 500) << id;
        EXPECT_EQ(fixture.accounts().find(id)->VFPG, 1) << id;
    }
}

TEST(FriendsRooms, ARefusedJoinSaysWhyAndChargesNothing) {
    // At the real pace, so that the started matches are still running when they are asked for.
    ServerFixture fixture({.fillAfter = 3600s, .timeScale = 1});
    Peer& ludoHost = fixture.signedIn("ludo-host");
    // The entry of 2000 is chosen to lie one coin above the 1999 that the poor guest holds in the
    // last case.
    const std::string ludo = host(fixture, ludoHost, create("ludo-host", protocol::Game::Ludo, 2000));
    Peer& snakesHost = fixture.signedIn("snakes-host");
    const std::string snakes = host(fixture, snakesHost, create("snakes-host", protocol::Game::Snakes));
    // A room that its host started with two of four seats, and one whose four seats are taken.
    Peer& startedHost = fixture.signedIn("started-host");
    const std::string started = host(fixture, startedHost, create("started-host"));
    ASSERT_TRUE(join(fixture, fixture.signedIn("early"), "early", started).accepted());
    startedHost.client.emit(protocol::event::kFriendPlay, protocol::write(protocol::FriendPlay{started}));
    // The start has to be confirmed before the cases run. Otherwise the room could still be
    // waiting with free seats, and the late guest would be let in.
    ASSERT_TRUE(fixture.until([&] { return startedHost.count("vFGS") == 1; }));
    Peer& fullHost = fixture.signedIn("full-host");
    const std::string full = host(fixture, fullHost, create("full-host"));
    // Three guests and the host fill the four seats, which also starts the match. The room is thus
    // both full and started, and the distinct reasons required at the end mean that it must not be
    // answered like the room started with two seats.
    for (const std::string id : {"f1", "f2", "f3"}) {
        ASSERT_TRUE(join(fixture, fixture.signedIn(id), id, full).accepted());
    }

    struct Case {
        const char* why;
        std::string code;
        protocol::Game game;
        int holds;  ///< the guest's balance on the server; every join reports plenty
    };
    // The first four guests hold plenty, so money cannot be the cause of their refusal. The last
    // one holds 1999 but claims 10000, so its refusal has to come from the balance on the server.
    const Case cases[] = {
        {"unknown code", "000000", protocol::Game::Ludo, kStart},
        {"full", full, protocol::Game::Ludo, kStart},
        {"started", started, protocol::Game::Ludo, kStart},
        {"other game", snakes, protocol::Game::Ludo, kStart},
        {"too few coins", ludo, protocol::Game::Ludo, 1999},
    };
    std::set<std::string> reasons;
    for (const Case& c : cases) {
        // Building the id from the case gives each guest an account of its own, so one case cannot
        // change the balance that another one checks.
        const std::string id = std::string("guest, ") + c.why;
        Peer& guest = fixture.signedIn(id, c.holds);
        const protocol::JoinAnswer answer = join(fixture, guest, id, c.code, c.game, kStart);
        EXPECT_FALSE(answer.accepted()) << c.why;
        EXPECT_FALSE(answer.msg.empty()) << c.why;
        reasons.insert(answer.msg);
        fixture.settle();
        EXPECT_EQ(guest.count("roomName"), 0) << c.why;
        EXPECT_EQ(coinOf(fixture, id), c.holds) << c.why;
    }
    // A set drops duplicates, so five entries prove that all five refusals give different reasons.
    EXPECT_EQ(reasons.size(), std::size(cases));
}

TEST(FriendsRooms, OnlyTheHostStartsAndOnlyWithCompany) {
    ServerFixture fixture(testing::kNoComputerFill);
    Peer& owner = fixture.signedIn("host");
    const std::string code = host(fixture, owner, create("host"));
    // The request carries the code and nothing about the sender. Host and guest send the same
    // text, so the server has to tell them apart by their connections.
    const auto start = protocol::write(protocol::FriendPlay{code});
    owner.client.emit(protocol::event::kFriendPlay, start);
    Peer& guest = fixture.signedIn("guest");
    ASSERT_TRUE(join(fixture, guest, "guest", code).accepted());
    guest.client.emit(protocol::event::kFriendPlay, start);
    fixture.settle();
    // Two requests have been sent by now: one by the host while it was alone, one by a guest when
    // there were two. Neither may start the room.
    EXPECT_EQ(owner.count("vFGS"), 0);

    // The same request works now that the host has company; the room does not need to be full.
    owner.client.emit(protocol::event::kFriendPlay, start);
    ASSERT_TRUE(fixture.until([&] { return guest.count("vFGS") == 1; }));
    const auto begin = protocol::readFriendGameStart(*guest.last("vFGS"));
    EXPECT_EQ(begin->playMode[1], SeatType::Human);
    // Seats 2 and 3 were free at the start. Seat 2 is reported as empty, so it is not handed to a
    // computer player.
    EXPECT_EQ(begin->playMode[2], SeatType::Empty);
    // The start notice alone would not show that the match runs; a curP reaching the guest does.
    // More of them may follow, so the wait is for at least one.
    ASSERT_TRUE(fixture.until([&] { return guest.count("curP") >= 1; }));
}

TEST(FriendsRooms, AGuestLeavingFreesTheSlotAndIsRefunded) {
    ServerFixture fixture(testing::kNoComputerFill);
    Peer& owner = fixture.signedIn("host");
    const std::string code = host(fixture, owner, create("host"));
    Peer& guest = fixture.signedIn("guest");
    ASSERT_TRUE(join(fixture, guest, "guest", code).accepted());
    // The host's second OPI is the one awaited here, and its list has the guest at index 1.
    // Reading an earlier list would give no id for that seat.
    ASSERT_TRUE(fixture.until([&] { return owner.count("OPI") == 2; }));
    const std::string handle = protocol::readOtherPlayers(*owner.last("OPI"))->ids[1];

    guest.client.emit(protocol::event::kLeaveFriendRoom,
                      protocol::write(protocol::LeaveFriendRoom{{code, rules::ServerSeat{1}, "guest"}}));
    ASSERT_TRUE(fixture.until([&] { return owner.count("TPLR") == 1; }));
    const auto left = protocol::readPlayerLeft(*owner.last("TPLR"));
    // The notice must name the guest by the same id that the host was shown when the guest
    // arrived, so that a client can match the two.
    EXPECT_EQ(left->id, handle);
    EXPECT_FALSE(left->BS);
    EXPECT_EQ(coinOf(fixture, "guest"), kStart);
    // Leaving before the start undoes the booking completely: the coins return to 10000 and the
    // counted game is taken back. The host still waits, so its 500 stay paid.
    EXPECT_EQ(fixture.accounts().find("guest")->VFPG, 0);
    EXPECT_EQ(coinOf(fixture, "host"), kStart - 500);
}

TEST(FriendsRooms, TheHostLeavingDismissesTheRoomAndEveryoneIsRefundedOnce) {
    ServerFixture fixture(testing::kNoComputerFill);
    Peer& owner = fixture.signedIn("host");
    const std::string code = host(fixture, owner, create("host"));
    Peer& guest = fixture.signedIn("guest");
    ASSERT_TRUE(join(fixture, guest, "guest", code).accepted());
    owner.client.emit(protocol::event::kLeaveFriendRoom,
                      protocol::write(protocol::LeaveFriendRoom{{code, rules::ServerSeat{0}, "host"}}));
    ASSERT_TRUE(fixture.until([&] { return guest.count("RD") == 1; }));
    // The host left by its own request, so the dismissal is told to the guest and not to the host.
    EXPECT_EQ(owner.count("RD"), 0);
    // The dismissed guest's leave, as its notice sends it, pays nothing more.
    guest.client.emit(protocol::event::kLeaveGame,
                      protocol::write(protocol::LeaveGame{{code, rules::ServerSeat{1}, "guest"}}));
    // This goes out on the same connection after the leave, and the test takes its answer as the
    // sign that the leave has been handled too.
    guest.client.emit(protocol::event::kIsRoomThere,
                      protocol::write(protocol::IsRoomThere{{code, rules::ServerSeat{1}, "guest"}}));
    ASSERT_TRUE(fixture.until([&] { return guest.count("IRT") == 1; }));
    EXPECT_EQ(protocol::readRoomCheck(*guest.last("IRT"))->answer, protocol::RoomCheck::Answer::Gone);
    for (const std::string id : {"host", "guest"}) {
        // Each gets the 500 back exactly once. If the guest's late leave were paid as well, it
        // would hold 10500.
        EXPECT_EQ(coinOf(fixture, id), kStart) << id;
        EXPECT_EQ(fixture.accounts().find(id)->VFPG, 0) << id;
    }
    EXPECT_EQ(guest.count("WCU"), 0);
}

TEST(FriendsRooms, ASeatComesBackToTheWaitingRoomAndThenToTheMatch) {
    // With the match at its real pace it is still running when the seat comes back the second
    // time. An hour before any filling is far longer than the test takes.
    ServerFixture fixture({.fillAfter = 3600s, .timeScale = 1});
    Peer& owner = fixture.signedIn("host");
    const std::string code = host(fixture, owner, create("host"));
    Peer& guest = fixture.signedIn("guest");
    ASSERT_TRUE(join(fixture, guest, "guest", code).accepted());
    ASSERT_TRUE(fixture.until([&] { return guest.count("OPI") == 1; }));
    // The id that the guest knows the host by is kept from the first connection, to check that the
    // room still uses it after the return.
    const std::string hostHandle = protocol::readOtherPlayers(*guest.last("OPI"))->ids[0];
    guest.client.close();
    // The server has to notice the closed connection before the new one asks for the seat, so that
    // this is a return and not a second connection to a seat still in use.
    fixture.settle();

    const protocol::RoomSeat seat{code, rules::ServerSeat{1}, "guest"};
    // The new connection does not log in. The code, the seat and the account id in the request are
    // enough to get the place back.
    Peer& back = fixture.connect();
    back.client.emit(protocol::event::kIsRoomThere, protocol::write(protocol::IsRoomThere{seat}));
    back.client.emit(protocol::event::kReconnectToRoom, protocol::write(protocol::ReconnectToRoom{seat}));
    ASSERT_TRUE(fixture.until([&] { return back.count("IRT") == 1 && back.count("vsFRC") == 1; }));
    EXPECT_EQ(protocol::readRoomCheck(*back.last("IRT"))->answer, protocol::RoomCheck::Answer::LudoWaiting);
    const auto waiting = protocol::readFriendRoomBack(*back.last("vsFRC"));
    // The returning player sees the host under the same id as before and itself under its own
    // account id, while a free seat is written as "0".
    EXPECT_EQ(waiting->pIDs[0], hostHandle);
    EXPECT_EQ(waiting->pIDs[1], "guest");
    EXPECT_EQ(waiting->pIDs[2], "0");

    owner.client.emit(protocol::event::kFriendPlay, protocol::write(protocol::FriendPlay{code}));
    // The notice arrives on the new connection, so the waiting room has really taken it over in
    // place of the closed one.
    ASSERT_TRUE(fixture.until([&] { return back.count("vFGS") == 1; }));
    // The same two requests now find the match running, and the second is answered with GI instead
    // of vsFRC. The connection has one IRT already, which is why the wait asks for two.
    back.client.emit(protocol::event::kIsRoomThere, protocol::write(protocol::IsRoomThere{seat}));
    back.client.emit(protocol::event::kReconnectToRoom, protocol::write(protocol::ReconnectToRoom{seat}));
    ASSERT_TRUE(fixture.until([&] { return back.count("IRT") == 2 && back.count("GI") == 1; }));
    EXPECT_EQ(protocol::readRoomCheck(*back.last("IRT"))->answer, protocol::RoomCheck::Answer::LudoRunning);
    // The reader is given the game and the number of seats in addition to the text, and these have
    // to fit the room that was created.
    const auto running = protocol::readGameInfo(*back.last("GI"), {protocol::Game::Ludo, 4});
    EXPECT_TRUE(running->isvF);
    EXPECT_EQ(running->pIDs[1], "guest");
    // The match started with two of four seats, and the state sent on the return still shows the
    // others as empty.
    EXPECT_EQ(running->playMode[2], SeatType::Empty);
}

}  // namespace
}  // namespace server
