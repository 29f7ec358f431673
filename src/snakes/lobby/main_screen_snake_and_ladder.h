#pragma once
// The Snakes & Ladders lobby: the carousel of the four ways of playing, the offline set-up panels with the
// board choice, the top panel, the settings fan, the switch to Ludo and the quit popup. The back key
// closes what is open (the board choice first), else asks whether to quit.
#include <memory>

#include "engine/core/scene.h"
#include "services/views.h"

namespace engine {
class MenuItemSprite;
}

namespace lobby {
class Carousel;
class QuitPopup;
class TopPanel;
class SettingsFan;
class UpdatePopup;
}  // namespace lobby

namespace snakes {

class BoardChoice;
class VsComputerPanel;
class LocalPanel;

class MainScreenSnakeAndLadder : public engine::Scene, public LobbyView {
  public:
    /// Only the router calls it.
    static std::shared_ptr<engine::Scene> createScene();
    MainScreenSnakeAndLadder();
    ~MainScreenSnakeAndLadder() override;

    void onEnter() override;
    void onExit() override;

    void cardTapped(int card);
    void backKey();
    /// The back button: closes the board choice if it is open, else every panel.
    void backTapped();
    /// The switch to Ludo: only while no set-up panel is open.
    void ludoTapped();

    // LobbyView
    void showCoins(const std::string& text) override;
    engine::Node* coinAnchor() override;
    engine::Node* lobbyLayer() override { return this; }
    void showProfilePicture(const std::string& path) override;

    engine::Size winSize() const { return win_; }
    lobby::Carousel& carousel() const { return *carousel_; }
    BoardChoice& boardChoice() const { return *boards_; }
    VsComputerPanel& vsComputer() const { return *vsComputer_; }
    LocalPanel& local() const { return *local_; }
    lobby::QuitPopup& quitPopup() const { return *quit_; }
    lobby::TopPanel& topPanel() const { return *top_; }
    lobby::SettingsFan& settings() const { return *fan_; }
    lobby::UpdatePopup& updatePopup() const { return *update_; }
    engine::MenuItemSprite& backButton() const { return *backBtn_; }
    engine::MenuItemSprite& ludoButton() const { return *ludoBtn_; }
    bool backShown() const;

  private:
    void build();
    void buildTitle();
    void buildButtons();
    void showBack();
    /// The panels' backdrop: closes the local colour tray when it is open.
    void backdropTapped();

    engine::Size win_;
    std::unique_ptr<lobby::Carousel> carousel_;
    std::unique_ptr<BoardChoice> boards_;
    std::unique_ptr<VsComputerPanel> vsComputer_;
    std::unique_ptr<LocalPanel> local_;
    std::unique_ptr<lobby::QuitPopup> quit_;
    std::unique_ptr<lobby::TopPanel> top_;
    std::unique_ptr<lobby::SettingsFan> fan_;
    std::unique_ptr<lobby::UpdatePopup> update_;
    engine::MenuItemSprite* backBtn_ = nullptr;
    engine::MenuItemSprite* ludoBtn_ = nullptr;
};

}  // namespace snakes
