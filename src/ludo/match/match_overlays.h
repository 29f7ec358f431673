#pragma once
// The shared panels over a Ludo match: the quit popup behind the home button and the back key, the rules
// help behind the rule badge, the result overlay with its rate-us popup, and the online flow with its
// waiting room and notices.
#include <memory>

#include "engine/core/geometry.h"
#include "match/match_ledger.h"
#include "match/online_match.h"

namespace engine {
class Node;
class MenuItemSprite;
}  // namespace engine

namespace match {
class MatchHost;
class QuitPopup;
class RulesHelp;
class ResultOverlay;
class RateUsPopup;
class BackHandler;
}  // namespace match

namespace ludo {

class MatchOverlays {
  public:
    /// Built on the host's match layer; the home button goes to `homeAt` on `boardLayer`, disabled in an
    /// online match until it starts.
    MatchOverlays(match::MatchHost& host, engine::Node& boardLayer, engine::Vec2 homeAt,
                  match::OnlineBoard& board, const match::OnlineOptions& online);
    MatchOverlays(const MatchOverlays&) = delete;
    MatchOverlays& operator=(const MatchOverlays&) = delete;
    ~MatchOverlays();

    /// Shows the result for the places decided so far; the match's result is booked once.
    void showResult();
    void openRules();
    bool rulesOpen() const;
    /// "Rate us" has sent the player to the store; coming back to the foreground leaves the match.
    bool rateStoreOpened() const;
    match::OnlineMatch& online() const { return *online_; }
    match::BackHandler& back() const { return *back_; }
    void setHomeEnabled(bool enabled);

  private:
    engine::Node& layer_;
    match::MatchLedger ledger_;
    std::unique_ptr<match::QuitPopup> quit_;
    std::unique_ptr<match::RulesHelp> rules_;
    std::unique_ptr<match::ResultOverlay> result_;
    std::unique_ptr<match::RateUsPopup> rate_;
    std::unique_ptr<match::OnlineMatch> online_;
    std::unique_ptr<match::BackHandler> back_;
    engine::MenuItemSprite* home_ = nullptr;
};

}  // namespace ludo
