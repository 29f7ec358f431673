// The hint arrow that points at the dice of the seat on turn leaves that seat's name readable, on every
// board, screen height and seat, with the longest name that a seat shows.
#include <gtest/gtest.h>

#include "../app/app_fixture.h"
#include "../engine/world_box.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "ludo/match/dice_view.h"
#include "ludo/match/seat_panel.h"

namespace {

using engine::testing::overlap;
using engine::testing::worldBox;

std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(r.minX()) + ", " + std::to_string(r.minY()) + ") - (" +
           std::to_string(r.maxX()) + ", " + std::to_string(r.maxY()) + ")";
}

using HintArrow = AppFixture;

TEST_F(HintArrow, NeverCoversTheNameOfTheSeatItPointsFor) {
    boot();
    for (const float height : {1024.0f, 1664.0f}) {
        for (const int seats : {4, 5, 6}) {
            auto layer = engine::Node::make();
            engine::Director::instance().runningScene()->addChild(layer);
            ludo::BoardFrame frame;
            frame.board = rules::ludo::Board::withSeats(seats);
            frame.screen = {768, height};
            std::array<ludo::SeatLook, rules::kMaxSeats> looks{};
            for (int s = 0; s < seats; ++s) {
                looks[static_cast<std::size_t>(s)] = {s, "Wolfgang Amadeus Mozart", SeatType::Human};
            }
            ludo::SeatPanel panel(*layer, frame, looks);
            ludo::DiceView dice(*layer, frame, [] {});
            // The arrow is the last of the dice's nodes on the layer.
            const auto& arrow = dynamic_cast<const engine::Sprite&>(*layer->children().back());
            ASSERT_EQ(arrow.picture(), "newarrow.png");
            for (int s = 0; s < seats; ++s) {
                const engine::Sprite* base = panel.diceBase(s);
                dice.pointAt(s, true, base ? base->position() : dice.button().position());
                frames(1);
                const engine::Label& name = *panel.nameLabel(s);
                const engine::Rect label = worldBox(name);
                ASSERT_GT(label.size.width, 100) << "the name is not the long one";
                // The arrow bounces between its rest point and its near point, 0.3 s each way.
                for (int step = 0; step < 40; ++step) {
                    const engine::Rect box = arrow.boundingBox();
                    EXPECT_FALSE(overlap(box, label))
                        << seats << " seats, height " << height << ", seat " << s << ": arrow "
                        << describe(box) << ", name " << describe(label);
                    if (overlap(box, label)) break;
                    frames(1);
                }
            }
            layer->removeFromParent();
        }
    }
}

}  // namespace
