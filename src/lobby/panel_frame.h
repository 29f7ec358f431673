#pragma once
// The frame of a lobby panel: a full-screen dim backdrop that takes every touch behind the panel, the
// panel's picture on it with its title, and a menu on each for the panel's buttons. Hidden by scale 0,
// shown by scale 1; a hidden panel is not drawn either.
#include <functional>
#include <memory>
#include <string>

#include "lobby/title_look.h"

namespace engine {
class Node;
class Sprite;
class Menu;
class MenuItemSprite;
}  // namespace engine

namespace lobby {

struct PanelLook {
    std::string picture;
    float raise = 50;  ///< the picture's centre above the backdrop's
    TitleLook title;
};

class PanelFrame {
  public:
    /// Built hidden on `lobby` at `centre`, z 20; a tap on the backdrop calls `onBackdrop`.
    PanelFrame(engine::Node& lobby, engine::Vec2 centre, const PanelLook& look,
               std::function<void()> onBackdrop);

    void open();
    void close();
    bool isOpen() const;

    engine::Node& root() const;
    engine::Sprite& picture() const { return *picture_; }
    /// Buttons placed in the picture's space, and in the backdrop's.
    engine::Menu& pictureMenu() const { return *pictureMenu_; }
    engine::Menu& rootMenu() const { return *rootMenu_; }

  private:
    std::shared_ptr<engine::MenuItemSprite> root_;
    std::shared_ptr<engine::Sprite> picture_;
    std::shared_ptr<engine::Menu> pictureMenu_, rootMenu_;
};

}  // namespace lobby
