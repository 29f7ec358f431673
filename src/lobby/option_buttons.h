#pragma once
// The captioned buttons that both lobbies' set-up panels share: rule modes, player counts and START.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Menu;
class Node;
class MenuItemSprite;
}  // namespace engine

namespace lobby {

/// Rule-mode button `mode` (0 Classic, 1 Quick, 2 Arrow) with its caption, added to `menu` at `at`.
engine::MenuItemSprite* addModeButton(engine::Menu& menu, int mode, engine::Vec2 at,
                                      std::function<void()> onTap);
/// A player-count badge "vs<players>.png".
engine::MenuItemSprite* addCountButton(engine::Menu& menu, int players, int tag, engine::Vec2 at,
                                       std::function<void()> onTap);
/// START, outlined in green.
engine::MenuItemSprite* addStartButton(engine::Menu& menu, engine::Vec2 at, std::function<void()> onTap);
/// A white caption with a black outline (the panels' section headings), centred at `at` on `parent`.
void addHeading(engine::Node& parent, const std::string& text, engine::Vec2 at, engine::Size box,
                float size = 40);

}  // namespace lobby
