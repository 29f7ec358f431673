#pragma once
// The entry of an online room: a box with the entry (and, for a random room, the prize it would win) and an
// arrow on either side that steps through the entry table. The entry is kept as its place in the table;
// the labels only show it.
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

namespace lobby {

struct StepperLook {
    bool showsPrize = true;  ///< a random room shows its prize above the entry
    bool clicks = true;      ///< the arrows play the click
    float press = 0.95f;     ///< an arrow's scale at the bottom of its press
    float arrowGap = 180;    ///< each arrow's distance from the box's centre
};

class EntryStepper {
  public:
    /// The box goes on `parent` centred at `at`, the arrows into `menu` (in the same space) beside it.
    /// Starts at the smallest entry.
    EntryStepper(engine::Node& parent, engine::Menu& menu, engine::Vec2 at, const StepperLook& look);
    ~EntryStepper();
    // Its buttons call back into it by address.
    EntryStepper(const EntryStepper&) = delete;
    EntryStepper& operator=(const EntryStepper&) = delete;

    /// An arrow: one step down or up; nothing past either end or while the arrow still presses.
    void step(bool up);
    /// The prize shown follows the room size.
    void setPlayers(int players);

    int entry() const;
    /// The prize of the room chosen; 0 where no prize is shown.
    int prize() const;
    engine::MenuItemSprite& arrow(bool up) const { return up ? *plus_ : *minus_; }
    engine::Label& entryLabel() const { return *entryLabel_; }
    /// Null where no prize is shown.
    engine::Label* prizeLabel() const { return prizeLabel_.get(); }

  private:
    void show();

    StepperLook look_;
    int index_ = 0;
    int players_ = 2;
    std::shared_ptr<engine::Sprite> box_;
    std::shared_ptr<engine::Label> entryLabel_, prizeLabel_;
    engine::MenuItemSprite* minus_ = nullptr;
    engine::MenuItemSprite* plus_ = nullptr;
};

/// The prize of a random room for `entry`; a room of three pays as a room of two. 0 off the table.
int randomRoomPrize(int entry, int players);

}  // namespace lobby
