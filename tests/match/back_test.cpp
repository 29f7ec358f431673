// The home button, the overlays' backdrops and the back key, over the shared panels of one match.
#include <gtest/gtest.h>

#include <memory>

#include "match/back_handler.h"
#include "match/match_ledger.h"
#include "match/quit_popup.h"
#include "match/reconnect_notice.h"
#include "match/result_overlay.h"
#include "match/room_dismissed_notice.h"
#include "match/rules_help.h"
#include "match_fixture.h"

namespace match::testing {
namespace {

// Connects the real panels and the BackHandler to a fake host, so tests can set what is open
// through host_ and read back what was closed. backCall is the home button's path and has no
// waiting time; press is the back key's path, which ignores keys for a while after each accepted
// press.
class Back : public MatchFixture {
  protected:
    void build(Game game = Game::Ludo) {
        host_.gameKind = game;
        host_.seatFour();
        // The lambda looks up back only when it is called, so the panels can take it before the
        // handler exists. None of them may call it before build has finished.
        auto onBack = [this] { back->backCall(); };
        quit = std::make_unique<QuitPopup>(host_, onBack);
        result = std::make_unique<ResultOverlay>(host_, ledger, resultOptions(game), nullptr);
        reconnect = std::make_unique<ReconnectNotice>(host_, onBack);
        dismissed = std::make_unique<RoomDismissedNotice>(host_, ledger, onBack);
        rules = std::make_unique<RulesHelp>(host_.matchLayer(), RulesHelpOptions{ludoRulePages()}, onBack);
        // The handler gets plain pointers and owns none of the panels. The flag in its options is
        // true for Ludo only and changes what the key does with open rules.
        back = std::make_unique<BackHandler>(
            host_, MatchPanels{quit.get(), result.get(), reconnect.get(), dismissed.get(), rules.get()},
            backOptions(game == Game::Ludo));
    }
    void press() { back->keyReleased(engine::Key::Back); }
    // Assumes 60 frames a second. The cast cuts off fractions, so one extra frame makes sure the
    // time has really passed: wait(1.0) runs 61 frames.
    void wait(double seconds) { frames(static_cast<int>(seconds * 60) + 1); }

    // Two panels are built on the ledger. Declared before them, it is destroyed after them.
    MatchLedger ledger{host_};
    std::unique_ptr<QuitPopup> quit;
    std::unique_ptr<ResultOverlay> result;
    std::unique_ptr<ReconnectNotice> reconnect;
    std::unique_ptr<RoomDismissedNotice> dismissed;
    std::unique_ptr<RulesHelp> rules;
    // Declared last, so it is destroyed first, while the panels it points to still exist.
    std::unique_ptr<BackHandler> back;
};

TEST_F(Back, TheKeyOpensAndClosesTheQuitPopupOnceASecond) {
    build();
    // The setting is shared by the whole program, so the test switches it off again at the end.
    GameUtils::get()->isSFXEnable = true;
    press();
    EXPECT_EQ(audio_->takePlayed(), std::vector<std::string>{"click.mp3"});
    // Long enough for the popup to reach full size, yet still within the second in which keys are
    // ignored.
    wait(0.3);
    EXPECT_TRUE(quit->isOpen());
    EXPECT_FLOAT_EQ(quit->layer().scale(), 1);
    press();  // within the second: not delivered at all
    back->keyReleased(engine::Key::Enter);
    EXPECT_TRUE(quit->isOpen());
    EXPECT_TRUE(audio_->takePlayed().empty()) << "not even a click";
    // Together with the earlier wait this makes 19 + 61 = 80 frames since the first press, more
    // than the 60 of the lock.
    wait(1.0);
    press();
    EXPECT_FALSE(quit->isOpen());
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoMatch)) << "closing never leaves";
    GameUtils::get()->isSFXEnable = false;
}

TEST_F(Back, TheKeyWorksAgainAfterAReturnFromTheBackground) {
    build();
    press();
    host_.matchLayer()
        .stopAllActions();  // the background stops the match's actions, the lock's timer with them
    wait(2);
    // Two seconds would normally be enough, but the timer that ends the lock is gone. Only
    // onForeground releases it; without that call the back key would stay dead for the rest of the
    // match.
    EXPECT_TRUE(back->keysLocked());
    back->onForeground();
    press();
    EXPECT_FALSE(quit->isOpen());
}

TEST_F(Back, OtherKeysOnlyClick) {
    build();
    back->keyReleased(engine::Key::Enter);
    // Enter opens nothing and starts no lock, so a back press straight after it still counts.
    EXPECT_FALSE(quit->isOpen());
    EXPECT_FALSE(back->keysLocked());
}

