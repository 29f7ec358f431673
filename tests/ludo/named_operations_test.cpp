// The named operations that both match scenes share, on a live online match of each game: each button,
// backdrop and service call reaches the panel that does its work, and out-of-range arguments do nothing.
#include <gtest/gtest.h>

#include "../match/online_recorder.h"
#include "../match/scene_fixture.h"
#include "engine/nodes/sprite.h"
#include "ludo/match/game_play.h"
#include "match/chat_panels.h"
#include "match/match_overlays.h"
#include "match/quit_popup.h"
#include "match/result_overlay.h"
#include "match/waiting_room.h"
#include "services/user_data.h"
#include "snakes/match/game_play_snl.h"

namespace {

using rules::LocalSeat;
using Sent = std::vector<std::string>;
using match::ScenePanel;

// Ties a match class to the scene id that creates it. The typed fixture reads both, so a further
// game would need such a struct and an entry in Games.
struct LudoScene {
    using Match = GamePlay;
    static constexpr SceneId id = SceneId::LudoMatch;
};
struct SnakesScene {
    using Match = GamePlaySNL;
    static constexpr SceneId id = SceneId::SNLMatch;
};

// Runs each test once per game. The base class depends on the template parameter, so the tests
// have to reach its members through this->.
template <class Scene>
class NamedOperations : public match::testing::SceneFixture {
  protected:
    using Match = typename Scene::Match;
    /// An online match of two (seats 0 and 2), started, or a friends room still waiting.
    Match& start(bool friendsRoom = false) {
        boot();
        GameUtils& g = *GameUtils::get();
        g.SpeedBar = 0.2f;
        g.isPWF = friendsRoom;
        // These flags live in the shared GameUtils, so they are set each time; a leftover joiner
        // or rejoin flag would start another kind of match.
        g.isPWFJoiner = g.isRejoinInGame = false;
        g.playerMode = {0, 2, 0, 2, 2, 2};
        UserData& data = *UserData::get();
        data.setIntegerForKey("ompTotalPlayer", 0);
        data.setIntegerForKey("myNo", 0);
        data.setBoolForKey("ReJoin", false);
        // With an entry of 500 and 100 coins in hand, a refunded entry shows as 600.
        data.setStringForKey("entryAmount", "500");
        data.setIntegerForKey("Coin", 100);
        g.createScene(static_cast<int>(Scene::id), static_cast<int>(GameMode::Online), 0);
        frames(1);
        Match& gp = *runningMatch<Match>();
        gp.createPlayer();
        // Drops what creating the match has sent, so that a test sees just the messages of its own
        // actions.
        server_.take();
        if (!friendsRoom) {
            OnlineStart begin;
            // The same seats as the zeros in playerMode. A friends room skips this start and so
            // stays in its waiting state.
            begin.human = {true, false, true, false, false, false};
            gp.onlineGameStart(begin);
        }
        // Without a server the connectivity probe fails and the reconnecting notice covers the match.
        gp.showReconnecting(false);
        return gp;
    }
    match::testing::RecordedServer server_;
};

using Games = ::testing::Types<LudoScene, SnakesScene>;
TYPED_TEST_SUITE(NamedOperations, Games);

TYPED_TEST(NamedOperations, ButtonsOpenAndCloseTheirPanels) {
    auto& gp = this->start();
    match::MatchOverlays& panels = gp.overlays();
    gp.backCall();
    EXPECT_TRUE(panels.quit().isOpen()) << "with nothing open, back opens the quit popup";
    // 0 declines: the popup closes and the match goes on.
    gp.exitBtnTapped(0);
    EXPECT_FALSE(panels.quit().isOpen());

    gp.chatClick(0);
    EXPECT_TRUE(gp.isPanelOpen(ScenePanel::TypedChat));
    gp.chatLayerCloseBtn();
    EXPECT_FALSE(gp.isPanelOpen(ScenePanel::TypedChat));

    gp.chatClick(1);
    ASSERT_TRUE(gp.isPanelOpen(ScenePanel::EmojiPanel));
    // 10 and 6 are out of range and must leave the panel open, while 5 is accepted and closes it.
    // Indexes count from 0 and picture names from 1, so 5 shows red_6.png and emoji 0 shows
    // emj_1.png.
    gp.emojiButtonClick(10);
    gp.diceEmojiClick(6);
    EXPECT_TRUE(gp.isPanelOpen(ScenePanel::EmojiPanel)) << "no such picture: nothing is sent";
    gp.diceEmojiClick(5);
    EXPECT_FALSE(gp.isPanelOpen(ScenePanel::EmojiPanel));
    ASSERT_NE(panels.chat().bubbles().picture(0), nullptr);
    EXPECT_EQ(panels.chat().bubbles().picture(0)->picture(), "red_6.png");
    gp.emojiButtonClick(0);
    EXPECT_EQ(panels.chat().bubbles().picture(0)->picture(), "emj_1.png");

    // There is no seat 7, so no card may open.
    gp.setPlayerInfo(LocalSeat{7});
    EXPECT_FALSE(gp.isPanelOpen(ScenePanel::PlayerCard));
    gp.setPlayerInfo(LocalSeat{2});
    EXPECT_TRUE(gp.isPanelOpen(ScenePanel::PlayerCard));
    gp.backCall();
    EXPECT_FALSE(gp.isPanelOpen(ScenePanel::PlayerCard));
    EXPECT_FALSE(panels.quit().isOpen()) << "back closes the open panel and stops there";

    gp.createLayerOf(5);
    EXPECT_TRUE(panels.result().exists());
    gp.addParticle(0.5f);
    gp.watchClick();
    EXPECT_FALSE(panels.result().exists());
    // Called again once the result panel is gone: it has to cope with having nothing to add
    // particles to.
    gp.addParticle(0.5f);
}

TYPED_TEST(NamedOperations, SeatKindsAnswerForEverySeatNumber) {
    auto& gp = this->start();
    struct Case {
        int seat;
        bool human, computer;
    };
    // Seat 1 is empty in this match, so it is neither human nor computer. -1 and 6 lie just
    // outside the six seats and have to answer the same way.
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{2, true, false},
                          Case{-1, false, false}, Case{6, false, false}}) {
        EXPECT_EQ(gp.isPlayerHuman(LocalSeat{c.seat}), c.human) << c.seat;
        EXPECT_EQ(gp.isPlayerCPU(LocalSeat{c.seat}), c.computer) << c.seat;
    }
}

