#pragma once
// The shared panels over a Snakes & Ladders match on this device: the quit popup behind the home button
// and the back key, and the result overlay with its rate-us popup.
#include <memory>

#include "engine/core/geometry.h"
#include "match/match_ledger.h"

namespace engine {
class Node;
}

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
    /// Built on the host's match layer; the home button goes to `homeAt` on `hudLayer`.
    MatchOverlays(match::MatchHost& host, engine::Node& hudLayer, engine::Vec2 homeAt);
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

  private:
    engine::Node& layer_;
    match::MatchLedger ledger_;
    std::unique_ptr<match::QuitPopup> quit_;
    std::unique_ptr<match::ResultOverlay> result_;
    std::unique_ptr<match::RateUsPopup> rate_;
    std::unique_ptr<match::BackHandler> back_;
    engine::Node* home_ = nullptr;
};

}  // namespace snakes
