#pragma once
// The look that every screen shares: captioned picture buttons, popups over a dimmed screen, and the toast
// that pops in and out.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/text/text_style.h"
#include "engine/widgets/menu_item.h"

namespace engine {
class Label;
class Node;
class Menu;
}  // namespace engine

namespace ui {

/// A caption in the game's label factory (the font follows the language).
struct Caption {
    std::string text;
    std::string font = "ObelixProIt-cyr.ttf";
    float size = 37;
    engine::Vec2 offset;  ///< from the button's centre
    engine::Size box;     ///< 0 x 0: no box
    engine::Color4B color{255, 255, 255, 255};
    float outline = 0;  ///< black outline width; 0: none
};

/// A picture button whose pressed look is the same picture at `pressedOpacity`.
std::shared_ptr<engine::MenuItemSprite> pictureButton(const std::string& picture, std::function<void()> onTap,
                                                      uint8_t pressedOpacity = 200);
/// Writes a caption on a node, placed from its centre.
std::shared_ptr<engine::Label> addCaption(engine::Node& node, const Caption& caption,
                                          engine::text::HAlign h = engine::text::HAlign::Center);

/// Pops a hidden toast: from scale 0 up in 0.2 s, holds 1.5 s, back to 0 in 0.2 s, replaying from the start.
void popToast(engine::Node& toast);

/// Adds a button to `parent` in a menu of its own at the parent's origin, drawn at `z`; returns the button.
engine::MenuItemSprite* addInMenu(engine::Node& parent, std::shared_ptr<engine::MenuItemSprite> item,
                                  int z = 0);

/// A layer that takes every touch so that nothing under it reacts: an invisible button as large as the layer.
void swallowTouches(engine::Node& layer);

}  // namespace ui
