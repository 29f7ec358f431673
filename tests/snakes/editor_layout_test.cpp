// The editor's parts keep clear of each other on the shortest and on a tall screen.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "engine/nodes/sprite.h"

namespace {

using EditorLayout = EditorFixture;

// boundingBox is given in the parent's space, so the parent's transform carries it into world
// space. The node must already have a parent.
engine::Rect onScreen(const engine::Node& n) {
    return n.parent()->nodeToWorldTransform().applyToRect(n.boundingBox());
}

TEST_F(EditorLayout, ButtonsSitAboveTheBoardAndThePaletteBelowItWithinTheScreen) {
    for (const float height : {1024.0f, 1664.0f}) {
        auto& e = openEditor(0, {768, height});
        // The board is 760 high and centred: on a height of 1024 it runs from 132 to 892, on 1664
        // from 452 to 1212.
        const float boardTop = height / 2 + 380;
        const float boardBottom = height / 2 - 380;
        EXPECT_FLOAT_EQ(onScreen(e.squares().square(99)).maxY(), boardTop);
        EXPECT_FLOAT_EQ(onScreen(e.squares().square(0)).minY(), boardBottom);
        for (const engine::Node* button :
             {static_cast<engine::Node*>(e.homeBtn), static_cast<engine::Node*>(e.startBtn)}) {
            const engine::Rect box = onScreen(*button);
            EXPECT_GT(box.minY(), boardTop) << height;
            EXPECT_LT(box.maxY(), height) << height;
            EXPECT_GE(box.minX(), 0) << height;
            EXPECT_LE(box.maxX(), 768) << height;
        }
        EXPECT_FALSE(onScreen(*e.homeBtn).intersects(onScreen(*e.startBtn)));
        // Only heights are checked, because the strip scrolls sideways: unscrolled, thumbnail 9 is
        // centred at 60 + 130 * 9 = 1230, right of the 768 wide screen.
        for (int k = 0; k < 10; ++k) {
            const engine::Rect thumb = onScreen(e.palette().thumbnail(k));
            EXPECT_LT(thumb.maxY(), boardBottom) << height;
            EXPECT_GE(thumb.minY(), 0) << height;
        }
    }
}

}  // namespace
