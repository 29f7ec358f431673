// A slide down a snake follows the drawn body of the snake that was landed on, and ends on its tail; a
// walk keeps the token's size however quickly the moves follow each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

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
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len = dx * dx + dy * dy;
    const float t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

/// The standard board and two tokens on the running scene, the first one waiting on `firstAt`.
class Slide : public AppFixture {
  protected:
    void build(float motionUnit, int firstAt) {
        boot();
        place_.screen = engine::Director::instance().visibleSize();
        place_.motionUnit = motionUnit;
        layer_ = engine::Node::make();
        engine::Director::instance().runningScene()->addChild(layer_);
        view_.emplace(*layer_, place_, board_);
        snakes::Seating seating;
        seating.kinds = {SeatType::Human, SeatType::CPU, SeatType::Empty, SeatType::Empty};
        const std::array<engine::Vec2, 4> waiting{place_.square(firstAt), engine::Vec2{300, 40},
                                                  engine::Vec2{}, engine::Vec2{}};
        tokens_.emplace(*layer_, place_, *view_, board_, seating, waiting);
    }

    const Board board_ = Board::standard();
    snakes::BoardPlace place_;
    engine::NodePtr layer_;
    std::optional<snakes::BoardView> view_;
    std::optional<snakes::TokenView> tokens_;
};

TEST_F(Slide, StaysOnTheBodyOfTheLandedSnakeAndEndsOnItsTail) {
    // Snake 2 of the standard board, head 95, tail 52, bends far away from the straight line.
    build(0.2f, 91);
    const Board& board = board_;
    const snakes::BoardPlace& place = place_;
    snakes::BoardView& view = *view_;
    snakes::TokenView& tokens = *tokens_;
    const auto move = rules::snakes::moveToken(board, Square::at(91), 4);
    ASSERT_EQ(move.chain.links.size(), 1u);
    const int piece = move.chain.links[0].piece;
    ASSERT_EQ(board.pieces()[static_cast<std::size_t>(piece)].number, 2);

    std::vector<engine::Vec2> path;
    for (const rules::Point& p : rules::snakes::slidePath(2)) {
        path.push_back(view.pieceAt(piece) + engine::Vec2{p.x, p.y});
    }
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
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            nearest = std::min(nearest, distanceToSegment(at, path[i], path[i + 1]));
        }
        farthest = std::max(farthest, nearest);
        ++samples;
    }
    EXPECT_GT(samples, 40);
    EXPECT_LT(farthest, 20.0f);
    for (int i = 0; i < 120; ++i) app_->runtime().frame(dt, false);
    const engine::Vec2 end = tokens.token(0)->position();
    const engine::Vec2 tail = place.square(52);
    EXPECT_NEAR(end.x, tail.x, 0.5f);
    EXPECT_NEAR(end.y, tail.y, 0.5f);
}

TEST_F(Slide, MovesThatComeFasterThanTheirPulsesLeaveTheTokenItsOwnSize) {
    build(1.0f, 0);
    const Board& board = board_;
    const snakes::BoardPlace& place = place_;
    snakes::TokenView& tokens = *tokens_;
    // Short walks past the pieces; each next move is decided in the middle of a pulse
    // of the one before, as when a server's turns come quicker than the animation.
    Square at = Square::at(1);
    tokens.token(0)->setTag(1);
    tokens.token(0)->setPosition(place.square(1));
    const double dt = 1.0 / 60;
    for (int m = 0; m < 8; ++m) {
        auto move = rules::snakes::moveToken(board, at, 1);
        if (!move.chain.links.empty()) move = rules::snakes::moveToken(board, at, 2);
        ASSERT_TRUE(move.chain.links.empty());
        tokens.playMove(0, move);
        at = move.to;
        for (int f = 0; f < 15; ++f) app_->runtime().frame(dt, false);
        EXPECT_LT(tokens.token(0)->scale(), 1.26f) << "after move " << m;
    }
    for (int f = 0; f < 240; ++f) app_->runtime().frame(dt, false);
    EXPECT_NEAR(tokens.token(0)->scale(), 1.0f, 0.01f);
}

}  // namespace
