/*
 * Leads card taps, returns from a match and confirmed connections to one of two panels. The stored
 * "isOnline" flag picks the path: open() shows the card's panel and closes the other, while wait()
 * starts a probe. pendingCard_ and pendingMode_ carry a request from wait() to openPending(), and
 * open() clears the card so that it is served once.
 */
#include "lobby/online_rooms.h"

#include "lobby/lobby_notices.h"
#include "lobby/lobby_shell.h"
#include "lobby/play_cards.h"
#include "services/root.h"
#include "services/user_data.h"

namespace lobby {

const OnlineRoomsLook& ludoOnlineRooms() {
    static const OnlineRoomsLook look{ludoOnlineLook(), ludoFriendsLook(), true, false};
    return look;
}

// Nothing is left pending with this look: after an offline tap the player has to tap the card
// again once connected.
const OnlineRoomsLook& snakesOnlineRooms() {
    static const OnlineRoomsLook look{snakesOnlineLook(), snakesFriendsLook(), false, true};
    return look;
}

OnlineRooms::OnlineRooms(engine::Node& lobby, LobbyShell& shell, OnlineRoomsLook look,
                         std::function<void()> onBackdrop, std::function<void()> enterMatch)
    : look_(std::move(look)), shell_(shell) {
    const engine::Vec2 centre = shell.centre();
    toast_ = makeToast(lobby, centre);
    OnlineHooks hooks;
    hooks.onBackdrop = std::move(onBackdrop);
    // START, CREATE and JOIN found the server out of reach: the probe runs, and no panel waits for it.
    hooks.offline = [this] { pendingCard_ = 0; };
    hooks.toast = [this](const std::string& text) { toast(text); };
    hooks.enterMatch = [this, enterMatch = std::move(enterMatch)] {
        // Cleared before leaving, so a confirmation that arrives later finds no card to open.
        pendingCard_ = 0;
        if (enterMatch) enterMatch();
    };
    // The hooks are not moved here, because the friends panel below needs the same callbacks.
    online_ = std::make_unique<OnlinePanel>(lobby, centre, look_.online, hooks);
    friends_ = std::make_unique<FriendsPanel>(lobby, centre, look_.friends, hooks);
}

OnlineRooms::~OnlineRooms() = default;

void OnlineRooms::cardTapped(int card) {
    if (card != OnlineCard && card != FriendsCard) return;
    networkNotice().hide();
    shell_.cardOpened(card);
    if (look_.hidesBannerAlways) Root::get()->hideAds(1);
    // The mode comes from the panel's own row. Without rule modes that row is empty, and
    // OnlinePanel::open ignores the value.
    const auto mode =
        static_cast<RuleMode>(card == OnlineCard ? online_->modes().chosen() : friends_->modes().chosen());
    if (UserData::get()->getBoolForKey("isOnline", false)) {
        open(card, mode);
    } else {
        wait(card, mode);
    }
}

void OnlineRooms::reopenAfterMatch(bool friendsRoom, RuleMode mode) {
    const int card = friendsRoom ? FriendsCard : OnlineCard;
    shell_.showBack();
    if (UserData::get()->getBoolForKey("isOnline", false)) {
        open(card, mode);
    } else {
        wait(card, mode);
    }
}

void OnlineRooms::openPending() {
    if (pendingCard_ != OnlineCard && pendingCard_ != FriendsCard) return;
    shell_.showBack();
    // The card is passed by value, so open() can clear pendingCard_ first and still show the right
    // panel.
    open(pendingCard_, pendingMode_);
}

void OnlineRooms::open(int card, RuleMode mode) {
    // Answered: a later confirmation (after a dropped connection) does not bring it back.
    pendingCard_ = 0;
    if (card == OnlineCard) {
        friends_->close();
        online_->open(mode);
    } else {
        online_->close();
        friends_->open(mode);
    }
}

void OnlineRooms::wait(int card, RuleMode mode) {
    // A later offline tap replaces the earlier one, so at most one card waits.
    pendingCard_ = look_.waitsForConnection ? card : 0;
    pendingMode_ = mode;
    shell_.hideBack();
    Root::get()->hideAds(5);
    probeNetwork();
}

void OnlineRooms::showNoNetwork() const {
    networkNotice().pop(kNetworkHold);
}

LobbyNotice& OnlineRooms::networkNotice() const {
    return shell_.networkNotice();
}

void OnlineRooms::joinRefused(const std::string& text) {
    friends_->joinAnswered();
    toast(text);
}

void OnlineRooms::toast(const std::string& text) {
    toast_->pop(text, kToastHold);
}

bool OnlineRooms::isOpen() const {
    return online_->isOpen() || friends_->isOpen();
}

// Leaves pendingCard_ as it is, so a waiting card still opens on confirmation.
void OnlineRooms::close() {
    online_->close();
    friends_->close();
}

}  // namespace lobby
