#pragma once
// VS COMPUTER: the rule mode, two, four, five or six players, the computer's level and the own colour,
// and START, which hands a match against the computer to the match scene.
#include <functional>
#include <memory>
#include <vector>

#include "lobby/choice_row.h"
#include "lobby/colour_list.h"
#include "lobby/panel_frame.h"
#include "rules/types.h"

namespace engine {
class Button;
class Label;
class MenuItemSprite;
}  // namespace engine

namespace ludo {

class VsComputerPanel {
  public:
    /// Built hidden from the stored choices.
    VsComputerPanel(engine::Node& lobby, engine::Vec2 centre, std::function<void()> onBackdrop);

    /// Shows the panel with its chosen count and `mode` pulsing, and lets the colour list glide into view.
    void open(RuleMode mode);
    void close() { frame_.close(); }
    bool isOpen() const { return frame_.isOpen(); }

    void chooseMode(int mode);
    void chooseCount(int option);
    /// EASY, MEDIUM, HARD and round again.
    void nextLevel();
    void chooseColour(int colour);
    void start();

    const lobby::ChoiceRow& modes() const { return modes_; }
    const lobby::ChoiceRow& counts() const { return counts_; }
    int level() const { return level_; }
    int colour() const { return colours_->chosen(); }
    lobby::PanelFrame& frame() { return frame_; }
    engine::MenuItemSprite& startButton() const { return *start_; }
    engine::MenuItemSprite& levelButton() const { return *levelButton_; }
    engine::Button& colourButton(int colour) const { return colours_->button(colour); }

  private:
    void showLevel();

    lobby::PanelFrame frame_;
    lobby::ChoiceRow modes_{lobby::kModePulse};
    lobby::ChoiceRow counts_{lobby::kCountPulse};
    int level_;
    engine::MenuItemSprite* levelButton_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::MenuItemSprite* start_ = nullptr;
    std::unique_ptr<lobby::ColourList> colours_;
};

}  // namespace ludo
