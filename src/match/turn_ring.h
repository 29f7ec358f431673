#pragma once
// The ten-second ring of an online turn and the auto-play badge of the local seat. The ring runs for every
// seat's turn; when it runs out it calls back, and only the local seat's turn can end in auto-play.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "ui/house_style.h"

namespace engine {
class Node;
class Sprite;
class ProgressTimer;
}  // namespace engine

namespace match {

/// Where the two games' and the board sizes' rings and badges differ.
struct TurnRingLook {
    std::string ring;   ///< the ring's picture
    std::string badge;  ///< the badge's picture
    ui::Caption badgeText;
    float badgeTextHeight = 0.8f;  ///< the text's box, as a share of the badge's height
    float badgeTextWidth = 1.0f;
};
TurnRingLook turnRingLook(bool fourSeats);

class TurnRing {
  public:
    static constexpr float kTurnSeconds = 10;

    /// The ring at z 3 and the badge, hidden at `badgeAt`, at z 100, both on `layer`; `onTimeout` runs when
    /// a running ring reaches 0 %.
    TurnRing(engine::Node& layer, const TurnRingLook& look, engine::Vec2 ringAt, engine::Vec2 badgeAt,
             std::function<void()> onTimeout);
    TurnRing(const TurnRing&) = delete;
    TurnRing& operator=(const TurnRing&) = delete;
    ~TurnRing();

    /// Restarts the ring from 100 % at `at`, tinted `tint`, down to 0 % in ten seconds.
    void run(engine::Vec2 at, engine::Color3B tint);
    /// Stops the ring at 0 %.
    void reset();
    float percentage() const;
    bool running() const;
    engine::ProgressTimer& ring() const { return *ring_; }

    /// Auto-play of the local seat: the badge takes scale 1 and pulses for ever; a second call restarts the
    /// one pulse instead of adding another.
    void markAuto();
    /// Ends auto-play: the badge stops and shrinks away. False when auto-play was not on.
    bool endAuto();
    bool isAuto() const { return auto_; }
    engine::Sprite& badge() const { return *badge_; }

  private:
    std::shared_ptr<engine::ProgressTimer> ring_;
    std::shared_ptr<engine::Sprite> badge_;
    std::function<void()> onTimeout_;
    bool auto_ = false;
};

}  // namespace match
