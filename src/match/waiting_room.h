#pragma once
// The online waiting room over a match until it starts. A random room shows a bouncing "Waiting for other
// players..." panel and lets touches through; a friends room shows the room code, the entry, the own
// slot and one invite slot for each other seat, START for the room's creator only, and a back button with
// its leave confirmation.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene.h"
#include "rules/seats.h"

namespace engine {
class Label;
class Sprite;
class MenuItemSprite;
}  // namespace engine

namespace match {

struct WaitingRoomSetup {
    bool friendsRoom = false;
    bool creator = true;  ///< START is shown; a player who joined by code has none
    int seats = 4;        ///< seats on the board; one slot for each but the own
    std::string entry;
    std::string playerName;
    int avatar = 1;
};

struct WaitingRoomActions {
    std::function<void()> start;     ///< START, once pressed
    std::function<void()> leave;     ///< Yes in the leave confirmation
    std::function<void()> backdrop;  ///< a tap beside the panels
    std::function<void()> share;
};

class WaitingRoom {
  public:
    static constexpr const char* kFreeSlot = "invite_user.png";
    static constexpr const char* kFreeName = "SN";

    /// Built shown at z 3 on `layer`.
    WaitingRoom(engine::Node& layer, WaitingRoomSetup setup, WaitingRoomActions actions);
    WaitingRoom(const WaitingRoom&) = delete;
    WaitingRoom& operator=(const WaitingRoom&) = delete;
    ~WaitingRoom();

    void showCode(const std::string& code);
    std::string code() const;

    /// Seats a player in the first free slot, enables START unless that slot was the last, and gives the
    /// slot; nothing when the player has a slot already or every slot is taken.
    std::optional<int> take(const std::string& id, const std::string& name, const std::string& picture);
    /// Frees the player's slot; false when no slot holds the player.
    bool release(const std::string& id);
    /// The server says whether the room's creator may start now. A pressed START stays off until then,
    /// so that one press sends one start; nothing in a random room, which has no START.
    void setStartEnabled(bool enabled);
    /// A downloaded picture for the player in a slot; a free slot keeps its invitation.
    void showSlotPicture(int slot, const std::string& path, float width);
    int slots() const { return slots_; }
    /// The player in a slot; empty while it is free.
    std::string slotPlayer(int slot) const;

    void hide();
    bool isShown() const;
    bool isFriendsRoom() const { return setup_.friendsRoom; }

    /// The buttons: share hands the stored room code to the host, START sends the room's start once
    /// however often it is pressed before the answer, leave is Yes in the leave confirmation.
    void share();
    void pressStart();
    void leave();
    void openLeaveConfirmation();
    void closeLeaveConfirmation();
    bool leaveConfirmationOpen() const;

    /// START can be pressed (and is shown).
    bool startEnabled() const;
    engine::MenuItemSprite* startButton() const { return start_.get(); }
    engine::Layer& layer() const { return *layer_; }

  private:
    void buildRandom();
    void buildFriends();
    void buildHeader(engine::Vec2 centre);
    void buildOwnSlot(engine::Vec2 centre);
    void buildSlots(engine::Vec2 centre);
    void buildStart(engine::Vec2 centre);
    void buildLeaveConfirmation(engine::Vec2 centre);
    bool inRange(int slot) const { return slot >= 0 && slot < slots_; }

    WaitingRoomSetup setup_;
    WaitingRoomActions actions_;
    std::shared_ptr<engine::Layer> layer_;
    int slots_ = 0;
    engine::Label* code_ = nullptr;
    std::array<engine::Sprite*, rules::kMaxSeats> slot_{};
    std::array<engine::Label*, rules::kMaxSeats> slotName_{};
    std::shared_ptr<engine::MenuItemSprite> start_;
    std::shared_ptr<engine::Node> leavePopup_;
    bool startPressed_ = false;
};

}  // namespace match
