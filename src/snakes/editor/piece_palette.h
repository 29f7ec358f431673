#pragma once
// The strip below the board that holds a thumbnail of each of the ten pieces. A sideways drag scrolls it;
// when the finger lifts it settles back within its range.
#include <array>
#include <optional>

#include "engine/core/geometry.h"
#include "rules/snakes/board.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace snakes {

class PiecePalette {
  public:
    /// The furthest the strip scrolls to the left.
    static constexpr float kLeftmost = -542;

    PiecePalette(engine::Node& scene, engine::Size win);

    /// The palette index 0..9 (piece number - 1) of the thumbnail under a point of the scene.
    std::optional<int> thumbnailAt(engine::Vec2 at) const;
    /// The strip's box holds a point of the scene.
    bool contains(engine::Vec2 at) const;
    /// Follows a sideways drag by `dx` while the finger at `at` stays within the strip's band.
    void follow(engine::Vec2 at, float dx);
    /// Puts the strip back within its range.
    void settle();

    engine::Node& strip() const { return *strip_; }
    engine::Sprite& thumbnail(int index) const { return *thumbnails_[static_cast<std::size_t>(index)]; }

  private:
    engine::Node* strip_ = nullptr;
    std::array<engine::Sprite*, rules::snakes::kPieceKinds> thumbnails_{};
    float middle_ = 0;
};

}  // namespace snakes
