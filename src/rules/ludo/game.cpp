/*
 * Answers questions about a match's seats without changing it, checking seat numbers against the
 * board before they index an array.
 */
#include "rules/ludo/game.h"

namespace rules::ludo {

SeatType Game::kind(LocalSeat seat) const {
    // On a four-seat board seats 4 and 5 read as Empty, whatever the array holds for them.
    if (!board().hasSeat(seat)) return SeatType::Empty;
    return kinds[static_cast<std::size_t>(seat.value)];
}

bool Game::hasFinished(LocalSeat seat) const {
    return board().hasSeat(seat) && finished[static_cast<std::size_t>(seat.value)];
}

std::optional<int> Game::placeOf(LocalSeat seat) const {
    for (std::size_t place = 0; place < ranking.size(); ++place) {
        if (ranking[place] == seat) return static_cast<int>(place);
    }
    return std::nullopt;
}

}  // namespace rules::ludo
