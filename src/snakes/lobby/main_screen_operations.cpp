// The lobby's controls as operations: each goes through its widget, so that the guards of a tap (a button
// still moving, a disabled button, a card off centre) hold for a call too.
#include "engine/widgets/button.h"
#include "engine/widgets/menu_item.h"
#include "lobby/carousel.h"
#include "lobby/choice_row.h"
#include "lobby/colour_list.h"
#include "lobby/country_list.h"
#include "lobby/entry_stepper.h"
#include "lobby/friends_panel.h"
#include "lobby/language_panel.h"
#include "lobby/lobby_shell.h"
#include "lobby/lucky_wheel.h"
#include "lobby/name_rows.h"
#include "lobby/online_panel.h"
#include "lobby/online_rooms.h"
#include "lobby/profile_panel.h"
#include "lobby/quit_popup.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/settings_fan.h"
#include "lobby/top_panel.h"
#include "services/root.h"
#include "snakes/lobby/board_choice.h"
#include "snakes/lobby/local_panel.h"
#include "snakes/lobby/main_screen_snake_and_ladder.h"
#include "snakes/lobby/match_start.h"
#include "snakes/lobby/vs_computer_panel.h"

namespace snakes {
namespace {

// The cast gives null for a null widget and for one that is not a menu item, so both are ignored.
// Callers can therefore hand over the result of a lookup by tag without testing it.
void press(engine::Node* widget) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(widget)) item->activate();
}

// For buttons that come as references and so need neither the null test nor the cast.
void press(engine::MenuItem& item) {
    item.activate();
}

}  // namespace

void MainScreenSnakeAndLadder::backBtnClick() {
    shell_->backTapped();
}

void MainScreenSnakeAndLadder::back_call() {
    // The country list goes first and alone: one call closes it and returns, and only the next one
    // reaches the backdrop handling.
    if (shell_->countries().isOpen()) {
        shell_->countries().close();
        return;
    }
    backdropTapped();
}

void MainScreenSnakeAndLadder::pageViewButtonClick(int card) {
    const engine::Button* c = shell_->carousel().card(card);
    // Repeats the tap's conditions here because the card's handler is called directly, without a
    // press. The null test has to stay first, as the other two read the card. A card fainter than
    // kTapOpacity counts as not tappable.
    if (c == nullptr || c->numberOfRunningActions() > 0 || c->opacity() < lobby::Carousel::kTapOpacity) {
        return;
    }
    cardTapped(card);
}

void MainScreenSnakeAndLadder::multiClick() {
    press(shell_->languageButton());
}

void MainScreenSnakeAndLadder::vudoRedoClick() {
    press(shell_->switchButton());
}

// Tag 1 puts the update popup away and tag 0 opens the store, leaving the popup as it is. Other
// tags do nothing.
void MainScreenSnakeAndLadder::updateLaterOrNow(int tag) {
    if (tag == 1) {
        shell_->update().hide();
    } else if (tag == 0) {
        Root::get()->openAppStore();
    }
}

void MainScreenSnakeAndLadder::exitBtnTapped(int tag) {
    // The range test matters because answer() gets only a yes or no: without it a tag of 5 would
    // count as No.
    if (tag == 0 || tag == 1) shell_->quit().answer(tag == 1);
}

void MainScreenSnakeAndLadder::defultBoardClick() {
    // No press is needed, since playDefault() itself checks whether its button is moving; the
    // custom board works the same way.
    boards_->playDefault();
}

void MainScreenSnakeAndLadder::customBoardClick() {
    boards_->playCustom();
}

void MainScreenSnakeAndLadder::Comp2Por4P(int tag) {
    // The tag is the option's place in the row of counts, not the number of players.
    press(vsComputer_->counts().button(tag));
}

void MainScreenSnakeAndLadder::compCoinSelections(int colour) {
    // Chooses in the colour list directly, so no button's guard stands between the call and the
    // choice.
    vsComputer_->colours().choose(colour);
}

void MainScreenSnakeAndLadder::compPlayClick() {
    press(vsComputer_->startButton());
}

void MainScreenSnakeAndLadder::PlayerTotalSelectionClick(int tag) {
    press(local_->counts().button(tag));
}

void MainScreenSnakeAndLadder::localCoinClick(int row) {
    // Rows run from 0 to kSeats - 1. The test comes before the lookup, so a row outside that range
    // never reaches colourButton().
    if (row >= 0 && row < kSeats) press(local_->rows().colourButton(row));
}

void MainScreenSnakeAndLadder::localMPBotSelection(int row) {
    if (row >= 0 && row < kSeats) press(local_->rows().botButton(row));
}

