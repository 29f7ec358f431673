// The country list: rows only while open, a choice stored and marked for upload, and the top panel's flag.
#include "lobby/country_list.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu_item.h"
#include "lobby/country_names.h"
#include "lobby/top_panel.h"
#include "services/user_data.h"

namespace {

std::string flagOf(const lobby::TopPanel& top) {
    // The reference cast throws std::bad_cast when the button's look is not a Sprite, so a wrong
    // node type fails the test instead of giving a null pointer.
    return dynamic_cast<engine::Sprite&>(*top.flagButton().normalLook()).picture();
}

TEST(CountryNames, OutsideTheListReadsAsNone) {
    // 192 is the last index with a name of its own; 193 and -1 lie just outside and read the same
    // as index 0.
    const std::pair<int, const char*> cases[] = {{0, "None"},       {1, "India"},  {79, "Guinea Bissau"},
                                                 {192, "Zimbabwe"}, {193, "None"}, {-1, "None"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(lobby::countryName(index), name) << index;
}

TEST(CountryList, RowsLiveOnlyWhileOpenAndAChoiceIsStoredAndMarked) {
    UserData& d = *UserData::get();
    // UserData is shared by the whole test program, so the keys checked below are first set to
    // known values.
    d.setBoolForKey("isOnline", false);
    d.setBoolForKey("isUpdateData", false);
    d.setIntegerForKey("Country", 0);
    auto root = engine::Node::make<engine::Node>();
    std::vector<int> told;
    lobby::CountryList list(*root, {768, 1024}, [&](int c) { told.push_back(c); });
    EXPECT_EQ(list.rows(), 0u);
    // The second pass shows that reopening builds the rows afresh: the count is kCountries again,
    // not twice that.
    for (int round = 0; round < 2; ++round) {
        list.open();
        EXPECT_TRUE(list.isOpen());
        EXPECT_EQ(list.rows(), static_cast<std::size_t>(lobby::kCountries));
        list.close();
        EXPECT_FALSE(list.isOpen());
        EXPECT_EQ(list.rows(), 0u);
    }
    // Opening and closing without a choice must leave no upload mark.
    EXPECT_FALSE(d.getBoolForKey("isUpdateData", false));
    list.choose(5);  // closed: nothing to choose from
    EXPECT_TRUE(told.empty());

    list.open();
    list.choose(45);
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(list.rows(), 0u);
    EXPECT_EQ(d.getIntegerForKey("Country", 0), 45);
    EXPECT_TRUE(d.getBoolForKey("isUpdateData", false));
    // Exactly one 45: the callback ran once for the accepted choice, and the earlier call on the
    // closed list added nothing.
    EXPECT_EQ(told, std::vector<int>{45});
}

/// The name written on a row, or empty while it has none.
std::string nameOn(const engine::Node& row) {
    // Looks at direct children only and returns the text of the first Label found.
    for (const auto& child : row.children()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) return label->string();
    }
    return {};
}

TEST(CountryList, OnlyRowsInTheWindowAreDrawnAndEachIsNamedAsItComesIntoIt) {
    auto root = engine::Node::make<engine::Node>();
    lobby::CountryList list(*root, {768, 1024}, [](int) {});
    list.open();
    const auto& rows = list.list().items();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(lobby::kCountries));
    EXPECT_TRUE(rows.front()->isVisible());
    EXPECT_EQ(nameOn(*rows.front()), "None");
    EXPECT_FALSE(rows.back()->isVisible());
    EXPECT_EQ(nameOn(*rows.back()), "");
    // The jump swaps which end is in the window: the last row is shown and gets its name, and the
    // first is hidden.
    list.list().jumpToBottom();
    EXPECT_FALSE(rows.front()->isVisible());
    EXPECT_TRUE(rows.back()->isVisible());
    EXPECT_EQ(nameOn(*rows.back()), "Zimbabwe");
    EXPECT_EQ(nameOn(*rows.front()), "None");  // a name once written stays
}

TEST(CountryFlag, AnUnknownCountryShowsFlagZero) {
    // 12 and 192 have a picture of their own, while 193, one past the last country, and -4 fall
    // back to 0.png.
    const std::pair<int, const char*> cases[] = {
        {12, "12.png"}, {192, "192.png"}, {193, "0.png"}, {-4, "0.png"}};
    UserData::get()->setIntegerForKey("ProfileImgNo", 2);  // a built-in avatar: no picture file to look for
    for (const auto& [stored, picture] : cases) {
        UserData::get()->setIntegerForKey("Country", stored);
        auto root = engine::Node::make<engine::Node>();
        lobby::TopPanel top(*root, 1024);
        EXPECT_EQ(flagOf(top), picture) << stored;
        // The flag is set in two ways, both checked: the constructor takes the country from
        // UserData, and showFlag takes it as an argument.
        top.showFlag(stored);
        EXPECT_EQ(flagOf(top), picture) << stored;
    }
}

}  // namespace
