// What the online STARTs write for the match: the seats, the entry paid and the prize, the counters, and
// which traces of an older room they clear.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "lobby/entry_stepper.h"
#include "lobby/online_start.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace {

// The seat kinds as the plain ints that UserData stores, so the expected tables below compare
// directly with storedSeats().
constexpr int H = static_cast<int>(SeatType::Human);
constexpr int E = static_cast<int>(SeatType::Empty);
constexpr int C = static_cast<int>(SeatType::CPU);

// Numbered keys count from 1, so key("opName", 4) gives "opName4".
std::string key(const char* stem, int k) {
    return stem + std::to_string(k);
}

class OnlineHandOff : public ::testing::Test {
  protected:
    /// A player in the middle of everything an old room and a rejoin check leave behind.
    void SetUp() override {
        // The old values stand out from what a hand-off writes: a winAmount of 77, for example,
        // shows whether the prize was replaced or left alone.
        UserData& d = *UserData::get();
        d.setIntegerForKey("Coin", 10000);
        d.setStringForKey("winAmount", "77");
        d.setStringForKey("roomID", "123456");
        d.setIntegerForKey("myNo", 2);
        d.setBoolForKey("ReJoin", true);
        // All six seats start as CPU, so a seat that a hand-off does not write still reads as C.
        lobby::SeatPlan computer{};
        computer.fill(SeatType::CPU);
        lobby::writeSeats(computer);
        for (int k = 1; k <= 6; ++k) d.setStringForKey(key("opName", k).c_str(), "old");
        // The counters of both games start at 3. Counting a match for the wrong game would
        // therefore show twice: a 3 where 4 is expected, and a 4 where 3 is.
        for (const char* counter : {"totalPlayVsOMP", "StotalPlayVsOMP", "totalPlayVsF", "StotalPlayVsF"}) {
            d.setIntegerForKey(counter, 3);
        }
        GameUtils& g = *GameUtils::get();
        g.isPWF = g.isPWFJoiner = g.isRejoinInGame = true;
        g.ruleMode = static_cast<int>(RuleMode::Quick);
        SocketUtils::get()->isVsF = true;
    }
    static std::array<int, 6> storedSeats() {
        std::array<int, 6> seats{};
        for (int k = 1; k <= 6; ++k) {
            seats[static_cast<std::size_t>(k - 1)] =
                UserData::get()->getIntegerForKey(key("playerMode", k).c_str(), -9);
            // The seats are kept twice, in UserData under playerMode1 to playerMode6 and in
            // GameUtils::playerMode from index 0. Reading them also checks that the two copies
            // agree.
            EXPECT_EQ(GameUtils::get()->playerMode[static_cast<std::size_t>(k - 1)],
                      seats[static_cast<std::size_t>(k - 1)]);
        }
        return seats;
    }
    static int stored(const char* k) { return UserData::get()->getIntegerForKey(k, -1); }
    // The fallback differs from the single space that a cleared text holds, so a missing key is
    // not mistaken for a cleared one.
    static std::string text(const char* k) { return UserData::get()->getStringForKey(k, "?"); }
};

struct RandomCase {
    bool ludo;
    int players, entry;
    std::array<int, 6> seats;
};

