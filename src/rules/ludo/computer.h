#pragma once
// The computer's choice among the tokens that may move: a fixed list of preferences by level, tried one
// after the other; within a preference the lower token wins. No look-ahead and no chance.
#include <optional>

#include "rules/ludo/game.h"

namespace rules::ludo {

/// The token a computer seat moves now; nothing unless the match waits for a choice.
std::optional<TokenIndex> computerChoice(const Game& game, Difficulty level);

/// True when a token of another seat stands on `target` (reduced onto the ring) and could be captured
/// there: the square is not safe and the token has not entered its home column.
bool canCaptureAt(const Game& game, int target);

}  // namespace rules::ludo
