/*
 * Checks the arithmetic of list layout against numbers worked out by hand: item edges, gaps,
 * margins, the size of the inner container and its starting scroll position. Items are plain sized
 * nodes, and their edges are read from bounding boxes in the container's space, where y grows
 * upwards and the first item of a vertical list sits highest.
 */
#include "engine/widgets/list_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "widget_fixture.h"

namespace engine {
namespace {

using testing::WidgetFixture;

// An empty node with a size is enough, since layout depends on size, anchor and scale and not on
// content.
NodePtr box(Size size, Vec2 anchor = {0, 0}, float scale = 1) {
    auto n = Node::make<Node>();
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setScale(scale);
    return n;
}

/// Three items 100x50, 60x40 and 80x30 (the last one 40x15 at scale 2), anchored differently.
std::vector<NodePtr> threeItems() {
    // A list that placed items by position alone would go wrong here, because each anchor shifts
    // the box differently and the last item's size counts only after scaling.
    return {box({100, 50}, {0.5f, 0.5f}), box({60, 40}), box({40, 15}, {1, 1}, 2)};
}

// Left, top, right and bottom, all different, so that mixing up two sides changes a result.
constexpr Margins kMargins{5, 7, 9, 11};

struct GravityCase {
    ListView::Gravity gravity;
    std::vector<float> left;  ///< each item's left edge
};

void PrintTo(const GravityCase& c, std::ostream* os) {
    *os << "gravity " << static_cast<int>(c.gravity);
}

class ListLayout : public WidgetFixture, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(ListLayout, VerticalItemsStackFromTheTopWithGapsAndMargins) {
    auto list = ListView::create({200, 300});
    list->setItemsMargin(10);
    list->setMargins(kMargins);
    list->setGravity(GetParam().gravity);
    for (auto& item : threeItems()) list->pushBackItem(item);
    const float tops[] = {293, 233, 183};  // 300 - 7, then each item's height and a gap of 10 down
    for (size_t i = 0; i < 3; ++i) {
        const Rect r = list->item(i)->boundingBox();
        EXPECT_FLOAT_EQ(r.maxY(), tops[i]) << "item " << i;
        // Left edges start at the margin of 5. For Right, the 100 wide item begins at 200 - 9 -
        // 100 = 91. For the centre it begins at 5 + (186 - 100) / 2 = 48.
        EXPECT_FLOAT_EQ(r.minX(), GetParam().left[i]) << "item " << i;
    }
    EXPECT_EQ(list->innerContainerSize(), Size(200, 300)) << "short content still covers the view";
}

// The room across is 200 - 5 - 9 = 186.
INSTANTIATE_TEST_SUITE_P(Gravity, ListLayout,
                         ::testing::Values(GravityCase{ListView::Gravity::Left, {5, 5, 5}},
                                           GravityCase{ListView::Gravity::Right, {91, 131, 111}},
                                           GravityCase{ListView::Gravity::CenterHorizontal, {48, 68, 58}}));

using ListViewTest = WidgetFixture;

TEST_F(ListViewTest, ContentGrowsWithTheItemsAndKeepsThemInOrder) {
    auto list = ListView::create({200, 300});
    list->setItemsMargin(10);
    list->setMargins(kMargins);
    for (auto& item : threeItems()) list->pushBackItem(item);
    for (int i = 0; i < 5; ++i) list->pushBackItem(box({100, 50}));
    // 7 + (50 + 40 + 30 + 5 * 50) + 7 gaps of 10 + 11
    EXPECT_FLOAT_EQ(list->innerContainerSize().height, 458);
    // The container is 158 taller than the view, so it starts 158 below the view's bottom edge to
    // line up the tops.
    EXPECT_FLOAT_EQ(list->innerPosition().y, 300 - 458) << "the top shows";
    // The top margin is taken from the grown height: 458 - 7 = 451. The last item ends on the
    // bottom margin of 11.
    EXPECT_FLOAT_EQ(list->item(0)->boundingBox().maxY(), 451);
    EXPECT_FLOAT_EQ(list->item(7)->boundingBox().minY(), 11);

    auto first = box({100, 20});
    list->insertItem(first, 0);
    EXPECT_EQ(list->items().front(), first);
    // Measured from the container's current height, since inserting an item makes it grow again.
    EXPECT_FLOAT_EQ(list->item(0)->boundingBox().maxY(), list->innerContainerSize().height - 7);
    EXPECT_FLOAT_EQ(list->item(1)->boundingBox().maxY(), list->innerContainerSize().height - 7 - 20 - 10);

    list->removeAllItems();
    EXPECT_TRUE(list->items().empty());
    // The test's own pointer keeps the item alive, so its cleared parent can still be checked
    // after removal.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(list->container()->children().empty());
    EXPECT_EQ(list->innerContainerSize(), Size(200, 300));
}

TEST_F(ListViewTest, HorizontalItemsRunFromTheLeft) {
    auto list = ListView::create({300, 200}, ScrollView::Direction::Horizontal);
    list->setItemsMargin(10);
    list->setMargins(kMargins);
    list->setGravity(ListView::Gravity::Top);
    for (int i = 0; i < 6; ++i) list->pushBackItem(box({50, 40}));
    // Six items have five gaps between them: 5 + 300 + 50 + 9 = 364.
    EXPECT_FLOAT_EQ(list->innerContainerSize().width, 5 + 6 * 50 + 5 * 10 + 9);
    EXPECT_FLOAT_EQ(list->item(1)->boundingBox().minX(), 5 + 50 + 10);
    EXPECT_FLOAT_EQ(list->item(1)->boundingBox().maxY(), 200 - 7);
    // Unlike a tall vertical list, a wide one needs no starting offset, because its first item
    // already lies at the origin end.
    EXPECT_EQ(list->innerPosition(), Vec2(0, 0)) << "the left end shows";
}

}  // namespace
}  // namespace engine
