#include "snakes/match/dice_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "services/game_utils.h"

namespace snakes {
namespace {

namespace act = engine::act;

constexpr float kArrowScale = 0.5f;

/// Faces 1..6 are frames 0..5; frames 6, 7 and 8 show the die rolling.
std::string diceFrame(int frame) {
    return fmt::format("dice00{}.png", frame);
}

}  // namespace

DiceView::DiceView(engine::Node& layer, const BoardPlace& place, engine::Vec2 firstStand, float arrowCeiling,
                   std::function<void()> onTap)
    : place_(place), arrowCeiling_(arrowCeiling) {
    auto normal = engine::Sprite::create(diceFrame(5));
    auto selected = engine::Sprite::create(diceFrame(5));
    auto disabled = engine::Sprite::create(diceFrame(0));
    looks_ = {normal.get(), selected.get(), disabled.get()};
    auto item = engine::MenuItemSprite::create(normal, selected, disabled,
                                               [cb = std::move(onTap)](engine::Node*) { cb(); });
    item->setTag(0);
    item->setEnabled(false);
    item->setPosition(firstStand.x, firstStand.y + 2);
    button_ = item.get();
    auto menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    layer.addChild(std::move(menu), 110);

    auto arrow = engine::Sprite::create("newarrow.png");
    arrow->setPosition(-100, -100);
    arrow_ = arrow.get();
    layer.addChild(std::move(arrow), 101);
}

void DiceView::setEnabled(bool on) {
    button_->setEnabled(on);
}

void DiceView::showFace(int value) {
    for (engine::Sprite* look : looks_) {
        look->stopAllActions();
        look->setPicture(diceFrame(value - 1));
    }
}

void DiceView::roll(int value) {
    GameUtils::get()->playSFX("dice_roll.mp3");
    button_->stopAllActions();
    button_->setScale(1);
    button_->setEnabled(false);
    std::vector<std::string> frames;
    for (int f : {6, 7, 8, 7, 6, 7, 8, 7, 6, 7}) frames.push_back(diceFrame(f));
    frames.push_back(diceFrame(value - 1));
    for (engine::Sprite* look : looks_) {
        look->stopAllActions();
        look->runAction(act::animate(frames, 0.05));
    }
    arrow_->stopAllActions();
    arrow_->setScale(0);
    button_->runAction(
        act::sequence(act::easeBackOut(act::scaleTo(0.25, 1.5f)), act::easeBounceOut(act::scaleTo(0.25, 1))));
}

void DiceView::pointAt(int seat, int face, bool person, engine::Vec2 stand, float rowY) {
    showFace(face);
    button_->setPosition(stand.x, stand.y + 2);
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
