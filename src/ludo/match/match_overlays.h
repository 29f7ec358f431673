#pragma once
// The shared panels over a Ludo match on this device: the quit popup behind the home button and the back
// key, the rules help behind the rule badge, and the result overlay with its rate-us popup.
#include <memory>

#include "engine/core/geometry.h"
#include "match/match_ledger.h"

namespace engine {
class Node;
}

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
    /// Built on the host's match layer; the home button goes to `homeAt` on `boardLayer`.
    MatchOverlays(match::MatchHost& host, engine::Node& boardLayer, engine::Vec2 homeAt);
    MatchOverlays(const MatchOverlays&) = delete;
    MatchOverlays& operator=(const MatchOverlays&) = delete;
    ~MatchOverlays();

    /// Shows the result for the places decided so far; the match's result is booked once.
    void showResult();
    void openRules();
    bool rulesOpen() const;

  private:
    engine::Node& layer_;
    match::MatchLedger ledger_;
    std::unique_ptr<match::QuitPopup> quit_;
    std::unique_ptr<match::RulesHelp> rules_;
    std::unique_ptr<match::ResultOverlay> result_;
    std::unique_ptr<match::RateUsPopup> rate_;
    std::unique_ptr<match::BackHandler> back_;
};

}  // namespace ludo
