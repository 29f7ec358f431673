/*
 * Lays out the set-up of a match on one device and turns the choices into a start. The buttons
 * feed two choice rows, and start() reads those together with the name rows and hands everything
 * to startLocal(). Count buttons are numbered from 0, so the number of players is the option plus
 * 2. The count is stored as soon as it is tapped, while the mode is passed on with START.
 */
#include "ludo/lobby/local_panel.h"

#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/option_buttons.h"
#include "lobby/stored_options.h"
#include "ludo/lobby/match_start.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace ludo {
namespace {

const lobby::PanelLook kLook{
    "Local_multi_bg.png",
    44,
    {"LOCAL MULTIPLAYER", 40, 0.65f, 130, 0.95f, 1.4f, {31, 53, 94, 255}, {108, 200, 235, 255}, {0, -3}}};
constexpr float kCountX[kLocalCounts] = {-200, -100, 0, 100, 200};

void click() {
    GameUtils::get()->playSFX("click.mp3");
}

int storedCount() {
    return lobby::storedChoice("localTotalPlayer", 0, kLocalCounts - 1, 0);
}

}  // namespace

LocalPanel::LocalPanel(engine::Node& lobby, engine::Vec2 centre, std::function<void()> onBackdrop)
    : frame_(lobby, centre, kLook, std::move(onBackdrop)) {
    engine::Sprite& pic = frame_.picture();
    const engine::Vec2 mid{pic.contentSize().width / 2, pic.contentSize().height / 2};
    engine::Menu& menu = frame_.pictureMenu();

    start_ = lobby::addStartButton(menu, {mid.x, mid.y - 505}, [this] { start(); });
    const engine::Vec2 modeAt[] = {
        {mid.x - 120, mid.y + 390}, {mid.x + 120, mid.y + 390}, {mid.x, mid.y + 300}};
    for (int m = 0; m < 3; ++m) {
        modes_.add(lobby::addModeButton(menu, m, modeAt[m], [this, m] { chooseMode(m); }));
    }
    for (int c = 0; c < kLocalCounts; ++c) {
        counts_.add(lobby::addCountButton(menu, c + 2, c, {mid.x + kCountX[c], mid.y - 270},
                                          [this, c] { chooseCount(c); }));
    }
    lobby::addHeading(pic, "CHOOSE COLOR  & NAME", {mid.x, mid.y + 230}, {360, 60});
    rows_ = std::make_unique<lobby::NameRows>(pic, menu);
    // Option 0 lays out two rows and option 4 lays out six.
    rows_->layOut(storedCount() + 2);
}

void LocalPanel::open(RuleMode mode) {
    frame_.open();
    modes_.choose(static_cast<int>(mode));
    counts_.choose(storedCount());
    rows_->loadNames();
}

void LocalPanel::chooseMode(int mode) {
    click();
    // A tap on the mode already chosen does nothing more than click while it alone pulses, so its
    // pulse is not started again.
    if (mode != modes_.chosen() || !modes_.pulsesOnlyChosen()) modes_.choose(mode);
}

void LocalPanel::chooseCount(int option) {
    engine::Node* b = counts_.button(option);
    // There is no button for an unknown option, and a button still in motion ignores the tap, so
    // nothing is stored or laid out again in either case.
    if (b == nullptr || b->numberOfRunningActions() > 0) return;
    click();
    UserData::get()->setIntegerForKey("localTotalPlayer", option);
    counts_.choose(option, 0.1);
    rows_->layOut(option + 2);
}

void LocalPanel::start() {
    // The second test also holds START back while the panel's picture is moving.
    if (start_->numberOfRunningActions() > 0 || frame_.picture().numberOfRunningActions() > 0) return;
    click();
    startLocal(counts_.chosen(), rows_->bots(), rows_->names(), static_cast<RuleMode>(modes_.chosen()));
}

}  // namespace ludo
