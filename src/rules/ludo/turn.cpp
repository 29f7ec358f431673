/*
 * Runs the turns of a match as steps from one game state to the next. `roll` or `rollValue` sets
 * the die, then `afterRoll` finds the tokens that may move: with none the turn ends, with one it
 * is resolved at once, with several the game waits in `Phase::Choose` for `choose`. Moves and
 * penalties end in `endTurn`, which picks who rolls next. They share `passTurn`, set at each roll
 * and cleared by whatever earns another one, and `streak`, which counts equal rolls. Callers get a
 * changed copy, or nothing when the phase or the input does not fit.
 */
#include "rules/ludo/game.h"

namespace rules::ludo {
namespace {

std::size_t idx(LocalSeat seat) {
    return static_cast<std::size_t>(seat.value);
}

int racingSeats(const Game& game) {
    int racing = 0;
    for (int s = 0; s < game.board().seats(); ++s) {
        const LocalSeat seat{s};
        if (game.inPlay(seat) && !game.hasFinished(seat)) ++racing;
    }
    return racing;
}

/// With one seat left racing, it takes the last place without finishing and the match is over.
void endIfDecided(Game& game, Resolution& res) {
    if (racingSeats(game) > 1) return;
    for (int s = 0; s < game.board().seats(); ++s) {
        const LocalSeat seat{s};
        if (game.inPlay(seat) && !game.hasFinished(seat)) {
            game.ranking.push_back(seat);
            res.lastPlace = seat;
        }
    }
    game.phase = Phase::Over;
    res.gameOver = true;
}

/// The turn after a move, a penalty or a roll that moved nothing.
void endTurn(Game& game, Resolution& res) {
    // `finishIfHome` may have ended the match just before, and then no next seat may be chosen.
    if (game.phase == Phase::Over) {
        res.gameOver = true;
        return;
    }
    game.movable = TokenMask{};
    // A seat that has finished never rolls again, whatever its last move earned.
    if (!game.passTurn && !game.hasFinished(game.current)) {
        game.phase = Phase::Roll;
        res.sameSeatAgain = true;
        res.next = game.current;
        return;
    }
    // The streak belongs to one seat's run of rolls: it is dropped when the turn passes, but kept
    // by the early return above.
    game.streak = Streak{};
    const int seats = game.board().seats();
    for (int tries = 0; tries < seats; ++tries) {
        // On four seats, seat 3 is followed by (3 + 1 + 4) % 4 = 0. The last try comes back to the
        // seat that started the search.
        const LocalSeat seat{(game.current.value + 1 + seats) % seats};
        game.current = seat;
        if (game.inPlay(seat) && !game.hasFinished(seat)) {
            game.phase = Phase::Roll;
            res.next = seat;
            return;
        }
    }
    // No seat left to roll: the match cannot go on, so it ends rather than waits.
    endIfDecided(game, res);
}

void finishIfHome(Game& game, LocalSeat seat, Resolution& res) {
    if (!game.table.allHome(seat) || game.hasFinished(seat)) return;
    // Marked before `endIfDecided`, which would otherwise still count this seat as racing.
    game.finished[idx(seat)] = true;
    // The place is the ranking's size before the seat is added, so the first to finish gets 0.
    res.finish = FinishRecord{seat, static_cast<int>(game.ranking.size())};
    game.ranking.push_back(seat);
    endIfDecided(game, res);
}

void moveAndEnd(Game& game, TokenIndex token, Resolution& res) {
    game.streak.lastMoved = token;
    MoveRecord& record = res.move.emplace();
    moveTokenOn(game.table, record, game.current, token, game.dice);
    if (record.earnsRoll(game.switches.captureRollsAgain, game.switches.homeRollsAgain)) {
        game.passTurn = false;
    }
    // Has to come before `endTurn`, which checks whether the seat has finished and so overrules an
    // extra roll earned by this very move.
    if (record.reachedHome) finishIfHome(game, game.current, res);
    endTurn(game, res);
}

/// The penalty of a streak: the token goes back to its yard and the seat rolls again.
void penalise(Game& game, TokenIndex token, Resolution& res) {
    // With the counts at 0, another roll of the same value counts as the first of a new streak.
    game.streak.equalRolls = 0;
    game.streak.sameToken = 0;
    TokenPos& pos = game.table.at(game.current, token);
    res.penalty = PenaltyRecord{game.current, token, pos};
    pos = TokenPos::yard();
    game.passTurn = false;
    endTurn(game, res);
}

// Takes the lowest token number; tokens in the yard, in the column or at home are passed over.
std::optional<TokenIndex> firstOnRing(const Game& game) {
    for (int t = 0; t < kTokens; ++t) {
        if (game.table.at(game.current, TokenIndex{t}).onRing()) return TokenIndex{t};
    }
    return std::nullopt;
}

/// Names the tokens that may move; the value's own extra roll and a yard token's entry clear `passTurn`.
TokenMask checkMovable(Game& game, bool thirdSixArmed) {
    const int d = game.dice;
    TokenMask mask;
    for (int t = 0; t < kTokens; ++t) {
        const TokenPos pos = game.table.at(game.current, TokenIndex{t});
        bool may = false;
        if (pos.inYard()) {
            if (game.switches.releases(d)) {
                may = true;
                game.passTurn = false;
            } else if (thirdSixArmed) {
                may = true;
                // A token let in this way uses up the streak: `resolveSingle` then raises 0 to 1,
                // so this 6 is not treated as a third equal roll.
                game.streak.equalRolls = 0;
                game.passTurn = false;
            }
        } else if (pos.inColumn()) {
            // Home must be reached by the exact count: two steps away, a 1 or a 2 may move and a 3
            // may not.
            may = pos.tag() + d <= TokenPos::kHomeTag;
        } else {
            // A ring token never overshoots: from its entry square six steps reach home exactly.
            may = pos.onRing();
        }
        if (may) mask.add(TokenIndex{t});
    }
    return mask;
}

void resolveSingle(Game& game, TokenIndex token, Resolution& res) {
    Streak& st = game.streak;
    const int d = game.dice;
    bool thirdEqual = false;
    if (st.lastValue == d) {
        // Compared before `moveAndEnd` overwrites `lastMoved`. Rolls of 4, 4, 4 that move the same
        // token bring both counts to 3.
        st.sameToken = token == st.lastMoved ? st.sameToken + 1 : 1;
        ++st.equalRolls;
        thirdEqual = st.equalRolls == 3;
    } else {
        st.sameToken = 1;
        st.equalRolls = 1;
    }
    st.lastValue = d;
    if (thirdEqual) {
        if (game.switches.thirdSixReleases) game.passTurn = false;
        const Switches& sw = game.switches;
        if (sw.tripleRollPenalty || (sw.tripleSameTokenPenalty && st.sameToken == 3)) {
            // The penalty replaces the move; with no token on the ring to take it the turn goes on as
            // after a roll that moved nothing.
            if (const auto target = firstOnRing(game)) {
                penalise(game, *target, res);
            } else {
                endTurn(game, res);
            }
            return;
        }
    }
    moveAndEnd(game, token, res);
}

void afterRoll(Game& game, RollRecord& record) {
    Streak& st = game.streak;
    const int d = game.dice;
    if (game.switches.rollsAgain(d)) game.passTurn = false;
    // Must be read before this roll is counted: two sixes are on record and this is the third.
    const bool armed = d == 6 && st.lastValue == 6 && st.equalRolls == 2 && game.switches.thirdSixReleases;
    const TokenMask mask = checkMovable(game, armed);
    record.movable = mask;
    Resolution& res = record.resolution;
    if (mask.count() == 0) {
        // A roll that moves nothing still counts towards the streak, while `lastMoved` keeps the
        // token of the last real move.
        if (st.lastValue == d) {
            ++st.equalRolls;
        } else {
            st.equalRolls = 1;
            st.sameToken = 1;
        }
        st.lastValue = d;
        endTurn(game, res);
        return;
    }
    if (mask.count() == 1) {
        resolveSingle(game, mask.first(), res);
        return;
    }
    // The roll is counted here, but `lastValue` keeps the previous roll until `choose`, which
    // needs it to tell whether the die repeated.
    if (!armed) st.equalRolls = st.lastValue == d ? st.equalRolls + 1 : 1;
    // This penalty depends on the rolls alone, so it falls before a choice is offered; the
    // same-token penalty has to wait until `choose` knows the token.
    if (st.equalRolls == 3 && game.switches.tripleRollPenalty) {
        if (!game.table.at(game.current, st.lastMoved).pastEntry()) {
            penalise(game, st.lastMoved, res);
            return;
        }
    }
    game.phase = Phase::Choose;
    game.movable = mask;
    record.awaitsChoice = true;
}

void rollWith(Game& game, RollRecord& record, int value) {
    record.seat = game.current;
    record.value = value;
    game.dice = value;
    afterRoll(game, record);
}

}  // namespace

Game newGame(const MatchSetup& setup) {
    Game game;
    game.table.board = Board::withSeats(setup.seats);
    game.table.mode = setup.mode;
    game.switches = setup.switches;
    for (int s = 0; s < game.board().seats(); ++s) {
        const SeatType kind = setup.kinds[static_cast<std::size_t>(s)];
        game.kinds[static_cast<std::size_t>(s)] = takesPart(kind) ? kind : SeatType::Empty;
    }
    for (auto s = static_cast<std::size_t>(game.board().seats()); s < game.kinds.size(); ++s) {
        game.kinds[s] = SeatType::Empty;
    }
    game.phase = Phase::Roll;
    Resolution start;
    // A match needs two seats racing; with fewer it is over from the start, and a lone seat is put
    // in the ranking.
    if (racingSeats(game) < 2) {
        endIfDecided(game, start);
    } else {
        endTurn(game, start);
    }
    return game;
}

std::optional<Step<RollRecord>> roll(const Game& game, Rng& rng) {
    if (game.phase != Phase::Roll) return std::nullopt;
    std::optional<Step<RollRecord>> out(Step<RollRecord>{game, RollRecord{}});
    Game& next = out->game;
    // The turn passes unless a later step clears this, so it must be set before `rollWith`.
    next.passTurn = true;
    const bool waiting = next.table.allInYard(next.current);
    const int value = rollFairDie(next.history[idx(next.current)], waiting, next.switches.entryRule(), rng);
    rollWith(next, out->record, value);
    return out;
}

// Plays a value decided elsewhere: it draws nothing and leaves the die history alone.
std::optional<Step<RollRecord>> rollValue(const Game& game, int value) {
    if (game.phase != Phase::Roll || value < 1 || value > 6) return std::nullopt;
    std::optional<Step<RollRecord>> out(Step<RollRecord>{game, RollRecord{}});
    out->game.passTurn = true;
    rollWith(out->game, out->record, value);
    return out;
}

std::optional<Step<Resolution>> choose(const Game& game, TokenIndex token) {
    if (game.phase != Phase::Choose || !game.movable.has(token)) return std::nullopt;
    std::optional<Step<Resolution>> out(Step<Resolution>{game, Resolution{}});
    Game& next = out->game;
    Resolution& res = out->record;
    Streak& st = next.streak;
    // `lastValue` is still the roll before this one, so the next line must not move up. `passTurn`
    // is not reset here either, as it holds what the roll earned.
    if (st.lastValue == next.dice) st.sameToken = token == st.lastMoved ? st.sameToken + 1 : 1;
    st.lastValue = next.dice;
    if (st.equalRolls == 3 && st.sameToken == 3 && next.switches.tripleSameTokenPenalty) {
        // The chosen token stays; the last one moved pays when it can, else the turn simply goes on.
        if (!next.table.at(next.current, st.lastMoved).pastEntry()) {
            penalise(next, st.lastMoved, res);
        } else {
            endTurn(next, res);
        }
        return out;
    }
    moveAndEnd(next, token, res);
    return out;
}

std::optional<Game> play(const Game& game, const Move& move, Rng& rng) {
    if (move.isRoll) {
        auto step = roll(game, rng);
        if (!step) return std::nullopt;
        return step->game;
    }
    auto step = choose(game, move.token);
    if (!step) return std::nullopt;
    return step->game;
}

// The die values come from the seed and not from the moves, so the moves must be given in their
// first order. One that does not fit its phase makes the whole replay give nothing.
std::optional<Game> replay(const MatchSetup& setup, std::uint64_t seed, std::span<const Move> moves) {
    SeededRng rng(seed);
    Game game = newGame(setup);
    for (const Move& move : moves) {
        auto next = play(game, move, rng);
        if (!next) return std::nullopt;
        game = *next;
    }
    return game;
}

}  // namespace rules::ludo
