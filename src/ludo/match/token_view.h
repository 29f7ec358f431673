#pragma once
// The tokens on the board. Each sprite carries its position as tag (-1 yard, ring square, 100 .. 105 home
// column and home) and "Y" as name while it may move on this roll, "N" otherwise. A move record of the
// rules is played here as steps, arrows, captures and the home arrival.
#include <array>
#include <functional>
#include <string>

#include "engine/core/node.h"
#include "ludo/match/board_frame.h"
#include "rules/ludo/table.h"

namespace engine {
class Sprite;
}

namespace ludo {

/// What a move shows besides the tokens themselves.
struct MoveEffects {
    std::function<void(engine::Vec2 at, float delay)> sparkle;
    std::function<void(int seat, float delay)> firstCapture;
};

class TokenView {
  public:
    TokenView(engine::Node& layer, const BoardFrame& frame, const std::array<int, rules::kMaxSeats>& colours,
              const std::array<SeatType, rules::kMaxSeats>& kinds);

    engine::Sprite* token(int seat, int token) const;

    /// Names the seat's tokens in `movable` "Y" and sets them bouncing; all others are "N".
    void offerChoice(int seat, rules::ludo::TokenMask movable);
    /// Every token of the seat stops bouncing, back at its place and scale, and is named "N".
    void calm(int seat);
    /// Spreads the tokens standing on `tag`; a home-column tag counts the tokens of `seat` only.
    void layout(int tag, int seat);
    /// Plays a move that the rules made; gives the time after which the move has ended.
    float playMove(const rules::ludo::MoveRecord& move, const MoveEffects& effects);
    /// A token sent back to its yard as the penalty of a third equal roll; gives the time it takes.
    float playPenalty(int seat, int token, int dice);
    /// Empty when the tag of every token equals the table's position and every token rests where the
    /// table puts it (stacked tokens a little off); else the first token that does not, described.
    std::string disagreement(const rules::ludo::Table& table) const;

    // Online play.
    /// Shows (opaque) or hides (transparent) a seat's tokens.
    void showSeat(int seat, bool shown);
    /// A seat whose player left: its tokens stop, go back to their yard spots and vanish.
    void clearSeat(int seat);
    /// Puts every token where `table` has it, at once, each stopped and named "N".
    void place(const rules::ludo::Table& table);
    /// Stops every token that is out of its yard.
    void freeze();

  private:
    void stepTo(engine::Sprite& s, engine::Vec2 to, float wait, bool sound);
    void walkBack(engine::Sprite& s, int seat, int token, int fromSquare, float wait);
    /// The moved token `s` reached home `td` seconds in: its sound and sparkle, and the others with it.
    void playHomecoming(engine::Sprite& s, const rules::ludo::MoveRecord& move, const MoveEffects& effects,
                        float td);
    /// Every token the move captured walks back from `landed` to its yard, starting after `wait`.
    void walkBackCaptured(const rules::ludo::MoveRecord& move, int landed, float wait);
    float t() const { return frame_.motionUnit; }

    engine::Node& layer_;
    BoardFrame frame_;
    std::array<std::array<engine::Sprite*, rules::ludo::kTokens>, rules::kMaxSeats> tokens_{};
};

}  // namespace ludo
