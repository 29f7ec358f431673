/*
 * Shows the die as a menu button and animates its roll. The button has separate sprites for its
 * normal, selected and disabled looks; showFace and roll change the three together, so the die
 * shows the same face whichever look is drawn.
 */
#include "match/dice_button.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "services/game_utils.h"

namespace match {
namespace {

namespace act = engine::act;

/// Faces 1..6 are frames 0..5; frames 6, 7 and 8 show the die rolling.
std::string diceFrame(int frame) {
    return fmt::format("dice00{}.png", frame);
}

}  // namespace

DiceButton::DiceButton(engine::Node& layer, std::function<void()> onTap) {
    auto normal = engine::Sprite::create(diceFrame(5));
    auto selected = engine::Sprite::create(diceFrame(5));
    auto disabled = engine::Sprite::create(diceFrame(0));
    looks_ = {normal.get(), selected.get(), disabled.get()};
    // `onTap` is called without a check, so it must hold a function.
    auto item = engine::MenuItemSprite::create(normal, selected, disabled,
                                               [cb = std::move(onTap)](engine::Node*) { cb(); });
    item->setTag(0);
    item->setEnabled(false);
    button_ = item.get();
    auto menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    layer.addChild(std::move(menu), 110);
}

void DiceButton::setEnabled(bool on) {
    button_->setEnabled(on);
}

void DiceButton::showFace(int value) {
    for (engine::Sprite* look : looks_) {
        // A roll still running would go on to replace the face set here. `value` runs from 1 to 6:
        // 3 shows dice002.png.
        look->stopAllActions();
        look->setPicture(diceFrame(value - 1));
    }
}

void DiceButton::roll(int value, float pop, float rest) {
    GameUtils::get()->playSFX("dice_roll.mp3");
    button_->stopAllActions();
    // A pop cut short can leave the button at any size, so the new one starts from `rest`. The
    // button stays disabled after the roll until setEnabled(true).
    button_->setScale(rest);
    button_->setEnabled(false);
    std::vector<std::string> frames;
    for (int f : {6, 7, 8, 7, 6, 7, 8, 7, 6, 7}) frames.push_back(diceFrame(f));
    // The rolled face comes last, so the die stops on it: for a 4 the frames end 6, 7, 3.
    frames.push_back(diceFrame(value - 1));
    for (engine::Sprite* look : looks_) {
        look->stopAllActions();
        look->runAction(act::animate(frames, 0.05));
    }
    button_->runAction(act::sequence(act::easeBackOut(act::scaleTo(0.25, pop)),
                                     act::easeBounceOut(act::scaleTo(0.25, rest))));
}

}  // namespace match
