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
    TimedActionPtr cloneTimed() const override;

  private:
    uint8_t to_;
    uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
  public:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
    TimedActionPtr cloneTimed() const override { return std::make_unique<FadeIn>(duration()); }
};

class FadeOut : public FadeTo {
  public:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
    TimedActionPtr cloneTimed() const override { return std::make_unique<FadeOut>(duration()); }
};

class TintTo : public TimedAction {
  public:
    TintTo(double duration, Color3B to) : TimedAction(duration), value_(to) {}
    void start(Node* target) override;
    void update(float t) override;
    TimedActionPtr cloneTimed() const override;

  protected:
    /// Where the tint heads from `from`.
    virtual Color3B destination(Color3B /*from*/) const { return value_; }

  private:
    Color3B value_;
    Color3B from_, to_;
};

/// Adds to each channel of the colour at its start; the sums are kept in 0..255.
class TintBy : public TintTo {
  public:
    TintBy(double duration, int dr, int dg, int db) : TintTo(duration, {}), dr_(dr), dg_(dg), db_(db) {}
    TimedActionPtr cloneTimed() const override;

  protected:
    Color3B destination(Color3B from) const override;

  private:
    int dr_, dg_, db_;
};

}  // namespace engine
