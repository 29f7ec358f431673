/*
 * Lays out the set-up of a match against the computer and starts it. Taps on mode and count go
 * into two choice rows, which start() reads and hands to startVsComputer(). The level travels
 * another way: each tap on its button stores it under "EMH", and start() does not pass it on. The
 * frame has two spaces, its picture and its root, and each control is placed by the size of the
 * one it is added to.
 */
#include "ludo/lobby/vs_computer_panel.h"

#include <string>

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/option_buttons.h"
#include "lobby/stored_options.h"
#include "ludo/lobby/match_start.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace ludo {
namespace {

const lobby::PanelLook kLook{
    "Comp_bg.png",
    50,
    {"VS COMPUTER", 55, 0.82f, 100, 0.95f, 1.1f, {201, 108, 24, 255}, {255, 255, 255, 255}, {0, -2}}};
// The option is the index into both tables, so they must keep the same order and agree with the
// counts that computerSeats() gives for each option.
constexpr int kCounts[kComputerCounts] = {2, 4, 5, 6};
constexpr float kCountX[kComputerCounts] = {-180, -60, 60, 180};
constexpr const char* kLevelNames[] = {"EASY", "MEDIUM", "HARD"};

void click() {
    GameUtils::get()->playSFX("click.mp3");
}

}  // namespace

VsComputerPanel::VsComputerPanel(engine::Node& lobby, engine::Vec2 centre, std::function<void()> onBackdrop)
    : frame_(lobby, centre, kLook, std::move(onBackdrop)), level_(lobby::storedChoice("EMH", 0, 2, 0)) {
    engine::Sprite& pic = frame_.picture();
    const engine::Size b = pic.contentSize();
    // The level and START buttons hang on the root's menu, so their places are measured from the
    // root's centre and not the picture's.
    const engine::Size r = frame_.root().contentSize();
    const engine::Vec2 mid{b.width / 2, b.height / 2};
    engine::Menu& menu = frame_.pictureMenu();

    const engine::Vec2 modeAt[] = {
        {mid.x - 120, mid.y + 315}, {mid.x + 120, mid.y + 315}, {mid.x, mid.y + 215}};
    for (int m = 0; m < 3; ++m) {
        modes_.add(lobby::addModeButton(menu, m, modeAt[m], [this, m] { chooseMode(m); }));
    }
    lobby::addHeading(pic, "SELECT PLAYER", {mid.x, mid.y + 130}, {300, 50});
    for (int c = 0; c < kComputerCounts; ++c) {
        counts_.add(lobby::addCountButton(menu, kCounts[c], c, {mid.x + kCountX[c], mid.y + 45},
                                          [this, c] { chooseCount(c); }));
    }
    lobby::addHeading(pic, "SELECT YOUR PLAYER", {mid.x, mid.y - 25}, {350, 60});

    // The picture stays the one of the stored level; only the caption follows the taps.
    auto levelButton = ui::pictureButton("type" + std::to_string(level_) + ".png", [this] { nextLevel(); });
    // The button has to exist before the caption, whose box is cut from its size: the full width
    // and nine tenths of the height.
    levelButton_ = levelButton.get();
    levelButton_->setPosition(r.width / 2, r.height / 2 - 165);
    const engine::Size ls = levelButton_->contentSize();
    auto label = GameUtils::createNewLabel("", "ObelixPro-cyr.ttf", 35, {ls.width, 0.9f * ls.height},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->enableOutline({13, 46, 186, 255}, 3);
    label->setName("lbl_");
    label->setPosition(ls.width / 2 + 2, ls.height / 2 + 5);
    levelLabel_ = label.get();
    levelButton_->addChild(label, 1);
    frame_.rootMenu().addChild(levelButton, 10, level_);
    // The caption was created empty and gets its text here, once levelLabel_ is set.
    showLevel();

    colours_ = std::make_unique<lobby::ColourList>(pic);
    start_ = lobby::addStartButton(frame_.rootMenu(), {r.width / 2, r.height / 2 - 430}, [this] { start(); });
}

void VsComputerPanel::open(RuleMode mode) {
    frame_.open();
    // The count comes from the stored choice on each opening, whereas the mode is whatever the
    // caller passes.
    counts_.choose(lobby::storedChoice("compTotalPlayer", 0, kComputerCounts - 1, 0));
    modes_.choose(static_cast<int>(mode));
    colours_->glideIn();
}

void VsComputerPanel::chooseMode(int mode) {
    click();
    // Choosing again is skipped only when this mode is already chosen and is the only one pulsing,
    // so a tap can still put a wrong pulse right.
    if (mode != modes_.chosen() || !modes_.pulsesOnlyChosen()) modes_.choose(mode);
}

void VsComputerPanel::chooseCount(int option) {
    engine::Node* b = counts_.button(option);
    // A missing or moving button ends the call before the click, so an ignored tap makes no sound
    // and stores nothing.
    if (b == nullptr || b->numberOfRunningActions() > 0) return;
    click();
    UserData::get()->setIntegerForKey("compTotalPlayer", option);
    counts_.choose(option, 0.1);
}

void VsComputerPanel::nextLevel() {
    if (levelButton_->numberOfRunningActions() > 0) return;
    click();
    // The button shrinks and grows back over 0.4 seconds. The test above drops taps during that
    // time, so quick tapping moves one level per bounce.
    levelButton_->runAction(
        engine::act::sequence(engine::act::scaleTo(0.2, 0.9f), engine::act::scaleTo(0.2, 1.0f)));
    // The level runs 0, 1, 2 and back to 0.
    level_ = level_ >= 2 ? 0 : level_ + 1;
    UserData::get()->setIntegerForKey("EMH", level_);
    levelButton_->setTag(level_);
    showLevel();
}

void VsComputerPanel::showLevel() {
    // The level indexes a table of three names unchecked, so it must stay within 0..2. The limits
    // given to storedChoice() and the wrap in nextLevel() are there for that.
    levelLabel_->setString(translate(kLevelNames[level_]));
}

void VsComputerPanel::chooseColour(int colour) {
    colours_->choose(colour);
}

void VsComputerPanel::start() {
    // A START button still in motion ignores the tap, so the game is not counted for it.
    if (start_->numberOfRunningActions() > 0) return;
    click();
    startVsComputer(counts_.chosen(), static_cast<RuleMode>(modes_.chosen()));
}

}  // namespace ludo
