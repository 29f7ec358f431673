/*
 * Checks that a page view comes to rest with the current page centred in it, whether it was moved
 * by a call, a slow drag or a flick. The same tests run for three layouts: pages as large as the
 * view, narrower pages with gaps, and pages that overlap through a negative spacing. Drag lengths
 * are mostly given as shares of the distance between pages, so one test body fits all layouts.
 * Frames have to run after a release, since the snap is animated.
 */
#include "engine/widgets/page_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "widget_fixture.h"

namespace engine {
namespace {

using testing::WidgetFixture;

// The view is 300 x 200 at (100, 100): its centre is (250, 200).
constexpr Vec2 kViewCentre{250, 200};
constexpr int kPages = 4;

struct PagesCase {
    const char* name;
    Size page;
    float spacing;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// struct's raw bytes.
void PrintTo(const PagesCase& c, std::ostream* os) {
    *os << c.name;
}

class PageSnap : public WidgetFixture, public ::testing::WithParamInterface<PagesCase> {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const PagesCase& c = GetParam();
        pages = PageView::create({300, 200}, c.page);
        pages->setPageSpacing(c.spacing);
        pages->setPosition(100, 100);
        pages->setBounceEnabled(true);
        for (int i = 0; i < kPages; ++i) {
            auto page = Node::make<Node>();
            page->setContentSize(c.page);
            pages->addPage(page);
        }
        scene->addChild(pages);
    }

    Vec2 centreOf(size_t i) const {
        const Node& page = *pages->pages()[i];
        return page.convertToWorldSpace({page.contentSize().width / 2, page.contentSize().height / 2});
    }
    // Compares positions in world space, so the view's own offset and its scroll position are both
    // part of what is checked. Being at rest is checked as well, as a page could pass the centre
    // while still moving.
    void expectCentred(size_t i) const {
        EXPECT_FALSE(pages->isScrolling());
        EXPECT_EQ(pages->currentPageIndex(), i);
        EXPECT_NEAR(centreOf(i).x, kViewCentre.x, 0.01f) << "page " << i;
        EXPECT_NEAR(centreOf(i).y, kViewCentre.y, 0.01f) << "page " << i;
    }
    // Distance between the centres of neighbouring pages: 300 + 0 = 300, 200 + 20 = 220 and 200 -
    // 40 = 160 in the three layouts.
    float pitch() const { return GetParam().page.width + GetParam().spacing; }
    /// A drag of `dx` so slow that it never counts as a flick, then a pause, then the release.
    void slowDrag(float dx) {
        director().touchBegan(kViewCentre);
        moveTo(kViewCentre, kViewCentre + Vec2{dx, 0}, 60);
        frames(10);
        director().touchEnded(kViewCentre + Vec2{dx, 0});
        frames(60);
    }

    PageViewPtr pages;
};

TEST_P(PageSnap, EveryPageComesToRestInTheMiddle) {
    expectCentred(0);
    // The order takes in jumps over several pages as well as single steps, in both directions: 0
    // to 3, 1, 2 and back to 0.
    for (size_t i : {3u, 1u, 2u, 0u}) {
        pages->scrollToPage(i);
        frames(30);
        expectCentred(i);
    }
}

TEST_P(PageSnap, ADragSnapsToTheNearestPageAndAFlickTurnsOne) {
    // Snapping turns at half the pitch. With a pitch of 300, a drag of 120 falls back to page 0
    // and one of 180 goes on to page 1.
    slowDrag(-0.4f * pitch());
    expectCentred(0);
    slowDrag(-0.6f * pitch());
    expectCentred(1);
    // 40 units are less than half of even the smallest pitch (160 / 2 = 80), so by distance alone
    // the view would stay on its page; only the speed turns it.
    drag(kViewCentre, kViewCentre + Vec2{-40, 0}, 2);  // short and quick
    frames(60);
    expectCentred(2);
    drag(kViewCentre, kViewCentre + Vec2{40, 0}, 2);
    frames(60);
    expectCentred(1);
}

TEST_P(PageSnap, PulledPastTheFirstOrLastPageItReturnsToIt) {
    slowDrag(0.8f * pitch());
    expectCentred(0);
    drag(kViewCentre, kViewCentre + Vec2{150, 0}, 3);
    frames(60);
    expectCentred(0);

    pages->setCurrentPageIndex(kPages - 1);
    // No frame has run since the index was set, so the page must already be in place and not on
    // its way there.
    expectCentred(kPages - 1);
    slowDrag(-0.8f * pitch());
    expectCentred(kPages - 1);
    drag(kViewCentre, kViewCentre + Vec2{-150, 0}, 3);
    frames(60);
    expectCentred(kPages - 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PageSnap,
                         ::testing::Values(PagesCase{"ViewSizedPages", {300, 200}, 0},
                                           PagesCase{"NarrowPagesWithGaps", {200, 150}, 20},
                                           PagesCase{"OverlappingPages", {200, 150}, -40}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
