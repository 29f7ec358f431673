#pragma once
// The speech bubble beside each seat: it pops up with a text or a chat picture, stays two seconds and
// shrinks away. A message that comes while the bubble is still up replaces its content at once and runs its
// own pop beside the earlier one, whose shrink may then end the bubble early.
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Sprite;
class Label;
}  // namespace engine

namespace match {

/// One seat's bubble: its picture, its centre on the layer, and whether its tail points up (a bubble
/// under the seat at the top of the screen).
struct BubbleSpot {
    std::string frame;
    engine::Vec2 at;
    bool tailUp = false;
};

/// Where the bubbles go.
struct BubbleOptions {
    std::vector<BubbleSpot> spots;  ///< by local seat
    int z = 0;
};

class SeatBubbles {
  public:
    SeatBubbles(engine::Node& layer, const BubbleOptions& options);
    SeatBubbles(const SeatBubbles&) = delete;
    SeatBubbles& operator=(const SeatBubbles&) = delete;
    ~SeatBubbles();

    int seats() const { return static_cast<int>(bubbles_.size()); }
    /// A seat out of range shows nothing.
    void showText(int seat, const std::string& text);
    /// `frame` is a chat picture's sheet frame, drawn at `scale`.
    void showPicture(int seat, const std::string& frame, float scale);

    engine::Sprite* bubble(int seat) const;
    engine::Label* text(int seat) const;
    engine::Sprite* picture(int seat) const;

  private:
    struct Bubble {
        engine::Sprite* bubble = nullptr;
        engine::Label* text = nullptr;
        engine::Sprite* picture = nullptr;
    };
    const Bubble* at(int seat) const;
    static void pop(engine::Sprite& bubble);

    std::vector<Bubble> bubbles_;
};

}  // namespace match
