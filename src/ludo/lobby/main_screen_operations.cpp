// The lobby's controls as operations: each goes through its widget, so that the guards of a tap (a button
// still moving, a disabled button, a card off centre) hold for a call too.
#include "engine/widgets/button.h"
#include "engine/widgets/menu_item.h"
#include "lobby/carousel.h"
#include "lobby/country_list.h"
#include "lobby/friends_panel.h"
#include "lobby/lobby_shell.h"
#include "lobby/name_rows.h"
#include "lobby/online_panel.h"
#include "lobby/online_rooms.h"
#include "lobby/quit_popup.h"
#include "lobby/room_and_update_popups.h"
#include "ludo/lobby/local_panel.h"
#include "ludo/lobby/main_screen.h"
#include "ludo/lobby/vs_computer_panel.h"
#include "services/game_utils.h"
#include "services/root.h"

namespace ludo {

void MainScreen::backBtnClick() {
    shell_->backTapped();
}

void MainScreen::back_call() {
    // One call closes one thing, the country list first. With the tray open as well, a second call
    // is needed for it.
    if (shell_->countries().isOpen()) {
        shell_->countries().close();
        return;
    }
    backdropTapped();
}

void MainScreen::pageViewButtonClick(int card) {
    const engine::Button* c = shell_->carousel().card(card);
    // The card is null when the carousel has none of that number. A card in motion, or one paler
    // than the carousel's tap limit, is passed over without a sound or a message.
    if (c == nullptr || c->numberOfRunningActions() > 0 || c->opacity() < lobby::Carousel::kTapOpacity) {
        return;
    }
    cardTapped(card);
}

void MainScreen::reJoinYesOrNo(int tag) {
    // Any other tag is ignored rather than taken as a no, which would forget the saved room.
    if (tag == 0 || tag == 1) rejoin_->answer(tag == 1);
}

void MainScreen::updateLaterOrNow(int tag) {
    if (tag == 1) {
        shell_->update().hide();
    } else if (tag == 0) {
        // The popup is not hidden here, unlike for tag 1.
        Root::get()->openAppStore();
    }
}

void MainScreen::exitBtnTapped(int tag) {
    if (tag == 0 || tag == 1) shell_->quit().answer(tag == 1);
}

void MainScreen::rematchThenOpenLayer() {
    // The flag is read at the time of the call. build() cleared it, so it is true only if
    // something has set it since.
    reopenAfterMatch(GameUtils::get()->isPWF);
}

void MainScreen::snakeGameClick() {
    shell_->switchButton().activate();
}

void MainScreen::compPlayClick() {
    vsComputer_->startButton().activate();
}

void MainScreen::localMPPlayClick() {
    // Activating the button runs the panel's own start(), with its click and its checks for
    // movement.
    local_->startButton().activate();
}

void MainScreen::OMPPlayClick() {
    online_->online().startButton().activate();
}

void MainScreen::PWFJoinOrCreateClick(int tag) {
    if (tag == 0) online_->friends().createButton().activate();
    if (tag == 1) online_->friends().joinButton().activate();
}

}  // namespace ludo
