/*
 * Builds the panel from a look, restores the stored room size and turns START into a written room.
 * The size lives in sizes_, in the settings and in the stepper, and the constructor and chooseSize
 * keep the three in step. start() runs its checks in order, server first and coins second, and a
 * failed one ends in a hook before any room is stored. Only then does it write the room and call
 * enterMatch, which can rely on the room being there.
 */
#include "lobby/online_panel.h"

#include <algorithm>

#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/option_buttons.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr const char* kSizeKey = "ompTotalPlayer";
// The title keeps clear of the studs at the ends of the picture's band.
const TitleLook kTitle{"ONLINE MULTIPLAYER", 50,     0.75f, 80, 0.95f, 1.0f, {165, 36, 37, 255},
                       {255, 255, 255, 255}, {0, -2}};

void click() {
    GameUtils::get()->playSFX("click.mp3");
}

}  // namespace

// The values follow the field order of OnlinePanelLook, so a field added in its middle has to be
// added here and in snakesOnlineLook at the same place.
const OnlinePanelLook& ludoOnlineLook() {
    static const OnlinePanelLook look{{"Online_Multi_bg.png", 30, kTitle},
                                      kLudoOnline,
                                      true,
                                      {{2, {-85, 17.5f}}, {4, {85, 17.5f}}},
                                      {0, 170},
                                      {0, -130},
                                      {0, -220},
                                      {true, true, 0.95f, 180},
                                      450};
    return look;
}

const OnlinePanelLook& snakesOnlineLook() {
    static const OnlinePanelLook look{{"Online_Multi_bg.png", 30, kTitle},
                                      kSnakesOnline,
                                      false,
                                      {{2, {-130, 175}}, {3, {0, 60}}, {4, {130, 175}}},
                                      {0, 290},
                                      {0, -60},
                                      {0, -170},
                                      {true, true, 0.96f, 180},
                                      430};
    return look;
}

// The parameter `hooks` is already moved from when the frame is built, so the frame takes its
// backdrop tap from hooks_, which is declared, and therefore initialised, before frame_.
OnlinePanel::OnlinePanel(engine::Node& lobby, engine::Vec2 centre, const OnlinePanelLook& look,
                         OnlineHooks hooks)
    : look_(look), hooks_(std::move(hooks)), frame_(lobby, centre, look.frame, hooks_.onBackdrop) {
    engine::Sprite& pic = frame_.picture();
    const engine::Size b = pic.contentSize();
    const engine::Size r = frame_.root().contentSize();
    const engine::Vec2 mid{b.width / 2, b.height / 2};
    engine::Menu& menu = frame_.pictureMenu();

    if (look_.ruleModes) {
        const engine::Vec2 modeAt[] = {
            {mid.x - 120, mid.y + 330}, {mid.x + 120, mid.y + 330}, {mid.x, mid.y + 240}};
        // The position in the row doubles as the RuleMode value in open() and choice(), so the
        // buttons must be added in that enum's order.
        for (int m = 0; m < 3; ++m) {
            modes_.add(addModeButton(menu, m, modeAt[m], [this, m] { chooseMode(m); }));
        }
    }
    addHeading(pic, "SELECT PLAYER", mid + look_.playerHeading, {300, 50});
    for (std::size_t i = 0; i < look_.sizes.size(); ++i) {
        const int option = static_cast<int>(i);
        const RoomSizeButton& s = look_.sizes[i];
        auto button = ui::pictureButton(std::to_string(s.players) + "p_btn.png",
                                        [this, option] { chooseSize(option); });
        button->setPosition(mid + s.at);
        sizes_.add(button.get());
        menu.addChild(button, 1, s.players - 2);
    }
    addHeading(pic, "SELECT GAME", mid + look_.gameHeading, {300, 50}, 35);
    stepper_ = std::make_unique<EntryStepper>(pic, menu, mid + look_.stepperAt, look_.stepper);
    start_ = addStartButton(frame_.rootMenu(), {r.width / 2, r.height / 2 - look_.startBelow},
                            [this] { start(); });

    // The stored size counts players beyond two; one this lobby does not offer becomes its largest.
    const int stored = stored::choice(kSizeKey, 0, rules::kMaxSeats - 2, 0) + 2;
    // Both looks share this key, so a size picked in one lobby can be missing in the other: a
    // stored 1 means three players, which Ludo lacks, so it takes four and stores 2.
    auto found = std::find_if(look_.sizes.begin(), look_.sizes.end(),
                              [stored](const RoomSizeButton& s) { return s.players == stored; });
    if (found == look_.sizes.end()) {
        // Relies on the look listing at least one size, with the largest last.
        found = look_.sizes.end() - 1;
        UserData::get()->setIntegerForKey(kSizeKey, found->players - 2);
    }
    sizes_.choose(static_cast<int>(found - look_.sizes.begin()));
    // The panel is still hidden, so actions started by the choice are stopped here; open() chooses
    // the same option again to start them.
    for (int i = 0; i < sizes_.size(); ++i) sizes_.button(i)->stopAllActions();
    stepper_->setPlayers(found->players);
}

OnlinePanel::~OnlinePanel() = default;

// An option outside the row is clamped, so -1 gives the first size instead of reading out of
// bounds.
int OnlinePanel::players(int option) const {
    return look_.sizes[static_cast<std::size_t>(std::clamp(option, 0, sizes_.size() - 1))].players;
}

void OnlinePanel::open(RuleMode mode) {
    frame_.open();
    sizes_.choose(sizes_.chosen());
    if (look_.ruleModes) modes_.choose(static_cast<int>(mode));
}

void OnlinePanel::chooseMode(int mode) {
    click();
    if (mode != modes_.chosen() || !modes_.pulsesOnlyChosen()) modes_.choose(mode);
}

void OnlinePanel::chooseSize(int option) {
    engine::Node* b = sizes_.button(option);
    // A button with running actions ignores the tap before the click sound and before anything is
    // stored, which also covers the chosen size while it pulses.
    if (b == nullptr || b->numberOfRunningActions() > 0) return;
    click();
    UserData::get()->setIntegerForKey(kSizeKey, players(option) - 2);
    sizes_.chooseByTap(option, 0.1);
    // The stepper must hear of each new size, because choice() takes the entry and prize from it
    // but the players from sizes_.
    stepper_->setPlayers(players(option));
}

RoomChoice OnlinePanel::choice() const {
    RoomChoice c;
    c.players = players(sizes_.chosen());
    c.entry = stepper_->entry();
    c.prize = stepper_->prize();
    if (look_.ruleModes) c.rule = static_cast<RuleMode>(modes_.chosen());
    return c;
}

void OnlinePanel::start() {
    if (!serverReachable()) {
        probeNetwork();
        if (hooks_.offline) hooks_.offline();
        return;
    }
    // One snapshot serves both the coin check and the stored room, so the entry that was checked
    // is the entry written.
    const RoomChoice c = choice();
    if (!coinsCover(c.entry)) {
        if (hooks_.toast) hooks_.toast(kNoCoinsText);
        return;
    }
    // One START only: the lobby is left, or built again, before it can be pressed twice.
    start_->setEnabled(false);
    storeRandomRoom(look_.game, c);
    if (hooks_.enterMatch) hooks_.enterMatch();
}

}  // namespace lobby
