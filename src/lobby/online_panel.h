#pragma once
// ONLINE MULTIPLAYER: a random room on the game server. The room size, the entry with the prize it would
// win, in Ludo the rule mode, and START, which checks that the server can be asked and that the coins
// cover the entry before it pays and hands the room to the match.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/choice_row.h"
#include "lobby/entry_stepper.h"
#include "lobby/online_start.h"
#include "lobby/panel_frame.h"

namespace engine {
class MenuItemSprite;
}

namespace lobby {

/// What a lobby does around its online panels.
struct OnlineHooks {
    std::function<void()> onBackdrop;
    /// The server could not be asked, and the probe has been started.
    std::function<void()> offline;
    /// Says why a room could not be had.
    std::function<void(const std::string&)> toast;
    /// Everything is written: leave for the match.
    std::function<void()> enterMatch;
};

/// A room-size button: its players and its place from the picture's centre.
struct RoomSizeButton {
    int players = 0;
    engine::Vec2 at;
};

struct OnlinePanelLook {
    PanelLook frame;
    OnlineGame game;
    bool ruleModes = true;
    std::vector<RoomSizeButton> sizes;
    engine::Vec2 playerHeading;  ///< from the picture's centre
    engine::Vec2 gameHeading;
    engine::Vec2 stepperAt;
    StepperLook stepper;
    float startBelow = 450;  ///< START's centre below the backdrop's
};

/// The two lobbies' looks.
const OnlinePanelLook& ludoOnlineLook();
const OnlinePanelLook& snakesOnlineLook();

/// The text of the coin toast.
inline constexpr const char* kNoCoinsText = "You don't have enough coin !!";

class OnlinePanel {
  public:
    /// Built hidden on `lobby` at `centre`, on the room size stored under "ompTotalPlayer" (a size this
    /// lobby does not offer becomes its largest, and is stored so).
    OnlinePanel(engine::Node& lobby, engine::Vec2 centre, const OnlinePanelLook& look, OnlineHooks hooks);
    ~OnlinePanel();
    // Its buttons call back into it by address.
    OnlinePanel(const OnlinePanel&) = delete;
    OnlinePanel& operator=(const OnlinePanel&) = delete;

    /// Shows the panel with its room size and `mode` pulsing.
    void open(RuleMode mode);
    void close() { frame_.close(); }
    bool isOpen() const { return frame_.isOpen(); }

    void chooseMode(int mode);
    void chooseSize(int option);
    void start();

    /// What START would hand over now.
    RoomChoice choice() const;
    const ChoiceRow& modes() const { return modes_; }
    const ChoiceRow& sizes() const { return sizes_; }
    EntryStepper& stepper() const { return *stepper_; }
    PanelFrame& frame() { return frame_; }
    engine::MenuItemSprite& startButton() const { return *start_; }

  private:
    int players(int option) const;

    OnlinePanelLook look_;
    OnlineHooks hooks_;
    PanelFrame frame_;
    ChoiceRow modes_{kModePulse};
    ChoiceRow sizes_{kCountPulse};
    std::unique_ptr<EntryStepper> stepper_;
    engine::MenuItemSprite* start_ = nullptr;
};

}  // namespace lobby
