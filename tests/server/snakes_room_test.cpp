// A Snakes & Ladders room played to its end over the wire, and what its result books.
#include <gtest/gtest.h>

#include <chrono>

#include "protocol/events.h"
#include "protocol/requests.h"
#include "rules/prizes.h"
#include "server_fixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Peer;
using testing::ServerFixture;

constexpr int kStart = 10000;
constexpr int kEntry = 500;

protocol::Play snakes(std::string id) {
    protocol::Play request;
    request._id = std::move(id);
    request.roomSize = 2;
    request.bootvalue = kEntry;
    request.PM = protocol::Game::Snakes;
    return request;
}

// Rolls on each own "curP" and checks that every roll is followed by its move before the next turn.
struct Roller {
    Roller(Peer& p, rules::ServerSeat seat, std::string roomId)
        : peer(p), own(seat), room(std::move(roomId)) {}

    Peer& peer;
    rules::ServerSeat own;
    std::string room;
    // Index of the first event not yet handled, kept between calls; starting over would roll again
    // for every old "curP".
    size_t seen = 0;
    // True from a "DP" until its "SNLCM", whichever seat rolled.
    bool rolled = false;
    std::vector<std::string> faults;

    // Handles the events that came since the last call and returns the first "PW" that carries a
    // Result. That return leaves seen on the event, so a further call gives the same result again.
    std::optional<protocol::PlayerWin> step() {
        for (; seen < peer.events.size(); ++seen) {
            const auto& [name, data] = peer.events[seen];
            if (name == "curP") {
                if (rolled) faults.emplace_back("curP before SNLCM");
                // Both rollers are told of each turn, but only the one whose seat is named
                // answers, so a turn gets one "dice".
                if (protocol::readCurrentPlayer(data)->seat == own) {
                    peer.client.emit("dice", protocol::write(protocol::Dice{room}));
                }
            } else if (name == "DP") {
                if (rolled) faults.emplace_back("DP twice");
                rolled = true;
            } else if (name == "SNLCM") {
                if (!rolled) faults.emplace_back("SNLCM without DP");
                rolled = false;
            } else if (name == "CCMP" || name == "CT") {
                faults.push_back(name + " in Snakes & Ladders");
            } else if (name == "PW") {
                const auto win = protocol::readPlayerWin(data);
                if (win->Result) return *win;
            }
        }
        return std::nullopt;
    }
};

TEST(SnakesRooms, ARoomIsPlayedToItsEndAndTheResultIsBookedOnce) {
    ServerFixture fixture({.fillAfter = 3600s, .timeScale = 200});
    Peer& a = fixture.signedIn("acct-a", kStart);
    Peer& b = fixture.signedIn("acct-b", kStart);
    a.client.emit(protocol::event::kPlay, protocol::write(snakes("acct-a")));
    b.client.emit(protocol::event::kPlay, protocol::write(snakes("acct-b")));
    ASSERT_TRUE(fixture.until([&] { return a.count("GS") == 1 && b.count("GS") == 1; }));
    const auto room = *protocol::readRoomName(*a.last("roomName"));
    Roller first{a, room.myNo, room.rID};
    // The room id is shared, while each player's seat comes from its own "roomName".
    Roller second{b, protocol::readRoomName(*b.last("roomName"))->myNo, room.rID};

    std::optional<protocol::PlayerWin> result;
    ASSERT_TRUE(fixture.until(
        [&] {
            // Both must step in each round, since each rolls only for its own seat. The second
            // goes first because the wait ends as soon as the first has a result.
            second.step();
            result = first.step();
            return result.has_value();
        },
        120s));
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(first.faults.empty()) << first.faults.front();
    EXPECT_TRUE(second.faults.empty()) << second.faults.front();
    // The result can arrive ahead of "gameFinish", so the accounts are read only after both peers
    // have that event.
    ASSERT_TRUE(fixture.until([&] { return a.count("gameFinish") == 1 && b.count("gameFinish") == 1; }));

    // With two in play the loser gets nothing back; the winner the prize that the lobby showed.
    int places = 0;
    std::string winner;
    for (const auto& [name, data] : a.events) {
        if (name != "PW") continue;
        const auto win = protocol::readPlayerWin(data);
        ++places;
        // Place 0 is the winner's. If a sits at seat 0 and the event names seat 1 with place 0,
        // the winner is acct-b.
        if (win->pwNo == 0) winner = win->pNo == room.myNo ? "acct-a" : "acct-b";
    }
    EXPECT_EQ(places, 2);
    const std::string loser = winner == "acct-a" ? "acct-b" : "acct-a";
    const Account won = *fixture.accounts().find(winner);
    const Account lost = *fixture.accounts().find(loser);
    // The entry of 500 has left both accounts: the loser ends at 9500, the winner at 9500 plus the
    // prize for two players.
    EXPECT_EQ(won.coin, kStart - kEntry + rules::onlinePrize(kEntry, 2));
    EXPECT_EQ(lost.coin, kStart - kEntry);
    EXPECT_EQ(won.SOMPW, 1);
    EXPECT_EQ(lost.SOMPW, 0);
    // One match counted once for each player makes 2; booking the result twice would make 4.
    EXPECT_EQ(won.SOMPPG + lost.SOMPPG, 2);
    // A match of this game is counted in the SOM fields and leaves OMPPG at 0.
    EXPECT_EQ(won.OMPPG, 0);
    EXPECT_EQ(a.count("WCU") + b.count("WCU"), 0);
}

}  // namespace
}  // namespace server
