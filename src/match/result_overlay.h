#pragma once
// The result overlay: slides up over the board with the podium of the places decided so far, books the
// match's result (once per match, however often it is rebuilt), throws celebration particles and offers
// REMATCH, EXIT and, while the match goes on, WATCH.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/scene.h"
#include "match/match_host.h"

namespace engine {
class ParticleSystem;
class MenuItemSprite;
}  // namespace engine

namespace match {

class MatchLedger;

/// Where the two games' result overlays differ.
struct ResultOptions {
    int places = 6;          ///< finishing places on the podium and its rows
    bool lossBanner = true;  ///< a place that earns nothing shows "BETTER LUCK NEXT"
    /// EXIT asks for a rating (when not yet rated and online) after this result.
    bool (*asksForRating)(const MatchHost& host) = nullptr;
    bool crown = false;  ///< the winner's token wears a crown
};
ResultOptions resultOptions(Game game);

/// The two pictures that particle effects are drawn with (the fireworks here, a match's sparkles); each
/// effect takes one of them at random.
inline constexpr std::array<const char*, 2> kParticlePictures{"4p_board_obj_3.png", "4p_board_obj_5.png"};

class ResultOverlay {
  public:
    /// `onRate` opens the rate-us popup; the overlay is built only by show().
    ResultOverlay(MatchHost& host, MatchLedger& ledger, ResultOptions options, std::function<void()> onRate);
    ResultOverlay(const ResultOverlay&) = delete;
    ResultOverlay& operator=(const ResultOverlay&) = delete;
    ~ResultOverlay();

    /// Builds the overlay anew (replacing one shown) for the places decided now, and books the result on
    /// the first build of the match.
    void show();
    bool exists() const { return layer_ != nullptr; }

    void rematch();
    void exit();
    void watch();
    /// Stops the particles and their timer (EXIT and the rate-us popup, before the scene changes).
    void stopCelebration();
    /// The particle timer (every 0.5 s while the overlay exists): restarts one emitter, in turn, at a new
    /// place in new colours. Nothing once the overlay is gone.
    void addParticle();

    engine::Layer* layer() const { return layer_.get(); }

  private:
    void remove();
    void addButtons();

    MatchHost& host_;
    MatchLedger& ledger_;
    ResultOptions options_;
    std::function<void()> onRate_;
    std::shared_ptr<engine::Layer> layer_;
    std::array<std::shared_ptr<engine::ParticleSystem>, 10> particles_{};
    int particleIndex_ = 0;
};

/// The podium, the banner and the prize labels, drawn on the overlay's layer.
void drawPodium(engine::Node& layer, const MatchHost& host, const ResultOptions& options, bool earns);

}  // namespace match
