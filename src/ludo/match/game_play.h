#pragma once
// The Ludo match scene: a thin owner of the board, the seats, the tokens, the dice and the rule badge. On
// this device (against the computer or by several people) it turns each record of the rules into animation
// and drives the turns with the delays of the game speed; online it shows what the server decides.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/scene.h"
#include "ludo/match/app_rng.h"
#include "ludo/match/board_frame.h"
#include "ludo/match/hand_off.h"
#include "match/match_host.h"
#include "match/online_match.h"
#include "match/online_scene.h"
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
struct MoveEffects;
}  // namespace ludo

namespace match {
class MatchChat;
class PlayerCard;
}  // namespace match

class GamePlay : public engine::Layer, public match::OnlineScene, public match::OnlineBoard {
  public:
    /// The scene of a match in `playMode` (0 against the computer, 1 on one device, 2 online); the second
    /// argument carries nothing.
    static std::shared_ptr<engine::Scene> scene(int playMode, int ignored);

    explicit GamePlay(int playMode);
    ~GamePlay() override;

    /// Builds the seats, the tokens and the board and, on this device, starts the first turn; a second call
    /// does nothing. Online the seats stay hidden until the match starts.
    void createPlayer() override;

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
    bool isGameOver() const override;
    void setMatchPaused(bool paused) override;
    void setDiceEnabled(bool enabled) override;

    // MatchView
    int boardSeats() const override { return frame_.seats(); }
    void showSeatPicture(int seat, const std::string& path, float width) override;
    int gameMode() const override { return handOff_.gameMode; }
    void suspendForReconnect() override;
    bool rateOpened() const override;
    int matchScene() const override { return static_cast<int>(SceneId::LudoMatch); }
    int lobbyScene() const override { return static_cast<int>(SceneId::LudoLobby); }

    // MatchView, online play (game_play_online.cpp); the rest is match::OnlineScene's
    void onlineDiceTouchCall(int value) override;
    void onlineCheckCoinMovePosiblity(rules::ludo::TokenMask movable) override;
    void onlinePlayerCoinTouch(rules::LocalSeat seat, rules::TokenIndex token) override;
    void applySnapshot(const MatchSnapshot& snapshot) override;
    void showOpponent(const OpponentInfo& info) override;
    match::OnlineMatch& online() const override;

    // MatchView, chat (game_play_chat.cpp)
    void showChatMessage(const ChatMessage& message) override;
    match::MatchChat* chat() const { return chat_.get(); }
    match::PlayerCard* playerCard() const { return card_.get(); }

  private:
    /// The chat and the player card; online they open, offline they stay hidden.
    void buildChat();
    bool chatPanelOpen(match::ScenePanel panel) const;
    void closeChatPanel(match::ScenePanel panel);
    void enableChat(bool on);
    // match::OnlineScene
    bool seatsBuilt() const override { return tokens_ != nullptr; }
    void setHomeEnabled(bool enabled) override;
    void turnBegins() override { choiceOpen_ = false; }

    // match::OnlineBoard
    void showTurnStart(int seat) override;
    engine::Vec2 ringAt(int seat) const override;
    engine::Color3B brightColour(int seat) const override;
    void showPlaceNumber(int seat, int number, bool sound) override;
    void clearSeat(int seat) override;
    void revealSeats(const std::array<bool, rules::kMaxSeats>& human) override;
    void freezeBoard() override;

    /// The seats of an online match wait hidden for its start, and the turn ring is built.
    void createOnlineSeats();
    bool isOnline() const { return handOff_.gameMode == static_cast<int>(GameMode::Online); }
    /// An online tap on a movable own token sends it; true when the tap was taken.
    bool onlineTokenTap(engine::Vec2 onBoard);
    ludo::MoveEffects moveEffects();
    void build();
    bool isComputer(int seat) const;
    /// Runs `fn` after `seconds` on the match's timer node; held back while the match is paused.
    void after(float seconds, std::function<void()> fn);
    float t() const { return frame_.motionUnit; }

    void beginTurn(bool sameSeat);
    void rollHere();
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
    std::unique_ptr<ludo::MatchOverlays> overlays_;
    std::unique_ptr<match::MatchChat> chat_;
    std::unique_ptr<match::PlayerCard> card_;
    bool playersCreated_ = false;
    bool rollOpen_ = false;
    bool choiceOpen_ = false;
    match::TurnSteps steps_;
    int resultRequests_ = 0;
};
