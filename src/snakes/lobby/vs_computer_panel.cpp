/*
 * Lays out the panel for a game against the computer and carries its choices to the match set-up.
 * A tapped count is saved at once, and start() turns the chosen one into stored seats before it
 * opens the board choice.
 */
#include "snakes/lobby/vs_computer_panel.h"

#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/option_buttons.h"
#include "lobby/stored_options.h"
#include "services/game_utils.h"
#include "services/user_data.h"
#include "snakes/lobby/board_choice.h"
#include "snakes/lobby/match_start.h"

namespace snakes {
namespace {

const lobby::PanelLook kLook{
    "Comp_bg_small.png",
    50,
    {"VS COMPUTER", 55, 0.82f, 100, 0.95f, 1.3f, {201, 108, 24, 255}, {255, 255, 255, 255}, {0, -2}}};
// Offsets from the picture's middle, one per count option; a further option needs its own entry or
// it would sit at offset 0.
constexpr float kCountX[kComputerCounts] = {-90, 90};

int storedCount() {
    return lobby::storedChoice("compTotalPlayer", 0, kComputerCounts - 1, 0);
}

}  // namespace

VsComputerPanel::VsComputerPanel(engine::Node& lobby, engine::Vec2 centre, BoardChoice& boards,
                                 std::function<void()> onBackdrop)
    : frame_(lobby, centre, kLook, std::move(onBackdrop)), boards_(&boards) {
    engine::Sprite& pic = frame_.picture();
    const engine::Size b = pic.contentSize();
    const engine::Size r = frame_.root().contentSize();
    const engine::Vec2 mid{b.width / 2, b.height / 2};

    lobby::addHeading(pic, "SELECT PLAYER", {mid.x, mid.y + 200}, {300, 50});
    for (int c = 0; c < kComputerCounts; ++c) {
        // The label shows players while the callback carries the option: option 0 shows 2 on the
        // left, option 1 shows 4 on the right.
        counts_.add(lobby::addCountButton(frame_.pictureMenu(), computerPlayers(c), c,
                                          {mid.x + kCountX[c], mid.y + 110}, [this, c] { chooseCount(c); }));
    }
    lobby::addHeading(pic, "SELECT YOUR PLAYER", {mid.x, mid.y + 30}, {350, 60});
    colours_ = std::make_unique<lobby::ColourList>(pic, lobby::ColourListLook{150});
    start_ = lobby::addStartButton(frame_.rootMenu(), {r.width / 2, r.height / 2 - 300}, [this] { start(); });
}

void VsComputerPanel::open() {
    frame_.open();
    // The count is read again at each opening, so start() finds a chosen option even if no button
    // was tapped.
    counts_.choose(storedCount());
    colours_->glideIn();
}

void VsComputerPanel::chooseCount(int option) {
    engine::Node* b = counts_.button(option);
    // An option without a button is ignored, and so is a tap while actions still run on that
    // button.
    if (b == nullptr || b->numberOfRunningActions() > 0) return;
    GameUtils::get()->playSFX("click.mp3");
    UserData::get()->setIntegerForKey("compTotalPlayer", option);
    counts_.choose(option, 0.1);
}

void VsComputerPanel::start() {
    // With the board choice already open, a further start would store the seats again.
    if (start_->numberOfRunningActions() > 0 || boards_->isOpen()) return;
    GameUtils::get()->playSFX("click.mp3");
    // Only the seats are stored now. The game is counted once a board is picked, so backing out of
    // the choice leaves the counter alone.
    storeComputerGame(counts_.chosen());
    boards_->open(GameMode::VsComputer);
}

}  // namespace snakes
