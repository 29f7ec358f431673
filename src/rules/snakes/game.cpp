/*
 * Plays a match as a series of values: a roll works on a copy of the Game and hands back the
 * changed copy with a record of what happened. It moves the token, ranks the seat if it reached
 * the goal, ends the match when fewer than two seats still race, and otherwise passes the turn.
 * Both ways of rolling share that path; they differ in where the value comes from and in whether
 * the die's history moves on.
 */
#include "rules/snakes/game.h"

namespace rules::snakes {
namespace {

std::size_t idx(LocalSeat seat) {
    return static_cast<std::size_t>(seat.value);
}

int racingSeats(const Game& game) {
    int racing = 0;
    for (int s = 0; s < kSeats; ++s) {
        if (game.inPlay(LocalSeat{s}) && !game.hasFinished(LocalSeat{s})) ++racing;
    }
    return racing;
}

// The seat left over joins the ranking while its finished flag stays false. With three seats and
// places 0 and 1 taken, it gets place 2.
void endIfDecided(Game& game, RollRecord& record) {
    if (racingSeats(game) > 1) return;
    for (int s = 0; s < kSeats; ++s) {
        const LocalSeat seat{s};
        if (game.inPlay(seat) && !game.hasFinished(seat)) {
            game.ranking.push_back(seat);
            record.lastPlace = seat;
        }
    }
    game.phase = Phase::Over;
    record.gameOver = true;
}

void passTurn(Game& game, RollRecord& record) {
    if (game.dice == 6 && !game.hasFinished(game.current)) {
        record.sameSeatAgain = true;
        record.next = game.current;
        return;
    }
    // Four tries from seat 2 look at 3, 0, 1 and then 2 itself, so a seat that races alone would
    // get the turn back.
    for (int tries = 0; tries < kSeats; ++tries) {
        const LocalSeat seat{(game.current.value + 1) % kSeats};
        game.current = seat;
        if (game.inPlay(seat) && !game.hasFinished(seat)) {
            record.next = seat;
            return;
        }
    }
    endIfDecided(game, record);
}

std::optional<Rolled> rollWith(Game game, int value) {
    RollRecord record;
    record.seat = game.current;
    record.value = value;
    game.dice = value;
    record.move = moveToken(game.board, game.token(game.current), value);
    game.tokens[idx(game.current)] = record.move.to;
    if (record.move.reachedGoal) {
        game.finished[idx(game.current)] = true;
        // The place is the ranking's size before the push, so the first seat home gets 0. The
        // finished flag must be set before endIfDecided, which counts the seats still racing by
        // it.
        record.place = static_cast<int>(game.ranking.size());
        game.ranking.push_back(game.current);
        endIfDecided(game, record);
    }
    if (!record.gameOver) passTurn(game, record);
    return Rolled{game, record};
}

}  // namespace

MoveRecord moveToken(const Board& board, Square from, int dice) {
    MoveRecord move;
    move.dice = dice;
    move.from = from;
    move.to = from;
    if (dice < 1 || dice > 6) return move;
    if (!from.onBoard()) {
        // Entering stops on square 0: no piece and no goal is looked at there.
        if (dice == kEntryFace) {
            move.entered = true;
            move.to = Square::at(0);
        }
        return move;
    }
    const int start = from.index();
    // From square 95 a 5 would need square 100 and is refused, while a 4 lands exactly on 99.
    if (start + dice > kGoal) {
        move.overshoot = true;
        return move;
    }
    for (int i = 1; i <= dice; ++i) move.steps.push_back(Square::at(start + i));
    int end = start + dice;
    if (end != kGoal) {
        move.chain = board.chainFrom(end);
        if (!move.chain.links.empty()) end = move.chain.links.back().to;
    }
    move.to = Square::at(end);
    // Tested after the ride, so a chain that ends on the goal would count as well as a walk that
    // does.
    move.reachedGoal = end == kGoal;
    return move;
}

SeatType Game::kind(LocalSeat seat) const {
    // A seat out of range, such as the -1 that RollRecord::next starts with, reads as Empty
    // instead of indexing past the array.
    if (seat.value < 0 || seat.value >= kSeats) return SeatType::Empty;
    return kinds[idx(seat)];
}

bool Game::hasFinished(LocalSeat seat) const {
    return seat.value >= 0 && seat.value < kSeats && finished[idx(seat)];
}

std::optional<int> Game::placeOf(LocalSeat seat) const {
    for (std::size_t place = 0; place < ranking.size(); ++place) {
        if (ranking[place] == seat) return static_cast<int>(place);
    }
    return std::nullopt;
}

Game newGame(const MatchSetup& setup) {
    Game game;
    game.board = setup.board;
    for (std::size_t s = 0; s < kSeats; ++s) {
        game.kinds[s] = takesPart(setup.kinds[s]) ? setup.kinds[s] : SeatType::Empty;
    }
    game.phase = Phase::Roll;
    RollRecord start;
    // Returning here also bounds the search below: with two seats or more taking part, it meets
    // one before it runs past the last.
    if (racingSeats(game) < 2) {
        endIfDecided(game, start);
        return game;
    }
    while (!game.inPlay(game.current)) game.current = LocalSeat{game.current.value + 1};
    return game;
}

std::optional<Rolled> roll(const Game& game, Rng& rng) {
    if (game.phase != Phase::Roll) return std::nullopt;
    Game next = game;
    const bool waiting = !next.token(next.current).onBoard();
    // The die gets the history inside the copy, so the caller's game keeps its old one.
    const int value =
        rollFairDie(next.history[idx(next.current)], waiting, EntryRule::single(kEntryFace), rng);
    return rollWith(next, value);
}

std::optional<Rolled> rollValue(const Game& game, int value) {
    if (game.phase != Phase::Roll || value < 1 || value > 6) return std::nullopt;
    return rollWith(game, value);
}

}  // namespace rules::snakes
