#pragma once
// The shared panels over a Snakes & Ladders match: the quit popup behind the home button and the back key,
// the result overlay with its rate-us popup, and the online flow with its waiting room and notices.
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
class ResultOverlay;
class RateUsPopup;
class BackHandler;
}  // namespace match

namespace snakes {

class MatchOverlays {
  public:
    /// Built on the host's match layer; the home button goes to `homeAt` on `hudLayer`, disabled in an
    /// online match until it starts.
    MatchOverlays(match::MatchHost& host, engine::Node& hudLayer, engine::Vec2 homeAt,
                  match::OnlineBoard& board, const match::OnlineOptions& online);
    MatchOverlays(const MatchOverlays&) = delete;
    MatchOverlays& operator=(const MatchOverlays&) = delete;
    ~MatchOverlays();

    /// Shows the result for the places decided so far, replacing one shown; the result is booked once.
    void showResult();
    match::ResultOverlay& result() const { return *result_; }
    match::QuitPopup& quit() const { return *quit_; }
    match::RateUsPopup& rate() const { return *rate_; }
    match::BackHandler& back() const { return *back_; }
    const match::MatchLedger& ledger() const { return ledger_; }
    engine::Node& homeButton() const { return *home_; }
    match::OnlineMatch& online() const { return *online_; }
    void setHomeEnabled(bool enabled);

  private:
    engine::Node& layer_;
    match::MatchLedger ledger_;
    std::unique_ptr<match::QuitPopup> quit_;
    std::unique_ptr<match::ResultOverlay> result_;
    std::unique_ptr<match::RateUsPopup> rate_;
    std::unique_ptr<match::OnlineMatch> online_;
    std::unique_ptr<match::BackHandler> back_;
    engine::MenuItemSprite* home_ = nullptr;
};

}  // namespace snakes
