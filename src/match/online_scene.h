#pragma once
// What both match scenes answer alike, to the online client and to the shared panels, written once in terms
// of the shared online flow. A match scene derives from it instead of MatchView and MatchHost and adds what
// its own board does.
#include "match/match_host.h"
#include "services/views.h"

namespace match {

class OnlineMatch;

class OnlineScene : public MatchView, public MatchHost {
  public:
    // MatchHost: the scene's own panels (chat, player card) come first, then the waiting room.
    bool isPanelOpen(ScenePanel panel) const override;
    void closePanel(ScenePanel panel) override;
    void openPanel(ScenePanel panel) override;
    bool isAutoPlay() const override;
    void endAutoPlay() override;
    MatchServer& server() override;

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
    std::optional<int> takeWaitingSlot(const WaitingPlayer& player) override;
    void onlineRejoined() override;
    void rebuildWaitingRoom(const std::string& code) override;
    bool needsReconnect() const override;
    void showReconnecting(bool shown) override;
    void freeWaitingSlot(const std::string& id) override;
    void setStartEnabled(bool enabled) override;

  protected:
    /// The scene's online flow; it lives as long as the scene.
    virtual OnlineMatch& online() const = 0;
    /// The seats and the board exist: before that, the server's events find nothing to show.
    virtual bool seatsBuilt() const = 0;
    /// The home button follows the match: off in the waiting room, on once it runs.
    virtual void setHomeEnabled(bool enabled) = 0;
    /// A new turn: whatever of the last turn the scene still offers (a token choice) ends.
    virtual void turnBegins() {}
    /// The chat panels and the player card that the scene owns.
    virtual bool chatPanelOpen(ScenePanel /*panel*/) const { return false; }
    virtual void closeChatPanel(ScenePanel /*panel*/) {}
};

}  // namespace match
