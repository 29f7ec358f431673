/*
 * Builds the rating popup once, in the constructor, and afterwards opens it by changing the scale
 * of carrier_, the menu item that holds the panel and its buttons. A tap on a button ends in
 * later() or rate(). later() stops the celebration and leaves the match at once, while rate()
 * opens the store and sets storeOpened_, so the scene change waits for whoever reads
 * storeOpened().
 */
#include "match/rate_us_popup.h"

#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "match/game_keys.h"
#include "match/match_exit.h"
#include "match/match_host.h"
#include "match/overlay_frame.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/translate.h"
#include "services/user_data.h"

namespace match {
namespace {

std::shared_ptr<engine::Label> rateText(const std::string& text, float size, engine::Size box) {
    auto label = GameUtils::createNewLabel(translate(text), "CarterOne.ttf", size, box,
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->setTextColor({255, 255, 255, 255});
    return label;
}

}  // namespace

RateUsPopup::RateUsPopup(MatchHost& host, std::function<void()> stopCelebration,
                         std::function<void()> onBackdrop)
    : host_(host), stopCelebration_(std::move(stopCelebration)) {
    const engine::Size s = engine::Director::instance().visibleSize();
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu_ = menu;
    auto dim = [] {
        // Opacity 0 keeps the tap catcher invisible; the lambda runs twice so that the item's two
        // pictures are separate nodes.
        auto sprite = engine::Sprite::create("overlay.png");
        sprite->setOpacity(0);
        return sprite;
    };
    carrier_ = engine::MenuItemSprite::create(dim(), dim(), nullptr,
                                              [onBackdrop = std::move(onBackdrop)](engine::Node*) {
                                                  if (onBackdrop) onBackdrop();
                                              });
    carrier_->setPosition(s.width / 2, s.height / 2);
    menu->addItem(carrier_);
    host.matchLayer().addChild(menu_, 2000);

    auto panel = engine::Sprite::create("N_rate_bg.png");
    const engine::Size p = panel->contentSize();
    panel->setPosition(carrier_->contentSize().width / 2, carrier_->contentSize().height / 2);
    carrier_->addChild(panel);

    auto title = rateText("Are You Having Fun?", 60, {0.9f * p.width, 70});
    title->enableShadow({0, 0, 0, 255}, {0, -3}, 0);
    title->setPosition(244, 365);
    panel->addChild(title);
    // Kept between the stars of the panel's art and the buttons: the text shrinks to fit its box.
    auto prompt = rateText("Show Us how much you love and give it 5 star!", 45, {400, 90});
    prompt->enableOutline({0, 0, 0, 255}, 2);
    prompt->setPosition(246, 162);
    panel->addChild(prompt);

    auto buttons = engine::Menu::create();
    buttons->setPosition(0, 0);
    panel->addChild(buttons, 2);
    const auto addButton = [&](const char* picture, const char* text, float x, int tag,
                               std::function<void()> onTap) {
        auto button = ui::pictureButton(picture, std::move(onTap), 200);
        const engine::Size b = button->contentSize();
        auto caption = rateText(text, 60, {0.9f * b.width, 0.9f * b.height});
        caption->enableOutline({0, 0, 0, 255}, 2);
        caption->setPosition(b.width / 2, b.height / 2 + 3);
        button->addChild(caption, 1);
        // x counts from the middle of the panel, so -95 and 95 put the two button centres 190
        // apart at the same height.
        button->setPosition(p.width / 2 + x, p.height / 2 - 140);
        button->setTag(tag);
        buttons->addItem(button);
    };
    // Both callbacks hold this, which is why the destructor has to take the menu off the host's
    // layer: the layer shares ownership and would keep the buttons alive with dangling callbacks.
    addButton("N_rate_latter.png", "Later", -95, 1, [this] { later(); });
    addButton("N_rate_us.png", "Rate us", 95, 0, [this] { rate(); });
    carrier_->setScale(0);
}

RateUsPopup::~RateUsPopup() {
    menu_->removeFromParent();
}

engine::Node& RateUsPopup::layer() const {
    return *carrier_;
}

void RateUsPopup::open() {
    carrier_->setScale(1);
}

bool RateUsPopup::isOpen() const {
    // Scale doubles as the open state: the constructor sets 0 and open() sets 1. Neither rate()
    // nor later() sets it back, so the popup still counts as open after a choice.
    return carrier_->scale() > 0;
}

void RateUsPopup::rate() {
    playClick();
    Root::get()->openAppStore();
    storeOpened_ = true;
    UserData& data = *UserData::get();
    // ResultOverlay::exit() reads this flag and skips the question once it is set; later() does
    // not write it.
    data.setBoolForKey("rateUsDone", true);
    if (host_.playMode() == GameMode::Online) host_.server().leaveGame();
    data.setIntegerForKey("openMode", kNoOpenMode);
    if (stopCelebration_) stopCelebration_();
}

void RateUsPopup::later() {
    playClick();
    // Stopped first, because leaving replaces the scene that the particles and their timer run in.
    if (stopCelebration_) stopCelebration_();
    leaveMatch(host_, kNoOpenMode);
}

}  // namespace match
