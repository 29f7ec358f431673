// Option rows and stored choices of the lobbies' panels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "lobby/choice_row.h"
#include "lobby/colour_list.h"
#include "lobby/stored_options.h"
#include "services/user_data.h"

namespace {

/// A row over plain nodes, which it does not own.
struct Row {
    Row(lobby::PulseLook look, int buttons) : row(look) {
        for (int i = 0; i < buttons; ++i) {
            nodes.push_back(engine::Node::make<engine::Node>());
            row.add(nodes.back().get());
        }
    }
    // Declared before row so that it is destroyed after it: row holds only plain pointers to these
    // nodes.
    std::vector<std::shared_ptr<engine::Node>> nodes;
    lobby::ChoiceRow row;
};

TEST(ChoiceRow, ExactlyTheChosenButtonPulses) {
    Row r(lobby::kModePulse, 3);
    auto& nodes = r.nodes;
    auto& row = r.row;
    EXPECT_FALSE(row.pulsesOnlyChosen());  // nothing chosen yet
    // Going back to 2 after 0 checks that a button can pulse again once it has been stopped. 7 is
    // outside the three buttons and selects 0.
    for (int pick : {2, 0, 2, 1, 7}) {
        row.choose(pick);
        // Half a second in ten steps gives a pulse left running on an earlier choice time to show
        // in that button's scale.
        for (int t = 0; t < 10; ++t) {
            for (auto& n : nodes) n->tick(0.05);
        }
        EXPECT_EQ(row.chosen(), pick == 7 ? 0 : pick);
        EXPECT_TRUE(row.pulsesOnlyChosen());
        for (int i = 0; i < 3; ++i) {
            if (i != row.chosen()) {
                EXPECT_EQ(nodes[static_cast<std::size_t>(i)]->scale(), 1.0f);
            }
        }
    }
    EXPECT_EQ(row.button(3), nullptr);
}

// A tapped room size gives under the finger first, and pulses only once that is over.
TEST(ChoiceRow, ATappedButtonGivesThenPulses) {
    Row r(lobby::kCountPulse, 2);
    auto& nodes = r.nodes;
    auto& row = r.row;
    // Starts a pulse on the other button, so the checks at the end also show that the tap stopped
    // it and put its scale back to 1.
    row.choose(0);
    row.chooseByTap(1, 0.1);
    // Moves every node on by the given time and returns the tapped button's scale. lround absorbs
    // the rounding error of the division, so 0.2 s is 20 ticks.
    const auto at = [&](double seconds) {
        for (long t = 0; t < std::lround(seconds / 0.01); ++t) {
            for (auto& n : nodes) n->tick(0.01);
        }
        return nodes[1]->scale();
    };
    // Each call goes on from the one before, so the scale is read 0.2, 0.4, 0.71, 1.01 and 1.31 s
    // after the tap.
    EXPECT_NEAR(at(0.2), 0.9f, 0.01f) << "pressed in";
    EXPECT_NEAR(at(0.2), 1.0f, 0.01f) << "back, and not pulsing yet";
    EXPECT_NEAR(at(0.31), 1.1f, 0.01f) << "the pulse's first beat";
    EXPECT_NEAR(at(0.3), 1.0f, 0.01f);
    EXPECT_GT(at(0.3), 1.09f) << "and it goes on";
    EXPECT_EQ(nodes[0]->scale(), 1.0f);
    EXPECT_TRUE(row.pulsesOnlyChosen());
}

TEST(ColourList, ItsWindowEndsInsideThePanelsFrame) {
    for (float width : {507.0f, 420.0f}) {
        auto picture = engine::Node::make<engine::Node>();
        picture->setContentSize({width, 540});
        lobby::ColourList colours(*picture);
        // A coin stands in its item, an item of the list's inner container.
        const engine::Node* list = colours.button(0).parent()->parent()->parent();
        ASSERT_NE(list, nullptr);
        EXPECT_GE(list->position().x, 20) << width;
        // Together with the check above, this keeps the list between 20 and width - 20, so its
        // right edge is at most 487 in the wide picture and 400 in the narrow one.
        EXPECT_LE(list->position().x + list->contentSize().width, width - 20) << width;
    }
}

struct ColourCase {
    std::array<int, 6> stored;
    std::array<int, 6> read;
};

TEST(StoredOptions, RowColoursAreAPermutationOrTheDefault) {
    // The six colours are accepted or refused as a whole: one bad value brings back the full
    // default order, not a repaired row.
    const ColourCase cases[] = {
        {{5, 4, 3, 2, 1, 0}, {5, 4, 3, 2, 1, 0}},
        {{0, 0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}},  // a colour twice
        {{0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4, 5}},  // out of range
        {{-1, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
    };
    for (const ColourCase& c : cases) {
        // The keys p1 to p6 count from 1 and the array from 0, so stored[0] goes to p1.
        for (int k = 0; k < 6; ++k) {
            UserData::get()->setIntegerForKey(("p" + std::to_string(k + 1)).c_str(),
                                              c.stored[static_cast<std::size_t>(k)]);
        }
        EXPECT_EQ(lobby::storedRowColours(), c.read);
    }
}

TEST(StoredOptions, ChoicesOutOfRangeReadAsTheDefault) {
    UserData& d = *UserData::get();
    // Both ends of the range 0 to 3 are allowed, so 0 and 3 are kept, while -1, 4 and 1000 read as
    // the default 1.
    for (int v : {-1, 0, 3, 4, 1000}) {
        d.setIntegerForKey("compTotalPlayer", v);
        EXPECT_EQ(lobby::storedChoice("compTotalPlayer", 0, 3, 1), v >= 0 && v <= 3 ? v : 1);
    }
    d.setIntegerForKey("launguage_id", 5);
    // 5 has a name in the language list, yet it reads back as 0.
    EXPECT_EQ(lobby::storedLanguage(), 0);
}

}  // namespace
