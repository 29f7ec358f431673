#pragma once
// A modal popup: a layer over the running scene that grows in, dims what is below and takes its touches, with
// a box picture that holds a title, a body and buttons.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "ui/house_style.h"

namespace engine {
class Menu;
class Sprite;
class Label;
}  // namespace engine

namespace ui {

class Popup : public engine::Layer {
  public:
    /// Builds the popup with its box picture; call show() to put it on the running scene.
    Popup(const std::string& boxPicture, const std::string& dimPicture = "overlay.png");
    void show(int z);
    /// Removes the popup; safe from inside one of its own buttons.
    void close();

    engine::Sprite& box() const { return *box_; }
    engine::Menu& menu() const { return *menu_; }
    /// A label centred at `offset` from the box's centre.
    std::shared_ptr<engine::Label> addLabel(const Caption& caption,
                                            engine::text::HAlign h = engine::text::HAlign::Center);
    std::shared_ptr<engine::MenuItemSprite> addButton(const std::string& picture, engine::Vec2 offset,
                                                      int tag, const Caption& caption,
                                                      std::function<void()> onTap);

  private:
    std::shared_ptr<engine::Sprite> box_;
    std::shared_ptr<engine::Menu> menu_;
};

}  // namespace ui
