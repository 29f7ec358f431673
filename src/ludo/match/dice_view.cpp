#include "ludo/match/dice_view.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "services/game_utils.h"

namespace ludo {
namespace {

namespace act = engine::act;

/// Faces 1..6 are frames 0..5; frames 6, 7 and 8 show the die rolling.
std::string diceFrame(int frame) {
    return fmt::format("dice00{}.png", frame);
}

// Hint arrows of the 5- and 6-seat boards: the rest point and the near point per seat.
struct HintPlaces {
    std::array<rules::Point, 6> rest, near;
};
constexpr HintPlaces kHints5{{{{382, 319}, {198, 454}, {271, 670}, {501, 669}, {569, 448}}},
                             {{{382, 299}, {178, 446}, {263, 690}, {509, 689}, {589, 440}}}};
constexpr HintPlaces kHints6{{{{382, 305}, {205, 411}, {210, 615}, {385, 717}, {564, 614}, {566, 405}}},
                             {{{382, 285}, {185, 401}, {190, 625}, {385, 737}, {584, 624}, {586, 395}}}};

}  // namespace

DiceView::DiceView(engine::Node& layer, const BoardFrame& frame, std::function<void()> onTap)
    : frame_(frame) {
    auto well = engine::Sprite::create("play_circle_small.png");
    auto normal = engine::Sprite::create(diceFrame(5));
    auto selected = engine::Sprite::create(diceFrame(5));
    auto disabled = engine::Sprite::create(diceFrame(0));
    looks_ = {normal.get(), selected.get(), disabled.get()};
    auto item = engine::MenuItemSprite::create(normal, selected, disabled,
                                               [cb = std::move(onTap)](engine::Node*) { cb(); });
    item->setTag(0);
    item->setEnabled(false);
    const float w = frame_.screen.width, h = frame_.screen.height;
    if (frame_.fourSeats()) {
        item->setPosition(w / 2, h / 2);
        well->setOpacity(0);
    } else {
        item->setScale(0.85f);
        item->setPosition(frame_.at(385, frame_.seats() == 5 ? 510.0f : 511.0f));
        well->setPosition(frame_.at(385, frame_.seats() == 5 ? 507.0f : 508.0f));
    }
    button_ = item.get();
    layer.addChild(std::move(well), 1);
    auto menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    layer.addChild(std::move(menu), 110);

    auto hint = engine::Sprite::create("newarrow.png");
    hint->setPosition(-100, -100);
    hint_ = hint.get();
    layer.addChild(std::move(hint), 300);
}

void DiceView::setEnabled(bool on) {
    button_->setEnabled(on);
}

void DiceView::showFace(int value) {
    for (engine::Sprite* look : looks_) look->setPicture(diceFrame(value - 1));
}

void DiceView::roll(int value) {
    GameUtils::get()->playSFX("dice_roll.mp3");
    button_->stopAllActions();
    button_->setScale(restScale());
    button_->setEnabled(false);
    std::vector<std::string> frames;
    for (int f : {6, 7, 8, 7, 6, 7, 8, 7, 6, 7}) frames.push_back(diceFrame(f));
    frames.push_back(diceFrame(value - 1));
    for (engine::Sprite* look : looks_) {
        look->stopAllActions();
        look->runAction(act::animate(frames, 0.05));
    }
    const float pop = frame_.fourSeats() ? 1.5f : 1.275f;
    button_->runAction(act::sequence(act::easeBackOut(act::scaleTo(0.25, pop)),
                                     act::easeBounceOut(act::scaleTo(0.25, restScale()))));
}

void DiceView::pointAt(int seat, bool person, engine::Vec2 diceBase) {
    if (frame_.fourSeats()) button_->setPosition(diceBase.x, diceBase.y + 2);
    hint_->stopAllActions();
    if (!person) {
        hideHint();
        return;
    }
    engine::Vec2 rest, near;
    hint_->setFlippedX(false);
    if (frame_.fourSeats()) {
        const bool lower = seat == 0 || seat == 3;
        hint_->setScale(0.7f);
        hint_->setFlippedX(!lower);
        hint_->setRotation(lower ? 270.0f : -90.0f);
        const float sign = lower ? 1.0f : -1.0f;
        rest = {diceBase.x, diceBase.y + sign * 110};
        near = {diceBase.x, diceBase.y + sign * 140};
    } else {
        const HintPlaces& places = frame_.seats() == 5 ? kHints5 : kHints6;
        const auto i = static_cast<std::size_t>(seat);
        hint_->setScale(0.5f);
        hint_->setRotation(static_cast<float>(90 + (frame_.seats() == 5 ? 72 : 60) * seat));
        rest = frame_.at(places.rest[i]);
        near = frame_.at(places.near[i]);
    }
    hint_->setPosition(rest);
    hint_->runAction(act::repeatForever(act::sequence(act::moveTo(0.3, near), act::moveTo(0.3, rest))));
}

void DiceView::hideHint() {
    hint_->stopAllActions();
    hint_->setScale(0);
}

}  // namespace ludo
