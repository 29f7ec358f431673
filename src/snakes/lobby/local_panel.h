#pragma once
// LOCAL MULTIPLAYER: two to four players with a colour and a name each (any but two of them may be played
// by the computer), and START, which stores them and opens the board choice over the panel.
#include <functional>
#include <memory>

#include "lobby/choice_row.h"
#include "lobby/name_rows.h"
#include "lobby/panel_frame.h"

namespace engine {
class MenuItemSprite;
}

namespace snakes {

class BoardChoice;

class LocalPanel {
  public:
    /// Built hidden from the stored choices; START opens `boards`.
    LocalPanel(engine::Node& lobby, engine::Vec2 centre, BoardChoice& boards,
               std::function<void()> onBackdrop);

    /// Shows the panel with its chosen count pulsing and the stored names in the rows.
    void open();
    void close() { frame_.close(); }
    bool isOpen() const { return frame_.isOpen(); }

    void chooseCount(int option);
    void start();

    const lobby::ChoiceRow& counts() const { return counts_; }
    lobby::NameRows& rows() { return *rows_; }
    engine::MenuItemSprite& startButton() const { return *start_; }

  private:
    lobby::PanelFrame frame_;
    BoardChoice* boards_;
    lobby::ChoiceRow counts_{lobby::kCountPulse};
    std::unique_ptr<lobby::NameRows> rows_;
    engine::MenuItemSprite* start_ = nullptr;
};

}  // namespace snakes
