// A random Ludo match seen from its seats: the way back in after a lost connection, a leaver, chat, and
// the prize of a seat that was away when it won, delivered once.
#include <gtest/gtest.h>

#include <chrono>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "protocol/snapshot.h"
#include "rules/prizes.h"
#include "server_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Peer;
using testing::ServerFixture;

constexpr int kStart = 10000;
constexpr int kEntry = 500;
// Taken from the rules and not written as a number, so the expected balances follow a change of
// the prize.
const int kPrize = rules::onlinePrize(kEntry, 2);

// The game and the rule set keep the defaults of the request; only the id, the size and the entry
// are set.
protocol::Play play(std::string id) {
    protocol::Play request;
    request._id = std::move(id);
    request.roomSize = 2;
    request.bootvalue = kEntry;
    return request;
}

/// Two players facing each other in a running match: "acct-a" on seat 0, "acct-b" on seat 2.
struct Match {
    explicit Match(ServerFixture& f)
        : fixture(f), a(f.signedIn("acct-a", kStart)), b(f.signedIn("acct-b", kStart)) {
        a.client.emit(protocol::event::kPlay, protocol::write(play("acct-a")));
        b.client.emit(protocol::event::kPlay, protocol::write(play("acct-b")));
        // Both peers must have seen the start before a test goes on, as the tests close
        // connections or leave straight after this constructor.
        fixture.until([&] { return a.count("GS") == 1 && b.count("GS") == 1; });
        room = protocol::readRoomName(*a.last("roomName"))->rID;
    }
    // Only builds the address that leave, reconnect and room check messages share. It does not
    // check that the id belongs to the seat: "acct-a" goes with 0 and "acct-b" with 2.
    protocol::RoomSeat seatOf(const std::string& id, int seat) const {
        return {room, rules::ServerSeat{seat}, id};
    }

    // The fixture and both peers are references, so the fixture has to be declared before the
    // match and outlive it.
    ServerFixture& fixture;
    Peer& a;
    Peer& b;
    std::string room;
};

// Finds the first event of that name, whereas last gives the newest. If there is none, the result
// is the number of events, which compares as later than any real index.
size_t indexOf(const Peer& peer, std::string_view name) {
    for (size_t i = 0; i < peer.events.size(); ++i) {
        if (peer.events[i].first == name) return i;
    }
    return peer.events.size();
}

TEST(MatchFlow, AReconnectingSeatGetsTheSnapshotAndTheTurnAndPlaysOn) {
    ServerFixture fixture({.fillAfter = 3600s, .timeScale = 100});
    Match match(fixture);
    match.a.client.close();
    fixture.settle();

    Peer& back = fixture.connect();
    // The new connection has not logged in; the room, the seat and the account id in the message
    // are enough to get the seat back.
    back.client.emit(protocol::event::kReconnectToRoom,
                     protocol::write(protocol::ReconnectToRoom{match.seatOf("acct-a", 0)}));
    ASSERT_TRUE(fixture.until([&] { return back.count("GI") == 1 && back.count("curP") >= 1; }));
    // The snapshot has to come first, since a turn means nothing to a client that has no board
    // yet.
    EXPECT_LT(indexOf(back, "GI"), indexOf(back, "curP"));
    const auto info = protocol::readGameInfo(*back.last("GI"), {protocol::Game::Ludo, 4});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->pIDs[0], "acct-a");
    // The snapshot hides the opponent just as the room's list does: seat 2 is neither the account
    // id nor the "0" of an empty seat.
    EXPECT_NE(info->pIDs[2], "acct-b");
    EXPECT_NE(info->pIDs[2], "0");
    EXPECT_EQ(info->pIDs[1], "0");
    EXPECT_FALSE(info->isvF);
    EXPECT_EQ(info->playMode[2], SeatType::Human);
    EXPECT_EQ(info->playMode[3], SeatType::Empty);
    for (int s : {0, 2}) EXPECT_EQ(info->ludoPos[s].size(), 4u);
    const int before = back.count("DP");
    // At least three more rolls must arrive. No peer in this test sends "dice", so they come from
    // the server playing for the silent seats.
    ASSERT_TRUE(fixture.until([&] { return back.count("DP") > before + 2; }));
}

