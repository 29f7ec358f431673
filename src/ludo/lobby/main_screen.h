#pragma once
// The Ludo lobby: the carousel of the four ways of playing, the offline set-up panels, the top panel, the
// settings fan and the quit popup. The back key closes what is open, else asks whether to quit.
#include <memory>

#include "engine/core/scene.h"
#include "services/views.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

namespace lobby {
class Carousel;
class ConfirmPopup;
class TopPanel;
class ProfilePanel;
class CountryList;
class LuckyWheel;
class LanguagePanel;
class SettingsFan;
class RejoinPopup;
class UpdatePopup;
}  // namespace lobby

namespace ludo {

class VsComputerPanel;
class LocalPanel;

class MainScreen : public engine::Scene, public LobbyView {
  public:
    enum Card { VsComputer = 0, Local = 1, Online = 2, Friends = 3 };

    /// Only the router calls it.
    static std::shared_ptr<engine::Scene> createScene();
    MainScreen();
    ~MainScreen() override;

    void onEnter() override;
    void onExit() override;

    void cardTapped(int card);
    void backKey();
    /// The back button: closes every panel.
    void closePanels();
    void quitTapped(bool yes);

    // LobbyView
    void showCoins(const std::string& text) override;
    engine::Node* coinAnchor() override;
    engine::Node* lobbyLayer() override { return this; }
    void showProfilePicture(const std::string& path) override;

    engine::Size winSize() const { return win_; }
    lobby::Carousel& carousel() const { return *carousel_; }
    VsComputerPanel& vsComputer() const { return *vsComputer_; }
    LocalPanel& local() const { return *local_; }
    lobby::ConfirmPopup& quitPopup() const { return *quit_; }
    lobby::TopPanel& topPanel() const { return *top_; }
    lobby::SettingsFan& settings() const { return *fan_; }
    lobby::ProfilePanel& profile() const { return *profile_; }
    lobby::CountryList& countries() const { return *countries_; }
    lobby::LuckyWheel& wheel() const { return *wheel_; }
    lobby::LanguagePanel& languages() const { return *languages_; }
    lobby::RejoinPopup& rejoinPopup() const { return *rejoin_; }
    lobby::UpdatePopup& updatePopup() const { return *update_; }
    engine::MenuItemSprite& backButton() const { return *backBtn_; }
    bool backShown() const;

  private:
    void build();
    void buildBackground();
    void buildButtons();
    void buildQuit();
    /// A panel that a finished match asked for ("openMode") opens as its card would.
    void reopenAfterMatch();
    void showBack();
    /// The panels' backdrop: closes the local colour tray when it is open.
    void backdropTapped();
    void buildProfile();
    /// The avatar in the top panel: opens the profile while no other panel is open.
    void avatarTapped();
    void flagTapped();
    void buildWheel();
    void plusTapped();
    /// No set-up panel, profile or list is open.
    bool panelsClosed() const;

    engine::Size win_;
    std::unique_ptr<lobby::Carousel> carousel_;
    std::unique_ptr<VsComputerPanel> vsComputer_;
    std::unique_ptr<LocalPanel> local_;
    std::unique_ptr<lobby::ConfirmPopup> quit_;
    std::unique_ptr<lobby::TopPanel> top_;
    std::unique_ptr<lobby::SettingsFan> fan_;
    std::unique_ptr<lobby::ProfilePanel> profile_;
    std::unique_ptr<lobby::CountryList> countries_;
    std::unique_ptr<lobby::LuckyWheel> wheel_;
    std::unique_ptr<lobby::LanguagePanel> languages_;
    std::unique_ptr<lobby::RejoinPopup> rejoin_;
    std::unique_ptr<lobby::UpdatePopup> update_;
    engine::MenuItemSprite* backBtn_ = nullptr;
    engine::MenuItemSprite* snakesBtn_ = nullptr;
};

}  // namespace ludo
