/*
 * Assembles the Ludo lobby and passes card taps, shell hooks and outside calls on to the panel
 * concerned. build() first takes over and resets the flags the last scene left in GameUtils, then
 * creates the shell and the panels, and last reopens the panel a match came from. The hooks and
 * callbacks hold this scene's address and use panels created after the shell, so none of them may
 * run before build() has made those panels. Key handling is tied to onEnter() and onExit().
 */
#include "ludo/lobby/main_screen.h"

#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "lobby/carousel.h"
#include "lobby/leaderboard_panel.h"
#include "lobby/lobby_shell.h"
#include "lobby/online_rooms.h"
#include "lobby/play_cards.h"
#include "lobby/quit_popup.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/top_panel.h"
#include "ludo/lobby/local_panel.h"
#include "ludo/lobby/vs_computer_panel.h"
#include "match/rules_help.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/user_data.h"
#include "ui/ludo_title.h"

namespace ludo {
namespace {

RuleMode storedRuleMode() {
    return enumFromInt(GameUtils::get()->ruleMode, RuleMode::Classic, RuleMode::Arrow, RuleMode::Classic);
}

}  // namespace

std::shared_ptr<engine::Scene> MainScreen::createScene() {
    auto scene = engine::Node::make<MainScreen>();
    scene->build();
    return scene;
}

// The constructor and destructor are defined here because the header only forward-declares the
// panel types, and unique_ptr needs the complete type to delete one.
MainScreen::MainScreen() = default;
MainScreen::~MainScreen() = default;

void MainScreen::build() {
    GameUtils& game = *GameUtils::get();
    const int from = game.lastScene;
    // Music is started only on arrival from these three scenes; from any other, build() leaves the
    // sound as it is.
    if ((from == static_cast<int>(SceneId::Splash) || from == static_cast<int>(SceneId::LudoMatch) ||
         from == static_cast<int>(SceneId::LoginChoice)) &&
        game.isBGMEnable) {
        game.playBGM("newBgMusic.mp3", true);
    }
    UserData::get()->setBoolForKey("ReJoin", false);
    // A friends room's match comes back to the friends panel.
    const bool friendsRoom = game.isPWF;
    // The friends flag has to be copied before this line clears it, or a friends room's match
    // would come back as a plain online one.
    game.isPWF = game.isPWFJoiner = game.isRejoinInGame = false;
    game.isLudoLobby = true;

    win_ = lobby::lobbyScreen(engine::Director::instance().visibleSize());
    const engine::Vec2 centre{win_.width / 2, win_.height / 2};
    rejoin_ = std::make_unique<lobby::RejoinPopup>(*this, centre);
    lobby::LobbyHooks hooks;
    hooks.setUpOpen = [this] { return setUpOpen(); };
    hooks.closeSetUp = [this] { closeSetUp(); };
    hooks.rulesTapped = [this] { rules().open(); };
    // The leaderboard stands above the panels; the rejoin question beneath them waits for its answer.
    hooks.closePopupOnTop = [this] {
        // The result tells the shell whether a popup was closed, so false means there was nothing
        // on top to close.
        if (!leaderboard_->isOpen()) return false;
        leaderboard_->close();
        return true;
    };
    hooks.questionShown = [this] { return rejoin_->isShown(); };
    shell_ = std::make_unique<lobby::LobbyShell>(*this, win_, lobby::LobbyLook{}, std::move(hooks));
    shellView_ = shell_.get();
    ui::addLudoTitle(*this, win_);
    vsComputer_ = std::make_unique<VsComputerPanel>(*this, centre, [this] { backdropTapped(); });
    local_ = std::make_unique<LocalPanel>(*this, centre, [this] { backdropTapped(); });
    online_ = std::make_unique<lobby::OnlineRooms>(
        *this, *shell_, lobby::ludoOnlineRooms(), [this] { backdropTapped(); },
        [] {
            GameUtils::get()->createScene(static_cast<int>(SceneId::LudoMatch),
                                          static_cast<int>(GameMode::Online), 0);
        });
    leaderboard_ = std::make_unique<lobby::LeaderboardPanel>(*this, centre);
    // The card callback is handed over after the panels exist, since a tap goes straight to one of
    // them.
    shell_->finish([this](int card) { cardTapped(card); });
    // The panels must all be in place here, because this may open any of the three set-up panels.
    reopenAfterMatch(friendsRoom);
    lobby::RejoinPopup::checkSavedRoom();
}

void MainScreen::onEnter() {
    engine::Scene::onEnter();
    shell_->listenKeys(*this);
}

void MainScreen::onExit() {
    // Keys are released before the base class leaves the scene, the reverse of onEnter().
    shell_->stopKeys(*this);
    engine::Scene::onExit();
}

bool MainScreen::setUpOpen() const {
    return vsComputer_->isOpen() || local_->isOpen() || online_->isOpen();
}

void MainScreen::closeSetUp() {
    // The colour tray is closed together with its panel, so that it is not still open when the
    // panel next appears.
    local_->rows().closeTray();
    local_->close();
    vsComputer_->close();
    online_->close();
    // The pointer is tested directly because rules() would build the whole help only to close it.
    if (rules_) rules_->close();
}

match::RulesHelp& MainScreen::rules() {
    // Thirteen pages of text: built at the first RULES tap rather than with every lobby.
    if (!rules_) {
        rules_ = std::make_unique<match::RulesHelp>(
            *this, match::RulesHelpOptions{match::ludoRulePages(), 20, false}, [] {});
    }
    return *rules_;
}

void MainScreen::cardTapped(int card) {
    if (!shell_->cardAllowed(card)) return;
    // Both online cards leave here, before cardOpened(), and OnlineRooms takes over the rest of
    // the tap.
    if (card == Online || card == Friends) {
        online_->cardTapped(card);
        return;
    }
    shell_->cardOpened(card);
    if (card == VsComputer) {
        // open() sets the mode it is given, so passing the row's own choice keeps what the player
        // picked before.
        vsComputer_->open(static_cast<RuleMode>(vsComputer_->modes().chosen()));
    } else {
        local_->open(static_cast<RuleMode>(local_->modes().chosen()));
    }
}

void MainScreen::reopenAfterMatch(bool friendsRoom) {
    const int mode = UserData::get()->getIntegerForKey("openMode", -1);
    // The default of -1 matches no branch and leaves the lobby without a panel. The first two
    // tests compare with card numbers, 0 and 1, but the last with GameMode::Online, so whatever
    // writes "openMode" has to keep to both numberings.
    if (mode == VsComputer) {
        shell_->showBack();
        vsComputer_->open(storedRuleMode());
    } else if (mode == Local) {
        shell_->showBack();
        local_->open(storedRuleMode());
    } else if (mode == static_cast<int>(GameMode::Online)) {
        online_->reopenAfterMatch(friendsRoom, storedRuleMode());
    }
}

void MainScreen::backdropTapped() {
    // A tap beside the panel closes only the tray; the panel itself stays open.
    if (local_->rows().trayOpen()) local_->rows().closeTray();
}

void MainScreen::openPendingOnlinePanel() {
    online_->openPending();
}

void MainScreen::showNoNetwork() {
    online_->showNoNetwork();
}

void MainScreen::showRejoinPopup(bool ludoRoom) {
    rejoin_->show(ludoRoom);
}

void MainScreen::hideRejoinPopup() {
    rejoin_->hide();
}

void MainScreen::joinRefused(const std::string& text) {
    online_->joinRefused(text);
}

void MainScreen::startJoinedSnakesMatch() {
    // The board file is the Snakes & Ladders lobby's to write; this lobby cannot reach it, so the match
    // reads the board written last.
    GameUtils::get()->createScene(static_cast<int>(SceneId::SNLMatch), static_cast<int>(GameMode::Online), 0);
}

void MainScreen::showLeaderboard(const std::vector<LeaderboardRow>& rows) {
    leaderboard_->showRows(rows);
}

void MainScreen::latestVersionKnown() {
    shell_->update().offerNewer();
}

}  // namespace ludo
