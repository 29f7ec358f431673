#pragma once
// What the match's overlays share: a full-screen layer on the match layer, the tap catcher that keeps
// touches off the board, shown and hidden states, and the popup text style.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "ui/house_style.h"

namespace engine {
class Sprite;
}

namespace match {

/// A full-screen layer, added to `parent` at `z`.
std::shared_ptr<engine::Layer> addOverlayLayer(engine::Node& parent, int z);

/// The overlay's first child: `picture` at `opacity` in the middle of the screen, on a button as large as
/// the screen whose tap calls `onTap`.
std::shared_ptr<engine::MenuItemSprite> addTapCatcher(engine::Node& layer, const std::string& picture,
                                                      uint8_t opacity, std::function<void()> onTap);

/// Shown is visible at scale 1, hidden invisible at scale 0.
void showOverlay(engine::Node& overlay);
void hideOverlay(engine::Node& overlay);

/// A plain caption in the popups' font.
ui::Caption titleText(std::string text, float size, engine::Vec2 offset = {});

/// The yellow, outlined text of the popups.
ui::Caption popupText(std::string text, float size, engine::Vec2 offset = {});

/// A question or message of two translated parts with a blank line between them; English keeps the
/// extra blank line and pulls the lines together, the other languages drop it.
struct TwoLineText {
    std::string text;
    float lineSpacing;
};
TwoLineText twoLineText(const std::string& first, const std::string& second, const std::string& indent);

/// The box that asks whether to quit, with Yes (tag 1) and No (tag 0); each button clicks, then calls.
std::shared_ptr<engine::Sprite> quitQuestionBox(std::function<void()> onYes, std::function<void()> onNo);

/// The screen is tall: its height is more than 1.59 times its width.
bool tallScreen();

/// Hides the pause ad's slots as closing the quit popup does.
void hidePauseAds(bool online);

void playClick();

}  // namespace match