void MainScreenSnakeAndLadder::lmpCoinsClick(int colour) {
    // This index is a colour and not a row, hence the different limit.
    if (colour >= 0 && colour < lobby::ColourList::kColours) press(local_->rows().trayButton(colour));
}

void MainScreenSnakeAndLadder::localMPPlayClick() {
    press(local_->startButton());
}

void MainScreenSnakeAndLadder::OMPTotalPlayerPlayClick(int tag) {
    // Goes through the online panel's own size buttons, a separate row from those of the computer
    // and local panels.
    press(online_->online().sizes().button(tag));
}

void MainScreenSnakeAndLadder::OMPAmountPlusMins(int tag) {
    // Tag 1 asks for arrow(true) and tag 0 for arrow(false). Without the range test every other
    // tag would press the arrow of tag 0.
    if (tag == 0 || tag == 1) press(online_->online().stepper().arrow(tag == 1));
}

void MainScreenSnakeAndLadder::OMPPlayClick() {
    press(online_->online().startButton());
}

void MainScreenSnakeAndLadder::PWFAmountPlusMins(int tag) {
    // Same tags as OMPAmountPlusMins(), but on the friends panel's stepper, which is a different
    // object from the online one.
    if (tag == 0 || tag == 1) press(online_->friends().stepper().arrow(tag == 1));
}

void MainScreenSnakeAndLadder::PWFJoinOrCreateClick(int tag) {
    // The two tests exclude each other, so one call presses at most one button; tags other than 0
    // and 1 press none.
    if (tag == 0) press(online_->friends().createButton());
    if (tag == 1) press(online_->friends().joinButton());
}

void MainScreenSnakeAndLadder::profilePicClick() {
    press(shell_->top().avatarButton());
}

void MainScreenSnakeAndLadder::profileNameEditCall() {
    press(shell_->profile().editButton());
}

void MainScreenSnakeAndLadder::profileNameSaveCall() {
    press(shell_->profile().saveNameButton());
}

void MainScreenSnakeAndLadder::profilePicEditCall() {
    press(shell_->profile().changeButton());
}

void MainScreenSnakeAndLadder::setProfilePic(int avatar) {
    // Hands the avatar number straight to the profile panel without a range test here;
    // saveBtnClick() is the separate step that presses Save.
    shell_->profile().pick(avatar);
}

void MainScreenSnakeAndLadder::saveBtnClick() {
    press(shell_->profile().saveButton());
}

void MainScreenSnakeAndLadder::closeProfilePicSelBg() {
    shell_->profile().closePicker();
}

void MainScreenSnakeAndLadder::luckyWheelbtnClick() {
    press(shell_->wheel().button());
}

void MainScreenSnakeAndLadder::spinClick() {
    press(shell_->wheel().spinButton());
}

void MainScreenSnakeAndLadder::updateTimer() {
    // Advances the wheel's timer by direct call, as there is no button behind it.
    shell_->wheel().tick();
}

void MainScreenSnakeAndLadder::buyBtnClick() {
    press(shell_->top().plusButton());
}

void MainScreenSnakeAndLadder::settingBtnClick() {
    press(shell_->settings().gear());
}

void MainScreenSnakeAndLadder::musicTapped() {
    // This and the four methods below differ only in the fan item they look up; each presses that
    // item, so its own handler does the work.
    press(shell_->settings().item(lobby::SettingsFan::Music));
}

void MainScreenSnakeAndLadder::soundTapped() {
    press(shell_->settings().item(lobby::SettingsFan::Sound));
}

void MainScreenSnakeAndLadder::rateClicked() {
    press(shell_->settings().item(lobby::SettingsFan::Rate));
}

void MainScreenSnakeAndLadder::shareClicked() {
    press(shell_->settings().item(lobby::SettingsFan::Share));
}

void MainScreenSnakeAndLadder::privacyPolicyClicked() {
    press(shell_->settings().item(lobby::SettingsFan::Privacy));
}

void MainScreenSnakeAndLadder::langSelections(int language) {
    // Takes effect through the language panel directly, whereas multiClick() presses the button on
    // the shell.
    shell_->languages().choose(language);
}

void MainScreenSnakeAndLadder::openCountrySelectionView() {
    press(shell_->top().flagButton());
}

void MainScreenSnakeAndLadder::countrySelect(int country) {
    // Passes the country index on unchecked, and does not require that the list was opened first.
    shell_->countries().choose(country);
}

void MainScreenSnakeAndLadder::removeCountry() {
    // Closes the list without choosing. Unlike back_call() it does not test whether the list is
    // open, and it never goes on to the backdrop.
    shell_->countries().close();
}

}  // namespace snakes
