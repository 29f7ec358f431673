// The friends waiting room as the online client fills it: slots taken and freed, START for the room's
// creator only and sent once.
#include <gtest/gtest.h>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "match/waiting_room.h"
#include "match_fixture.h"

namespace match::testing {
namespace {

class WaitingRoomTest : public MatchFixture {
  protected:
    std::unique_ptr<WaitingRoom> room(int seats, bool creator) {
        WaitingRoomSetup setup;
        setup.friendsRoom = true;
        setup.creator = creator;
        setup.seats = seats;
        setup.entry = "2000";
        setup.playerName = "Asha";
        WaitingRoomActions actions;
        actions.start = [this] { ++starts_; };
        return std::make_unique<WaitingRoom>(*host_.layer, setup, std::move(actions));
    }
    int starts_ = 0;
};

TEST_F(WaitingRoomTest, PlayersFillTheFreeSlotsInOrderAndAFullRoomCannotBeStartedByHand) {
    auto r = room(4, true);
    ASSERT_EQ(r->slots(), 3);
    EXPECT_FALSE(r->startEnabled());
    EXPECT_EQ(r->take("p1", "Bo", "S1_avtar_2.png"), 0);
    EXPECT_TRUE(r->startEnabled());
    EXPECT_EQ(r->take("p1", "Bo", "S1_avtar_2.png"), std::nullopt)
        << "a repeated profile takes no second slot";
    EXPECT_EQ(r->take("p2", "Chen", "S1_avtar_3.png"), 1);
    EXPECT_EQ(r->take("p3", "Dara", "S1_avtar_4.png"), 2);
    EXPECT_FALSE(r->startEnabled()) << "the server starts a full room by itself";
    EXPECT_EQ(r->take("p4", "Eve", "S1_avtar_5.png"), std::nullopt);

    EXPECT_TRUE(r->release("p2"));
    EXPECT_FALSE(r->release("p2"));
    EXPECT_EQ(r->slotPlayer(1), "");
    EXPECT_EQ(r->take("p4", "Eve", "S1_avtar_5.png"), 1) << "a freed slot is the first free one again";
    EXPECT_EQ(r->slotPlayer(0), "p1");
}

TEST_F(WaitingRoomTest, StartIsSentOnceAndAJoinerHasNone) {
    auto r = room(5, true);
    EXPECT_EQ(r->slots(), 4);
    r->setStartEnabled(true);
    for (int i = 0; i < 2; ++i) r->startButton()->activate();
    EXPECT_EQ(starts_, 1);
    r->setStartEnabled(true);
    EXPECT_FALSE(r->startEnabled()) << "a pressed START waits for the server's answer";

    auto joined = room(6, false);
    joined->setStartEnabled(true);
    EXPECT_FALSE(joined->startEnabled());
    EXPECT_EQ(joined->startButton()->scale(), 0);
}

TEST_F(WaitingRoomTest, TheCodeReplacesItsPlaceholderAndHidingLeavesTheBoardFree) {
    auto r = room(4, true);
    EXPECT_EQ(r->code(), "______");
    r->showCode("493021");
    EXPECT_EQ(r->code(), "493021");
    EXPECT_TRUE(r->isShown());
    r->openLeaveConfirmation();
    EXPECT_TRUE(r->leaveConfirmationOpen());
    r->closeLeaveConfirmation();
    r->hide();
    EXPECT_FALSE(r->isShown());
    EXPECT_TRUE(textures_->missing().empty()) << *textures_->missing().begin();
}

}  // namespace
}  // namespace match::testing
