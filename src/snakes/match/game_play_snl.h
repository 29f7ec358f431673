#pragma once
// The Snakes & Ladders match scene played on this device, against the computer or by several people: a
// thin owner of the board, the seats, the tokens, the dice and the shared overlays, which turns each
// record of the rules into animation and drives the turns with the delays of the game speed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "match/match_host.h"
#include "match/turn_steps.h"
#include "rules/snakes/game.h"
#include "services/views.h"
#include "snakes/match/board_view.h"
#include "snakes/match/seating.h"

namespace snakes {
class BoardView;
class SeatView;
class TokenView;
class DiceView;
class MatchOverlays;
}  // namespace snakes

class GamePlaySNL : public engine::Layer, public match::MatchHost, public MatchView {
  public:
    /// The scene of a match in `playMode` (0 against the computer, 1 on one device); the second argument
    /// carries nothing.
    static std::shared_ptr<engine::Scene> scene(int playMode, int ignored);

    explicit GamePlaySNL(int playMode);
    ~GamePlaySNL() override;

    /// Builds the seats, the board and the tokens and starts the first turn; a second call does nothing.
    void createPlayer();
    void diceCall();

    const rules::snakes::Game& rulesState() const { return game_; }
    const snakes::BoardPlace& place() const { return place_; }
    snakes::TokenView* tokens() const { return tokens_.get(); }
    snakes::DiceView* dice() const { return dice_.get(); }
    snakes::SeatView* seats() const { return seats_.get(); }
    snakes::BoardView* board() const { return board_.get(); }
    snakes::MatchOverlays* overlays() const { return overlays_.get(); }
    /// A person of this device may roll now.
    bool awaitsRoll() const { return rollOpen_; }
    /// Times the result overlay was asked for.
    int resultRequests() const { return resultRequests_; }

    // match::MatchHost
    match::Game game() const override { return match::Game::Snakes; }
    GameMode playMode() const override { return static_cast<GameMode>(seating_.gameMode); }
    engine::Node& matchLayer() override { return *this; }
    int seatCount() const override { return snakes::kSeats; }
    match::SeatView seat(int seat) const override;
    int seatAtPlace(int place) const override;
    bool isGameOver() const override { return game_.phase == rules::snakes::Phase::Over; }
    void setMatchPaused(bool paused) override;
    void setDiceEnabled(bool enabled) override;
    bool isPanelOpen(match::ScenePanel) const override { return false; }
    void closePanel(match::ScenePanel) override {}
    void openPanel(match::ScenePanel) override {}
    bool isAutoPlay() const override { return false; }
    void endAutoPlay() override {}
    match::MatchServer& server() override;

    // MatchView
    int boardSeats() const override { return snakes::kSeats; }
    int waitingSlots() const override { return 0; }
    void showSeatPicture(int, const std::string&, float) override {}
    void showWaitingSlotPicture(int, const std::string&, float) override {}
    int gameMode() const override { return seating_.gameMode; }
    void suspendForReconnect() override {}
    bool rateOpened() const override;
    int matchScene() const override { return static_cast<int>(SceneId::SNLMatch); }
    int lobbyScene() const override { return static_cast<int>(SceneId::SNLLobby); }

  private:
    void build();
    bool isComputer(int seat) const;
    /// Runs `fn` after `seconds` on the match's timer node; held back while the match is paused.
    void after(float seconds, std::function<void()> fn);

    void diceTouchCall();
    void afterDiceTouch(const rules::snakes::RollRecord& roll);
    void showFinish(const rules::snakes::RollRecord& roll);
    /// The turn has passed to `seat`: the dice and the arrow go there, and a computer seat rolls.
    void passTurnTo(int seat);

    snakes::Seating seating_;
    snakes::BoardPlace place_;
    rules::snakes::Game game_;
    snakes::AppRng rng_;
    engine::Node* hudLayer_ = nullptr;
    engine::Node* timerNode_ = nullptr;
    std::unique_ptr<snakes::BoardView> board_;
    std::unique_ptr<snakes::SeatView> seats_;
    std::unique_ptr<snakes::TokenView> tokens_;
    std::unique_ptr<snakes::DiceView> dice_;
    std::unique_ptr<match::MatchServer> server_;
    std::unique_ptr<snakes::MatchOverlays> overlays_;
    bool playersCreated_ = false;
    bool rollOpen_ = false;
    match::TurnSteps steps_;
    int resultRequests_ = 0;
};
