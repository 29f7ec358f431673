#pragma once
// PLAY WITH FRIENDS: a private room on the game server. CREATE pays the entry and hands a new room to the
// match; JOIN sends the six-digit code that a friend read out and waits, disabled, for the server's answer.
// In Ludo the room also has a rule mode and a board of four, five or six seats.
#include <memory>
#include <string>

#include "lobby/choice_row.h"
#include "lobby/entry_stepper.h"
#include "lobby/online_panel.h"
#include "lobby/online_start.h"
#include "lobby/panel_frame.h"

namespace engine {
class EditBox;
class MenuItemSprite;
}  // namespace engine

namespace lobby {

struct FriendsPanelLook {
    PanelLook frame;
    OnlineGame game;
    bool ruleModes = true;
    bool boardSizes = true;  ///< four, five or six seats; without, every room has four
    // From the picture's centre:
    engine::Vec2 stepperAt;
    engine::Vec2 createAt;
    engine::Vec2 codeAt;
    engine::Vec2 joinAt;
};

const FriendsPanelLook& ludoFriendsLook();
const FriendsPanelLook& snakesFriendsLook();

/// The text of the toast for a code that is too short.
inline constexpr const char* kBadCodeText = "Room Not Found !! Please check Code Again";

class FriendsPanel {
  public:
    /// Built hidden on `lobby` at `centre`, on the board stored under "pwfTotalPlayer".
    FriendsPanel(engine::Node& lobby, engine::Vec2 centre, const FriendsPanelLook& look, OnlineHooks hooks);
    ~FriendsPanel();
    // Its buttons call back into it by address.
    FriendsPanel(const FriendsPanel&) = delete;
    FriendsPanel& operator=(const FriendsPanel&) = delete;

    /// Shows the panel with its board and `mode` pulsing.
    void open(RuleMode mode);
    void close();
    bool isOpen() const { return frame_.isOpen(); }

    void chooseMode(int mode);
    void chooseBoard(int option);
    void create();
    void join();
    /// The server refused the join: JOIN takes taps again.
    void joinAnswered();

    /// What CREATE would hand over now.
    RoomChoice choice() const;
    const ChoiceRow& modes() const { return modes_; }
    const ChoiceRow& boards() const { return boards_; }
    EntryStepper& stepper() const { return *stepper_; }
    engine::EditBox& codeBox() const { return *code_; }
    engine::MenuItemSprite& createButton() const { return *create_; }
    engine::MenuItemSprite& joinButton() const { return *join_; }
    PanelFrame& frame() { return frame_; }

  private:
    /// The server can be asked; otherwise the probe starts.
    bool reachable();

    FriendsPanelLook look_;
    OnlineHooks hooks_;
    PanelFrame frame_;
    ChoiceRow modes_{kModePulse};
    ChoiceRow boards_{kCountPulse};
    std::unique_ptr<EntryStepper> stepper_;
    std::shared_ptr<engine::EditBox> code_;
    engine::MenuItemSprite* create_ = nullptr;
    engine::MenuItemSprite* join_ = nullptr;
};

}  // namespace lobby
