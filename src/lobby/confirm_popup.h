#pragma once
// The lobby's small two-button popups (quit, rejoin, update): the shared box picture with a white title, a
// gold outlined message and two gold-captioned buttons. Hidden by scale 0; shown by scale 1.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Layer;
class Label;
}  // namespace engine

namespace lobby {

struct PopupChoice {
    std::string text;     ///< English; translated when written
    engine::Vec2 offset;  ///< from the box's centre
    std::function<void()> onTap;
};

struct ConfirmLook {
    std::string title;
    bool translateTitle = true;
    std::string message;  ///< already translated and broken into lines
    float messageSize = 26;
    float messageRaise = 15;  ///< above the box's centre
    float messageOutline = 1;
    float lineSpacing = 0;
    float choiceSize = 37;
};

class ConfirmPopup {
  public:
    /// Built hidden on `parent` at `z`, the box at `centre`. With `dim` the popup dims the screen and takes
    /// every touch behind it; without, the lobby under it stays live.
    ConfirmPopup(engine::Node& parent, engine::Vec2 centre, int z, const ConfirmLook& look,
                 const std::vector<PopupChoice>& choices, bool dim);

    void show();
    void hide();
    bool isShown() const;
    engine::Label& message() const { return *message_; }
    engine::Layer& layer() const { return *layer_; }

  private:
    std::shared_ptr<engine::Layer> layer_;
    std::shared_ptr<engine::Label> message_;
};

/// Joins translated lines: English gets `englishBreak` between them, other languages `otherBreak`.
std::string joinLines(const std::vector<std::string>& lines, const std::string& englishBreak,
                      const std::string& otherBreak);
/// Whether the stored language is English (any stored value out of range counts as English).
bool englishShown();

}  // namespace lobby
