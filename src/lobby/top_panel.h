#pragma once
// The strip across the top of a lobby: the round avatar with the level under it, the country flag, the
// name, the experience bar, and the coins with their "+" button.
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
};

/// The avatar picture of a stored number; numbers outside 1..20 show the first avatar.
std::string avatarPicture(int number);
/// Wins in all of both games' modes, read from the stored counters.
long long storedWins();

class TopPanel {
  public:
    /// Built on `lobby` along the top edge of a screen `height` high, from the stored profile.
    TopPanel(engine::Node& lobby, float height, TopPanelLook look = {});

    void showCoins(const std::string& text);
    /// Shows a picture file on the round avatar at the avatar's size.
    void showPicture(const std::string& file);

    engine::Label& coinLabel() const { return *coins_; }
    engine::Label& nameLabel() const { return *name_; }
    engine::Label& levelLabel() const { return *level_; }
    /// The filled part of the experience bar.
    engine::Node& barFill() const { return *fill_; }
    const rules::Level& level() const { return levelValue_; }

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
};

}  // namespace lobby
