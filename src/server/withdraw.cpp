/*
 * Removes one seat from a match in two stages. Each withdrawSeat overload first resets what is
 * particular to its game, then hands over to the shared takeOut, which either ends the match or
 * passes the turn on. The game is changed in place, and a returned seat means that the match has
 * just ended.
 */
#include "server/withdraw.h"

namespace server {
namespace {

using rules::LocalSeat;

std::size_t idx(LocalSeat seat) {
    return static_cast<std::size_t>(seat.value);
}

/// Both games keep their seats, kinds, finishes, ranking, phase and turn under the same names.
template <class Game, class Phase>
std::optional<LocalSeat> takeOut(Game& game, LocalSeat seat, int seats, Phase over, Phase roll) {
    game.kinds[idx(seat)] = SeatType::Empty;
    const auto racing = [&](LocalSeat s) { return game.inPlay(s) && !game.hasFinished(s); };
    int left = 0;
    std::optional<LocalSeat> last;
    for (int s = 0; s < seats; ++s) {
        if (!racing(LocalSeat{s})) continue;
        ++left;
        last = LocalSeat{s};
    }
    // Here `last` is the single racing seat, or empty if none is left. Pushing it onto the ranking
    // gives it the next place: with one seat already ranked, the size becomes 2 and its index 1.
    if (left <= 1) {
        if (last) game.ranking.push_back(*last);
        game.phase = over;
        return last;
    }
    if (game.current == seat) {
        // Searches upwards from the leaver and wraps round: with 4 seats and seat 3 leaving, it
        // tries 0, 1, 2. At least two seats still race here.
        for (int tries = 1; tries <= seats; ++tries) {
            const LocalSeat next{(seat.value + tries) % seats};
            if (racing(next)) {
                game.current = next;
                break;
            }
        }
        game.phase = roll;
    }
    return std::nullopt;
}

}  // namespace

std::optional<LocalSeat> withdrawSeat(rules::ludo::Game& game, LocalSeat seat) {
    for (auto& token : game.table.tokens[idx(seat)]) token = rules::ludo::TokenPos::yard();
    // The roll in progress belonged to the leaver, so its movable tokens and streak must not carry
    // over to the next seat.
    if (game.current == seat) {
        game.movable = rules::ludo::TokenMask{};
        game.streak = rules::ludo::Streak{};
        game.passTurn = true;
    }
    return takeOut(game, seat, game.board().seats(), rules::ludo::Phase::Over, rules::ludo::Phase::Roll);
}

std::optional<LocalSeat> withdrawSeat(rules::snakes::Game& game, LocalSeat seat) {
    game.tokens[idx(seat)] = rules::snakes::Square::offBoard();
    return takeOut(game, seat, rules::snakes::kSeats, rules::snakes::Phase::Over, rules::snakes::Phase::Roll);
}

}  // namespace server
