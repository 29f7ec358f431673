#pragma once
// The four tokens. Each sprite carries as tag the square it is going to (-1 before it has entered): the
// tag changes when the rules decide a move, before the move is shown. Tokens that share a square are
// spread over it, and lower rows are drawn in front.
#include <array>
#include <string>

#include "engine/core/node.h"
#include "rules/snakes/game.h"
#include "snakes/match/board_view.h"
#include "snakes/match/seating.h"

namespace engine {
class Sprite;
}

namespace snakes {

class TokenView {
  public:
    /// `waiting` holds the place of each seat's token before it enters.
    TokenView(engine::Node& layer, const BoardPlace& place, const BoardView& board,
              const rules::snakes::Board& pieces, const Seating& seating,
              const std::array<engine::Vec2, kSeats>& waiting);

    engine::Sprite* token(int seat) const;

    /// Spreads the tokens whose tag is `square` over it after 0.5 s; -1 does nothing.
    void layout(int square);
    /// Shows a move of `seat` that the rules made: the entry, the walk and every climb and slide of its
    /// chain. Gives the time after which the turn may pass.
    float playMove(int seat, const rules::snakes::MoveRecord& move);

    /// Empty when every token's tag is its square in `game` and every token rests where the stack of its
    /// square puts it; else the first token that does not, described.
    std::string disagreement(const rules::snakes::Game& game) const;

    // Online play.
    /// Shows a seat's token (it takes part) or hides it (it does not).
    void showSeat(int seat, bool shown);
    /// A seat whose player left: its token stops and leaves the board for good.
    void clearSeat(int seat);
    /// Puts every token on its square (or its waiting place) at once.
    void place(const std::array<rules::snakes::Square, kSeats>& squares);
    /// Stops every token on the board.
    void freeze();

  private:
    /// Ends whatever of its last move the token still shows, at the place that move was going to.
    void settle(int seat);
    /// Where the token rests on the square of its tag, in its stack, and at what scale.
    engine::Vec2 restPlace(int seat, float& scale) const;
    /// The token's move has ended on `square`: it rests, and the square is laid out.
    void arrive(int seat, int square);
    void walk(int seat, const rules::snakes::MoveRecord& move, float jt, float st);
    /// Rides link `index` of the chain; each next link starts 1.21 s after this one.
    void ride(int seat, const rules::snakes::Chain& chain, std::size_t index);
    void sortRows();
    float t() const { return place_.motionUnit; }

    engine::Node& layer_;
    BoardPlace place_;
    const BoardView& board_;
    rules::snakes::Board pieces_;
    std::array<SeatType, kSeats> kinds_{};
    std::array<engine::Vec2, kSeats> waiting_{};
    std::array<bool, kSeats> moving_{};  ///< the token shows a move: its own arrival lays it out
    std::array<engine::Sprite*, kSeats> tokens_{};
};

}  // namespace snakes
