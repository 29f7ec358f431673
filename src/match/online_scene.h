#pragma once
// What both match scenes answer alike, to the online client and to the shared panels, written once in terms
// of the shared panels and online flow. A match scene derives from it instead of MatchView and MatchHost,
// owns the panels (MatchOverlays) and adds what its own board does.
//
// The second half holds the match's named operations, the same in both games: each is what one button,
// backdrop, timer or service call of the match does, and hands it to the panel that does the work.
#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/key.h"
#include "match/match_host.h"
#include "match/turn_steps.h"
#include "services/views.h"

namespace engine {
class Label;
}

namespace match {

class OnlineMatch;
class MatchOverlays;

class OnlineScene : public MatchView, public MatchHost {
  public:
    /// The scene's panels; they live as long as the scene.
    virtual MatchOverlays& overlays() const = 0;
    /// The scene's online flow.
    OnlineMatch& online() const;

    // MatchHost: the scene's own panels (chat, player card) come first, then the waiting room.
    bool isPanelOpen(ScenePanel panel) const override;
    void closePanel(ScenePanel panel) override;
    void openPanel(ScenePanel panel) override;
    bool isAutoPlay() const override;
    void endAutoPlay() override;
    MatchServer& server() override;
    void setMatchPaused(bool paused) override;
    /// Online, the server has named a seat on turn.
    bool turnBegun() const override { return currentTurnSeat().has_value(); }

    // MatchView
    int boardSeats() const override { return seatCount(); }
    int gameMode() const override { return static_cast<int>(playMode()); }
    bool rateOpened() const override;
    void suspendForReconnect() override;
    int waitingSlots() const override;
    void showWaitingSlotPicture(int slot, const std::string& path, float width) override;
    void onlineSetDiceEnabled(bool enabled) override;
    void showRoomCode(const std::string& code) override;
    void onlineGameStart(const OnlineStart& start) override;
    void resetTurnRing() override;
    void onlineSetDiceColor(rules::LocalSeat seat) override;
    std::optional<rules::LocalSeat> currentTurnSeat() const override;
    void onlineStartTurnRing() override;
    void onlinePlayerWin(const OnlineFinish& finish) override;
    void onlinePlayerLeave(const OnlineFinish& finish) override;
    void onlineResult(const OnlineFinish& finish) override;
    void showRoomDismissed() override;
    void setIsAuto() override;
    void showChatMessage(const ChatMessage& message) override;
    std::optional<int> takeWaitingSlot(const WaitingPlayer& player) override;
    void onlineRejoined() override;
    void rebuildWaitingRoom(const std::string& code) override;
    bool needsReconnect() const override;
    void showReconnecting(bool shown) override;
    void freeWaitingSlot(const std::string& id) override;
    void setStartEnabled(bool enabled) override;

    // --- Set-up ---
    /// The touch handler of the match layer and its key listener (the back key).
    void createAllListener();
    /// Overlay `n`: 0 builds the waiting room anew with the stored room code, 5 (re)builds the result
    /// overlay. The others (quit, reconnecting, room dismissed, player card, typed chat, emoji panel) are
    /// built once with the scene and stay; asking for them does nothing.
    void createLayerOf(int n);

    // --- Seats ---
    bool isPlayerHuman(rules::LocalSeat seat) const;
    /// A computer seat on the board; any other seat number gives false.
    bool isPlayerCPU(rules::LocalSeat seat) const;
    /// Fits a player's name into `maxWidth` on a label (see match::setLableString).
    static void setLableString(engine::Label* label, const std::string& text, float maxWidth);

    // --- Touches and keys ---
    /// Every touch on the match layer is taken; its end decides.
    bool onTouchBegan(engine::Vec2 /*at*/) { return true; }
    void onTouchMoved(engine::Vec2 /*at*/) {}
    /// A touch ended at `at`, in the match layer's space.
    virtual void onTouchEnded(engine::Vec2 at) = 0;
    void onTouchCancelled() {}
    void onKeyReleased(engine::Key key);
    /// The home button and every overlay's backdrop.
    void backCall();
    /// The app goes to the background during an online match: marks the match for rejoining and stops
    /// what moves (MatchView::suspendForReconnect).
    void stopAllActions();

    // --- Buttons of the overlays; `tag` tells a panel's two buttons apart as on screen ---
    /// The quit popup: 0 No (closes it), 1 Yes (leaves the match).
    void exitBtnTapped(int tag);
    /// The result overlay's REMATCH, EXIT and WATCH, and its particle timer.
    void rePlayClicked();
    void homeClicked();
    void watchClick();
    void addParticle(float dt);
    /// The rate-us popup: 0 "Rate us", 1 "Later".
    void rateBtnClick(int tag);
    /// The friends waiting room: share, START, and back (0, opens the leave confirmation) or the rules
    /// help's back (1, closes the help).
    void shareRoomCode();
    void vsFplayClick();
    void vsFbackClick(int tag);
    /// The leave confirmation: 0 No (closes it), 1 Yes (leaves the room with the entry given back).
    void leaveGameClick(int tag);
    /// The room-dismissed popup's Ok.
    void roomDismissOkClick();

    // --- Chat and player card ---
    /// The chat button (0) opens the typed chat, the emoji button (1) the emoji panel.
    void chatClick(int tag);
    void sendMsgClick();
    void chatLayerCloseBtn();
    /// The phrase button `tag` (0..11), the emoji button `tag` (0..9), the dice-face button `tag` (0..5).
    void textBgButtonClick(int tag);
    void emojiButtonClick(int tag);
    void diceEmojiClick(int tag);
    /// Fills the player card from the stored profile of the player at a seat and opens it.
    void setPlayerInfo(rules::LocalSeat seat);

  protected:
    /// The game speed of the stored settings (the unit of a turn's delays); a bad value gives the default.
    static float storedMotionUnit();
    /// What a new match does before it builds anything: the host loads the match's ad, the sounds stop.
    static void openMatch();
    /// The node that the turn's delayed steps run on, added to the match layer.
    void addTimer();
    engine::Node& timerNode() const { return *timer_; }
    /// Runs `fn` after `seconds` on the timer node; held back while the match is paused.
    void after(float seconds, std::function<void()> fn);
    /// Once the scene is built: on this device the start sound and the seats; online the room request,
    /// with the seats at once for a rejoin.
    void startMatch();

    /// The seats and the board exist: before that, the server's events find nothing to show.
    virtual bool seatsBuilt() const = 0;
    /// A new turn: whatever of the last turn the scene still offers (a token choice) ends.
    virtual void turnBegins() {}
    /// The home button and the chat follow the match: off in the waiting room, on once it runs.
    void setHomeEnabled(bool enabled);

  private:
    engine::Node* timer_ = nullptr;
    TurnSteps steps_;
};

}  // namespace match
