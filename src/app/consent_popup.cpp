/*
 * Asks for consent to personalised ads and records the answer. The check either stops because an
 * answer is stored, opens the popup, or plans itself again on the running scene. Both buttons end
 * in one shared function, whose stored flag is what stops later checks.
 */
#include "app/consent_popup.h"

#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"
#include "services/ads_utils.h"
#include "services/config.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/popup.h"

namespace {
constexpr engine::Color4B kGold{254, 215, 58, 255};
constexpr const char* kFont = "ObelixProIt-cyr.ttf";

// No also sets the flag: it records that the question was answered, while the answer itself goes
// to the ads service.
void answer(ui::Popup& popup, bool consent) {
    AdsUtils::setGDPRConsent(consent);
    UserData::get()->setBoolForKey("GDPRdone", true);
    GameUtils::get()->playSFX("click.mp3");
    popup.close();
}
}  // namespace

// The unused float lets this method serve directly as the scheduler's callback.
void ConsentPopup::checkShouldShowGDPRPopup(float) {
    if (UserData::get()->getBoolForKey("GDPRdone", false)) return;
    if (AdsUtils::sdkInitialized) {
        createGDPRPopup();
        return;
    }
    // Without a running scene nothing is planned, and the question waits for the next outside
    // call.
    if (engine::Scene* scene = engine::Director::instance().runningScene()) {
        scene->scheduleOnce("GDPRPopup", checkShouldShowGDPRPopup, 1.0f);
    }
}

void ConsentPopup::createGDPRPopup() {
    auto popup = engine::Node::make<ui::Popup>("popupForAll.png");
    ui::Popup* p = popup.get();
    p->addLabel({translate("GDPR Notice"), kFont, 32, {0, 117}, {}, {255, 255, 255, 255}, 0});

    const float boxWidth = p->box().contentSize().width;
    ui::Caption bodyText{
        translate("We collect and use your data to enable best game experience and ads personalization.") +
            "\n" + translate("Do you opt-in ?"),
        kFont,
        20,
        {0, 20},
        {0.9f * boxWidth, 0},
        kGold,
        1};
    auto body = p->addLabel(bodyText, engine::text::HAlign::Left);
    body->setLineSpacing(3);

    // The link keeps its font whatever the language.
    auto linkLabel = engine::Label::create(translate("Read More..."), kFont, 20);
    linkLabel->setUnderline(true);
    // Reading the policy is not an answer: the popup stays open and the flag stays unset.
    auto link = engine::MenuItemLabel::create(linkLabel, [](engine::Node*) {
        GameUtils::get()->playSFX("click.mp3");
        if (auto& open = engine::Director::instance().platform().openUrl) {
            open(AppConfig::instance().privacyPolicyUrl());
        }
    });
    // Sizes are read after the line spacing is set, since spacing changes the body's height. The
    // link then lines up with the body's lower right corner, both positions being centres: a
    // 500x120 body at (0, 20) and a 100x24 link give x = 0 + 250 - 50 = 200 and y = 20 - 60 + 12 =
    // -28.
    const engine::Vec2 at = body->position();
    const engine::Size bs = body->contentSize();
    const engine::Size ls = link->contentSize();
    link->setPosition(at.x + bs.width / 2 - ls.width / 2, at.y - bs.height / 2 + ls.height / 2);
    p->menu().addItem(link);

    const ui::Caption no{translate("No"), kFont, 37, {0, 3}, {}, kGold, 1};
    const ui::Caption yes{translate("Yes"), kFont, 37, {0, 3}, {}, kGold, 1};
    // The handlers capture the plain pointer, so the popup's own buttons do not keep it alive.
    p->addButton("popupForAll_btn.png", {-102, -90}, 0, no, [p] { answer(*p, false); });
    p->addButton("popupForAll_btn.png", {102, -90}, 1, yes, [p] { answer(*p, true); });
    popup->show(9);
}
