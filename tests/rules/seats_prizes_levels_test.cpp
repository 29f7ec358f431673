/*
 * Checks the small rule functions around a match: seat numbering, prizes, entry steps and levels.
 * The seat tests turn server seats and ring squares so that the own seat becomes local seat 0. The
 * prize and level tests compare results with fixed numbers, including inputs outside the tables,
 * which give 0 or no value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "rules/levels.h"
#include "rules/prizes.h"
#include "rules/seats.h"
#include "table.h"

namespace rules {
namespace {

// Two and three players share the four-seat board, and any count outside 2 to 6 tried here also
// falls back to 4.
TEST(Seats, RawCountGivesBoardSize) {
    struct Case {
        const char* name;
        int raw;
        int seats;
    };
    const std::vector<Case> cases{{"two players", 2, 4}, {"three players", 3, 4}, {"four", 4, 4},
                                  {"five", 5, 5},        {"six", 6, 6},           {"one", 1, 4},
                                  {"seven", 7, 4},       {"negative", -3, 4}};
    testing::forEachCase(cases, [](const Case& c) { EXPECT_EQ(ludoBoardSeats(c.raw), c.seats); });
}

// The local seat is the server seat minus the own seat, wrapped into the seat count: server 0 with
// own seat 2 of 4 gives -2, which wraps to 2. An own seat of -1 is still calculated with, while a
// server seat outside the room gives no value.
TEST(Seats, ServerSeatsTurnSoTheOwnSeatIsLocalZero) {
    struct Case {
        const char* name;
        int server;
        int own;
        int seats;
        std::optional<int> local;
    };
    const std::vector<Case> cases{
        {"own seat", 2, 2, 4, 0},
        {"after own", 3, 2, 4, 1},
        {"wraps", 0, 2, 4, 2},
        {"wraps further", 1, 2, 4, 3},
        {"six seats", 0, 5, 6, 1},
        {"outside the room", 4, 0, 4, std::nullopt},
        {"negative seat", -1, 0, 4, std::nullopt},
        {"own seat -1", 0, -1, 4, 1},
    };
    testing::forEachCase(cases, [](const Case& c) {
        const auto local = toLocal(ServerSeat{c.server}, ServerSeat{c.own}, c.seats);
        // Once both sides agree on having a value, the early return below covers the empty cases
        // and the later reads are valid.
        ASSERT_EQ(local.has_value(), c.local.has_value());
        if (!local) return;
        EXPECT_EQ(local->value, *c.local);
        // Turning back must give the seat started from, which also holds for the own seat of -1.
        EXPECT_EQ(toServer(*local, ServerSeat{c.own}, c.seats)->value, c.server);
    });
}

// Each seat is 13 ring squares apart. On four seats the ring has 52 squares, so square 5 seen from
// seat 1 is 5 - 13 = -8, which wraps to 44. On six seats it has 78, and 0 - 26 wraps to 52. Column
// and yard tags are not ring squares and must pass through unchanged.
TEST(Seats, RingSquaresTurnWithTheSeats) {
    struct Case {
        const char* name;
        int square;
        int own;
        int seats;
        int local;
    };
    const std::vector<Case> cases{{"own seat 1 on four seats", 5, 1, 4, 44},
                                  {"own seat 2 on six seats", 0, 2, 6, 52},
                                  {"own seat 0 keeps squares", 17, 0, 5, 17},
                                  {"home column is not turned", 103, 1, 4, 103},
                                  {"yard is not turned", -1, 1, 4, -1}};
    testing::forEachCase(cases, [](const Case& c) {
        EXPECT_EQ(ringSquareToLocal(c.square, ServerSeat{c.own}, c.seats), c.local);
    });
}

// No humans pays the same as one. Past four humans the prize grows by the step from three to four:
// for an entry of 500 that step is 475, so 2350 becomes 2825 for five and 3300 for six.
TEST(Prizes, FriendsRoomsByHumanSeats) {
    struct Case {
        const char* name;
        int entry;
        int humans;
        int prize;
    };
    const std::vector<Case> cases{
        {"no humans as one", 500, 0, 950},
        {"one", 2000, 1, 3800},
        {"two", 10000, 2, 28000},
        {"three", 100000, 3, 375000},
        {"four", 1000000, 4, 4700000},
        {"five continues the last step", 500, 5, 2825},
        {"six continues the last step", 500, 6, 3300},
        {"six at 2000", 2000, 6, 13200},
        {"entry off the table", 700, 2, 0},
    };
    testing::forEachCase(cases, [](const Case& c) { EXPECT_EQ(friendsPrize(c.entry, c.humans), c.prize); });
}

// Stepping moves to the neighbouring entry in the table, and there is no value past either end or
// for an entry not in it.
TEST(Prizes, OnlineRoomsEntrySteppingAndWheel) {
    EXPECT_EQ(onlinePrize(2000, 2), 3800);
    EXPECT_EQ(onlinePrize(1000000, 4), 2800000);
    EXPECT_EQ(onlinePrize(1234, 4), 0);
    EXPECT_EQ(steppedEntry(500, true), 2000);
    EXPECT_EQ(steppedEntry(100000, false), 10000);
    EXPECT_EQ(steppedEntry(500, false), std::nullopt);
    EXPECT_EQ(steppedEntry(1000000, true), std::nullopt);
    EXPECT_EQ(steppedEntry(700, true), std::nullopt);
    // Draws count from 1, so draw 1 reads index 0. A prize of 0 is both a real field of the wheel
    // and the answer to a draw past 8.
    const std::vector<int> wheel{0, 500, 3000, 1000, 2000, 100, 250, 5000};
    for (int draw = 1; draw <= 8; ++draw) {
        EXPECT_EQ(wheelPrize(draw), wheel[static_cast<std::size_t>(draw - 1)]);
    }
    EXPECT_EQ(wheelPrize(9), 0);
}

// Level 1 takes 5 wins and each later level one more, so level 2 runs from 5 to 10 and level 3
// starts at 11. Level 100 starts at 5346 and takes 104 wins, which puts 5449 at 103/104. From 5450
// on, level 101 is the top and its progress stays 0.
TEST(Levels, FromWins) {
    struct Case {
        const char* name;
        long long wins;
        int level;
        double progress;
    };
    const std::vector<Case> cases{
        {"none", 0, 1, 0.0},
        {"four", 4, 1, 0.8},
        {"five", 5, 2, 0.0},
        {"ten", 10, 2, 5.0 / 6.0},
        {"eleven", 11, 3, 0.0},
        {"5449", 5449, 100, 103.0 / 104.0},
        {"5450", 5450, 101, 0.0},
        {"beyond stays at the top", 5451, 101, 0.0},
        {"far beyond", 1000000, 101, 0.0},
        {"negative as none", -4, 1, 0.0},
    };
    testing::forEachCase(cases, [](const Case& c) {
        const Level level = levelForWins(c.wins);
        EXPECT_EQ(level.number, c.level);
        EXPECT_NEAR(level.progress, c.progress, 1e-12);
    });
    EXPECT_NEAR(170 * levelForWins(4).progress, 136.0, 1e-9);
    EXPECT_NEAR(341 * levelForWins(4).progress, 272.8, 1e-9);
}

}  // namespace
}  // namespace rules
