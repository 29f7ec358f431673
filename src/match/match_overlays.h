#pragma once
// The panels over a match, for both games: the home button with the quit popup behind it and the back
// key, the rules help behind the Ludo rule badge, the result overlay with its rate-us popup, the online
// flow with its waiting room and notices, the chat and the player card.
#include <memory>

#include "engine/core/geometry.h"
#include "match/match_ledger.h"
#include "match/online_match.h"
#include "match/player_card.h"

struct ChatMessage;

namespace engine {
class Node;
class MenuItemSprite;
}  // namespace engine

namespace match {

class QuitPopup;
class RulesHelp;
class ResultOverlay;
class RateUsPopup;
class BackHandler;
class MatchChat;

/// Where the two games' panels differ.
struct OverlayOptions {
    Game game = Game::Ludo;
    int seats = 4;  ///< seats on the board
    engine::Size screen;
    engine::Vec2 homeAt;  ///< the home button, on the layer of the seats
    /// The seats' avatars, which open the player card.
    PlayerCard::AvatarOf avatars;
    /// The rules help behind the rule badge; without it the help is never open.
    bool rulesHelp = false;
};

class MatchOverlays {
  public:
    /// Built on the host's match layer and, for the home button, the chat buttons and bubbles, on
    /// `seatLayer`; the home button and the chat are disabled in an online match until it starts.
    MatchOverlays(MatchHost& host, engine::Node& seatLayer, OnlineBoard& board, OverlayOptions options);
    MatchOverlays(const MatchOverlays&) = delete;
    MatchOverlays& operator=(const MatchOverlays&) = delete;
    ~MatchOverlays();

    /// Shows the result for the places decided so far, replacing one shown; the result is booked once.
    void showResult();
    void openRules();
    void closeRules();
    bool rulesOpen() const;
    /// The home button and the chat buttons follow the match: off in the waiting room, on once it runs.
    void setHomeEnabled(bool enabled);

    /// The chat panels and the player card as the back handling sees them.
    bool isOpen(ScenePanel panel) const;
    void close(ScenePanel panel);
    void receiveChat(const ChatMessage& message);

    QuitPopup& quit() const { return *quit_; }
    ResultOverlay& result() const { return *result_; }
    RateUsPopup& rate() const { return *rate_; }
    OnlineMatch& online() const { return *online_; }
    BackHandler& back() const { return *back_; }
    MatchChat& chat() const { return *chat_; }
    PlayerCard& card() const { return *card_; }
    const MatchLedger& ledger() const { return ledger_; }
    engine::Node& homeButton() const;

  private:
    void addHomeButton(engine::Node& seatLayer, engine::Vec2 at, bool enabled);

    engine::Node& layer_;
    MatchLedger ledger_;
    std::unique_ptr<QuitPopup> quit_;
    std::unique_ptr<RulesHelp> rules_;
    std::unique_ptr<RateUsPopup> rate_;
    std::unique_ptr<ResultOverlay> result_;
    std::unique_ptr<OnlineMatch> online_;
    std::unique_ptr<BackHandler> back_;
    std::unique_ptr<MatchChat> chat_;
    std::unique_ptr<PlayerCard> card_;
    engine::MenuItemSprite* home_ = nullptr;
};

}  // namespace match
