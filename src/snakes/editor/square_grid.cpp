/*
 * Draws the numbered squares and answers which of them hold a point. The rules measure y from the
 * middle of the visible height, the scene from its bottom, so the methods add or subtract that
 * middle when crossing over. The square index ties everything together: it is the array slot, the
 * node's tag and the index into a tint table. During a drag tint() recolours the squares, and
 * clearTint() undoes it when the touch ends.
 */
#include "snakes/editor/square_grid.h"

#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "rules/snakes/layout.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace snakes {
namespace {

constexpr engine::Color3B kEvenSquare{30, 132, 73};
constexpr engine::Color3B kOddSquare{171, 235, 198};
constexpr const char* kNumberFont = "ObelixProIt-cyr.ttf";
constexpr float kNumberSize = 25;

std::shared_ptr<engine::Label> numberLabel(int square) {
    std::shared_ptr<engine::Label> label;
    if (square == rules::snakes::kGoal) {
        // The goal's word follows the language, and so does its font.
        label = GameUtils::createNewLabel(translate("Win"), kNumberFont, kNumberSize, {},
                                          engine::text::HAlign::Center, engine::text::VAlign::Center);
    } else {
        // Squares count from 0 but show numbers from 1: square 0 reads "1".
        label = engine::Label::create(std::to_string(square + 1), kNumberFont, kNumberSize);
    }
    label->enableOutline({0, 0, 0, 255}, 2);
    return label;
}

}  // namespace

engine::Vec2 toScene(rules::Point p, engine::Size win) {
    return {p.x, win.height / 2 + p.y};
}

SquareGrid::SquareGrid(engine::Node& scene, engine::Size win) : middle_(win.height / 2) {
    for (int n = 0; n < rules::snakes::kSquares; ++n) {
        auto square = engine::Sprite::create("snakeGamePathBlock.png");
        square->setPosition(toScene(rules::snakes::squareCentre(n), win));
        square->setColor(normalColour(n));
        auto label = numberLabel(n);
        label->setPosition(square->contentSize().width / 2, square->contentSize().height / 2);
        square->addChild(label);
        // A plain pointer, usable only while the scene keeps the square; the scene gets it on the
        // next line.
        squares_[static_cast<std::size_t>(n)] = square.get();
        scene.addChild(square, 0, n);
    }
    const float width = squares_[0]->contentSize().width;
    // Without its picture a square still covers its share of the board.
    halfSize_ = (width > 0 ? width : rules::snakes::kSquareSpacing) / 2;
}

rules::snakes::SquareSet SquareGrid::holding(engine::Vec2 at) const {
    // The reverse of centre(): with a middle of 640, a scene y of 700 is 60 for the rules.
    return rules::snakes::squaresHolding({at.x, at.y - middle_}, halfSize_);
}

engine::Vec2 SquareGrid::centre(int square) const {
    const rules::Point c = rules::snakes::squareCentre(square);
    return {c.x, middle_ + c.y};
}

// NOLINTNEXTLINE(readability-make-member-function-const): recolours its squares
void SquareGrid::tint(const std::array<rules::snakes::Tint, rules::snakes::kSquares>& tints) {
    for (int n = 0; n < rules::snakes::kSquares; ++n) {
        switch (tints[static_cast<std::size_t>(n)]) {
            // The square keeps whatever colour it has now, which can be one from an earlier drag
            // step.
            case rules::snakes::Tint::Keep:
                break;
            case rules::snakes::Tint::Normal:
                square(n).setColor(normalColour(n));
                break;
            case rules::snakes::Tint::Red:
                square(n).setColor(engine::Color3B::kRed);
                break;
        }
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): recolours its squares
void SquareGrid::clearTint() {
    for (int n = 0; n < rules::snakes::kSquares; ++n) square(n).setColor(normalColour(n));
}

engine::Color3B SquareGrid::normalColour(int square) {
    // Goes by the index, not the number shown: the square labelled 1 has index 0 and takes the
    // even colour.
    return square % 2 == 0 ? kEvenSquare : kOddSquare;
}

}  // namespace snakes
