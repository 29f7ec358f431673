#pragma once
// The choice of board before an offline game: the standard board, or one of the player's own built in the
// editor. A full-screen layer over the set-up panel that opened it; hidden by scale 0.
#include <memory>

#include "engine/core/geometry.h"
#include "services/scene_id.h"

namespace engine {
class Node;
class Sprite;
class MenuItemSprite;
}  // namespace engine

namespace snakes {

class BoardChoice {
  public:
    /// Built hidden on `lobby` at `centre`, z 22.
    BoardChoice(engine::Node& lobby, engine::Vec2 centre);

    /// Shows the choice for a game in `mode`.
    void open(GameMode mode);
    void close();
    bool isOpen() const;
    GameMode mode() const { return mode_; }

    /// The two buttons: ignored while the tapped button moves.
    void playDefault();
    void playCustom();

    engine::MenuItemSprite& defaultButton() const { return *default_; }
    engine::MenuItemSprite& customButton() const { return *custom_; }

  private:
    std::shared_ptr<engine::Sprite> layer_;
    engine::MenuItemSprite* default_ = nullptr;
    engine::MenuItemSprite* custom_ = nullptr;
    GameMode mode_ = GameMode::VsComputer;
};

}  // namespace snakes
