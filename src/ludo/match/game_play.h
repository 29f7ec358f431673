#pragma once
// The Ludo match scene: a thin owner of the board, the seats, the tokens, the dice and the rule badge. On
// this device (against the computer or by several people) it turns each record of the rules into animation
// and drives the turns with the delays of the game speed; online it shows what the server decides.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/scene.h"
#include "ludo/match/board_frame.h"
#include "ludo/match/hand_off.h"
#include "match/app_rng.h"
#include "match/match_host.h"
#include "match/online_match.h"
#include "match/online_scene.h"
#include "rules/ludo/game.h"
#include "services/views.h"

namespace ludo {
class BoardView;
class SeatPanel;
class TokenView;
class DiceView;
class ModeBadge;
struct MoveEffects;
}  // namespace ludo

namespace match {
class MatchOverlays;
}

class GamePlay : public engine::Layer, public match::OnlineScene, public match::OnlineBoard {
  public:
    /// The scene of a match in `playMode` (0 against the computer, 1 on one device, 2 online); the second
    /// argument carries nothing.
    static std::shared_ptr<engine::Scene> scene(int playMode, int ignored);

    explicit GamePlay(int playMode);
    ~GamePlay() override;
    // A node of the scene tree, shared by pointer and called back by address.
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    /// Builds the seats, then the board with its tokens (setPathImg); a second call does nothing. Online
    /// the seats stay hidden until the match starts.
    void createPlayer() override;

    const rules::ludo::Game& rulesState() const { return game_; }
    const ludo::BoardFrame& frame() const { return frame_; }
    ludo::BoardView* board() const { return board_.get(); }
    ludo::TokenView* tokens() const { return tokens_.get(); }
    ludo::DiceView* dice() const { return dice_.get(); }
    ludo::SeatPanel* seatPanel() const { return seats_.get(); }
    ludo::ModeBadge* modeBadge() const { return badge_.get(); }
    match::MatchOverlays& overlays() const override { return *overlays_; }
    bool rulesHelpOpen() const;
    /// A person of this device may roll now.
    bool awaitsRoll() const { return rollOpen_; }
    /// A person of this device may pick one of the tokens named "Y" now.
    bool awaitsChoice() const { return choiceOpen_; }
    /// Times the result overlay was asked for.
    int resultRequests() const { return resultRequests_; }

    // --- The turn (game_play_turns.cpp) ---
    /// The dice button: online it asks the server for the roll (or ends auto-play); on this device a
    /// person on turn rolls.
    void diceCall();
    /// Rolls: online it shows the server's `value`; on this device it draws the roll (the value is not
    /// used) and schedules the rest of the turn.
    void diceTouchCall(int value);
    /// A tap on the match layer, in its own space: auto-play ends, the rule badge opens the rules help, a
    /// movable token of a person on turn moves.
    void onTouchEnded(engine::Vec2 at) override;
    /// Moves a token of the seat on turn that the last roll made movable; any other does nothing.
    void playerCoinTouch(rules::LocalSeat seat, rules::TokenIndex token);
    /// Square tests on this board's ring (a tag reduced onto the ring).
    bool isStarPosition(int tag) const;
    bool isCoinStartPosition(int tag) const;
    /// A token of another seat stands on `target` and could be captured there.
    bool canKillAnyCoinAt(int target) const;
    bool allCoinAtStartPos(rules::LocalSeat seat) const;
    /// Lays the tokens on square `tag` out again; a home-column tag counts `seat`'s tokens only, -1 none.
    void setPlayerSize(int tag, int seat);

    // match::MatchHost
    match::Game game() const override { return match::Game::Ludo; }
    GameMode playMode() const override { return static_cast<GameMode>(handOff_.gameMode); }
    engine::Node& matchLayer() override { return *this; }
    int seatCount() const override { return frame_.seats(); }
    match::SeatView seat(int seat) const override;
    int seatAtPlace(int place) const override;
    bool isGameOver() const override;
    /// Stays set through a restore, as the seat on turn does.
    bool turnBegun() const override { return turnBegun_; }
    void setDiceEnabled(bool enabled) override;

    // MatchView
    void showSeatPicture(int seat, const std::string& path, float width) override;
    int matchScene() const override { return static_cast<int>(SceneId::LudoMatch); }
    int lobbyScene() const override { return static_cast<int>(SceneId::LudoLobby); }

