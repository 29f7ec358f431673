/*
 * Makes a menu item from two sprites of one picture and swaps both together, so that the normal
 * and pressed looks cannot differ in picture.
 */
#include "lobby/picture_button.h"

#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"

namespace lobby {

PictureButton::PictureButton(const std::string& picture, std::function<void()> onTap, uint8_t pressedOpacity)
    : picture_(picture) {
    auto normal = engine::Sprite::create(picture);
    auto pressed = engine::Sprite::create(picture);
    pressed->setOpacity(pressedOpacity);
    normal_ = normal.get();
    pressed_ = pressed.get();
    // onTap must hold a function: calling an empty std::function throws std::bad_function_call.
    item_ = engine::MenuItemSprite::create(normal, pressed, nullptr,
                                           [onTap = std::move(onTap)](engine::Node*) { onTap(); });
}

void PictureButton::setPicture(const std::string& picture) {
    picture_ = picture;
    normal_->setPicture(picture);
    pressed_->setPicture(picture);
}

}  // namespace lobby
