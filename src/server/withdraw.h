#pragma once
// Taking a leaver's seat out of a match between two turns: the seat stops taking part, its tokens go
// back to the yard (off the board), and the turn moves on when it was the seat's. With one seat left
// racing, that seat is ranked and the match is over.
#include <optional>

#include "rules/ludo/game.h"
#include "rules/snakes/game.h"

namespace server {

/// The seat still racing, ranked last, when the match ended by the withdrawal.
std::optional<rules::LocalSeat> withdrawSeat(rules::ludo::Game& game, rules::LocalSeat seat);
std::optional<rules::LocalSeat> withdrawSeat(rules::snakes::Game& game, rules::LocalSeat seat);

}  // namespace server
