/*
 * Builds two hidden confirm boxes and decides when they open and what their buttons do. The rejoin
 * box is opened from outside with the kind of room, which its Yes later turns into a scene. The
 * update box compares the reported version with the installed one, and its one message label is
 * rewritten before each opening, because two different notices share it.
 */
#include "lobby/room_and_update_popups.h"

#include <fmt/format.h>

#include "engine/nodes/label.h"
#include "lobby/confirm_popup.h"
#include "lobby/match_start.h"
#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/scene_id.h"
#include "services/translate.h"
#include "services/user_data.h"

namespace lobby {
namespace {

constexpr int kPopupZ = 20;

float englishSpacing() {
    return englishShown() ? -10.0f : 0.0f;
}

// Two decimals are printed at all times, so a latestVersion of 1.3 reads "v1.30". The number is
// read at each call, so a later call can name a newer version.
std::string updateText() {
    return "        " + translate("Tavlomi") + fmt::format("  v{:.2f}  ", GameUtils::get()->latestVersion) +
           translate("Available") + ". " + (englishShown() ? "\n\n" : "\n") +
           translate("Please update to latest Version.");
}

}  // namespace

RejoinPopup::RejoinPopup(engine::Node& lobby, engine::Vec2 centre) {
    const std::string message =
        joinLines({translate("You are playing in another room."), translate("return to the room?")},
                  " \n \n          ", " \n          ");
    ConfirmLook look{"REJOIN ROOM", true, message, 26, 15, 1, englishSpacing(), 37};
    popup_ = std::make_unique<ConfirmPopup>(
        lobby, centre, kPopupZ, look,
        std::vector<PopupChoice>{{"Yes", {-110, -80}, [this] { answer(true); }},
                                 {"No", {110, -80}, [this] { answer(false); }}},
        true);
}

RejoinPopup::~RejoinPopup() = default;

void RejoinPopup::show(bool ludoRoom) {
    // Kept until the tap, because answer() gets only yes or no and picks the scene from this flag.
    ludoRoom_ = ludoRoom;
    popup_->show();
}

void RejoinPopup::hide() {
    popup_->hide();
}

bool RejoinPopup::isShown() const {
    return popup_->isShown();
}

void RejoinPopup::answer(bool yes) {
    if (yes) {
        // Set before the scene is created, so that the flag is already stored when the match
        // starts.
        UserData::get()->setBoolForKey("ReJoin", true);
        const SceneId match = ludoRoom_ ? SceneId::LudoMatch : SceneId::SNLMatch;
        GameUtils::get()->createScene(static_cast<int>(match), static_cast<int>(GameMode::Online), 0);
        return;
    }
    hide();
    forgetLastRoom();
    // The server's answer marked the room as a friends room or a running match; a later START must not
    // take it for one.
    SocketUtils::get()->clearRoomFlags();
}

void RejoinPopup::checkSavedRoom() {
    const UserData& data = *UserData::get();
    // A missing "roomID" reads as a single space, the same value that stands for no room, so one
    // comparison covers both.
    if (data.getStringForKey("roomID", " ") == " " || !data.getBoolForKey("isOnline", false)) return;
    SocketUtils::get()->isRoomThere();
}

// Only the first lobby after the splash offers the update by itself, at once or when the server's version
// comes in while it is shown.
UpdatePopup::UpdatePopup(engine::Node& lobby, engine::Vec2 centre)
    : mayOffer_(GameUtils::get()->lastScene == static_cast<int>(SceneId::Splash)) {
    ConfirmLook look{"UPDATE AVAILABLE", true, updateText(), 27, 10, 2, englishSpacing(), 30};
    popup_ = std::make_unique<ConfirmPopup>(
        lobby, centre, kPopupZ, look,
        std::vector<PopupChoice>{{"Now", {130, -95}, [] { Root::get()->openAppStore(); }},
                                 {"Later", {-130, -95}, [this] { hide(); }}},
        true);
    // Has to come after popup_ is made, since offerNewer() writes to its label and shows it.
    offerNewer();
}

UpdatePopup::~UpdatePopup() = default;

bool UpdatePopup::onlineClosed() {
    // Strictly newer: a reported version equal to the installed one keeps the online games open.
    return GameUtils::get()->latestVersion > kInstalledVersion;
}

void UpdatePopup::showNotCompatible() {
    const std::string gap = englishShown() ? " \n \n " : " \n ";
    popup_->message().setString(" " + translate("Installed Version is not") + gap +
                                translate("compatible with latest") + gap +
                                translate("version of this app."));
    popup_->show();
}

// The offer is used up only when the popup really opens. A call that finds no newer version leaves
// mayOffer_ set, so the constructor's early call does not spoil a later one made when the server
// has reported.
void UpdatePopup::offerNewer() {
    if (!mayOffer_ || !onlineClosed()) return;
    mayOffer_ = false;
    // The version named is the one known now, not the one known when the lobby was built.
    popup_->message().setString(updateText());
    popup_->show();
}

void UpdatePopup::hide() {
    popup_->hide();
}

bool UpdatePopup::isShown() const {
    return popup_->isShown();
}

engine::Label& UpdatePopup::message() const {
    return popup_->message();
}

}  // namespace lobby
