// A slide down a snake follows the drawn body of the snake that was landed on, and ends on its tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../app/app_fixture.h"
#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "rules/snakes/layout.h"
#include "snakes/match/board_view.h"
#include "snakes/match/token_view.h"

namespace {

using rules::snakes::Board;
using rules::snakes::Square;

float distanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = dx * dx + dy * dy;
    const float t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

class Slide : public AppFixture {};

TEST_F(Slide, StaysOnTheBodyOfTheLandedSnakeAndEndsOnItsTail) {
    boot();
    snakes::BoardPlace place;
    place.screen = engine::Director::instance().visibleSize();
    place.motionUnit = 0.2f;
    // Snake 2 of the standard board, head 95, tail 52, bends far away from the straight line.
    const Board board = Board::standard();
    auto layer = engine::Node::make();
    engine::Director::instance().runningScene()->addChild(layer);
    snakes::BoardView view(*layer, place, board);
    snakes::Seating seating;
    seating.kinds = {SeatType::Human, SeatType::CPU, SeatType::Empty, SeatType::Empty};
    const std::array<engine::Vec2, 4> waiting{place.square(91), engine::Vec2{300, 40}, engine::Vec2{},
                                              engine::Vec2{}};
    snakes::TokenView tokens(*layer, place, view, board, seating, waiting);
    const auto move = rules::snakes::moveToken(board, Square::at(91), 4);
    ASSERT_EQ(move.chain.links.size(), 1u);
    const int piece = move.chain.links[0].piece;
    ASSERT_EQ(board.pieces()[static_cast<std::size_t>(piece)].number, 2);

    std::vector<engine::Vec2> path;
    for (const rules::Point& p : rules::snakes::slidePath(2))
        path.push_back(view.pieceAt(piece) + engine::Vec2{p.x, p.y});
    path.push_back(place.square(52));

    const float walk = tokens.playMove(0, move) - 2.22f;
    EXPECT_EQ(tokens.token(0)->tag(), 52);
    const double dt = 1.0 / 60;
    double now = 0;
    float farthest = 0;
    int samples = 0;
    while (now < walk + 1.0 - dt) {
        app_->runtime().frame(dt, false);
        now += dt;
        if (now < walk + dt) continue;
        const engine::Vec2 at = tokens.token(0)->position();
        float nearest = 1e9f;
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(at, path[i], path[i + 1]));
        farthest = std::max(farthest, nearest);
        ++samples;
    }
    EXPECT_GT(samples, 40);
    EXPECT_LT(farthest, 20.0f);
    for (int i = 0; i < 120; ++i) app_->runtime().frame(dt, false);
    const engine::Vec2 end = tokens.token(0)->position(), tail = place.square(52);
    EXPECT_NEAR(end.x, tail.x, 0.5f);
    EXPECT_NEAR(end.y, tail.y, 0.5f);
}

}  // namespace
