#include "snakes/match/dice_view.h"

#include <algorithm>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"

namespace snakes {
namespace {

namespace act = engine::act;

constexpr float kArrowScale = 0.5f;

}  // namespace

DiceView::DiceView(engine::Node& layer, const BoardPlace& place, engine::Vec2 firstStand, float arrowCeiling,
                   std::function<void()> onTap)
    : place_(place), arrowCeiling_(arrowCeiling), dice_(layer, std::move(onTap)) {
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

void DiceView::pointAt(int seat, int face, bool person, engine::Vec2 stand, float rowY) {
    dice_.showFace(face);
    dice_.button().setPosition(stand.x, stand.y + 2);
    arrow_->stopAllActions();
    if (!person) {
        arrow_->setScale(0);
        return;
    }
    // The arrow stands in the middle of the seat's row and swings toward the seat's side.
    // It fits between the two waiting tokens of the row, and below the home button on short screens.
    const bool left = seat == 0 || seat == 1;
    arrow_->setScale(kArrowScale);
    const float half = arrow_->contentSize().height * kArrowScale / 2;
    const float y = std::min(rowY, arrowCeiling_ - half);
    const engine::Vec2 rest{place_.screen.width / 2, y};
    const engine::Vec2 near{rest.x + (left ? -20.0f : 20.0f), y};
    arrow_->setFlippedX(!left);
    arrow_->setPosition(rest);
    arrow_->runAction(act::repeatForever(act::sequence(act::moveTo(0.3, near), act::moveTo(0.3, rest))));
}

}  // namespace snakes
