#pragma once
// A row of option buttons of which exactly one is the chosen one: the chosen button pulses for ever and the
// others rest at full size. The choice is kept here, not read back from running actions.
#include <vector>

#include "engine/actions/timed_action.h"

namespace engine {
class Node;
}

namespace lobby {

struct PulseLook {
    float peak = 1.1f;  ///< scale at the top of a beat
    double half = 0.3;  ///< seconds up, and again down
};

/// Player counts grow; rule modes shrink.
inline constexpr PulseLook kCountPulse{1.1f, 0.3};
inline constexpr PulseLook kModePulse{0.95f, 0.3};

class ChoiceRow {
  public:
    explicit ChoiceRow(PulseLook look) : look_(look) {}
    /// The buttons stay owned by the scene graph; they must outlive this row.
    void add(engine::Node* button) { buttons_.push_back(button); }
    /// Makes `index` the chosen one; out of range chooses the first. `settle` is how long the others take
    /// to return to full size (0: at once).
    void choose(int index, double settle = 0);
    /// As choose, for a tap on the button: it first gives (to 0.9 and back, 0.2 s each) and starts to
    /// pulse 0.41 s after the tap.
    void chooseByTap(int index, double settle);
    int chosen() const { return chosen_; }
    int size() const { return static_cast<int>(buttons_.size()); }
    engine::Node* button(int index) const;
    /// Whether exactly the chosen button is pulsing (and no other).
    bool pulsesOnlyChosen() const;

  private:
    /// Makes `index` (or the first) the chosen one and settles the others; the chosen button, if any.
    engine::Node* take(int index, double settle);
    engine::TimedActionPtr pulse() const;

    PulseLook look_;
    std::vector<engine::Node*> buttons_;
    int chosen_ = 0;
};

}  // namespace lobby
