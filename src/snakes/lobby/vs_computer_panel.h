#pragma once
// VS COMPUTER: two or four players, the own token colour, and START, which stores the seats and opens the
// board choice over the panel.
#include <functional>
#include <memory>

#include "lobby/choice_row.h"
#include "lobby/colour_list.h"
#include "lobby/panel_frame.h"

namespace engine {
class MenuItemSprite;
}

namespace snakes {

class BoardChoice;

class VsComputerPanel {
  public:
    /// Built hidden from the stored choices; START opens `boards`.
    VsComputerPanel(engine::Node& lobby, engine::Vec2 centre, BoardChoice& boards,
                    std::function<void()> onBackdrop);

    /// Shows the panel with its chosen count pulsing, and lets the colour list glide into view.
    void open();
    void close() { frame_.close(); }
    bool isOpen() const { return frame_.isOpen(); }

    void chooseCount(int option);
    void start();

    const lobby::ChoiceRow& counts() const { return counts_; }
    lobby::ColourList& colours() const { return *colours_; }
    engine::MenuItemSprite& startButton() const { return *start_; }

  private:
    lobby::PanelFrame frame_;
    BoardChoice* boards_;
    lobby::ChoiceRow counts_{lobby::kCountPulse};
    std::unique_ptr<lobby::ColourList> colours_;
    engine::MenuItemSprite* start_ = nullptr;
};

}  // namespace snakes
