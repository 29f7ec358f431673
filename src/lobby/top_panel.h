#pragma once
// The strip across the top of a lobby: the round avatar with the level under it, the country flag, the
// name, the experience bar, and the coins with their "+" button.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "rules/levels.h"

namespace engine {
class Node;
class Label;
class Sprite;
class MenuItemSprite;
}  // namespace engine

namespace lobby {

struct TopPanelLook {
    float barWidth = 170;   ///< the experience bar when full
    float nameWidth = 245;  ///< a longer name shrinks to fit
    float avatarSize = 77;
    bool wheelPlaceholder = true;  ///< a disabled wheel button where a lobby without the wheel keeps it
};

/// The avatar picture of a stored number; numbers outside 1..20 show the first avatar.
std::string avatarPicture(int number);
/// The player's own avatar `number`: with a Facebook sign-in, 1 is the saved Facebook picture while that
/// file is there.
std::string ownAvatarPicture(int number);
/// Wins in all of both games' modes, read from the stored counters.
long long storedWins();

class TopPanel {
  public:
    /// Built on `lobby` along the top edge of a screen `height` high, from the stored profile.
    TopPanel(engine::Node& lobby, float height, TopPanelLook look = {});

    void showCoins(const std::string& text);
    /// Shows a picture file on the round avatar at the avatar's size.
    void showPicture(const std::string& file);

    /// Shows the player's own avatar `number` on the round avatar.
    void showAvatar(int number);
    /// Writes the name, shrunk into its box when too wide.
    void showName(const std::string& name);
    /// Shows flag `country`; countries outside 0..192 show flag 0.
    void showFlag(int country);
    /// What a tap on the avatar, the flag or the coins' "+" does; nothing until set.
    void onAvatarTap(std::function<void()> f) { avatarTap_ = std::move(f); }
    void onFlagTap(std::function<void()> f) { flagTap_ = std::move(f); }
    void onPlusTap(std::function<void()> f) { plusTap_ = std::move(f); }

    engine::Label& coinLabel() const { return *coins_; }
    /// The picture in the round avatar.
    engine::Sprite& avatar() const { return *avatar_; }
    engine::Label& nameLabel() const { return *name_; }
    engine::Label& levelLabel() const { return *level_; }
    /// The filled part of the experience bar.
    engine::Node& barFill() const { return *fill_; }
    const rules::Level& level() const { return levelValue_; }
    engine::MenuItemSprite& avatarButton() const { return *avatarBtn_; }
    engine::MenuItemSprite& flagButton() const { return *flag_; }
    engine::MenuItemSprite& plusButton() const { return *plus_; }
    /// The place kept for the lucky wheel's button, in the lobby's space.
    engine::Vec2 wheelPlace() const { return wheelAt_; }

  private:
    void buildAvatar(engine::Node& lobby, float h);
    void buildBar(engine::Node& lobby, float h);
    void buildCoins(engine::Node& lobby, float h);

    TopPanelLook look_;
    rules::Level levelValue_;
    engine::Sprite* avatar_ = nullptr;
    engine::Label* coins_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Node* fill_ = nullptr;
    engine::MenuItemSprite* avatarBtn_ = nullptr;
    engine::MenuItemSprite* flag_ = nullptr;
    engine::MenuItemSprite* plus_ = nullptr;
    engine::Vec2 wheelAt_;
    std::function<void()> avatarTap_, flagTap_, plusTap_;
};

}  // namespace lobby
