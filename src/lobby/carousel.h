#pragma once
// The lobby's carousel: play cards on overlapping pages that turn one at a time. The card at the centre is
// at full size and opacity, its neighbours smaller and fainter the farther they are; only a card close to
// the centre (opacity at least 230) that is not already bouncing takes a tap.
#include <functional>
#include <memory>
#include <vector>

#include "lobby/title_look.h"

namespace engine {
class Node;
class PageView;
class Button;
}  // namespace engine

namespace lobby {

struct CardLook {
    std::string picture;
    TitleLook title;
};

struct CarouselLook {
    engine::Size view{768, 450};  ///< the width follows the screen
    engine::Size card{448, 415};
    float overlap = 70;  ///< neighbouring pages overlap by this much
    float lift = 120;    ///< the view's centre below the screen's by this much
};

class Carousel {
  public:
    static constexpr int kTapOpacity = 230;

    /// Built on `lobby` (z 0) across the screen of size `win`, resting on the first card. `onTap` gets the
    /// card number of a tap that counts.
    Carousel(engine::Node& lobby, engine::Size win, const std::vector<CardLook>& cards,
             std::function<void(int)> onTap, CarouselLook look = {});

    /// The press bounce of a card that was opened.
    void press(int index);
    engine::PageView& view() const { return *view_; }
    /// Null out of range.
    engine::Button* card(int index) const;
    int cardCount() const { return static_cast<int>(cards_.size()); }

  private:
    void tapped(int index);
    /// Scales and fades each visible card by its distance from the centre.
    void fade();

    std::shared_ptr<engine::PageView> view_;
    std::vector<engine::Button*> cards_;
    std::function<void(int)> onTap_;
    float screenWidth_;
};

/// A card's scale and opacity at distance `d` from the centre.
float cardScale(float d);
int cardOpacity(float d);

}  // namespace lobby
