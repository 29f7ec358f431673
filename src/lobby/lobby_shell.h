#pragma once
// What both lobbies are made of around their set-up panels: the background and the top strip, the profile,
// the country list, the lucky wheel, the languages, the settings fan with RULES, the shop, the switch to the
// other game, the carousel, the back button and the quit and update popups. A lobby scene adds its title
// and its own set-up panels, and tells the shell through hooks whether one of them is open and how to
// close them. The back button closes every panel; the back key closes what is drawn on top first: the
// country list alone, a popup of the scene's that stands above the panels, then the panels as the back
// button does, the update popup, and over the bare lobby it asks whether to quit. A popup that waits for
// an answer (the rejoin question) keeps the back key from reaching the quit popup beneath it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "lobby/lobby_notices.h"
#include "lobby/profile_panel.h"
#include "services/scene_id.h"

namespace engine {
class MenuItemSprite;
class Node;
}  // namespace engine

namespace lobby {

class Carousel;
class CountryList;
class LanguagePanel;
class LuckyWheel;
class QuitPopup;
class SettingsFan;
class ShopPanel;
class TopPanel;
class UpdatePopup;

/// Where the two lobbies differ.
struct LobbyLook {
    SceneId self = SceneId::LudoLobby;  ///< a language choice builds this scene again
    SceneId other = SceneId::SNLLobby;  ///< the switch's target
    std::string switchPicture = "S1_btn_snakes.png";
    ProfileLook profile;
    bool openingClicks = true;       ///< the wheel and the coins' "+" click as they open
    bool rulesShown = true;          ///< RULES stands in the corner; else it is built hidden
    bool soundSwitchClicks = false;  ///< the settings fan's sound switch clicks as it turns
    bool shop = true;
    bool sendsLevel = true;  ///< the level goes to the server as the lobby is built, when online
    /// The quit popup's "QUIT" in the chosen language.
    bool quitTitleTranslated = false;
    /// Neighbouring carousel pages overlap by this much.
    float cardOverlap = 70;
    NoticeLook networkNotice = ludoNetworkNotice();
};

struct LobbyHooks {
    std::function<bool()> setUpOpen;    ///< one of the scene's own panels is open
    std::function<void()> closeSetUp;   ///< closes them, with the shell's panels
    std::function<bool()> closeFirst;   ///< closes a panel's inner choice alone; true when one was open
    std::function<void()> rulesTapped;  ///< RULES: the scene opens its rules help
    std::function<void()> leaving;      ///< just before the switch to the other game
    /// The back key: closes the scene's popup that stands above the panels; true when one was open.
    std::function<bool()> closePopupOnTop;
    /// The scene's popup beneath the panels that waits for an answer is open.
    std::function<bool()> questionShown;
};

/// A lobby's usable screen: very tall screens lose a strip at the top to the system bar.
engine::Size lobbyScreen(engine::Size window);
/// Screens taller than this share of their width keep a strip at the bottom for the banner.
inline constexpr float kTallScreen = 1.59f;

class LobbyShell {
  public:
    /// Builds everything but the carousel and the quit popup on `lobby`, a screen `win` large.
    LobbyShell(engine::Node& lobby, engine::Size win, LobbyLook look, LobbyHooks hooks);
    ~LobbyShell();
    // Its buttons call back into it by address.
    LobbyShell(const LobbyShell&) = delete;
    LobbyShell& operator=(const LobbyShell&) = delete;
    /// Built after the scene's panels: the carousel (`onCard` gets a card tap that counts) and the quit
    /// popup above them.
    void finish(std::function<void(int)> onCard);

    /// The key listener of the lobby's scene, for its time on the stage.
    void listenKeys(engine::Node& scene);
    void stopKeys(engine::Node& scene);

    /// A card tap: the click and, for an online card, the version gate. False when the tap ends here.
    bool cardAllowed(int card);
    /// A card's panel opens: the press bounce and the back button.
    void cardOpened(int card);

    void showBack();
    void hideBack();
    bool backShown() const;
    void backTapped();
    void backKey();
    /// The balance in the top panel and in the profile.
    void showCoins(const std::string& text);
    /// Neither a set-up panel nor a panel of the shell is open.
    bool panelsClosed() const;

    engine::Size screen() const { return win_; }
    engine::Vec2 centre() const { return {win_.width / 2, win_.height / 2}; }
    TopPanel& top() const { return *top_; }
    ProfilePanel& profile() const { return *profile_; }
    CountryList& countries() const { return *countries_; }
    LuckyWheel& wheel() const { return *wheel_; }
    LanguagePanel& languages() const { return *languages_; }
    SettingsFan& settings() const { return *fan_; }
    /// Null in a lobby without the shop.
    ShopPanel* shop() const { return shop_.get(); }
    Carousel& carousel() const { return *carousel_; }
    QuitPopup& quit() const { return *quit_; }
    UpdatePopup& update() const { return *update_; }
    /// The no-network notice, which a failed probe pops and the profile, the country list and the gear hide.
    LobbyNotice& networkNotice() const { return *network_; }
    engine::MenuItemSprite& backButton() const { return *back_; }
    engine::MenuItemSprite& switchButton() const { return *switch_; }
    engine::MenuItemSprite& languageButton() const { return *language_; }
    engine::MenuItemSprite& rulesButton() const { return *rules_; }

  private:
    void buildScenery();
    void buildProfile();
    void buildWheel();
    void buildButtons();
    void closeAll();
    bool anyPanelOpen() const;
    void openOverBareLobby(const std::function<void()>& open, bool sound);
    /// The country list closed without or with a choice.
    void countriesClosed();
    void hideBannerOnShortScreen() const;

    engine::Node& lobby_;
    engine::Size win_;
    LobbyLook look_;
    LobbyHooks hooks_;
    std::unique_ptr<UpdatePopup> update_;
    std::unique_ptr<LobbyNotice> network_;
    std::unique_ptr<TopPanel> top_;
    std::unique_ptr<ProfilePanel> profile_;
    std::unique_ptr<CountryList> countries_;
    std::unique_ptr<LuckyWheel> wheel_;
    std::unique_ptr<LanguagePanel> languages_;
    std::unique_ptr<SettingsFan> fan_;
    std::unique_ptr<ShopPanel> shop_;
    std::unique_ptr<Carousel> carousel_;
    std::unique_ptr<QuitPopup> quit_;
    engine::MenuItemSprite* back_ = nullptr;
    engine::MenuItemSprite* switch_ = nullptr;
    engine::MenuItemSprite* language_ = nullptr;
    engine::MenuItemSprite* rules_ = nullptr;
};

}  // namespace lobby
