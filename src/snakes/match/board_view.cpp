/*
 * Draws the board's squares, numbers and pieces into a layer it does not keep, and remembers only
 * where each piece picture stands. Every position goes through BoardPlace, which shifts the layout
 * to the middle of the screen.
 */
#include "snakes/match/board_view.h"

#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "rules/snakes/layout.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "snakes/editor/board_file.h"

namespace snakes {

engine::Vec2 BoardPlace::square(int square) const {
    // Only the height is shifted: on a screen 1280 high, a layout y of 50 becomes 690.
    return at(rules::snakes::squareCentre(square));
}

BoardView::BoardView(engine::Node& layer, const BoardPlace& place, const rules::snakes::Board& board) {
    using rules::snakes::kGoal;
    // Squares count from 0 but read from 1, and the last one reads "Win" instead of its number.
    for (int i = 0; i <= kGoal; ++i) {
        auto tile = engine::Sprite::create("snakeGamePathBlock.png");
        tile->setTag(i);
        tile->setPosition(place.square(i));
        tile->setColor(i % 2 == 0 ? engine::Color3B{30, 132, 73} : engine::Color3B{171, 235, 198});
        auto number = GameUtils::createNewLabel(i == kGoal ? translate("Win") : std::to_string(i + 1),
                                                "ObelixProIt-cyr.ttf", 25, {}, engine::text::HAlign::Center,
                                                engine::text::VAlign::Center);
        number->enableOutline({0, 0, 0, 255}, 1);
        number->setPosition(place.square(i));
        layer.addChild(std::move(tile), 0);
        layer.addChild(std::move(number), 0);
    }
    for (const rules::snakes::Piece& piece : board.pieces()) {
        const engine::Vec2 at = place.at(rules::snakes::pictureCentre(piece));
        auto picture = engine::Sprite::create(piecePicture(piece.number));
        picture->setPosition(at);
        layer.addChild(std::move(picture), piece.isLadder() ? 4 : 5);
        // Stored in the order of board.pieces(), which is what makes pieceAt() indexes match the
        // board's.
        pieces_.push_back(at);
    }
}

engine::Vec2 BoardView::pieceAt(int index) const {
    // Tested before the cast, which would turn a negative index into a huge one. On a board
    // without pieces every index gives the default point.
    if (index < 0 || index >= pieceCount()) return {};
    return pieces_[static_cast<std::size_t>(index)];
}

}  // namespace snakes
