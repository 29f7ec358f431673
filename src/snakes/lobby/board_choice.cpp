/*
 * Offers two picture buttons on a full-screen layer and starts the game on the board chosen.
 * open() remembers the game mode and shows the layer; either button then passes that mode on. The
 * layer stays in the lobby throughout and is shown or hidden by scale alone, 1 or 0. Starting a
 * game does not close it; that takes a call to close().
 */
#include "snakes/lobby/board_choice.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/title_look.h"
#include "services/game_utils.h"
#include "snakes/lobby/match_start.h"
#include "ui/house_style.h"

namespace snakes {
namespace {

constexpr float kButtonX = 190;
constexpr float kPressedScale = 0.92f;

/// The pressed look is the same picture a little smaller; the item centres it in its box.
std::shared_ptr<engine::MenuItemSprite> boardButton(const char* picture, const char* title,
                                                    std::function<void()> onTap) {
    // A sprite of its own, because the smaller scale must not affect the normal picture.
    auto pressed = engine::Sprite::create(picture);
    pressed->setScale(kPressedScale);
    auto button = engine::MenuItemSprite::create(engine::Sprite::create(picture), pressed, nullptr);
    // The tapped node is dropped here, so the handlers need no parameter and can be called
    // directly as well.
    button->setCallback([tap = std::move(onTap)](engine::Node*) { tap(); });
    lobby::addTitle(
        *button, {title, 33, 0.9f, 90, 0.95f, 1.3f, {72, 35, 6, 255}, {245, 159, 96, 255}, {0, -3}, false});
    return button;
}

}  // namespace

BoardChoice::BoardChoice(engine::Node& lobby, engine::Vec2 centre) {
    layer_ = engine::Sprite::create("bg.jpg");
    layer_->setPosition(centre);
    layer_->setScale(0);
    const engine::Size l = layer_->contentSize();
    // Under the buttons: the panel below must not take the taps beside them.
    ui::swallowTouches(*layer_);
    // The handlers capture this object's address, so it must stay in place for as long as the
    // buttons can be tapped.
    auto standard =
        boardButton("play_with_defual_boad.png", "PLAY WITH DEFAULT BOARD", [this] { playDefault(); });
    standard->setPosition(l.width / 2 - kButtonX, l.height / 2);
    default_ = standard.get();
    auto own = boardButton("play_with_custom_boad.png", "PLAY WITH CUSTOM BOARD", [this] { playCustom(); });
    own->setPosition(l.width / 2 + kButtonX, l.height / 2);
    custom_ = own.get();
    for (auto& b : {standard, own}) {
        auto menu = engine::Menu::create({b});
        menu->setPosition(0, 0);
        layer_->addChild(menu);
    }
    lobby.addChild(layer_, 22);
}

void BoardChoice::open(GameMode mode) {
    // The mode is stored before the layer shows, so a tap cannot start a game in the mode of an
    // earlier opening.
    mode_ = mode;
    layer_->setScale(1);
}

void BoardChoice::close() {
    layer_->setScale(0);
}

bool BoardChoice::isOpen() const {
    // An exact comparison is enough, since the scale is set straight to 0 or 1 here and never
    // animated.
    return layer_->scale() == 1.0f;
}

void BoardChoice::playDefault() {
    // While the button still has an action running, a further tap neither plays the sound nor
    // starts the game a second time.
    if (default_->numberOfRunningActions() > 0) return;
    GameUtils::get()->playSFX("click.mp3");
    playDefaultBoard(mode_);
}

void BoardChoice::playCustom() {
    if (custom_->numberOfRunningActions() > 0) return;
    GameUtils::get()->playSFX("click.mp3");
    playCustomBoard(mode_);
}

}  // namespace snakes
