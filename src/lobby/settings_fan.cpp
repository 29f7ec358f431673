/*
 * Builds five buttons folded to nothing under a gear and flies them out and back with actions. No
 * separate open flag exists: the Music button stands for the whole fan, its scale telling open
 * from folded and its running actions telling whether the fan moves. Each button also ignores taps
 * while its own flight runs. The two switches flip a setting and then change their picture to
 * match it.
 */
#include "lobby/settings_fan.h"

#include <fmt/format.h>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/widgets/menu.h"
#include "services/config.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/translate.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

struct Flight {
    engine::Vec2 to;
    double seconds = 0;
};
// Indexed by Item, so the order must follow the enum: Music flies to (599, 65) in 0.4 s, Sound to
// (509, 65) in 0.2 s.
constexpr Flight kFlights[SettingsFan::kItems] = {
    {{599, 65}, 0.4}, {{509, 65}, 0.2}, {{699, 255}, 0.2}, {{699, 165}, 0.4}, {{599, 165}, 0.4}};

void click() {
    GameUtils::get()->playSFX("click.mp3");
}

std::string switchPicture(const char* what, bool on) {
    return fmt::format("btn_{}_{}.png", what, on ? 1 : 0);
}

}  // namespace

SettingsFan::SettingsFan(engine::Node& lobby, FanLook look) : look_(std::move(look)) {
    GameUtils& game = *GameUtils::get();
    // The order follows Item as well, because the loop below stores entry i in items_[i], and
    // busy() and the switches look buttons up by that enum.
    const std::array<std::pair<std::string, std::function<void()>>, kItems> made = {{
        {switchPicture("music", game.isBGMEnable), [this] { switchMusic(); }},
        {switchPicture("sound", game.isSFXEnable), [this] { switchSound(); }},
        {"btn_rate.png",
         [this] {
             if (busy(Rate)) return;
             click();
             Root::get()->openAppStore();
         }},
        {"btn_share.png",
         [this] {
             if (busy(Share)) return;
             click();
             Root::get()->showShareContent();
         }},
        {"btn_PrivercyPolicy.png",
         [this] {
             if (busy(Privacy)) return;
             click();
             // Without an openUrl hook the tap only clicks.
             if (auto& open = engine::Director::instance().platform().openUrl) {
                 open(AppConfig::instance().privacyPolicyUrl());
             }
         }},
    }};
    auto fanMenu = engine::Menu::create();
    fanMenu->setPosition(0, 0);
    for (int i = 0; i < kItems; ++i) {
        auto& b = items_[static_cast<std::size_t>(i)];
        b = std::make_unique<PictureButton>(made[static_cast<std::size_t>(i)].first,
                                            made[static_cast<std::size_t>(i)].second);
        b->item()->setPosition(look_.home);
        // Scale 0 is the folded state that toggle() looks for; any other starting scale would keep
        // the first tap from opening the fan.
        b->item()->setScale(0);
        fanMenu->addChild(b->item());
    }
    const engine::Size ps = items_[Privacy]->item()->contentSize();
    // Two short lines fit the round button; one long line would be too small to read.
    ui::addCaption(
        *items_[Privacy]->item(),
        {translate("PRIVACY POLICY"), "ObelixPro-cyr.ttf", 19, {}, {ps.width * 0.9f, ps.height * 0.8f}});
    lobby.addChild(fanMenu, 1);

    auto gear = ui::pictureButton("btn_setting.png", [this] { toggle(); });
    gear->setPosition(look_.home);
    gear_ = gear.get();
    auto gearMenu = engine::Menu::create({gear});
    gearMenu->setPosition(0, 0);
    // One level above the fan's menu, so the gear covers the buttons that start from and return to
    // its place.
    lobby.addChild(gearMenu, 2);
}

bool SettingsFan::busy(Item i) const {
    return items_[i]->item()->numberOfRunningActions() > 0;
}

bool SettingsFan::isMoving() const {
    // Music alone is enough to ask: its 0.4 s flight is as long as the longest of the five. If the
    // flight times change, it must stay among the longest.
    return busy(Music);
}

bool SettingsFan::isOpen() const {
    // An exact comparison works because toggle() sets the scale to exactly 0 or 1. It is already
    // true while the fan flies out and stays true until the flight home ends.
    return items_[Music]->item()->scale() == 1.0f;
}

void SettingsFan::toggle() {
    if (look_.gearTapped) look_.gearTapped();
    if (isMoving()) return;
    const bool opening = items_[Music]->item()->scale() == 0.0f;
    if (!opening && !isOpen()) return;
    click();
    for (int i = 0; i < kItems; ++i) {
        engine::Node& b = *items_[static_cast<std::size_t>(i)]->item();
        const Flight& f = kFlights[i];
        if (opening) {
            // Made full size before the flight, so that the button is seen flying; 720 degrees are
            // two whole turns, which leave it upright.
            b.setScale(1);
            b.runAction(engine::act::together(engine::act::moveTo(f.seconds, f.to),
                                              engine::act::rotateBy(f.seconds, 720)));
        } else {
            // The shrinking waits for the end of the sequence. Done earlier, it would hide the
            // flight home and make isOpen() false too soon.
            b.runAction(
                engine::act::sequence(engine::act::together(engine::act::moveTo(f.seconds, look_.home),
                                                            engine::act::rotateBy(f.seconds, 720)),
                                      engine::act::call([&b] { b.setScale(0); })));
        }
    }
}

void SettingsFan::switchMusic() {
    if (busy(Music)) return;
    click();
    GameUtils& game = *GameUtils::get();
    // The flag is flipped first and the lines below read its new value: switching off stops the
    // sounds and shows btn_music_0.png, switching on starts look_.music again.
    game.setBGMEnabled(!game.isBGMEnable);
    game.stopSounds();
    if (game.isBGMEnable) game.playBGM(look_.music.c_str(), true);
    items_[Music]->setPicture(switchPicture("music", game.isBGMEnable));
}

void SettingsFan::switchSound() {
    if (busy(Sound)) return;
    if (look_.soundClicks) click();
    GameUtils& game = *GameUtils::get();
    game.setSFXEnabled(!game.isSFXEnable);
    items_[Sound]->setPicture(switchPicture("sound", game.isSFXEnable));
}

}  // namespace lobby
