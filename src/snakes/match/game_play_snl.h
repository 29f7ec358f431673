#pragma once
// The Snakes & Ladders match scene: a thin owner of the board, the seats, the tokens, the dice and the
// shared overlays. On this device (against the computer or by several people) it turns each record of the
// rules into animation and drives the turns with the delays of the game speed; online it shows what the
// server decides.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "match/match_host.h"
#include "match/online_match.h"
#include "match/online_scene.h"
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

namespace match {
class MatchChat;
class PlayerCard;
}  // namespace match

class GamePlaySNL : public engine::Layer, public match::OnlineScene, public match::OnlineBoard {
  public:
    /// The scene of a match in `playMode` (0 against the computer, 1 on one device, 2 online); the second
    /// argument carries nothing.
    static std::shared_ptr<engine::Scene> scene(int playMode, int ignored);

    explicit GamePlaySNL(int playMode);
    ~GamePlaySNL() override;

    /// Builds the seats, the board and the tokens and, on this device, starts the first turn; a second call
    /// does nothing. Online the seats stay hidden until the match starts.
    void createPlayer() override;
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
    bool isGameOver() const override;
    void setMatchPaused(bool paused) override;
    void setDiceEnabled(bool enabled) override;

    // MatchView
    int boardSeats() const override { return snakes::kSeats; }
    void showSeatPicture(int seat, const std::string& path, float width) override;
    int gameMode() const override { return seating_.gameMode; }
    void suspendForReconnect() override;
    bool rateOpened() const override;
    int matchScene() const override { return static_cast<int>(SceneId::SNLMatch); }
    int lobbyScene() const override { return static_cast<int>(SceneId::SNLLobby); }

    // MatchView, online play (game_play_snl_online.cpp); the rest is match::OnlineScene's
    void onlineDiceTouchCall(int value) override;
    void onlineafterDiceTouch() override;
    void applySnapshot(const MatchSnapshot& snapshot) override;
    void showOpponent(const OpponentInfo& info) override;
    match::OnlineMatch& online() const override;

    // MatchView, chat (game_play_snl_chat.cpp)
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
    // match::OnlineBoard
    void showTurnStart(int seat) override;
    engine::Vec2 ringAt(int seat) const override;
    engine::Color3B brightColour(int seat) const override;
    void showPlaceNumber(int seat, int number, bool sound) override;
    void clearSeat(int seat) override;
    void revealSeats(const std::array<bool, rules::kMaxSeats>& human) override;
    void freezeBoard() override;

    bool isOnline() const { return seating_.gameMode == static_cast<int>(GameMode::Online); }
    /// The seats of an online match wait hidden for its start, and the turn ring is built.
    void createOnlineSeats();
    void build();
    bool isComputer(int seat) const;
    /// Runs `fn` after `seconds` on the match's timer node; held back while the match is paused.
    void after(float seconds, std::function<void()> fn);

    void rollHere();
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
    std::unique_ptr<snakes::MatchOverlays> overlays_;
    std::unique_ptr<match::MatchChat> chat_;
    std::unique_ptr<match::PlayerCard> card_;
    bool playersCreated_ = false;
    bool rollOpen_ = false;
    match::TurnSteps steps_;
    int resultRequests_ = 0;
    std::array<engine::Sprite*, snakes::kSeats> leaveMarks_{};
};
