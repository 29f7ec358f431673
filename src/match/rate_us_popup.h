#pragma once
// "Are You Having Fun?": after a good result EXIT asks, once per device, for a rating in the store.
// "Later" leaves to the lobby; "Rate us" opens the store page and leaves when the app comes back.
#include <functional>
#include <memory>

#include "engine/core/scene.h"

namespace engine {
class MenuItemSprite;
}

namespace match {

class MatchHost;

class RateUsPopup {
  public:
    /// Built closed (scale 0) on the host's match layer above every overlay. `stopCelebration` stops the
    /// result overlay's particles; a tap beside the panel calls `onBackdrop`.
    RateUsPopup(MatchHost& host, std::function<void()> stopCelebration, std::function<void()> onBackdrop);
    RateUsPopup(const RateUsPopup&) = delete;
    RateUsPopup& operator=(const RateUsPopup&) = delete;
    ~RateUsPopup();

    void open();
    bool isOpen() const;
    /// "Rate us" has sent the player to the store: the app's return to the foreground leaves the match.
    bool storeOpened() const { return storeOpened_; }

    void rate();
    void later();

    engine::Node& layer() const;

  private:
    MatchHost& host_;
    std::function<void()> stopCelebration_;
    std::shared_ptr<engine::Node> menu_;
    std::shared_ptr<engine::MenuItemSprite> carrier_;
    bool storeOpened_ = false;
};

}  // namespace match
