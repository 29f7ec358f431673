#pragma once
// The two notices that both lobbies show over everything: the offer to return to an online room that is
// still running, and the news of a newer version of the app (or that the online games need it).
#include <memory>

#include "engine/core/geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace lobby {

class ConfirmPopup;

/// The version of this app; the server may report a newer one.
inline constexpr float kInstalledVersion = 1.21f;

class RejoinPopup {
  public:
    /// Built hidden on `lobby`; the online client shows it when the saved room is still open.
    RejoinPopup(engine::Node& lobby, engine::Vec2 centre);
    ~RejoinPopup();
    // Its buttons call back into it by address.
    RejoinPopup(const RejoinPopup&) = delete;
    RejoinPopup& operator=(const RejoinPopup&) = delete;
    /// `ludoRoom` says which game's match the Yes goes to.
    void show(bool ludoRoom);
    void hide();
    bool isShown() const;
    /// Yes: back into the room's match. No: the saved room and its opponents are forgotten, with the room
    /// flags that the server's answer set.
    void answer(bool yes);
    /// Asks the server whether the saved room is still open, when there is one and the player is online;
    /// the answer shows the popup.
    static void checkSavedRoom();

  private:
    std::unique_ptr<ConfirmPopup> popup_;
    bool ludoRoom_ = true;
};

class UpdatePopup {
  public:
    /// Built hidden on `lobby`; it opens by itself, once, on the first lobby after the splash when the
    /// server reports a newer version, before that lobby is built or while it is shown.
    UpdatePopup(engine::Node& lobby, engine::Vec2 centre);
    ~UpdatePopup();
    // Its buttons call back into it by address.
    UpdatePopup(const UpdatePopup&) = delete;
    UpdatePopup& operator=(const UpdatePopup&) = delete;
    /// Whether the online games are closed to this version.
    static bool onlineClosed();
    /// Tells that the online games need the newer version.
    void showNotCompatible();
    /// The server has just reported its version: on the first lobby after the splash, shows the popup
    /// naming that version when it is newer, once.
    void offerNewer();
    void hide();
    bool isShown() const;
    engine::Label& message() const;

  private:
    std::unique_ptr<ConfirmPopup> popup_;
    bool mayOffer_ = false;
};

}  // namespace lobby
