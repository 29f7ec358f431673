#include "snakes/match/dice_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"

namespace snakes {
namespace {

namespace act = engine::act;

/// The arrow's own size, and the smallest it is drawn at where its row is crowded.
constexpr float kArrowScale = 1.0f;
constexpr float kSmallestArrow = 0.5f;
constexpr float kArrowShrink = 0.05f;
/// How far the arrow swings toward its seat, and how far it keeps from what it must not cover.
constexpr float kArrowSwing = 20;
constexpr float kArrowMargin = 2;

/// The box that an arrow of `size` covers resting at `x` and swinging toward the left or the right.
engine::Rect sweep(float x, float y, engine::Size size, bool left) {
    const float from = left ? x - kArrowSwing - size.width / 2 : x - size.width / 2;
    return {from - kArrowMargin, y - size.height / 2 - kArrowMargin,
            size.width + kArrowSwing + 2 * kArrowMargin, size.height + 2 * kArrowMargin};
}

bool clear(const engine::Rect& box, std::span<const engine::Rect> keepClear, float width) {
    if (box.minX() < 0 || box.maxX() > width) return false;
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const engine::Rect& r) { return box.intersects(r); });
}

}  // namespace

DiceView::DiceView(engine::Node& layer, const BoardPlace& place, engine::Vec2 firstStand,
                   std::function<void()> onTap)
    : place_(place), dice_(layer, std::move(onTap)) {
    dice_.button().setPosition(firstStand.x, firstStand.y + 2);
    auto arrow = engine::Sprite::create("newarrow.png");
    arrow->setPosition(-100, -100);
    arrow_ = arrow.get();
    layer.addChild(std::move(arrow), 101);
}

void DiceView::setEnabled(bool on) {
    dice_.setEnabled(on);
}

void DiceView::roll(int value) {
    dice_.roll(value, 1.5f, 1);
    hideArrow();
}

void DiceView::hideArrow() {
    arrow_->stopAllActions();
    arrow_->setScale(0);
}

void DiceView::pointAt(int seat, int face, bool person, engine::Vec2 stand, float rowY,
                       std::span<const engine::Rect> keepClear) {
    dice_.showFace(face);
    dice_.button().setPosition(stand.x, stand.y + 2);
    arrow_->stopAllActions();
    if (!person) {
        arrow_->setScale(0);
        return;
    }
    // The arrow stands in the middle of the seat's row and swings toward the seat's side, at its own size
    // where that leaves the names, the buttons and the stands of the row uncovered. Where the row is too
    // crowded, it shrinks, and then stands beside what it would cover, as near the middle as it can.
    const bool left = seat == 0 || seat == 1;
    const engine::Size own = arrow_->contentSize();
    const float width = place_.screen.width;
    float scale = kArrowScale;
    float x = width / 2;
    for (float s = kArrowScale; s >= kSmallestArrow - 0.001f; s -= kArrowShrink) {
        const engine::Size size{own.width * s, own.height * s};
        std::vector<float> spots{width / 2};
        for (const engine::Rect& r : keepClear) {
            spots.push_back(r.minX() - 2 * kArrowMargin - size.width / 2 - (left ? 0 : kArrowSwing));
            spots.push_back(r.maxX() + 2 * kArrowMargin + size.width / 2 + (left ? kArrowSwing : 0));
        }
        std::sort(spots.begin(), spots.end(),
                  [&](float a, float b) { return std::fabs(a - width / 2) < std::fabs(b - width / 2); });
        const auto fit = std::find_if(spots.begin(), spots.end(), [&](float at) {
            return clear(sweep(at, rowY, size, left), keepClear, width);
        });
        scale = s;
        if (fit != spots.end()) {
            x = *fit;
            break;
        }
    }
    arrow_->setScale(scale);
    const engine::Vec2 rest{x, rowY};
    const engine::Vec2 near{rest.x + (left ? -kArrowSwing : kArrowSwing), rowY};
    arrow_->setFlippedX(!left);
    arrow_->setPosition(rest);
    arrow_->runAction(act::repeatForever(act::sequence(act::moveTo(0.3, near), act::moveTo(0.3, rest))));
}

}  // namespace snakes
