#pragma once
// The drawn board: ring squares with the seats' start and star tints, the corner pieces, the home columns
// and the art of the Quick and Arrow modes (present in every mode, transparent outside its own).
#include <array>
#include <vector>

#include "engine/core/node.h"
#include "ludo/match/board_frame.h"
#include "rules/seats.h"
#include "rules/types.h"

namespace engine {
class Sprite;
}

namespace ludo {

class BoardView {
  public:
    /// Draws the board into `layer` for seats coloured by `colours` (colour numbers per seat).
    BoardView(engine::Node& layer, const BoardFrame& frame, RuleMode mode,
              const std::array<int, rules::kMaxSeats>& colours);

    /// The Quick mode's block over a seat's home column fades when that seat first captures.
    void openHomeColumn(int seat, float delay);
    /// Shows the art of `mode` as a board drawn in it shows it (a rejoined room brings its rule with its
    /// state); the Quick blocks of the seats in `captured` are open.
    void showMode(RuleMode mode, const std::array<bool, rules::kMaxSeats>& captured);

    /// Every piece drawn, in drawing order.
    const std::vector<engine::Sprite*>& pieces() const { return pieces_; }
    /// Corner piece `index` (2k and 2k + 1 at seat k's squares 4 and 5), or null.
    engine::Sprite* corner(int index) const;

  private:
    void drawRing(const std::array<int, rules::kMaxSeats>& colours);
    void drawCorners();
    void drawColumns(const std::array<int, rules::kMaxSeats>& colours);
    void drawArrowArt(bool shown);
    void drawQuickArt(bool shown, const std::array<int, rules::kMaxSeats>& colours);
    engine::Sprite& add(const char* picture, engine::Vec2 at, int z = 1);

    engine::Node& layer_;
    BoardFrame frame_;
    std::vector<engine::Sprite*> pieces_;
    std::vector<engine::Sprite*> squares_;
    std::vector<engine::Sprite*> corners_;
    /// The Arrow mode's straight arrows, then its round ones.
    std::vector<engine::Sprite*> arrowArt_;
    std::array<engine::Sprite*, rules::kMaxSeats> quickArrows_{};
    std::array<engine::Sprite*, rules::kMaxSeats> quickBlocks_{};
};

}  // namespace ludo
