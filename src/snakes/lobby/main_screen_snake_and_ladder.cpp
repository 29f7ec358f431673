/*
 * Builds the lobby scene from a shared shell, an animated title, three set-up panels and a board
 * choice, and joins them with callbacks that capture the scene. A tapped card passes the shell's
 * check and then opens one panel. The computer panel's start leads on to the board choice, while
 * an online start goes straight to the default board. The panels exist only after build() has run,
 * so nearly every method here relies on createScene() having made the object.
 */
#include "snakes/lobby/main_screen_snake_and_ladder.h"

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "lobby/carousel.h"
#include "lobby/lobby_shell.h"
#include "lobby/online_rooms.h"
#include "lobby/play_cards.h"
#include "lobby/quit_popup.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/top_panel.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "snakes/lobby/board_choice.h"
#include "snakes/lobby/local_panel.h"
#include "snakes/lobby/match_start.h"
#include "snakes/lobby/vs_computer_panel.h"

namespace snakes {
namespace {

/// The Ludo lobby shares these count keys with wider ranges; this lobby narrows them to its own.
void narrowStoredCount(const char* key, int highest) {
    UserData& data = *UserData::get();
    // A missing key reads as 1, which no limit used here is below, so a fresh store stays
    // unwritten. With a limit of 1, a stored 4 becomes 1.
    if (data.getIntegerForKey(key, 1) > highest) data.setIntegerForKey(key, highest);
}

lobby::LobbyLook snakesLook() {
    lobby::LobbyLook l;
    l.self = SceneId::SNLLobby;
    l.other = SceneId::LudoLobby;
    l.switchPicture = "S1_btn_ludo.png";
    // The last two strings of a row are count keys. "StotalPlayVsComp" is the one countGame()
    // raises and "SvsCompWin" the one it reports along with it, so the spelling must match
    // match_start.cpp.
    l.profile.modes = {{"Vs Computer", "SvsCompWin", "StotalPlayVsComp"},
                       {"Online Multiplayer", "SvsOMPWin", "StotalPlayVsOMP"},
                       {"Vs Friends", "SvsOVsFWin", "StotalPlayVsF"}};
    l.openingClicks = false;
    l.rulesShown = false;
    l.soundSwitchClicks = true;
    l.shop = false;
    l.sendsLevel = false;
    l.quitTitleTranslated = true;
    l.cardOverlap = 40;
    l.networkNotice = lobby::snakesNetworkNotice();
    return l;
}

}  // namespace

std::shared_ptr<engine::Scene> MainScreenSnakeAndLadder::createScene() {
    auto scene = engine::Node::make<MainScreenSnakeAndLadder>();
    scene->build();
    return scene;
}

// Defined here rather than in the header because the unique_ptr members need complete panel types
// to destroy them, and the header only declares those types.
MainScreenSnakeAndLadder::MainScreenSnakeAndLadder() = default;
MainScreenSnakeAndLadder::~MainScreenSnakeAndLadder() = default;

void MainScreenSnakeAndLadder::build() {
    GameUtils& game = *GameUtils::get();
    game.isPWF = game.isPWFJoiner = game.isRejoinInGame = false;
    // A friends-room join from here starts a Snakes & Ladders match.
    game.isLudoLobby = false;

    win_ = lobby::lobbyScreen(engine::Director::instance().visibleSize());
    // The limits are option indexes, not player counts: kComputerCounts - 1 is 1, which stands for
    // four players. This runs before the panels are built from the stored choices.
    narrowStoredCount("compTotalPlayer", kComputerCounts - 1);
    narrowStoredCount("localTotalPlayer", kLocalCounts - 1);
    narrowStoredCount("ompTotalPlayer", 2);

    const engine::Vec2 centre{win_.width / 2, win_.height / 2};
    lobby::LobbyHooks hooks;
    // The hooks reach through panel pointers that are still null at this point, so none of them
    // may be called until the rest of build() has filled them.
    hooks.setUpOpen = [this] { return setUpOpen(); };
    hooks.closeSetUp = [this] { closeSetUp(); };
    // True means the board choice was open and has been closed, so the set-up panel beneath it
    // stays; false means there was nothing to close.
    hooks.closeFirst = [this] {
        if (!boards_->isOpen()) return false;
        boards_->close();
        return true;
    };
    hooks.leaving = [] { UserData::get()->setIntegerForKey("openMode", -1); };
    shell_ = std::make_unique<lobby::LobbyShell>(*this, win_, snakesLook(), std::move(hooks));
    shellView_ = shell_.get();
    buildTitle();
    // Must exist before the two offline panels, which take it by reference. Members are destroyed
    // in reverse order of declaration, so those panels also go before it.
    boards_ = std::make_unique<BoardChoice>(*this, centre);
    vsComputer_ = std::make_unique<VsComputerPanel>(*this, centre, *boards_, [this] { backdropTapped(); });
    local_ = std::make_unique<LocalPanel>(*this, centre, *boards_, [this] { backdropTapped(); });
    online_ = std::make_unique<lobby::OnlineRooms>(
        *this, *shell_, lobby::snakesOnlineRooms(), [this] { backdropTapped(); },
        [this] {
            // The names of the local rows go along, as typed.
            const auto names = local_->rows().names();
            for (std::size_t k = 0; k < kSeats; ++k) {
                // Writes "player1" to "player4", the same keys as storeLocalGame(), before the
                // scene change below is requested.
                UserData::get()->setStringForKey(("player" + std::to_string(k + 1)).c_str(), names[k]);
            }
            playDefaultBoard(GameMode::Online);
        });
    // Comes last because a card tap uses the panels created above.
    shell_->finish([this](int card) { cardTapped(card); });
}

void MainScreenSnakeAndLadder::buildTitle() {
    // The title stands on the window's own height, also where the usable height is cut.
    const engine::Size w = engine::Director::instance().visibleSize();
    // A height of 1216 gives a base of 800: the title rests at 785, the ladder's foot at 825, the
    // die's centre at 845 and the snake's at 900.
    const float base = w.height / 1.52f;
    auto title = GameUtils::createNewLabel(translate("SNAKES & LADDERS"), "ObelixPro-cyr.ttf", 60, {400, 80},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    title->setTextColor({254, 211, 64, 255});
    title->enableOutline({0, 0, 0, 255}, 2);
    title->setPosition(w.width / 2, base - 15);
    // The two moves cancel out, so the endless loop does not drift away from the position set
    // above.
    title->runAction(engine::act::repeatForever(
        engine::act::sequence(engine::act::moveBy(1.0, {0, -10}), engine::act::moveBy(1.0, {0, 10}))));
    addChild(title, 1);

    auto snake = engine::Sprite::create("title_snl_3.png");
    snake->setPosition(w.width / 2 - 35, base + 100);
    addChild(snake);
    auto ladder = engine::Sprite::create("title_snl_2.png");
    ladder->setAnchorPoint({0.5f, 0});
    ladder->setPosition(w.width / 2 + 80, base + 25);
    addChild(ladder);
    auto die = engine::Sprite::create("dice008.png");
    die->setPosition(w.width / 2, base + 45);
    die->setScale(0.85f);
    addChild(die);
}

void MainScreenSnakeAndLadder::onEnter() {
    engine::Scene::onEnter();
    // Keys are taken after the base class has entered and released before it exits, so the two
    // calls must stay paired.
    shell_->listenKeys(*this);
}

void MainScreenSnakeAndLadder::onExit() {
    shell_->stopKeys(*this);
    engine::Scene::onExit();
}

bool MainScreenSnakeAndLadder::setUpOpen() const {
    // The board choice is left out on purpose of the test: it lies over a panel and has its own
    // hook, closeFirst.
    return vsComputer_->isOpen() || local_->isOpen() || online_->isOpen();
}

void MainScreenSnakeAndLadder::closeSetUp() {
    // The colour tray belongs to the local panel and is closed ahead of it. All three panels are
    // closed without asking which one is open.
    local_->rows().closeTray();
    local_->close();
    vsComputer_->close();
    online_->close();
}

void MainScreenSnakeAndLadder::cardTapped(int card) {
    if (!shell_->cardAllowed(card)) return;
    // Both online cards are handed over whole, so cardOpened() is not called for them here.
    if (card == lobby::OnlineCard || card == lobby::FriendsCard) {
        online_->cardTapped(card);
        return;
    }
    shell_->cardOpened(card);
    if (card == lobby::VsComputerCard) {
        vsComputer_->open();
    } else {
        // Any remaining card number lands here, so a new card needs its own branch above.
        local_->open();
    }
}

void MainScreenSnakeAndLadder::backdropTapped() {
    // All three panels share this handler; it leaves the panel itself open.
    if (local_->rows().trayOpen()) local_->rows().closeTray();
}

void MainScreenSnakeAndLadder::showNoNetwork() {
    online_->showNoNetwork();
}

void MainScreenSnakeAndLadder::joinRefused(const std::string& text) {
    online_->joinRefused(text);
}

void MainScreenSnakeAndLadder::startJoinedSnakesMatch() {
    // Online mode passes through countGame() without raising a counter.
    playDefaultBoard(GameMode::Online);
}

void MainScreenSnakeAndLadder::latestVersionKnown() {
    shell_->update().offerNewer();
}

}  // namespace snakes
