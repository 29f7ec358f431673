#pragma once
// The Ludo match scene played on this device, against the computer or by several people: a thin owner
// of the board, the seats, the tokens, the dice and the rule badge, which turns each record of the rules
// into animation and drives the turns with the delays of the game speed.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/scene.h"
#include "ludo/match/app_rng.h"
#include "ludo/match/board_frame.h"
#include "ludo/match/hand_off.h"
#include "match/match_host.h"
#include "match/turn_steps.h"
#include "rules/ludo/game.h"
#include "services/views.h"

namespace ludo {
class BoardView;
class SeatPanel;
class TokenView;
class DiceView;
class ModeBadge;
class MatchOverlays;
}  // namespace ludo

class GamePlay : public engine::Layer, public match::MatchHost, public MatchView {
  public:
    /// The scene of a match in `playMode` (0 against the computer, 1 on one device); the second argument
    /// carries nothing.
    static std::shared_ptr<engine::Scene> scene(int playMode, int ignored);

    explicit GamePlay(int playMode);
    ~GamePlay() override;

    /// Builds the seats, the tokens and the board and starts the first turn; a second call does nothing.
    void createPlayer();

    void diceCall();
    /// A tap on the match layer, in its own space.
    void onTouchEnded(engine::Vec2 at);

    const rules::ludo::Game& rulesState() const { return game_; }
    const ludo::BoardFrame& frame() const { return frame_; }
    ludo::TokenView* tokens() const { return tokens_.get(); }
    ludo::DiceView* dice() const { return dice_.get(); }
    ludo::SeatPanel* seatPanel() const { return seats_.get(); }
    ludo::ModeBadge* modeBadge() const { return badge_.get(); }
    bool rulesHelpOpen() const;
    /// A person of this device may roll now.
    bool awaitsRoll() const { return rollOpen_; }
    /// A person of this device may pick one of the tokens named "Y" now.
    bool awaitsChoice() const { return choiceOpen_; }
    /// Times the result overlay was asked for.
    int resultRequests() const { return resultRequests_; }

    // match::MatchHost
    match::Game game() const override { return match::Game::Ludo; }
    GameMode playMode() const override { return static_cast<GameMode>(handOff_.gameMode); }
    engine::Node& matchLayer() override { return *this; }
    int seatCount() const override { return frame_.seats(); }
    match::SeatView seat(int seat) const override;
    int seatAtPlace(int place) const override;
    bool isGameOver() const override { return game_.phase == rules::ludo::Phase::Over; }
    void setMatchPaused(bool paused) override;
    void setDiceEnabled(bool enabled) override;
    bool isPanelOpen(match::ScenePanel) const override { return false; }
    void closePanel(match::ScenePanel) override {}
    void openPanel(match::ScenePanel) override {}
    bool isAutoPlay() const override { return false; }
    void endAutoPlay() override {}
    match::MatchServer& server() override;

    // MatchView
    int boardSeats() const override { return frame_.seats(); }
    int waitingSlots() const override { return 0; }
    void showSeatPicture(int, const std::string&, float) override {}
    void showWaitingSlotPicture(int, const std::string&, float) override {}
    int gameMode() const override { return handOff_.gameMode; }
    void suspendForReconnect() override {}
    bool rateOpened() const override { return false; }
    int matchScene() const override { return static_cast<int>(SceneId::LudoMatch); }
    int lobbyScene() const override { return static_cast<int>(SceneId::LudoLobby); }

  private:
    void build();
    bool isComputer(int seat) const;
    /// Runs `fn` after `seconds` on the match's timer node; held back while the match is paused.
    void after(float seconds, std::function<void()> fn);
    float t() const { return frame_.motionUnit; }

    void beginTurn(bool sameSeat);
    void diceTouchCall();
    void afterRoll(const rules::ludo::RollRecord& roll);
    void chooseToken(int token);
    void computerChoice();
    void showResolution(const rules::ludo::Resolution& res);
    void showFinish(const rules::ludo::FinishRecord& finish, bool gameOver);
    void sparkle(engine::Vec2 at, float delay);

    ludo::HandOff handOff_;
    ludo::BoardFrame frame_;
    rules::ludo::Game game_;
    ludo::AppRng rng_;
    engine::Node* boardLayer_ = nullptr;
    engine::Node* timerNode_ = nullptr;
    std::unique_ptr<ludo::BoardView> board_;
    std::unique_ptr<ludo::SeatPanel> seats_;
    std::unique_ptr<ludo::TokenView> tokens_;
    std::unique_ptr<ludo::DiceView> dice_;
    std::unique_ptr<ludo::ModeBadge> badge_;
    std::unique_ptr<match::MatchServer> server_;
    std::unique_ptr<ludo::MatchOverlays> overlays_;
    bool playersCreated_ = false;
    bool rollOpen_ = false;
    bool choiceOpen_ = false;
    match::TurnSteps steps_;
    int resultRequests_ = 0;
};
