/*
 * Builds the shared pieces of the screens from engine nodes: picture buttons, centred captions, a
 * toast animation, and menus that hold a button or block touches.
 */
#include "ui/house_style.h"

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "services/game_utils.h"

namespace ui {

std::shared_ptr<engine::MenuItemSprite> pictureButton(const std::string& picture, std::function<void()> onTap,
                                                      uint8_t pressedOpacity) {
    // Two sprites of one picture, so that the pressed look can have its own opacity.
    auto normal = engine::Sprite::create(picture);
    auto pressed = engine::Sprite::create(picture);
    pressed->setOpacity(pressedOpacity);
    return engine::MenuItemSprite::create(normal, pressed, nullptr,
                                          [onTap = std::move(onTap)](engine::Node*) { onTap(); });
}

std::shared_ptr<engine::Label> addCaption(engine::Node& node, const Caption& c, engine::text::HAlign h) {
    auto label = GameUtils::createNewLabel(c.text, c.font, c.size, c.box, h, engine::text::VAlign::Center);
    label->setTextColor(c.color);
    if (c.outline > 0) label->enableOutline({0, 0, 0, 255}, c.outline);
    // Positions count from the node's lower left corner: on a node of 200 x 100, an offset of (0,
    // 10) puts the caption at (100, 60).
    const engine::Size s = node.contentSize();
    label->setPosition(s.width / 2 + c.offset.x, s.height / 2 + c.offset.y);
    node.addChild(label, 1);
    return label;
}

void popToast(engine::Node& toast) {
    // Stopping the old run first keeps its shrinking end from cutting a new pop short.
    toast.stopAllActions();
    toast.setScale(0);
    toast.runAction(engine::act::sequence(engine::act::scaleTo(0.2, 1.0f), engine::act::delay(1.5),
                                          engine::act::scaleTo(0.2, 0.0f)));
}

engine::MenuItemSprite* addInMenu(engine::Node& parent, std::shared_ptr<engine::MenuItemSprite> item, int z) {
    // Taken before the item is moved into the menu. The menu then owns the button, so the pointer
    // must not outlive it.
    engine::MenuItemSprite* raw = item.get();
    auto menu = engine::Menu::create({std::move(item)});
    menu->setPosition(0, 0);
    parent.addChild(menu, z);
    return raw;
}

void swallowTouches(engine::Node& layer) {
    auto cover = engine::Node::make<engine::Node>();
    // The size is read once; a layer that grows later is not fully covered.
    cover->setContentSize(layer.contentSize());
    auto item = engine::MenuItemSprite::create(cover);
    item->setPosition(layer.contentSize().width / 2, layer.contentSize().height / 2);
    auto menu = engine::Node::make<engine::Menu>(std::vector<engine::MenuItemPtr>{item});
    menu->setPosition(0, 0);
    layer.addChild(menu);
}

}  // namespace ui
