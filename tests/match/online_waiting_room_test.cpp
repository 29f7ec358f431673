// The friends waiting room as the online client fills it: slots taken and freed, START for the room's
// creator only and sent once; the own slot shows the player's avatar or Facebook picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/render/texture.h"
#include "engine/widgets/menu_item.h"
#include "match/waiting_room.h"
#include "match_fixture.h"

namespace match::testing {
namespace {

// Builds waiting rooms on the fixture's layer and drives them by direct calls, then reads back the
// slots, the START button and the sprites that are drawn. The helper makes a friends room whose
// start action only adds to a counter, so a test can tell how many presses got through. The order
// of calls matters in most tests, since a slot taken, freed or filled late leads to a different
// picture and a different START state.
class WaitingRoomTest : public MatchFixture {
  protected:
    // `seats` counts the own player too, so the room offers one slot fewer: 4 seats give 3 slots,
    // 5 give 4.
    std::unique_ptr<WaitingRoom> room(int seats, bool creator, int avatar = 1) {
        WaitingRoomSetup setup;
        setup.friendsRoom = true;
        setup.creator = creator;
        setup.seats = seats;
        setup.entry = "2000";
        setup.playerName = "Asha";
        setup.avatar = avatar;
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
    // take() answers the index of the slot it filled, or nullopt when it filled none. One guest
    // beside the creator is enough to enable START.
    EXPECT_EQ(r->take("p1", "Bo", "S1_avtar_2.png"), 0);
    EXPECT_TRUE(r->startEnabled());
    EXPECT_EQ(r->take("p1", "Bo", "S1_avtar_2.png"), std::nullopt)
        << "a repeated profile takes no second slot";
    EXPECT_EQ(r->take("p2", "Chen", "S1_avtar_3.png"), 1);
    EXPECT_EQ(r->take("p3", "Dara", "S1_avtar_4.png"), 2);
    EXPECT_FALSE(r->startEnabled()) << "the server starts a full room by itself";
    EXPECT_EQ(r->take("p4", "Eve", "S1_avtar_5.png"), std::nullopt);

    EXPECT_TRUE(r->release("p2"));
    // The first release already emptied the slot, so the second finds no holder and must answer
    // false.
    EXPECT_FALSE(r->release("p2"));
    EXPECT_EQ(r->slotPlayer(1), "");
    EXPECT_EQ(r->take("p4", "Eve", "S1_avtar_5.png"), 1) << "a freed slot is the first free one again";
    // Slots do not close up when somebody leaves: p1 keeps index 0 while slot 1 changes from p2 to
    // p4.
    EXPECT_EQ(r->slotPlayer(0), "p1");
}

TEST_F(WaitingRoomTest, StartIsSentOnceAndAJoinerHasNone) {
    auto r = room(5, true);
    EXPECT_EQ(r->slots(), 4);
    r->setStartEnabled(true);
    // Two activations in a row act as a double tap. The first one disables START, so the second
    // must not reach the action and the counter stays at 1.
    for (int i = 0; i < 2; ++i) r->startButton()->activate();
    EXPECT_EQ(starts_, 1);
    EXPECT_FALSE(r->startEnabled()) << "a pressed START waits for the server's answer";
    // The server's word after a departure or a newcomer: a start that went nowhere can be tried again.
    r->setStartEnabled(true);
    EXPECT_TRUE(r->startEnabled());
    r->startButton()->activate();
    EXPECT_EQ(starts_, 2);
    EXPECT_EQ(r->take("p1", "Bo", "S1_avtar_2.png"), 0);
    EXPECT_TRUE(r->startEnabled());

    auto joined = room(6, false);
    // For a joiner the call must have no effect. The button still exists, but at scale 0, so
    // startButton() can be read here.
    joined->setStartEnabled(true);
    EXPECT_FALSE(joined->startEnabled());
    EXPECT_EQ(joined->startButton()->scale(), 0);
}

TEST_F(WaitingRoomTest, AFreedSlotInvitesAgainAndALateDownloadLeavesItSo) {
    auto r = room(4, true);
    const engine::Sprite* first = nullptr;  // slot 0: the first free slot drawn
    // A std::function, because the lambda has to call itself by name. It goes depth first and
    // keeps the first match; it must run before take(), while the slots are still free.
    const std::function<void(const engine::Node&)> find = [&](const engine::Node& node) {
        for (const auto& child : node.children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            if (!first && sprite && sprite->name() == WaitingRoom::kFreeName) first = sprite;
            find(*child);
        }
    };
    find(*host_.layer);
    ASSERT_NE(first, nullptr);
    const engine::Sprite& slot = *first;
    const auto width = [&] { return slot.contentSize().width * slot.scaleX(); };
    ASSERT_EQ(r->take("p1", "Bo", "S1_avtar_2.png"), 0);
    r->showSlotPicture(0, "S1_avtar_5.png", 117);  // the player's downloaded picture
    EXPECT_EQ(slot.picture(), "S1_avtar_5.png");
    ASSERT_TRUE(r->release("p1"));
    EXPECT_EQ(slot.picture(), WaitingRoom::kFreeSlot);
    EXPECT_FLOAT_EQ(width(), 117);
    // Nobody holds slot 0 any more, so the picture has to be dropped; otherwise an empty slot
    // would show the face of a player who left.
    r->showSlotPicture(0, "S1_avtar_5.png", 117);  // the download ends after the player has left
    EXPECT_EQ(slot.picture(), WaitingRoom::kFreeSlot);
    EXPECT_FLOAT_EQ(width(), 117);

    auto random = std::make_unique<WaitingRoom>(*host_.layer, WaitingRoomSetup{}, WaitingRoomActions{});
    random->setStartEnabled(true);  // a random room has neither START nor slots
    EXPECT_FALSE(random->startEnabled());
    EXPECT_EQ(random->take("p1", "Bo", "S1_avtar_2.png"), std::nullopt);
    EXPECT_FALSE(random->release("p1"));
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
    // The streamed text is evaluated only when the check fails, so begin() is never dereferenced
    // on an empty set.
    EXPECT_TRUE(textures_->missing().empty()) << *textures_->missing().begin();
}

/// The sprites under `node` that show `picture`.
std::vector<const engine::Sprite*> showing(const engine::Node& node, const std::string& picture) {
    // The node itself is tested before its children, so the root counts as well. The pointers are
    // borrowed and last only as long as the tree.
    std::vector<const engine::Sprite*> found;
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite != nullptr && sprite->picture() == picture) found.push_back(sprite);
    for (const auto& child : node.children()) {
        for (const engine::Sprite* s : showing(*child, picture)) found.push_back(s);
    }
    return found;
}

TEST_F(WaitingRoomTest, WithAFacebookSignInTheOwnSlotShowsTheSavedPictureForAvatarOne) {
    // nullopt means success here. The folder has to exist before a PNG can be saved into it.
    ASSERT_EQ(files_->ensureWritableDir(), std::nullopt);
    const std::string own = (dir() / "data" / "FbProfilePic.png").string();
    const struct {
        const char* what;
        int avatar;
        bool signedIn, saved;
        std::string shown;
    } cases[] = {
        {"signed in, avatar 1, picture saved", 1, true, true, own},
        {"signed in, another avatar", 4, true, true, "S1_avtar_4.png"},
        {"no picture saved yet", 1, true, false, "S1_avtar_1.png"},
        {"a guest", 1, false, true, "S1_avtar_1.png"},
    };
    for (const auto& c : cases) {
        // Each case starts without the file; otherwise the picture saved for an earlier case would
        // still be there for "no picture saved yet". Removing a file that does not exist is no
        // error.
        std::filesystem::remove(own);
        if (c.saved) {
            // Four bytes a pixel: 120 x 90 x 4 = 43200. At 120 wide the picture needs a scale of
            // 1.5 to reach the 180 checked below.
            ASSERT_TRUE(engine::savePng(own, 120, 90, std::vector<uint8_t>(std::size_t{120} * 90 * 4, 180)));
        }
        // The answer is set before the room is built, because the slot is inspected straight after
        // construction.
        hostCalls_->answer("isLoggedIn", c.signedIn);
        auto r = room(4, true, c.avatar);
        const auto found = showing(r->layer(), c.shown);
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_NEAR(found[0]->contentSize().width * found[0]->scale(), 180, 0.1) << c.what;
    }
}

}  // namespace
}  // namespace match::testing
