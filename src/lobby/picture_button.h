#pragma once
// A menu button whose picture changes with its state (a colour, a switch, a bot toggle): both its looks
// are kept so that the picture can be swapped in place.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

namespace lobby {

class PictureButton {
  public:
    /// The pressed look is the same picture at `pressedOpacity`.
    PictureButton(const std::string& picture, std::function<void()> onTap, uint8_t pressedOpacity = 200);
    void setPicture(const std::string& picture);
    const std::shared_ptr<engine::MenuItemSprite>& item() const { return item_; }
    const std::string& picture() const { return picture_; }

  private:
    std::shared_ptr<engine::MenuItemSprite> item_;
    engine::Sprite* normal_;
    engine::Sprite* pressed_;
    std::string picture_;
};

}  // namespace lobby