TEST_F(OnlineHandOff, RandomRoomPaysSeatsAndForgetsTheOldRoom) {
    // Two players take seats 1 and 3, with seat 2 left empty between them; three or four fill the
    // seats in order from the first.
    const RandomCase cases[] = {
        {true, 2, 2000, {H, E, H, E, E, E}},
        {true, 4, 500, {H, H, H, H, E, E}},
        // Snakes & Ladders seats four; the last two keep what they held.
        {false, 2, 10000, {H, E, H, E, C, C}},
        {false, 3, 500, {H, H, H, E, C, C}},
        {false, 4, 2000, {H, H, H, H, C, C}},
    };
    for (const RandomCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + (c.ludo ? " Ludo" : " Snakes"));
        // The fixture has run this once before the test body, but each case takes its entry from
        // Coin and raises a counter, so the old state is rebuilt for every case.
        SetUp();
        const lobby::OnlineGame& game = c.ludo ? lobby::kLudoOnline : lobby::kSnakesOnline;
        lobby::RoomChoice choice;
        choice.players = c.players;
        choice.entry = c.entry;
        choice.prize = lobby::randomRoomPrize(c.entry, c.players);
        // Only Ludo is given a rule here. For Snakes the mode is expected to read Quick at the
        // end, the value SetUp put there.
        if (c.ludo) choice.rule = RuleMode::Arrow;
        lobby::storeRandomRoom(game, choice);

        EXPECT_EQ(storedSeats(), c.seats);
        // The entry is taken from the 10000 of SetUp: an entry of 2000 leaves 8000, and one of
        // 10000 leaves exactly 0.
        EXPECT_EQ(stored("Coin"), 10000 - c.entry);
        EXPECT_EQ(text("entryAmount"), std::to_string(c.entry));
        EXPECT_EQ(text("winAmount"), std::to_string(choice.prize));
        EXPECT_EQ(stored(c.ludo ? "totalPlayVsOMP" : "StotalPlayVsOMP"), 4);
        EXPECT_EQ(stored(c.ludo ? "StotalPlayVsOMP" : "totalPlayVsOMP"), 3);
        // A cleared text is stored as one space, not as an empty string; code that tests for "no
        // room" has to compare with that.
        EXPECT_EQ(text("roomID"), " ");
        EXPECT_EQ(stored("myNo"), -1);
        EXPECT_EQ(text("opName4"), " ");
        EXPECT_FALSE(UserData::get()->getBoolForKey("ReJoin", true));
        const GameUtils& g = *GameUtils::get();
        EXPECT_FALSE(g.isPWF || g.isPWFJoiner || g.isRejoinInGame || SocketUtils::get()->isVsF);
        EXPECT_EQ(g.ruleMode, static_cast<int>(c.ludo ? RuleMode::Arrow : RuleMode::Quick));
    }
}

struct FriendsCase {
    bool ludo;
    int seats;
    std::array<int, 6> kinds;
};

TEST_F(OnlineHandOff, NewFriendsRoomIsCreatedHereAndKeepsNoRejoin) {
    // A friends room writes all six seats for Snakes too: its last two become Empty, where a
    // random Snakes room leaves them as they were.
    const FriendsCase cases[] = {
        {true, 4, {H, H, H, H, E, E}},
        {true, 5, {H, H, H, H, H, E}},
        {true, 6, {H, H, H, H, H, H}},
        {false, 4, {H, H, H, H, E, E}},
    };
    for (const FriendsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + (c.ludo ? " Ludo" : " Snakes"));
        SetUp();
        lobby::RoomChoice choice;
        choice.players = c.seats;
        choice.entry = 100000;
        lobby::storeFriendsRoom(c.ludo ? lobby::kLudoOnline : lobby::kSnakesOnline, choice);

        EXPECT_EQ(storedSeats(), c.kinds);
        // The balance is not clamped at 0: 10000 - 100000 is stored as -90000.
        EXPECT_EQ(stored("Coin"), 10000 - 100000);
        EXPECT_EQ(text("entryAmount"), "100000");
        EXPECT_EQ(text("winAmount"), "77");  // the room's start brings the prize
        EXPECT_EQ(stored(c.ludo ? "totalPlayVsF" : "StotalPlayVsF"), 4);
        EXPECT_EQ(stored(c.ludo ? "StotalPlayVsF" : "totalPlayVsF"), 3);
        EXPECT_EQ(text("roomID"), "123456");  // the match's answer replaces it
        EXPECT_FALSE(UserData::get()->getBoolForKey("ReJoin", true));
        const GameUtils& g = *GameUtils::get();
        // SetUp raised both isPWF and isPWFJoiner; a room created here keeps the first and drops
        // the second.
        EXPECT_TRUE(g.isPWF);
        EXPECT_FALSE(g.isPWFJoiner || g.isRejoinInGame || SocketUtils::get()->isVsF);
    }
}

TEST(RandomRoomPrize, ThreePlayersPayAsTwo) {
    struct Case {
        int entry, players, prize;
    };
    // Two players win 1.9 entries and four win 2.8, so 500 gives 950 or 1400. Three get the
    // two-player prize: 1000000 gives 1900000. An entry of 1999 gives 0 instead of a scaled prize.
    for (const Case& c : {Case{500, 2, 950}, Case{500, 3, 950}, Case{500, 4, 1400}, Case{2000, 2, 3800},
                          Case{10000, 4, 28000}, Case{1000000, 3, 1900000}, Case{1999, 2, 0}}) {
        EXPECT_EQ(lobby::randomRoomPrize(c.entry, c.players), c.prize) << c.entry << " for " << c.players;
    }
}

}  // namespace
