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

    void onEnter() override;
    void onExit() override;

    void cardTapped(int card);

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
