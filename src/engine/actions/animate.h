#pragma once
// Frame animation: a sprite shows pictures in turn, each for the same time.
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/timed_action.h"
#include "engine/render/texture.h"

namespace engine {

/// Shows each picture (a sheet frame or a file, looked up when it is shown) for `delay` seconds, the whole
/// list `loops` times over, on a Sprite target (on any other node it does nothing). With
/// restoreOriginalFrame the sprite gets back the picture it had at the start, when the animation ends and
/// when it is stopped.
class Animate : public TimedAction {
  public:
    Animate(std::vector<std::string> frames, double delay, unsigned loops = 1,
            bool restoreOriginalFrame = false);

    void start(Node* target) override;
    void stop() override;
    void update(float t) override { seek(t); }
    void seek(double t) override;

  private:
    void show(size_t index);
    void restore();

    std::vector<std::string> frames_;
    double delay_;
    unsigned loops_;
    bool restoreOriginal_;
    std::optional<size_t> shown_;
    struct Original {
        std::string picture;
        std::optional<SpriteFrame> frame;
    };
    std::optional<Original> original_;
};

}  // namespace engine
