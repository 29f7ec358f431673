/*
 * Builds the parts that the match's overlays have in common: the layer, the tap catcher behind the
 * content, the shown and hidden states, the caption styles and the quit question. An overlay first
 * takes a layer from addOverlayLayer, puts a tap catcher on it, adds its own content and then
 * switches the whole layer with showOverlay and hideOverlay. The code keeps no state of its own;
 * sizes are read from the director when a layer or catcher is built.
 */
#include "match/overlay_frame.h"

#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/stored_values.h"
#include "services/translate.h"

namespace match {

std::shared_ptr<engine::Layer> addOverlayLayer(engine::Node& parent, int z) {
    auto layer = engine::Node::make<engine::Layer>();
    layer->setContentSize(engine::Director::instance().visibleSize());
    parent.addChild(layer, z);
    return layer;
}

// The picture sits inside a plain node of screen size, and that node is the button's look, so the
// touch area follows the screen and not the picture. An empty `onTap` is allowed: the tap then
// calls nothing.
std::shared_ptr<engine::MenuItemSprite> addTapCatcher(engine::Node& layer, const std::string& picture,
                                                      uint8_t opacity, std::function<void()> onTap) {
    const engine::Size screen = engine::Director::instance().visibleSize();
    // The picture keeps its own size and look; the button under it takes touches on the whole screen,
    // also where a tall screen reaches past the picture.
    auto area = engine::Node::make<engine::Node>();
    area->setContentSize(screen);
    auto look = engine::Sprite::create(picture);
    look->setOpacity(opacity);
    look->setPosition(screen.width / 2, screen.height / 2);
    area->addChild(look);
    auto item =
        engine::MenuItemSprite::create(area, nullptr, nullptr, [onTap = std::move(onTap)](engine::Node*) {
            if (onTap) onTap();
        });
    item->setPosition(screen.width / 2, screen.height / 2);
    auto menu = engine::Menu::create({item});
    // With the menu at the origin, the item's position counts from the layer's corner, so half the
    // screen size centres it.
    menu->setPosition(0, 0);
    // The low z keeps the catcher behind content that is added at 0 or above, whatever the order
    // of adding.
    layer.addChild(menu, -10);
    return item;
}

void showOverlay(engine::Node& overlay) {
    overlay.setVisible(true);
    overlay.setScale(1);
}

void hideOverlay(engine::Node& overlay) {
    overlay.setVisible(false);
    overlay.setScale(0);
}

ui::Caption titleText(std::string text, float size, engine::Vec2 offset) {
    ui::Caption c;
    c.text = std::move(text);
    c.size = size;
    c.offset = offset;
    return c;
}

ui::Caption popupText(std::string text, float size, engine::Vec2 offset) {
    ui::Caption c;
    c.text = std::move(text);
    c.size = size;
    c.offset = offset;
    c.color = {254, 215, 58, 255};
    c.outline = 1;
    return c;
}

// The text and its spacing belong together, so the caller must set both on the label. With parts A
// and B and no indent, language 0 gives "A \n \nB" at spacing -10, another language "A \nB" at 0.
TwoLineText twoLineText(const std::string& first, const std::string& second, const std::string& indent) {
    if (stored::language() == 0) {
        return {first + " \n \n" + indent + second, -10};
    }
    return {first + " \n" + indent + second, 0};
}

std::shared_ptr<engine::Sprite> quitQuestionBox(std::function<void()> onYes, std::function<void()> onNo) {
    auto box = engine::Sprite::create("popupForAll.png");
    ui::addCaption(*box, titleText(translate("QUIT"), 40, {0, 117}));
    const TwoLineText question =
        twoLineText(translate("Are you sure you want to"), translate("Quit the game?"), "        ");
    ui::addCaption(*box, popupText(question.text, 26, {0, 15}))->setLineSpacing(question.lineSpacing);

    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    box->addChild(menu, 2);
    // Captures the box and the menu by reference, which holds because it is called only within
    // this function. `x` counts from the middle of the box, so -102 and 102 place the buttons
    // evenly on both sides.
    const auto addButton = [&](const std::string& text, float x, int tag, std::function<void()> onTap) {
        auto button = ui::pictureButton(
            "popupForAll_btn.png",
            [onTap = std::move(onTap)] {
                // The click comes before the callback, since the callback may leave the match.
                playClick();
                if (onTap) onTap();
            },
            255);
        ui::addCaption(*button, popupText(text, 37, {0, 3}));
        button->setPosition(box->contentSize().width / 2 + x, box->contentSize().height / 2 - 90);
        button->setTag(tag);
        menu->addItem(button);
    };
    addButton(translate("Yes"), -102, 1, std::move(onYes));
    addButton(translate("No"), 102, 0, std::move(onNo));
    return box;
}

// A portrait screen of 1080 x 1920 gives 1.78 and is tall; 640 x 960 gives 1.5 and is not.
bool tallScreen() {
    const engine::Size s = engine::Director::instance().visibleSize();
    return s.height / s.width > 1.59f;
}

void hidePauseAds(bool online) {
    Root::get()->hideAds(5);
    // Slot 1 is left alone only on a tall screen in a match that is not online; slot 5 is hidden
    // in each case.
    if (!tallScreen() || online) Root::get()->hideAds(1);
}

void playClick() {
    GameUtils::get()->playSFX("click.mp3");
}

}  // namespace match
