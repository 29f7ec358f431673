/*
 * Carries out one move of one token and records what it did, without asking whether the turn
 * allows it. `moveTokenOn` walks the token step by step, lets an arrow shift the place reached,
 * stores the result in the table and then works out home arrival, safe landing and captures from
 * that final place. `moveToken` does the same on a copy and leaves its input as it was.
 */
#include "rules/ludo/table.h"

#include <algorithm>

namespace rules::ludo {
namespace {

bool opensColumn(const Table& table, LocalSeat seat) {
    return table.mode != RuleMode::Quick || table.hasCaptured[static_cast<std::size_t>(seat.value)];
}

// The entry square is tested before the ring step, so a seat whose column is closed walks past it
// and goes round again.
TokenPos stepFrom(const Table& table, LocalSeat seat, TokenPos pos) {
    if (pos.inColumn()) return TokenPos::column(pos.columnStep() + 1);
    if (pos.square() == table.board.entrySquare(seat) && opensColumn(table, seat)) return TokenPos::column(0);
    return TokenPos::ring(table.board.wrap(pos.square() + 1));
}

/// The steps of the move; gives the place after the last.
TokenPos walk(const Table& table, MoveRecord& record) {
    TokenPos pos = record.from;
    if (pos.inYard()) {
        // Leaving the yard is the whole move, whatever the die shows.
        record.leftYard = true;
        pos = TokenPos::ring(table.board.startSquare(record.seat));
        record.steps.push_back(pos);
        return pos;
    }
    // Stops early at home, so a die larger than the distance left records fewer steps than it
    // shows; a token already at home records none.
    for (int i = 0; i < record.dice && !pos.atHome(); ++i) {
        pos = stepFrom(table, record.seat, pos);
        record.steps.push_back(pos);
    }
    return pos;
}

TokenPos followArrow(const Table& table, MoveRecord& record, TokenPos pos) {
    if (table.mode != RuleMode::Arrow || !pos.onRing()) return pos;
    const Board& board = table.board;
    // Arrows do not chain: the square an arrow leads to is not tested again.
    if (board.isForwardArrow(pos.square())) {
        record.arrow = Arrow::Forward;
        return TokenPos::ring(board.wrap(pos.square() + 1));
    }
    if (pos.square() == board.shortcutSquare(record.seat)) {
        record.arrow = Arrow::Shortcut;
        return TokenPos::column(0);
    }
    return pos;
}

// Works on `record.to`, the place after any arrow, so tokens on the square where the arrow began
// are untouched. All tokens of other seats on the square go back, not just the first found.
void capture(Table& table, MoveRecord& record) {
    const int square = record.to.square();
    if (!record.to.onRing() || table.board.isSafe(square)) return;
    for (int q = 0; q < table.board.seats(); ++q) {
        if (q == record.seat.value) continue;
        for (int t = 0; t < kTokens; ++t) {
            TokenPos& other = table.at(LocalSeat{q}, TokenIndex{t});
            if (other.onRing() && other.square() == square) {
                record.captured[static_cast<std::size_t>(q)].add(TokenIndex{t});
                other = TokenPos::yard();
            }
        }
    }
    if (record.captureCount() == 0) return;
    bool& captured = table.hasCaptured[static_cast<std::size_t>(record.seat.value)];
    // Read before the flag is set on the next line; in the other order it would never be true.
    record.firstCapture = !captured;
    captured = true;
}

}  // namespace

int MoveRecord::captureCount() const {
    int count = 0;
    for (const TokenMask mask : captured) count += mask.count();
    return count;
}

bool Table::allInYard(LocalSeat seat) const {
    return std::ranges::all_of(tokens[static_cast<std::size_t>(seat.value)], &TokenPos::inYard);
}

bool Table::allHome(LocalSeat seat) const {
    return std::ranges::all_of(tokens[static_cast<std::size_t>(seat.value)], &TokenPos::atHome);
}

void moveTokenOn(Table& table, MoveRecord& record, LocalSeat seat, TokenIndex token, int dice) {
    record = MoveRecord{};
    record.seat = seat;
    record.token = token;
    record.dice = dice;
    record.from = table.at(seat, token);
    record.to = record.from;
    // Returns with `to` equal to `from`, no steps and the table unchanged.
    if (dice < 1 || dice > 6) return;
    const TokenPos pos = followArrow(table, record, walk(table, record));
    record.to = pos;
    table.at(seat, token) = pos;

    // A token that was home before the move does not count as arriving, so it cannot earn the
    // extra roll for reaching home.
    if (pos.atHome() && !record.from.atHome()) {
        record.reachedHome = true;
        if (table.mode == RuleMode::Quick) {
            for (TokenPos& other : table.tokens[static_cast<std::size_t>(seat.value)]) {
                // The moved token is already stored as home, so the flag rises only if another
                // token still had some way to go.
                record.allHomeAtOnce = record.allHomeAtOnce || !other.atHome();
                other = TokenPos::home();
            }
        }
    }
    if (pos.onRing()) {
        const Board& board = table.board;
        record.safeLanding = board.isStar(pos.square()) || (board.isStart(pos.square()) && !record.leftYard);
    }
    capture(table, record);
}

Moved moveToken(const Table& table, LocalSeat seat, TokenIndex token, int dice) {
    Moved out{table, {}};
    moveTokenOn(out.table, out.record, seat, token, dice);
    return out;
}

}  // namespace rules::ludo
