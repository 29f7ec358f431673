// The profile popup: which names are kept, the statistics, and the avatar picker's preview and save.
#include "lobby/profile_panel.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu_item.h"
#include "services/user_data.h"

namespace {

TEST(ProfileName, KeptWithANonSpaceAndTwoBytes) {
    // Spaces count towards the two bytes but cannot make a name alone: " a" is kept and "   " is
    // not.
    const std::pair<const char*, bool> cases[] = {
        {"", false},  {"a", false}, {"  ", false},      {"   ", false},
        {"ab", true}, {" a", true}, {"\xc3\xa9", true},  // one character of two bytes
    };
    for (const auto& [name, kept] : cases) EXPECT_EQ(lobby::acceptableName(name), kept) << '"' << name << '"';
}

TEST(ProfileStats, SumsTheModesAndRoundsTheRateDown) {
    struct Case {
        int wins[3], plays[3];
        long long played, won;
        int rate;
    };
    // The rate is 100 * won / played without its fraction: 3 of 7 is 42.86 and gives 42. With no
    // games it is 0, so nothing is divided by zero. In the damaged case -5 and -3 add nothing,
    // which leaves 1 win in 4 games, or 25. Nine wins in three games would be 300 and is capped at
    // 100, though won still reads 9.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 0, 0, 0},   {{1, 1, 1}, {3, 2, 2}, 7, 3, 42},
        {{2, 0, 0}, {2, 0, 0}, 2, 2, 100}, {{-5, 1, 0}, {-3, 4, 0}, 4, 1, 25},  // damaged counters read as 0
        {{9, 0, 0}, {3, 0, 0}, 3, 9, 100},  // more wins than games: the rate stays a percentage
    };
    const lobby::ProfileLook look;
    UserData& d = *UserData::get();
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 3; ++i) {
            // The keys are taken from the panel's own look, so writing here and summing in
            // storedStats use the same names.
            d.setIntegerForKey(look.modes[i].winsKey.c_str(), c.wins[i]);
            d.setIntegerForKey(look.modes[i].playsKey.c_str(), c.plays[i]);
        }
        const lobby::ProfileStats s = lobby::storedStats(look.modes);
        EXPECT_EQ(s.played, c.played);
        EXPECT_EQ(s.won, c.won);
        EXPECT_EQ(s.winRate, c.rate);
    }
}

class ProfilePanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UserData& d = *UserData::get();
        // Avatar 3 and "Asha" are the values that a dropped pick or a refused name must come back
        // to. The upload mark starts cleared, so finding it set later means that a save did it.
        d.setIntegerForKey("ProfileImgNo", 3);
        d.setStringForKey("PlayerName", "Asha");
        d.setBoolForKey("isOnline", false);
        d.setBoolForKey("isUpdateData", false);
        // The hooks record each reported name and avatar, which lets the tests check what was
        // reported and also how often.
        lobby::ProfileHooks hooks{[this](const std::string& n) { names.push_back(n); },
                                  [this](int a) { avatars.push_back(a); },
                                  {}};
        panel = std::make_unique<lobby::ProfilePanel>(*root, engine::Vec2{384, 512}, hooks);
        panel->open();
    }
    // Declared before panel, which is built on this node, so the panel is destroyed first.
    std::shared_ptr<engine::Node> root = engine::Node::make<engine::Node>();
    std::unique_ptr<lobby::ProfilePanel> panel;
    std::vector<std::string> names;
    std::vector<int> avatars;
};

TEST_F(ProfilePanelTest, APickLeftWithoutSavingIsDropped) {
    panel->openPicker();
    panel->pick(7);
    EXPECT_EQ(panel->picked(), 7);
    // The highlight moves with the pick at once, before anything is stored.
    EXPECT_EQ(panel->highlight().position(), panel->avatarButton(7).position());
    panel->closePicker();
    EXPECT_FALSE(panel->pickerOpen());
    EXPECT_EQ(panel->highlight().position(), panel->avatarButton(3).position());
    panel->openPicker();
    // Saving straight after reopening must write 3 again; a 7 that had survived closePicker would
    // be stored here.
    panel->savePick();
    EXPECT_EQ(UserData::get()->getIntegerForKey("ProfileImgNo", 0), 3);

    // Closing the profile closes the picker too, and drops its pick.
    panel->openPicker();
    panel->pick(9);
    panel->close();
    EXPECT_FALSE(panel->pickerOpen());
    EXPECT_EQ(panel->picked(), 3);
    EXPECT_EQ(UserData::get()->getIntegerForKey("ProfileImgNo", 0), 3);
}

TEST_F(ProfilePanelTest, ASavedAvatarIsStoredShownAndMarkedWhileOffline) {
    panel->openPicker();
    panel->pick(12);
    panel->savePick();
    EXPECT_FALSE(panel->pickerOpen());
    EXPECT_EQ(UserData::get()->getIntegerForKey("ProfileImgNo", 0), 12);
    // One entry only: pick reports nothing by itself, and savePick reports the avatar once.
    EXPECT_EQ(avatars, std::vector<int>{12});
    EXPECT_TRUE(UserData::get()->getBoolForKey("isUpdateData", false));
    EXPECT_EQ(panel->changeButton().scale(), 1.0f);
}

TEST_F(ProfilePanelTest, TheNameBoxLimitsCharactersAndRefusesBlankNames) {
    panel->editName();
    EXPECT_TRUE(panel->editing());
    engine::EditBox& box = panel->nameBox();
    box.setText("");
    // Forty are offered to show that the box stops by itself. The limit counts characters: a limit
    // of 30 bytes would have stopped after 15 of these.
    for (int i = 0; i < 40; ++i) box.insert("\xc3\xa9");  // two bytes each
    EXPECT_EQ(box.text().size(), 60u);                    // 30 characters

    // Three spaces are long enough in bytes but blank. The refusal still ends the editing and puts
    // the stored name back in the box, and nothing is stored, marked or reported.
    box.setText("   ");
    EXPECT_FALSE(panel->saveName());
    EXPECT_FALSE(panel->editing());
    EXPECT_EQ(box.text(), "Asha");
    EXPECT_EQ(UserData::get()->getStringForKey("PlayerName", ""), "Asha");
    EXPECT_FALSE(UserData::get()->getBoolForKey("isUpdateData", false));
    EXPECT_TRUE(names.empty());

    // The refused save ended the editing, so it has to be started again before the next name.
    panel->editName();
    box.setText("Ravi Kumar");
    EXPECT_TRUE(panel->saveName());
    EXPECT_EQ(UserData::get()->getStringForKey("PlayerName", ""), "Ravi Kumar");
    // Holds only the accepted name, which shows that the hook runs on success alone.
    EXPECT_EQ(names, std::vector<std::string>{"Ravi Kumar"});
    EXPECT_TRUE(UserData::get()->getBoolForKey("isUpdateData", false));
    EXPECT_EQ(panel->editButton().scale(), 1.0f);
}

}  // namespace
