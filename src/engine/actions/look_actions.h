#pragma once
// Actions on how a node looks: its opacity and its tint. Values are whole numbers, rounded on the way and
// exact at the end.
#include <cstdint>

#include "engine/actions/timed_action.h"
#include "engine/core/geometry.h"

namespace engine {

class FadeTo : public TimedAction {
  public:
    FadeTo(double duration, uint8_t opacity) : TimedAction(duration), to_(opacity) {}
    void start(Node* target) override;
    void update(float t) override;

  private:
    uint8_t to_;
    uint8_t from_ = 255;
};

class TintTo : public TimedAction {
  public:
    TintTo(double duration, Color3B to) : TimedAction(duration), to_(to) {}
    void start(Node* target) override;
    void update(float t) override;

  private:
    Color3B to_;
    Color3B from_;
};

}  // namespace engine
