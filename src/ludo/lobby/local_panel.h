#pragma once
// LOCAL MULTIPLAYER: the rule mode, two to six players with a colour and a name each (any but two of them
// may be played by the computer), and START, which hands a match on one device to the match scene.
#include <functional>
#include <memory>

#include "lobby/choice_row.h"
#include "lobby/name_rows.h"
#include "lobby/panel_frame.h"
#include "rules/types.h"

namespace engine {
class MenuItemSprite;
}

namespace ludo {

class LocalPanel {
  public:
    /// Built hidden from the stored choices.
    LocalPanel(engine::Node& lobby, engine::Vec2 centre, std::function<void()> onBackdrop);

    /// Shows the panel with its chosen count and `mode` pulsing and the stored names in the rows.
    void open(RuleMode mode);
    void close() { frame_.close(); }
    bool isOpen() const { return frame_.isOpen(); }

    void chooseMode(int mode);
    void chooseCount(int option);
    void start();

    const lobby::ChoiceRow& modes() const { return modes_; }
    const lobby::ChoiceRow& counts() const { return counts_; }
    lobby::NameRows& rows() { return *rows_; }
    lobby::PanelFrame& frame() { return frame_; }
    engine::MenuItemSprite& startButton() const { return *start_; }

  private:
    lobby::PanelFrame frame_;
    lobby::ChoiceRow modes_{lobby::kModePulse};
    lobby::ChoiceRow counts_{lobby::kCountPulse};
    std::unique_ptr<lobby::NameRows> rows_;
    engine::MenuItemSprite* start_ = nullptr;
};

}  // namespace ludo
