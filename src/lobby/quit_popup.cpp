/*
 * Builds a two-button question box, shows or hides it on request, and ends the app through the
 * platform's quit hook when the answer is yes. Both buttons go through answer(), so a tap and a
 * direct call take the same path.
 */
#include "lobby/quit_popup.h"

#include "engine/core/director.h"
#include "lobby/confirm_popup.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace lobby {

QuitPopup::QuitPopup(engine::Node& lobby, engine::Vec2 centre, bool translateTitle) {
    const std::string message =
        joinLines({translate("Are you sure you want to"), translate("Quit the game?")}, " \n \n        ",
                  " \n        ");
    ConfirmLook look{"QUIT", translateTitle, message, 26, 15, 1, englishShown() ? -10.0f : 0.0f, 37};
    popup_ = std::make_unique<ConfirmPopup>(
        lobby, centre, 8, look,
        std::vector<PopupChoice>{{"No", {102, -90}, [this] { answer(false); }},
                                 {"Yes", {-102, -90}, [this] { answer(true); }}},
        false);
}

QuitPopup::~QuitPopup() = default;

void QuitPopup::toggle() {
    GameUtils::get()->playSFX("click.mp3");
    if (popup_->isShown()) {
        popup_->hide();
    } else {
        popup_->show();
    }
}

void QuitPopup::answer(bool yes) {
    GameUtils::get()->playSFX("click.mp3");
    if (!yes) {
        popup_->hide();
        return;
    }
    // The hook may be unset; a yes then only clicks, and the box stays open because the No branch
    // alone hides it.
    if (auto& quit = engine::Director::instance().platform().quit) quit();
}

bool QuitPopup::isShown() const {
    return popup_->isShown();
}

}  // namespace lobby
