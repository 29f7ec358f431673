#pragma once
// Turns played from a table: a position, the rolls and choices made, and where the turn went.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "ludo_fixture.h"

namespace rules::ludo::fixture {

struct Act {
    bool roll;
    int value;  // the die's value, or the token chosen
};
inline Act R(int value) {
    return {true, value};
}
inline Act Ch(int token) {
    return {false, token};
}

struct TurnCase {
    const char* name;
    std::vector<Placed> tokens = {};  // seat 0 is on turn; tokens not named wait in their yards
    std::vector<Act> acts = {};
    std::vector<Placed> expect = {};  // where tokens stand afterwards
    bool sameSeat = false;
    int next = 1;
    std::function<void(Game&)> prepare = {};
    Switches switches = {};
    RuleMode mode = RuleMode::Classic;
    bool awaits = false;              // the last roll waits for a choice
    std::optional<int> penalty = {};  // the token the last step sent back
    std::optional<Streak> streakAfter = {};
};

inline Streak streak(int lastValue, int equalRolls, int sameToken, int lastMoved) {
    return {lastValue, equalRolls, sameToken, TokenIndex{lastMoved}};
}

inline void runTurn(const TurnCase& c) {
    Game game = fixture::gameAt(4, 0, c.tokens, c.switches, c.mode);
    if (c.prepare) c.prepare(game);
    Resolution last;
    bool awaited = false;
    for (const Act& act : c.acts) {
        if (act.roll) {
            auto step = rollValue(game, act.value);
            ASSERT_TRUE(step) << "roll refused";
            game = step->game;
            awaited = step->record.awaitsChoice;
            last = step->record.resolution;
        } else {
            auto step = choose(game, TokenIndex{act.value});
            ASSERT_TRUE(step) << "choice refused";
            game = step->game;
            awaited = false;
            last = step->record;
        }
        fixture::expectSound(game);
    }
    for (const Placed& p : c.expect) {
        EXPECT_EQ(fixture::tagOf(game, p.seat, p.token), p.tag) << "token " << p.token;
    }
    EXPECT_EQ(awaited, c.awaits);
    if (c.awaits) return;
    EXPECT_EQ(last.sameSeatAgain, c.sameSeat);
    EXPECT_EQ(last.next.value, c.next);
    EXPECT_EQ(game.current.value, c.next);
    EXPECT_EQ(last.penalty.has_value(), c.penalty.has_value());
    if (last.penalty && c.penalty) {
        EXPECT_EQ(last.penalty->token.value, *c.penalty);
    }
    if (!c.sameSeat) {
        EXPECT_EQ(game.streak, Streak{});
    }
    if (c.streakAfter) {
        EXPECT_EQ(game.streak, *c.streakAfter);
    }
}

}  // namespace rules::ludo::fixture
