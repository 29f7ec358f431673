/*
 * Drives a menu of two items with simulated touches sent through the director, and checks which
 * item is selected, which of its pictures shows and which callbacks run. The fixture puts a fresh
 * menu into a running scene for each test. An item's callback appends the item's index to `used`,
 * so that list tells both what was activated and in which order.
 */
#include "engine/widgets/menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "widget_fixture.h"

namespace engine {
namespace {

using testing::WidgetFixture;

class MenuTest : public WidgetFixture {
  protected:
    // Two 80 x 40 items at (100, 100) and (100, 200) of a menu placed at (50, 0): on screen they centre on
    // (150, 100) and (150, 200).
    void SetUp() override {
        WidgetFixture::SetUp();
        picture("n.png", 80, 40);
        picture("s.png", 80, 40);
        picture("d.png", 80, 40);
        for (int i = 0; i < 2; ++i) {
            // `i` is captured by value because the callback runs after the loop has ended; a
            // reference to it would dangle by then.
            auto item =
                MenuItemImage::create("n.png", "s.png", "d.png", [this, i](Node*) { used.push_back(i); });
            item->setPosition(100, 100 + 100.0f * static_cast<float>(i));
            items.push_back(item);
        }
        menu = Menu::create({items[0], items[1]});
        menu->setPosition(50, 0);
        scene->addChild(menu);
    }

    MenuPtr menu;
    std::vector<std::shared_ptr<MenuItemImage>> items;
    std::vector<int> used;
};

constexpr Vec2 kFirst{150, 100}, kSecond{150, 200}, kNowhere{500, 500};

TEST_F(MenuTest, SelectsUnderTheFingerAndActivatesWhereItIsReleased) {
    director().touchBegan(kFirst);
    EXPECT_EQ(menu->selectedItem(), items[0].get());
    EXPECT_TRUE(items[0]->selectedLook()->isVisible());
    EXPECT_FALSE(items[0]->normalLook()->isVisible());

    // Leaving the item clears the selection but does not end the touch: the next move can still
    // select the other item.
    director().touchMoved(kNowhere);
    EXPECT_EQ(menu->selectedItem(), nullptr);
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_TRUE(items[0]->normalLook()->isVisible());

    director().touchMoved(kSecond);
    EXPECT_TRUE(items[1]->isSelected());
    director().touchEnded(kSecond);
    // The touch began on item 0, yet only item 1 is activated, because the release point decides.
    EXPECT_EQ(used, std::vector<int>{1});
    EXPECT_FALSE(items[1]->isSelected());
}

TEST_F(MenuTest, ReleasedAwayFromEveryItemActivatesNothing) {
    director().touchBegan(kFirst);
    director().touchMoved(kNowhere);
    director().touchEnded(kNowhere);
    EXPECT_TRUE(used.empty());
}

TEST_F(MenuTest, TouchesOnDisabledItemsOrBesideTheItemsPassThrough) {
    int below = 0;
    TouchHandler behind;
    behind.kind = TouchHandler::Kind::Background;
    behind.began = [&](const Touch&) { return ++below, true; };
    scene->setTouchHandler(std::move(behind));
    items[0]->setEnabled(false);
    EXPECT_TRUE(items[0]->disabledLook()->isVisible());

    tap(kFirst);
    tap(kNowhere);
    // One touch came through the disabled item and one from the empty spot; the tap on the enabled
    // item below adds none.
    EXPECT_EQ(below, 2);
    EXPECT_TRUE(used.empty());
    tap(kSecond);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(used, std::vector<int>{1});
}

}  // namespace
}  // namespace engine
