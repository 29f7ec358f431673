#pragma once
// The message that START shows when the board has too few or too many snakes or ladders: it rises from
// below the screen, waits and fades away. Each press makes a new one.
#include "engine/core/geometry.h"
#include "rules/snakes/placement.h"

namespace engine {
class Node;
}

namespace snakes {

/// The English text for a count that START refuses; empty for `PieceCount::Ok`.
const char* countMessage(rules::snakes::PieceCount count);

/// Adds the toast for `count` to `scene`; nothing for `PieceCount::Ok`.
void showCountToast(engine::Node& scene, engine::Size win, rules::snakes::PieceCount count);

}  // namespace snakes
