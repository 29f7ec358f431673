// Tokens sharing a square spread out and close up again, each on its own square of the board.
#include <gtest/gtest.h>

#include "../app/app_fixture.h"
#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "ludo/match/token_view.h"

namespace {

using TokenLayout = AppFixture;

TEST_F(TokenLayout, TwoTokensOnOneSquareStandApartAndTheOneLeftReturnsToTheCentre) {
    boot();
    auto layer = engine::Node::make();
    engine::Director::instance().runningScene()->addChild(layer);
    ludo::BoardFrame frame;
    frame.board = rules::ludo::Board::withSeats(4);
    frame.screen = {768, 1024};
    const std::array<SeatType, 6> kinds{SeatType::Human, SeatType::CPU,   SeatType::CPU,
                                        SeatType::CPU,   SeatType::Empty, SeatType::Empty};
    ludo::TokenView tokens(*layer, frame, {0, 1, 2, 3, 4, 5}, kinds);
    engine::Sprite& a = *tokens.token(0, 0);
    engine::Sprite& b = *tokens.token(1, 2);
    const int square = 17;  // not on a home column, so both seats may stand there
    const engine::Vec2 centre = frame.square(square);
    a.setTag(square);
    b.setTag(square);
    tokens.layout(square, 0);
    frames(30);
    EXPECT_NEAR(a.position().x, centre.x - 10, 0.01);
    EXPECT_NEAR(b.position().x, centre.x + 10, 0.01);
    EXPECT_NEAR(a.position().y, centre.y, 0.01);
    EXPECT_NEAR(a.scale(), frame.coinScale() - 0.1f, 0.001);

    b.setTag(-1);
    tokens.layout(square, 0);
    // A second spread that starts before the first has ended must not add to it.
    frames(3);
    tokens.layout(square, 0);
    frames(30);
    EXPECT_NEAR(a.position().x, centre.x, 0.01);
    EXPECT_NEAR(a.position().y, centre.y, 0.01);
    EXPECT_NEAR(a.scale(), frame.coinScale(), 0.001);
}

}  // namespace