TEST(MatchFlow, ARoomThatIsGoneEndsTheMatchAndSettlesTheAccount) {
    ServerFixture fixture;
    fixture.signedIn("acct-a", 700);
    Peer& back = fixture.connect();
    // No room of this name was ever opened. The client is still led out in full: the match is
    // finished, then "OSC" and the account follow directly.
    back.client.emit(
        protocol::event::kReconnectToRoom,
        protocol::write(protocol::ReconnectToRoom{{"R0000gone", rules::ServerSeat{0}, "acct-a"}}));
    ASSERT_TRUE(fixture.until([&] { return back.count("MI") == 1; }));
    const size_t finish = indexOf(back, "gameFinish");
    // Without a "gameFinish" the index equals the number of events, and the two reads after it
    // would go past the end.
    ASSERT_LT(finish, back.events.size());
    EXPECT_EQ(back.events[finish + 1].first, "OSC");
    EXPECT_EQ(back.events[finish + 2].first, "MI");
    // The balance is the 700 of the login: a room that is gone neither charges nor pays.
    EXPECT_EQ(protocol::readMyInfo(*back.last("MI"))->coin, 700);
}

TEST(MatchFlow, ALeaverIsRankedLastAndWinsNothing) {
    ServerFixture fixture({.fillAfter = 3600s, .timeScale = 100});
    Match match(fixture);
    match.a.client.emit(protocol::event::kLeaveGame,
                        protocol::write(protocol::LeaveGame{match.seatOf("acct-a", 0)}));
    ASSERT_TRUE(fixture.until([&] { return match.b.count("gameFinish") == 1; }));
    std::vector<protocol::PlayerWin> wins;
    for (const auto& [name, data] : match.b.events) {
        if (name == "PW") wins.push_back(*protocol::readPlayerWin(data));
    }
    ASSERT_EQ(wins.size(), 2u);
    // The leaver is announced first, on place 1, the last of two as places count from 0. The one
    // who stays then gets place 0 and is the only one with Result set.
    EXPECT_EQ(wins[0], (protocol::PlayerWin{rules::ServerSeat{0}, 1, false, true}));
    EXPECT_EQ(wins[1], (protocol::PlayerWin{rules::ServerSeat{2}, 0, true, false}));
    EXPECT_EQ(match.a.count("PW"), 0);
    EXPECT_EQ(match.a.count("gameFinish"), 0);

    const Account leaver = *fixture.accounts().find("acct-a");
    const Account winner = *fixture.accounts().find("acct-b");
    // Both paid the entry, 10000 - 500 = 9500. The leaver does not get it back, and the winner has
    // the prize on top of the 9500.
    EXPECT_EQ(leaver.coin, kStart - kEntry);
    EXPECT_EQ(leaver.OMPW, 0);
    EXPECT_EQ(winner.coin, kStart - kEntry + kPrize);
    EXPECT_EQ(winner.OMPW, 1);
    EXPECT_EQ(winner.OMPPG, 1);
}

