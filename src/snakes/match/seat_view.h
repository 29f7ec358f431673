#pragma once
// The four seats around the board: the seat base with the seat's token picture and name, the dice stand,
// and the place a seat took when it finished. A seat that takes no part is drawn fully transparent.
// The names stand beside the bases where the screen is tall enough, else across the bases' lower rims.
#include <array>
#include <string>

#include "engine/core/node.h"
#include "snakes/match/board_view.h"
#include "snakes/match/seating.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

namespace snakes {

class SeatView {
  public:
    /// `homeBottom` is the lower edge of the home button, which the upper waiting tokens keep clear of.
    SeatView(engine::Node& layer, const BoardPlace& place, const Seating& seating, float homeBottom);

    /// The centre of a seat's base and of its dice stand.
    engine::Vec2 baseAt(int seat) const;
    engine::Vec2 diceStandAt(int seat) const;
    /// The place of a token that has not entered the board.
    engine::Vec2 waitingAt(int seat) const;
    /// Writes the place (0 is first) over the base of a seat that finished.
    void showPlace(int seat, int place);

    engine::Label* nameLabel(int seat) const { return names_[static_cast<std::size_t>(seat)]; }
    engine::Label* placeLabel(int seat) const { return places_[static_cast<std::size_t>(seat)]; }
    engine::Sprite* base(int seat) const { return bases_[static_cast<std::size_t>(seat)]; }
    engine::Sprite* stand(int seat) const { return stands_[static_cast<std::size_t>(seat)]; }
    /// The seat's picture: the player's avatar in its round mask online, the seat's token on this device.
    engine::Sprite* picture(int seat) const { return pictures_[static_cast<std::size_t>(seat)]; }
    /// Writes a name on a seat, cut to `width` units, and places it again for its new length.
    void showName(int seat, const std::string& name, float width);
    /// Shows a downloaded picture (a file) in the seat's frame, `width` units wide.
    void showPicture(int seat, const std::string& path, float width);

  private:
    /// The names fit beside the bases, under the lower row and over the upper one, inside the screen.
    bool namesBeside(float baseHeight, float nameHeight) const;
    engine::Vec2 nameAt(int seat, engine::Size base, engine::Size name, bool inside) const;

    engine::Node& layer_;
    BoardPlace place_;
    /// How far the upper tokens wait from the middle.
    float upperApart_ = 0;
    /// Whether the names stand across the bases' lower rims, for all four seats alike.
    bool inside_ = false;
    std::array<engine::Sprite*, kSeats> bases_{}, stands_{}, pictures_{};
    std::array<engine::Label*, kSeats> names_{};
    std::array<engine::Label*, kSeats> places_{};
};

}  // namespace snakes