    // MatchView, online play (game_play_online.cpp); the rest is match::OnlineScene's
    void onlineDiceTouchCall(int value) override;
    void onlineCheckCoinMovePosiblity(rules::ludo::TokenMask movable) override;
    void onlinePlayerCoinTouch(rules::LocalSeat seat, rules::TokenIndex token) override;
    void applySnapshot(const MatchSnapshot& snapshot) override;
    void showOpponent(const OpponentInfo& info) override;

    /// The match's own stopAllActions is the background step of match::OnlineScene, not the node's.
    using match::OnlineScene::stopAllActions;

  private:
    /// Builds the board layer and the head-up display: mode badge, dice, overlays, listeners.
    void initGame();
    /// Draws the board and sets the tokens on it and, on this device, schedules the first turn.
    void setPathImg();
    // match::OnlineScene
    bool seatsBuilt() const override { return tokens_ != nullptr; }
    void turnBegins() override {
        choiceOpen_ = false;
        turnBegun_ = true;
    }

    // match::OnlineBoard
    void showTurnStart(int seat) override;
    engine::Vec2 ringAt(int seat) const override;
    engine::Color3B brightColour(int seat) const override;
    void showPlaceNumber(int seat, int number, bool sound) override;
    engine::Sprite* seatAvatar(int seat) const override;
    void clearSeat(int seat) override;
    void revealSeats(const std::array<bool, rules::kMaxSeats>& human) override;
    void freezeBoard() override;

    /// The seats of an online match wait hidden for its start, and the turn ring is built.
    void createOnlineSeats();
    /// A rejoined seat's stored name and avatar.
    void showFace(int seat, const SnapshotFace& face);
    bool isOnline() const { return handOff_.gameMode == static_cast<int>(GameMode::Online); }
    /// An online tap on a movable own token sends it; true when the tap was taken.
    bool onlineTokenTap(engine::Vec2 onBoard);
    ludo::MoveEffects moveEffects();
    bool isComputer(int seat) const { return isPlayerCPU(rules::LocalSeat{seat}); }
    float t() const { return frame_.motionUnit; }

    // The steps of a turn on this device, each after the delay of the one before.
    /// The roll has settled: the dice locks and its hint goes.
    void setCoinMovingOn();
    /// Offers the movable tokens of the roll, or plays what the roll decided by itself.
    void checkCoinMovePosiblity(const rules::ludo::RollRecord& roll);
    void CPUChoseAutoCoin();
    /// The turn (again, for `sameSeat`) goes to the seat on turn: the dice opens for a person.
    void setCoinMovingOff(bool sameSeat);
    /// Shows the seat on turn and lets a computer seat roll.
    void setNextTurn(bool sameSeat);
    /// The seat highlight and the last face for the seat on turn.
    void setDiceColor();
    /// The dice goes to a seat and, for a person, the hint arrow with it.
    void pointDiceAt(int seat, bool person);
    void showResolution(const rules::ludo::Resolution& res);
    /// The penalty of a third equal roll: the token goes back to its yard. Gives the time it takes.
    float playerCoinAutoKill(rules::LocalSeat seat, rules::TokenIndex token);
    /// A token came home: the seat's place shows and, at the end or at the player's own place against
    /// the computer, the result overlay.
    void checkPlayerWin(const rules::ludo::FinishRecord& finish, bool gameOver);
    void sparkle(engine::Vec2 at, float delay);

    ludo::HandOff handOff_;
    ludo::BoardFrame frame_;
    rules::ludo::Game game_;
    match::AppRng rng_;
    engine::Node* boardLayer_ = nullptr;
    std::unique_ptr<ludo::BoardView> board_;
    std::unique_ptr<ludo::SeatPanel> seats_;
    std::unique_ptr<ludo::TokenView> tokens_;
    std::unique_ptr<ludo::DiceView> dice_;
    std::unique_ptr<ludo::ModeBadge> badge_;
    std::unique_ptr<match::MatchOverlays> overlays_;
    bool playersCreated_ = false;
    bool rollOpen_ = false;
    bool choiceOpen_ = false;
    /// A seat has been given the turn; until then a tap does nothing (the seat on turn is still none).
    bool turnBegun_ = false;
    int resultRequests_ = 0;
};
