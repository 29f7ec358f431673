/*
 * Fills a panel frame with the player-count buttons, the name and colour rows and START. A count
 * is handled as an option index, which localPlayers() turns into a number of players.
 * chooseCount() saves the option at once, so open() can read it back and mark the same button.
 * start() collects the rows, stores the game and hands over to the board choice, which launches
 * it.
 */
#include "snakes/lobby/local_panel.h"

#include <algorithm>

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
    "Local_multi_bg_small.png",
    44,
    {"LOCAL MULTIPLAYER", 50, 0.65f, 120, 0.95f, 1.3f, {31, 54, 94, 255}, {108, 201, 239, 255}, {0, -3}}};
// Sideways offsets from the panel's middle, one for each count option.
constexpr float kCountX[kLocalCounts] = {-150, 0, 150};

int storedCount() {
    return lobby::storedChoice("localTotalPlayer", 0, kLocalCounts - 1, 0);
}

}  // namespace

// Keeps a pointer to the board choice, which must outlive the panel. The button handlers capture
// this panel's address, so it must not move either.
LocalPanel::LocalPanel(engine::Node& lobby, engine::Vec2 centre, BoardChoice& boards,
                       std::function<void()> onBackdrop)
    : frame_(lobby, centre, kLook, std::move(onBackdrop)), boards_(&boards) {
    engine::Sprite& pic = frame_.picture();
    const engine::Vec2 mid{pic.contentSize().width / 2, pic.contentSize().height / 2};
    engine::Menu& menu = frame_.pictureMenu();

    for (int c = 0; c < kLocalCounts; ++c) {
        counts_.add(lobby::addCountButton(menu, localPlayers(c), c, {mid.x + kCountX[c], mid.y - 175},
                                          [this, c] { chooseCount(c); }));
    }
    lobby::addHeading(pic, "CHOOSE COLOR  & NAME", {mid.x, mid.y + 295}, {360, 60});
    rows_ = std::make_unique<lobby::NameRows>(pic, menu);
    // Lays the rows out for the stored count already; open() reloads the names but does not lay
    // out again, and later changes go through chooseCount().
    rows_->layOut(localPlayers(storedCount()));
    start_ = lobby::addStartButton(menu, {mid.x, mid.y - 430}, [this] { start(); });
}

void LocalPanel::open() {
    frame_.open();
    counts_.choose(storedCount());
    rows_->loadNames();
}

void LocalPanel::chooseCount(int option) {
    engine::Node* b = counts_.button(option);
    // An option without a button is ignored before anything is saved.
    if (b == nullptr || b->numberOfRunningActions() > 0) return;
    GameUtils::get()->playSFX("click.mp3");
    UserData::get()->setIntegerForKey("localTotalPlayer", option);
    counts_.choose(option, 0.1);
    rows_->layOut(localPlayers(option));
}

void LocalPanel::start() {
    // Once the board choice is up, a second call must not store the game again or reopen it.
    if (start_->numberOfRunningActions() > 0 || boards_->isOpen()) return;
    GameUtils::get()->playSFX("click.mp3");
    const auto allNames = rows_->names();
    std::array<std::string, kSeats> names;
    // Takes the first kSeats entries, so the rows must supply at least that many names; the
    // colours below follow the same rule.
    std::copy_n(allNames.begin(), kSeats, names.begin());
    std::array<int, kSeats> colours{};
    std::copy_n(rows_->colours().begin(), kSeats, colours.begin());
    // Has to come before the board choice opens: that is given only the mode, so players, names
    // and colours must already be stored.
    storeLocalGame(counts_.chosen(), rows_->bots(), names, colours);
    boards_->open(GameMode::LocalMultiplayer);
}

}  // namespace snakes