TEST_F(Back, TheHomeButtonClosesOnePanelAtATimeAndNeverLeaves) {
    build();
    // With two panels open, one call closes one of them, and the emoji panel goes before the
    // player's card.
    host_.open = {ScenePanel::EmojiPanel, ScenePanel::PlayerCard};
    back->backCall();
    EXPECT_EQ(host_.open, std::set<ScenePanel>{ScenePanel::PlayerCard});
    back->backCall();
    EXPECT_TRUE(host_.open.empty());
    EXPECT_FALSE(quit->isOpen());

    host_.open = {ScenePanel::TypedChat};
    // The home button leaves the typed chat alone and opens no popup over it. The back key differs
    // here: online it closes the chat.
    back->backCall();
    EXPECT_EQ(host_.open, std::set<ScenePanel>{ScenePanel::TypedChat}) << "the chat stays open";
    host_.open.clear();

    // Auto play takes up the first call, which only ends it. The quit popup needs a second one.
    host_.autoPlay = true;
    back->backCall();
    EXPECT_EQ(host_.autoEnds, 1);
    EXPECT_FALSE(quit->isOpen());
    back->backCall();
    EXPECT_TRUE(quit->isOpen());
    back->backCall();  // the popup's own backdrop: nothing
    EXPECT_TRUE(quit->isOpen());

    quit->close();
    reconnect->show();
    back->backCall();
    EXPECT_FALSE(quit->isOpen()) << "nothing opens over the reconnecting notice";
}

TEST_F(Back, TheKeyWalksItsOrder) {
    build();
    host_.mode = GameMode::Online;
    host_.open = {ScenePanel::TypedChat};
    press();
    EXPECT_TRUE(host_.open.empty()) << "online, the key closes the chat first";
    EXPECT_FALSE(quit->isOpen());

    // Each of these waits outlasts the key lock; without them the next press would be dropped and
    // the check would fail for the wrong reason.
    wait(1.1);
    // With the waiting room open, the key toggles the leave confirmation instead of the quit
    // popup. has lists the panels this host offers, so the confirmation must be added before it
    // can be opened.
    host_.has = {ScenePanel::LeaveConfirmation};
    host_.open = {ScenePanel::WaitingRoom};
    press();
    EXPECT_TRUE(host_.isPanelOpen(ScenePanel::LeaveConfirmation));
    wait(1.1);
    press();
    EXPECT_FALSE(host_.isPanelOpen(ScenePanel::LeaveConfirmation));
    host_.open.clear();

    wait(1.1);
    reconnect->show();
    press();
    EXPECT_FALSE(reconnect->isShown());
    // Hiding leaves the layer in a state that showing must undo, hence the check on its scale
    // after a second show.
    reconnect->show();
    EXPECT_TRUE(reconnect->isShown());
    EXPECT_FLOAT_EQ(reconnect->layer().scale(), 1) << "showing it again restores its size";
    reconnect->hide();

    wait(1.1);
    rules->open();
    press();
    EXPECT_FALSE(rules->isOpen());
    EXPECT_FALSE(quit->isOpen());
}

TEST_F(Back, WithTheResultShownTheKeyLeavesForTheLobby) {
    build(Game::Snakes);
    host_.mode = GameMode::Online;
    host_.places[0] = 1;
    result->show();
    press();
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::SNLLobby));
    EXPECT_EQ(stored("openMode"), -1);
    // Leaving from the result tells the server exactly once.
    EXPECT_EQ(host_.fakeServer.calls, std::vector<std::string>{"LG"});
}

TEST_F(Back, TheKeyOnADismissedRoomRefundsLikeOkAndOnlyOnce) {
    build();
    host_.mode = GameMode::Online;
    GameUtils::get()->isPWF = true;
    UserData::get()->setStringForKey("entryAmount", "300");
    UserData::get()->setIntegerForKey("totalPlayVsF", 2);
    dismissed->show();
    // OK comes first and the key second. A second refund would make the coins 600 and bring the
    // play counter down to 0.
    dismissed->acknowledge();
    press();
    EXPECT_EQ(coins(), 300);
    EXPECT_EQ(stored("totalPlayVsF"), 1);
}

TEST_F(Back, SnakesKeepsTheRulesOpenAndOpensTheQuitPopup) {
    build(Game::Snakes);
    // In Ludo the same press only closes the rules. Here build passes false to the options, and
    // the press goes on to the quit popup.
    rules->open();
    press();
    EXPECT_TRUE(quit->isOpen());
}

}  // namespace
}  // namespace match::testing
