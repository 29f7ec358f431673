/*
 * Turns progress into an index into the picture list and sets a picture only when that index
 * changes. If the old look is to come back, start notes it, and both the end of seek and stop
 * return it through restore, which clears the note so that it happens once per start.
 */
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/sprite.h"

namespace engine {

Animate::Animate(std::vector<std::string> frames, double delay, unsigned loops, bool restoreOriginalFrame)
    : TimedAction(std::max(0.0, delay) * static_cast<double>(frames.size()) * loops),
      frames_(std::move(frames)),
      delay_(std::max(0.0, delay)),
      loops_(loops),
      restoreOriginal_(restoreOriginalFrame) {}

void Animate::start(Node* target) {
    TimedAction::start(target);
    shown_.reset();
    original_.reset();
    if (auto* sprite = dynamic_cast<Sprite*>(target); sprite && restoreOriginal_) {
        original_ = Original{sprite->picture(), sprite->frame()};
    }
}

void Animate::stop() {
    TimedAction::stop();
    restore();
}

void Animate::seek(double t) {
    const size_t shows = frames_.size() * loops_;
    if (shows == 0) return;
    if (t >= 1 && original_) {
        restore();
        return;
    }
    // Which show is on: a frame starts exactly at its multiple of the delay.
    const double now = std::clamp(t, 0.0, 1.0) * duration();
    // With 3 frames, 2 loops and a delay of 0.1, time 0.35 gives count 3, which wraps to the first
    // picture again.
    const double count =
        delay_ > 0 ? std::floor((now + kActionTimeEpsilon) / delay_) : static_cast<double>(shows);
    // At t = 1 the count equals the number of shows, one past the last index, so it is capped.
    const size_t show_index = std::min(shows - 1, static_cast<size_t>(std::max(0.0, count)));
    show(show_index % frames_.size());
}

void Animate::show(size_t index) {
    if (shown_ == index) return;
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!sprite) return;
    shown_ = index;
    sprite->setPicture(frames_[index]);
}

void Animate::restore() {
    auto* sprite = dynamic_cast<Sprite*>(target());
    if (!sprite || !original_) return;
    if (original_->frame) {
        sprite->setSpriteFrame(*original_->frame);
    } else if (!original_->picture.empty()) {
        sprite->setPicture(original_->picture);  // a picture that was missing
    }
    original_.reset();
    shown_.reset();
}

}  // namespace engine