TEST(MatchFlow, ChatReachesTheOthersWithTheSendersRealSeatAndName) {
    ServerFixture fixture({.fillAfter = 3600s, .timeScale = 1});
    Match match(fixture);
    const std::string room = match.room;
    // The name and the seat in the message are false on purpose: "acct-a" sits on 0 and claims 2.
    // The receiver must be told the name from the login and the seat from the room.
    match.a.client.emit(
        protocol::event::kSendMessage,
        protocol::write(protocol::SendMessage{room, "Fake", "hello", rules::ServerSeat{2}, false}));
    match.a.client.emit(
        protocol::event::kSendMessage,
        protocol::write(protocol::SendMessage{room, "Fake", "emj_3.png", rules::ServerSeat{2}, true}));
    ASSERT_TRUE(fixture.until([&] { return match.b.count("RMSG") == 2; }));
    // The first "RMSG" is the text and the newest is the picture, which also checks that they
    // arrive in the order sent.
    const auto text = protocol::readReceiveMessage(match.b.events[indexOf(match.b, "RMSG")].second);
    const auto picture = protocol::readReceiveMessage(*match.b.last("RMSG"));
    EXPECT_EQ(*text,
              (protocol::ReceiveMessage{"hello", "Name of acct-a", rules::ServerSeat{0}, std::nullopt}));
    EXPECT_EQ(picture->picture, protocol::ChatPicture::fromFrameName("emj_3.png"));
    EXPECT_EQ(picture->pNo, rules::ServerSeat{0});
    fixture.settle();
    // The sender gets no copy of its own messages, so a client has to show them itself.
    EXPECT_EQ(match.a.count("RMSG"), 0);
}

// The winner is away when the match ends: its prize waits, and reaches it once, by the first way out.
TEST(MatchFlow, APrizeWonWhileAwayIsDeliveredOnce) {
    for (const bool byLogIn : {true, false}) {
        SCOPED_TRACE(byLogIn ? "inside MI" : "by WCU");
        ServerFixture fixture({.fillAfter = 3600s, .timeScale = 100});
        Match match(fixture);
        match.b.client.close();
        fixture.settle();
        match.a.client.emit(protocol::event::kLeaveGame,
                            protocol::write(protocol::LeaveGame{match.seatOf("acct-a", 0)}));
        // The prize is booked as owed because the winner has no connection. The balance stays at
        // 9500 until the prize is handed over.
        ASSERT_TRUE(fixture.until([&] { return fixture.accounts().owed("acct-b").has_value(); }));
        EXPECT_EQ(*fixture.accounts().owed("acct-b"), (protocol::WinCoinUpdate{kPrize, 0, 1, 0, 0}));
        EXPECT_EQ(fixture.accounts().find("acct-b")->coin, kStart - kEntry);

        Peer& back = fixture.connect();
        const auto check = protocol::write(protocol::IsRoomThere{match.seatOf("acct-b", 2)});
        // The order of the two messages decides the way out. If the login comes first, the prize
        // is already in the coins of "MI". If the room check comes first, it is sent as "WCU", and
        // the "MI" after it shows the new balance.
        if (!byLogIn) back.client.emit(protocol::event::kIsRoomThere, check);
        // The login names 1 coin, but the account exists already, so its stored balance is kept.
        back.client.emit(protocol::event::kLogIn, protocol::write(protocol::LogIn{"acct-b", "b", {"3"}, 1}));
        // Asked again after the login in both rounds, hence one or two "IRT" answers. A prize that
        // has been delivered must not come out a second time here.
        back.client.emit(protocol::event::kIsRoomThere, check);
        ASSERT_TRUE(
            fixture.until([&] { return back.count("MI") == 1 && back.count("IRT") == (byLogIn ? 1 : 2); }));
        fixture.settle();
        EXPECT_EQ(protocol::readRoomCheck(*back.last("IRT"))->answer, protocol::RoomCheck::Answer::Gone);
        const auto info = protocol::readMyInfo(*back.last("MI"));
        EXPECT_EQ(info->coin, kStart - kEntry + kPrize);
        EXPECT_EQ(info->OMPW, 1);
        ASSERT_EQ(back.count("WCU"), byLogIn ? 0 : 1);
        if (!byLogIn) {
            EXPECT_EQ(*protocol::readWinCoinUpdate(*back.last("WCU")),
                      (protocol::WinCoinUpdate{kPrize, 0, 1, 0, 0}));
            EXPECT_LT(indexOf(back, "WCU"), indexOf(back, "MI"));
        }
        // The store holds the prize exactly once, whichever way it went out.
        EXPECT_EQ(fixture.accounts().find("acct-b")->coin, kStart - kEntry + kPrize);
    }
}

}  // namespace
}  // namespace server