TYPED_TEST(NamedOperations, AFriendsRoomStartsOnceAndItsLeaveGivesTheEntryBack) {
    auto& gp = this->start(true);
    gp.setStartEnabled(true);
    gp.vsFplayClick();
    // The second click must send nothing, so one message is expected for the two.
    gp.vsFplayClick();
    EXPECT_EQ(this->server_.take(), Sent{"vsFriendPlay"});

    gp.vsFbackClick(0);
    EXPECT_TRUE(gp.isPanelOpen(ScenePanel::LeaveConfirmation));
    // 0 only closes the question; 1 leaves, tells the server and returns to the lobby.
    gp.leaveGameClick(0);
    EXPECT_FALSE(gp.isPanelOpen(ScenePanel::LeaveConfirmation));
    gp.leaveGameClick(1);
    EXPECT_EQ(this->server_.take(), Sent{"LRvsF"});
    // 100 coins plus the returned entry of 500.
    EXPECT_EQ(UserData::get()->getIntegerForKey("Coin", 0), 600);
    EXPECT_EQ(GameUtils::get()->curScene, gp.lobbyScene());
}

TYPED_TEST(NamedOperations, ATapOfAnAutoPlayedPlayerTakesTheSeatBackOnce) {
    auto& gp = this->start();
    // Gives the turn to this device's seat; the 11 seconds without a roll then hand it over to
    // automatic play.
    gp.onlineSetDiceColor(LocalSeat{0});
    this->seconds(11);
    ASSERT_TRUE(gp.isAutoPlay());
    // The scene's own touch handler, as the notice of a failed probe may cover the screen by now.
    gp.onTouchEnded({20, 20});
    EXPECT_FALSE(gp.isAutoPlay());
    EXPECT_EQ(this->server_.take(), Sent{"UIA"});
    // The seat is already back with the player, so another touch must not send the message again.
    gp.onTouchEnded({20, 20});
    EXPECT_EQ(this->server_.take(), Sent{});
}

TYPED_TEST(NamedOperations, GoingToTheBackgroundMarksTheMatchForRejoining) {
    auto& gp = this->start();
    ASSERT_FALSE(gp.needsReconnect());
    // Called directly, without sending the app to the background: this call alone has to set the
    // flag and store ReJoin.
    gp.stopAllActions();
    EXPECT_TRUE(gp.needsReconnect());
    EXPECT_TRUE(UserData::get()->getBoolForKey("ReJoin", false));
}

}  // namespace
