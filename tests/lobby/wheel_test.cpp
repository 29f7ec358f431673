// The lucky wheel: the cool-down read from the stored spin time, the countdown text, and one paid spin.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/nodes/label.h"
#include "engine/widgets/menu_item.h"
#include "lobby/lucky_wheel.h"
#include "lobby/top_panel.h"
#include "rules/prizes.h"
#include "services/user_data.h"

namespace {

// The time left is the stored spin plus 14400 seconds minus now, and not below zero: a spin at
// 1000 frees the wheel at 15400, so 15399 leaves 1 and 15400 leaves 0.
TEST(WheelCoolDown, CountsFourHoursFromTheStoredSpin) {
    struct Case {
        long long last, now, left;
    };
    // With the clock set back the wait is not capped at four hours: 1,700,000,000 + 14,400 -
    // 1,600,000,000 = 100,014,400.
    const Case cases[] = {
        {0, 1'700'000'000, 0},  // never spun
        {1000, 1000, 14400},    // just spun
        {1000, 1001, 14399},
        {1000, 15399, 1},
        {1000, 15400, 0},
        {1'700'000'000, 1'600'000'000, 100'014'400},  // the clock set back: still locked
    };
    for (const Case& c : cases) EXPECT_EQ(lobby::wheelSecondsLeft(c.last, c.now), c.left) << c.now;
}

TEST(WheelCoolDown, CountdownHasNoLeadingZerosAndHoursModuloTwelve) {
    // Hours wrap at twelve, so 13 * 3600 shows 1:0:0, and no part is padded: 3 * 3600 + 5 * 60 + 9
    // seconds shows 3:5:9, not 3:05:09.
    const std::pair<long long, const char*> cases[] = {{14399, "Back in\n3:59:59"},
                                                       {3 * 3600 + 5 * 60 + 9, "Back in\n3:5:9"},
                                                       {1, "Back in\n0:0:1"},
                                                       {13 * 3600, "Back in\n1:0:0"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(lobby::wheelCountdown(left), text);
}

TEST(LuckyWheel, ASpinPaysItsSectorAndLocksTheWheelForFourHours) {
    // The settings are one shared object and this test has no fixture, so it first writes the
    // values that its checks depend on.
    UserData& d = *UserData::get();
    d.setIntegerForKey("ProfileImgNo", 2);
    d.setIntegerForKey("lastSpinTime", 0);
    d.setIntegerForKey("Coin", 1000);
    d.setBoolForKey("isOnline", false);
    d.setBoolForKey("isUpdateData", false);
    long long now = 2'000'000;
    auto root = engine::Node::make<engine::Node>();
    lobby::TopPanel top(*root, 1024, lobby::TopPanelLook{.wheelPlaceholder = false});
    int opened = 0;
    std::vector<int> totals;
    // The wheel reads the time through the last lambda, which holds now by reference: adding to
    // now moves the cool-down on without any waiting.
    lobby::LuckyWheel wheel(*root, {384, 512}, top,
                            {[&] { ++opened; }, {}, [&](int total) { totals.push_back(total); }},
                            [&] { return now; });
    EXPECT_TRUE(wheel.isFree());
    EXPECT_FALSE(wheel.button().isEnabled());  // until the first tick
    wheel.tick();
    EXPECT_TRUE(wheel.button().isEnabled());
    EXPECT_FALSE(wheel.timerLabel().isVisible());
    EXPECT_FALSE(wheel.spin());  // closed: nothing to spin

    wheel.open();
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(wheel.spin());
    const int draw = wheel.lastDraw();
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 8);
    // The prize is already in the purse when spin() returns, while the wheel still turns; the
    // callback has the new total, exactly once, by the time close() returns.
    EXPECT_EQ(d.getIntegerForKey("Coin", 0), 1000 + rules::wheelPrize(draw));
    EXPECT_EQ(d.getIntegerForKey("lastSpinTime", 0), now);
    EXPECT_TRUE(d.getBoolForKey("isUpdateData", false));
    EXPECT_FALSE(wheel.spin());  // a second tap does nothing
    EXPECT_EQ(d.getIntegerForKey("Coin", 0), 1000 + rules::wheelPrize(draw));

    now += 1;
    wheel.tick();
    EXPECT_FALSE(wheel.timerLabel().isVisible());  // the wheel is still turning
    wheel.close();                                 // the back button ends the spin
    EXPECT_EQ(totals, std::vector<int>{1000 + rules::wheelPrize(draw)});
    EXPECT_FALSE(wheel.button().isEnabled());
    EXPECT_FALSE(wheel.spinButton().isEnabled());
    EXPECT_TRUE(wheel.timerLabel().isVisible());
    wheel.open();
    EXPECT_FALSE(wheel.isOpen());  // locked

    // One second has passed already, so this lands on the spin time + 14400, the first second at
    // which the wheel is free again.
    now += lobby::kWheelCoolDown - 1;
    wheel.tick();
    EXPECT_TRUE(wheel.button().isEnabled());
    EXPECT_TRUE(wheel.spinButton().isEnabled());
    EXPECT_FALSE(wheel.timerLabel().isVisible());
}

}  // namespace
