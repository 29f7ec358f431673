#pragma once
// The Ludo lobby: the shared lobby shell with the LUDO title, the offline set-up panels, the rules help and
// the rejoin popup. A finished match reopens the panel it was started from.
#include <memory>

#include "engine/core/scene.h"
#include "lobby/shell_view.h"

namespace engine {
class MenuItemSprite;
}  // namespace engine

namespace match {
class RulesHelp;
}

namespace lobby {
class Carousel;
class CountryList;
class LanguagePanel;
class LeaderboardPanel;
class LobbyShell;
class LuckyWheel;
class OnlineRooms;
class ProfilePanel;
class QuitPopup;
class RejoinPopup;
class SettingsFan;
class ShopPanel;
class TopPanel;
class UpdatePopup;
}  // namespace lobby

namespace ludo {

class VsComputerPanel;
class LocalPanel;

class MainScreen : public engine::Scene, public lobby::ShellView {
  public:
    enum Card { VsComputer = 0, Local = 1, Online = 2, Friends = 3 };

    /// Only the router calls it.
    static std::shared_ptr<engine::Scene> createScene();
    MainScreen();
    ~MainScreen() override;
    // A node of the scene tree, shared by pointer and called back by address.
    MainScreen(const MainScreen&) = delete;
    MainScreen& operator=(const MainScreen&) = delete;

    void onEnter() override;
    void onExit() override;

    void cardTapped(int card);

    // The lobby's controls as operations (main_screen_operations.cpp): each does what a tap on its widget
    // does, with the same guards; a `tag` is the widget's number in its row.
    void backBtnClick();
    /// A panel's backdrop: closes the country list or the local colour tray, whichever is open.
    void back_call();
    /// Ignored unless the card stands still near the centre, as for a tap.
    void pageViewButtonClick(int card);
    /// 1 goes back into the saved room, 0 forgets it.
    void reJoinYesOrNo(int tag);
    /// 0 opens the store page, 1 closes the popup.
    void updateLaterOrNow(int tag);
    /// 1 ends the app, 0 closes the popup.
    void exitBtnTapped(int tag);
    /// Opens again the set-up panel that the stored "openMode" names, as after a match.
    void rematchThenOpenLayer();
    void snakeGameClick();
    void compPlayClick();
    void localMPPlayClick();
    void OMPPlayClick();
    /// 0 creates a room, 1 joins the typed one.
    void PWFJoinOrCreateClick(int tag);

    // LobbyView
    engine::Node* lobbyLayer() override { return this; }
    void openPendingOnlinePanel() override;
    void showNoNetwork() override;
    void showRejoinPopup(bool ludoRoom) override;
    void hideRejoinPopup() override;
    void joinRefused(const std::string& text) override;
    void startJoinedSnakesMatch() override;
    void showLeaderboard(const std::vector<LeaderboardRow>& rows) override;
    void latestVersionKnown() override;

    engine::Size winSize() const { return win_; }
    lobby::LobbyShell& shell() const { return *shell_; }
    VsComputerPanel& vsComputer() const { return *vsComputer_; }
    LocalPanel& local() const { return *local_; }
    /// The rules help, built when first asked for.
    match::RulesHelp& rules();
    lobby::RejoinPopup& rejoinPopup() const { return *rejoin_; }
    lobby::OnlineRooms& onlineRooms() const { return *online_; }
    lobby::LeaderboardPanel& leaderboard() const { return *leaderboard_; }

  private:
    void build();
    /// A panel that a finished match asked for ("openMode") opens as its card would; an online match
    /// reopens the friends panel after a friends room.
    void reopenAfterMatch(bool friendsRoom);
    /// The panels' backdrop: closes the local colour tray when it is open.
    void backdropTapped();
    bool setUpOpen() const;
    void closeSetUp();

    engine::Size win_;
    std::unique_ptr<lobby::RejoinPopup> rejoin_;
    std::unique_ptr<lobby::LobbyShell> shell_;
    std::unique_ptr<VsComputerPanel> vsComputer_;
    std::unique_ptr<LocalPanel> local_;
    std::unique_ptr<match::RulesHelp> rules_;
    std::unique_ptr<lobby::OnlineRooms> online_;
    std::unique_ptr<lobby::LeaderboardPanel> leaderboard_;
};

}  // namespace ludo
