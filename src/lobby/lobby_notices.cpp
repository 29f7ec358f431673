/*
 * A notice is a picture with a label on it that stays in the lobby from its construction on and is
 * shown by scaling it up from 0. Both forms of pop() end in the same timed sequence, hide() cuts
 * that sequence short, and isShown() reads the scale.
 */
#include "lobby/lobby_notices.h"

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace lobby {

NoticeLook ludoNetworkNotice() {
    return {"checkinternet.png", 32, {254, 215, 58, 255}, 5};
}

NoticeLook snakesNetworkNotice() {
    return {"half_overlay.png", 32, {255, 255, 255, 255}, 0};
}

LobbyNotice::LobbyNotice(engine::Node& lobby, engine::Vec2 centre, int z, const NoticeLook& look,
                         const std::string& text) {
    picture_ = engine::Sprite::create(look.picture);
    picture_->setPosition(centre);
    picture_->setScale(0);
    const engine::Size s = picture_->contentSize();
    label_ = GameUtils::createNewLabel(text, "ObelixProIt-cyr.ttf", look.textSize, {500, 150},
                                       engine::text::HAlign::Center, engine::text::VAlign::Center);
    label_->setTextColor(look.colour);
    label_->enableOutline({0, 0, 0, 255}, 2);
    label_->setPosition(s.width / 2, s.height / 2 + look.raise);
    picture_->addChild(label_, 1);
    lobby.addChild(picture_, z);
}

LobbyNotice::~LobbyNotice() = default;

void LobbyNotice::pop(double hold) {
    // The old sequence has to go first, or its shrinking would hide the new showing early. With a
    // hold of 1.3 the whole run takes 0.2 + 1.3 + 0.2 = 1.7 seconds.
    picture_->stopAllActions();
    picture_->setScale(0);
    picture_->runAction(engine::act::sequence(engine::act::scaleTo(0.2, 1.0f), engine::act::delay(hold),
                                              engine::act::scaleTo(0.2, 0.0f)));
}

void LobbyNotice::pop(const std::string& text, double hold) {
    label_->setString(text);
    pop(hold);
}

void LobbyNotice::hide() {
    picture_->stopAllActions();
    picture_->setScale(0);
}

bool LobbyNotice::isShown() const {
    // True while the notice grows and shrinks too. As pop() starts from 0, it turns true once the
    // action has moved the scale.
    return picture_->scale() != 0.0f;
}

std::unique_ptr<LobbyNotice> makeToast(engine::Node& lobby, engine::Vec2 centre) {
    // The dots are a filler until pop() brings a text. At 109 the toast lies beneath the network
    // notice's 110.
    return std::make_unique<LobbyNotice>(lobby, centre, 109, NoticeLook{}, "...");
}

std::unique_ptr<LobbyNotice> makeNetworkNotice(engine::Node& lobby, engine::Vec2 centre,
                                               const NoticeLook& look) {
    return std::make_unique<LobbyNotice>(lobby, centre, 110, look,
                                         translate("Please Check Your Network Connection"));
}

}  // namespace lobby
