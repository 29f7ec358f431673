#pragma once
// The seats around the board: the three-layer base tinted in the seat's colour, the avatar frame and
// dice base (4 seats) or the name box (5 and 6 seats), the name, the pulse of the seat on turn and the
// place a seat took when it finished.
#include <array>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "ludo/match/board_frame.h"
#include "rules/seats.h"
#include "rules/types.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

namespace ludo {

struct SeatLook {
    int colour = 0;
    std::string name;
    SeatType kind = SeatType::Empty;
};

class SeatPanel {
  public:
    /// `online`: the 4-seat board shows each player's avatar in a round mask rather than the seat's token.
    SeatPanel(engine::Node& layer, const BoardFrame& frame, std::array<SeatLook, rules::kMaxSeats> seats,
              bool online = false);

    /// The pulse moves to `seat`; every other base stands white.
    void highlight(int seat);
    /// Writes the place (0 is first) on a seat that finished, replacing a place written before.
    void showPlace(int seat, int place);
    /// Online, the server's finishing number (1 is first): large on the 4-seat base, smaller beside the
    /// yard spot of token 1 on 5 and 6 seats; the base keeps its look.
    void showFinishNumber(int seat, int number);
    /// Every base stands white and still.
    void clearHighlight();
    /// Online: shows (opaque) or hides a seat's name and frames.
    void showSeat(int seat, bool shown);
    /// Online: the seat's player left; its name, frames and bases go and the leave marker shows.
    void showLeft(int seat);
    bool leftShown(int seat) const;
    /// Shows a downloaded picture (a file) as the seat's avatar, `width` units wide (4 seats only).
    void showPicture(int seat, const std::string& path, float width);
    /// The avatar in a seat's frame (4 seats), or null.
    engine::Sprite* avatar(int seat) const { return at(avatars_, seat); }
    /// The avatar frame (4 seats) or name box of a seat, or null.
    engine::Sprite* avatarFrame(int seat) const { return at(frames_, seat); }
    /// The base on which the dice stands at a seat (4 seats), or null.
    engine::Sprite* diceBase(int seat) const { return at(diceBases_, seat); }
    engine::Label* nameLabel(int seat) const { return at(names_, seat); }
    /// The first layer of a seat's base (tinted in its colour), or null.
    engine::Sprite* firstBase(int seat) const { return at(bases1_, seat); }
    /// The place or finishing number written on a seat, or null.
    engine::Label* placeLabel(int seat) const { return at(places_, seat); }

  private:
    template <class T>
    T* at(const std::array<T*, rules::kMaxSeats>& list, int seat) const {
        return seat >= 0 && seat < frame_.seats() ? list[static_cast<std::size_t>(seat)] : nullptr;
    }
    void buildSeat(int seat, const SeatLook& look);
    void buildFrames(int seat, const SeatLook& look);
    engine::Sprite& add(const std::string& picture, engine::Vec2 at, int z);

    engine::Node& layer_;
    /// Replaces the place label of a seat.
    void putPlace(int seat, std::shared_ptr<engine::Label> label);

    BoardFrame frame_;
    bool online_ = false;
    std::array<SeatLook, rules::kMaxSeats> seats_;
    std::array<engine::Sprite*, rules::kMaxSeats> bases1_{}, bases2_{}, bases3_{}, frames_{}, diceBases_{};
    std::array<engine::Label*, rules::kMaxSeats> names_{};
    std::array<engine::Label*, rules::kMaxSeats> places_{};
    std::array<engine::Sprite*, rules::kMaxSeats> avatars_{}, leaveMarks_{};
};

}  // namespace ludo
