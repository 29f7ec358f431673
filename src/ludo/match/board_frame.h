#pragma once
// The board as the scene places it: the rules' board, its lower edge on this screen, the token scales,
// and every place turned into a point of the board layer.
#include "engine/core/geometry.h"
#include "rules/ludo/layout.h"

namespace ludo {

struct BoardFrame {
    rules::ludo::Board board;
    engine::Size screen;       ///< the visible design area, 768 wide
    float motionUnit = 0.46f;  ///< T: the stored game speed, in seconds

    int seats() const { return board.seats(); }
    bool fourSeats() const { return board.seats() == 4; }
    /// The board keeps its place in the middle of taller screens.
    float lowerEdge() const { return screen.height / 2 - 512; }
    engine::Vec2 at(rules::Point p) const { return {p.x, lowerEdge() + p.y}; }
    engine::Vec2 at(float x, float y) const { return {x, lowerEdge() + y}; }

    /// A token standing alone on a square.
    float coinScale() const { return fourSeats() ? 0.7f : 0.6f; }
    float yardScale() const { return seats() == 6 ? 0.52f : seats() == 5 ? 0.57f : 1.0f; }

    engine::Vec2 square(int square) const { return at(rules::ludo::squareCentre(board, square)); }
    engine::Vec2 column(int seat, int step) const {
        return at(rules::ludo::columnCentre(board, rules::LocalSeat{seat}, step));
    }
    engine::Vec2 yard(int seat, int token) const {
        return at(rules::ludo::yardSpot(board, rules::LocalSeat{seat}, rules::TokenIndex{token}));
    }
    engine::Vec2 place(int seat, int token, rules::ludo::TokenPos pos) const {
        return at(rules::ludo::tokenPlace(board, rules::LocalSeat{seat}, rules::TokenIndex{token}, pos));
    }
    /// Lower tokens are drawn in front.
    int depthAt(float y, int base) const {
        return static_cast<int>(((768 - y) - (screen.height / 2 - screen.width / 2)) / 30 +
                                static_cast<float>(base));
    }
};

}  // namespace ludo
