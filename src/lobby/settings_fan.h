#pragma once
// The gear in the lobby's corner: a tap fans out music, sound, rate, share and privacy-policy buttons,
// spinning as they fly, and a second tap folds them back. Taps while the fan moves are ignored.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "lobby/picture_button.h"

namespace engine {
class Node;
class MenuItemSprite;
}  // namespace engine

namespace lobby {

struct FanLook {
    engine::Vec2 home{699, 65};  ///< the gear, and where the folded buttons wait
    std::string music = "newBgMusic.mp3";
    /// The sound switch clicks before it turns, so the click is heard only when sounds were on.
    bool soundClicks = false;
    std::function<void()> gearTapped;  ///< first, at every tap of the gear
};

class SettingsFan {
  public:
    enum Item { Music, Sound, Rate, Share, Privacy, kItems };

    explicit SettingsFan(engine::Node& lobby, FanLook look = {});

    /// The gear: opens or folds the fan unless it is moving.
    void toggle();
    bool isOpen() const;
    bool isMoving() const;
    void switchMusic();
    void switchSound();

    engine::MenuItemSprite& gear() const { return *gear_; }
    engine::MenuItemSprite& item(Item i) const { return *items_[i]->item(); }

  private:
    bool busy(Item i) const;

    FanLook look_;
    engine::MenuItemSprite* gear_ = nullptr;
    std::array<std::unique_ptr<PictureButton>, kItems> items_;
};

}  // namespace lobby
