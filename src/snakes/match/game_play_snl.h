#pragma once
// The Snakes & Ladders match scene: a thin owner of the board, the seats, the tokens, the dice and the
// shared overlays. On this device (against the computer or by several people) it turns each record of the
// rules into animation and drives the turns with the delays of the game speed; online it shows what the
// server decides.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "match/app_rng.h"
#include "match/match_host.h"
#include "match/online_match.h"
#include "match/online_scene.h"
#include "rules/snakes/game.h"
#include "services/views.h"
#include "snakes/match/board_view.h"
#include "snakes/match/seating.h"

namespace snakes {
class BoardView;
class SeatView;
class TokenView;
class DiceView;
}  // namespace snakes

namespace match {
class MatchOverlays;
}

class GamePlaySNL : public engine::Layer, public match::OnlineScene, public match::OnlineBoard {
  public:
    /// The scene of a match in `playMode` (0 against the computer, 1 on one device, 2 online); the second
    /// argument carries nothing.
    static std::shared_ptr<engine::Scene> scene(int playMode, int ignored);

    explicit GamePlaySNL(int playMode);
    ~GamePlaySNL() override;
    // A node of the scene tree, shared by pointer and called back by address.
    GamePlaySNL(const GamePlaySNL&) = delete;
    GamePlaySNL& operator=(const GamePlaySNL&) = delete;

    /// Builds the seats' board and tokens (setPathImg) and, on this device, opens the first turn; a second
    /// call does nothing. Online the seats stay hidden until the match starts.
    void createPlayer() override;

    const rules::snakes::Game& rulesState() const { return game_; }
    const snakes::BoardPlace& place() const { return place_; }
    snakes::TokenView* tokens() const { return tokens_.get(); }
    snakes::DiceView* dice() const { return dice_.get(); }
    snakes::SeatView* seats() const { return seats_.get(); }
    snakes::BoardView* board() const { return board_.get(); }
    match::MatchOverlays& overlays() const override { return *overlays_; }
    /// A person of this device may roll now.
    bool awaitsRoll() const { return rollOpen_; }
    /// Times the result overlay was asked for.
    int resultRequests() const { return resultRequests_; }

    // --- The turn (game_play_snl_turns.cpp) ---
    /// The dice button: online it asks the server for the roll (or ends auto-play); on this device a
    /// person on turn rolls.
    void diceCall();
    /// Rolls: online it shows the server's `value`; on this device it draws the roll (the value is not
    /// used) and schedules the move.
    void diceTouchCall(int value);
    /// A tap on the match layer: online, a tap of an auto-played player takes the seat back.
    void onTouchEnded(engine::Vec2 at) override;
    /// The token of the seat on turn stands at the foot of a ladder, or on the head of a snake.
    bool isLadder() const;
    bool isSnake() const;
    /// Lays the tokens on `square` out again and sorts the drawing order of the rows; -1 does nothing.
    void checkCoinSize(int square);

    // match::MatchHost
    match::Game game() const override { return match::Game::Snakes; }
    GameMode playMode() const override { return static_cast<GameMode>(seating_.gameMode); }
    engine::Node& matchLayer() override { return *this; }
    int seatCount() const override { return snakes::kSeats; }
    match::SeatView seat(int seat) const override;
    int seatAtPlace(int place) const override;
    bool isGameOver() const override;
    void setDiceEnabled(bool enabled) override;

    // MatchView
    void showSeatPicture(int seat, const std::string& path, float width) override;
    int matchScene() const override { return static_cast<int>(SceneId::SNLMatch); }
    int lobbyScene() const override { return static_cast<int>(SceneId::SNLLobby); }

    // MatchView, online play (game_play_snl_online.cpp); the rest is match::OnlineScene's
    void onlineDiceTouchCall(int value) override;
    void onlineafterDiceTouch() override;
    void applySnapshot(const MatchSnapshot& snapshot) override;
    void showOpponent(const OpponentInfo& info) override;

    /// The match's own stopAllActions is the background step of match::OnlineScene, not the node's.
    using match::OnlineScene::stopAllActions;

  private:
    /// Builds the head-up display: seats, dice, overlays, listeners.
    void initGame();
    /// Draws the board and sets the tokens at their waiting places.
    void setPathImg();
    // match::OnlineScene
    bool seatsBuilt() const override { return tokens_ != nullptr; }
    // match::OnlineBoard
    void showTurnStart(int seat) override;
    engine::Vec2 ringAt(int seat) const override;
    engine::Color3B brightColour(int seat) const override;
    void showPlaceNumber(int seat, int number, bool sound) override;
    engine::Sprite* seatAvatar(int seat) const override;
    void clearSeat(int seat) override;
    void revealSeats(const std::array<bool, rules::kMaxSeats>& human) override;
    void freezeBoard() override;

    bool isOnline() const { return seating_.gameMode == static_cast<int>(GameMode::Online); }
    /// The seats of an online match wait hidden for its start, and the turn ring is built.
    void createOnlineSeats();
    bool isComputer(int seat) const { return isPlayerCPU(rules::LocalSeat{seat}); }
    /// What the turn arrow must leave uncovered: names, seat bases, dice stands, waiting tokens, the home and
    /// chat buttons.
    std::vector<engine::Rect> arrowKeepClear() const;
    /// The square of the token of the seat on turn; off the board before the first turn.
    rules::snakes::Square turnSquare() const;

    void afterDiceTouch(const rules::snakes::RollRecord& roll);
    void showFinish(const rules::snakes::RollRecord& roll);
    /// The turn has passed to `seat`: the dice and the arrow go there, then checkCurrentPlayerIsCpu.
    void checkColorAndCurrentPlayer(int seat);
    /// A computer seat on turn rolls by itself; for anyone else the dice opens.
    void checkCurrentPlayerIsCpu(int seat);

    snakes::Seating seating_;
    snakes::BoardPlace place_;
    rules::snakes::Game game_;
    match::AppRng rng_;
    engine::Node* hudLayer_ = nullptr;
    std::unique_ptr<snakes::BoardView> board_;
    std::unique_ptr<snakes::SeatView> seats_;
    std::unique_ptr<snakes::TokenView> tokens_;
    std::unique_ptr<snakes::DiceView> dice_;
    std::unique_ptr<match::MatchOverlays> overlays_;
    bool playersCreated_ = false;
    bool rollOpen_ = false;
    int resultRequests_ = 0;
    std::array<engine::Sprite*, snakes::kSeats> leaveMarks_{};
};
