#pragma once
// The Snakes & Ladders lobby: the shared lobby shell with this game's title, its offline set-up panels with
// the board choice, and its own statistics in the profile. The back button closes the board choice alone
// first; the switch leads back to Ludo.
#include <memory>

#include "engine/core/scene.h"
#include "lobby/shell_view.h"

namespace engine {
class MenuItemSprite;
}

namespace lobby {
class Carousel;
class CountryList;
class LanguagePanel;
class LobbyShell;
class LuckyWheel;
class OnlineRooms;
class ProfilePanel;
class QuitPopup;
class SettingsFan;
class TopPanel;
class UpdatePopup;
}  // namespace lobby

namespace snakes {

class BoardChoice;
class VsComputerPanel;
class LocalPanel;

class MainScreenSnakeAndLadder : public engine::Scene, public lobby::ShellView {
  public:
    /// Only the router calls it.
    static std::shared_ptr<engine::Scene> createScene();
    MainScreenSnakeAndLadder();
    ~MainScreenSnakeAndLadder() override;
    // A node of the scene tree, shared by pointer and called back by address.
    MainScreenSnakeAndLadder(const MainScreenSnakeAndLadder&) = delete;
    MainScreenSnakeAndLadder& operator=(const MainScreenSnakeAndLadder&) = delete;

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
    void multiClick();
    void vudoRedoClick();
    /// 0 opens the store page, 1 closes the popup.
    void updateLaterOrNow(int tag);
    /// 1 ends the app, 0 closes the popup.
    void exitBtnTapped(int tag);
    void defultBoardClick();
    void customBoardClick();
    void Comp2Por4P(int tag);
    void compCoinSelections(int colour);
    void compPlayClick();
    void PlayerTotalSelectionClick(int tag);
    void localCoinClick(int row);
    void localMPBotSelection(int row);
    void lmpCoinsClick(int colour);
    void localMPPlayClick();
    void OMPTotalPlayerPlayClick(int tag);
    /// 0 lowers the entry, 1 raises it.
    void OMPAmountPlusMins(int tag);
    void OMPPlayClick();
    void PWFAmountPlusMins(int tag);
    /// 0 creates a room, 1 joins the typed one.
    void PWFJoinOrCreateClick(int tag);
    // The shared panels: profile, wheel and reward, settings, languages, countries.
    void profilePicClick();
    void profileNameEditCall();
    void profileNameSaveCall();
    void profilePicEditCall();
    void setProfilePic(int avatar);
    void saveBtnClick();
    void closeProfilePicSelBg();
    void luckyWheelbtnClick();
    void spinClick();
    /// The wheel's once-a-second countdown.
    void updateTimer();
    void buyBtnClick();
    void settingBtnClick();
    void musicTapped();
    void soundTapped();
    void rateClicked();
    void shareClicked();
    void privacyPolicyClicked();
    void langSelections(int language);
    void openCountrySelectionView();
    void countrySelect(int country);
    /// Closes the country list, which takes its rows away.
    void removeCountry();

    // LobbyView
    engine::Node* lobbyLayer() override { return this; }
    void showNoNetwork() override;
    void joinRefused(const std::string& text) override;
    void startJoinedSnakesMatch() override;
    void latestVersionKnown() override;

    engine::Size winSize() const { return win_; }
    lobby::LobbyShell& shell() const { return *shell_; }
    BoardChoice& boardChoice() const { return *boards_; }
    VsComputerPanel& vsComputer() const { return *vsComputer_; }
    LocalPanel& local() const { return *local_; }
    lobby::OnlineRooms& onlineRooms() const { return *online_; }

  private:
    void build();
    void buildTitle();
    /// The panels' backdrop: closes the local colour tray when it is open.
    void backdropTapped();
    bool setUpOpen() const;
    void closeSetUp();

    engine::Size win_;
    std::unique_ptr<lobby::LobbyShell> shell_;
    std::unique_ptr<BoardChoice> boards_;
    std::unique_ptr<VsComputerPanel> vsComputer_;
    std::unique_ptr<LocalPanel> local_;
    std::unique_ptr<lobby::OnlineRooms> online_;
};

}  // namespace snakes
