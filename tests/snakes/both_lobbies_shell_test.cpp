// What the two lobbies share, checked in each of them: one table of lobbies for the code they share.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../ludo/lobby_online_server.h"
#include "engine/audio/audio.h"
#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/render/texture.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu_item.h"
#include "lobby/country_list.h"
#include "lobby/friends_panel.h"
#include "lobby/leaderboard_panel.h"
#include "lobby/lobby_notices.h"
#include "lobby/lobby_shell.h"
#include "lobby/lucky_wheel.h"
#include "lobby/online_rooms.h"
#include "lobby/profile_panel.h"
#include "lobby/quit_popup.h"
#include "lobby/room_and_update_popups.h"
#include "lobby/settings_fan.h"
#include "lobby/top_panel.h"
#include "lobby_fixture.h"
#include "ludo/lobby/main_screen.h"
#include "protocol/requests.h"
#include "services/fb_utils.h"
#include "snakes/lobby/vs_computer_panel.h"

namespace {

enum class Game { Ludo, Snakes };

// The result ends up in the parameterised test names, where GoogleTest takes only letters, digits
// and underscores, so it has to stay one plain word.
std::string nameOf(Game g) {
    return g == Game::Ludo ? "Ludo" : "Snakes";
}

// Boots one of the two lobbies and reaches its parts through the same calls. `enter` records the
// game in `game_`, and `shell`, `rooms` and `rebuild` branch on it, so `enter` has to come first
// in a test.
class BothLobbies : public SnakesLobbyFixture {
  protected:
    // The server goes before the base fixture takes down its own state. The picture link sits in
    // the shared FBUtils object, so without the clearing it would carry over into the next test.
    void TearDown() override {
        server_.reset();
        FBUtils::get()->profilePicUrl.clear();
        SnakesLobbyFixture::TearDown();
    }

    /// The lobby of `game`, freshly booted; `before` runs on the settings just before it is built.
    lobby::LobbyShell& enter(Game game, engine::Size size = {768, 1024},
                             const std::function<void()>& before = {}) {
        // Set before either branch, since the helpers below choose the lobby by it.
        game_ = game;
        if (game == Game::Snakes) return enterLobby(size, before).shell();
        app_.reset();  // one engine at a time
        // Wiped between dropping the old app and booting the new one, so a test that enters
        // several times starts each round without the settings of the last.
        std::filesystem::remove_all(dir_);
        boot(size);
        frames(220);  // the splash
        // Runs after the splash and before the tap that builds the lobby, so what it stores is
        // already there when the panels first read it.
        if (before) before();
        // Measured from the middle of the screen, so it follows the height: 768 x 1024 gives (384,
        // 252) and 768 x 1664 gives (384, 572).
        tap({size.width / 2, size.height / 2 - 260});  // PLAY AS GUEST, offline
        return ludo().shell();
    }
    lobby::LobbyShell& shell() { return game_ == Game::Ludo ? ludo().shell() : lobby().shell(); }
    // Builds the same lobby again in the running app, keeping the stored settings, unlike `enter`.
    // Go on with the returned shell: references taken earlier belong to the former scene.
    lobby::LobbyShell& rebuild() {
        GameUtils::get()->createScene(
            static_cast<int>(game_ == Game::Ludo ? SceneId::LudoLobby : SceneId::SNLLobby), 0, 0);
        frames(2);
        return shell();
    }
    // Throws instead of returning null. A function that returns a reference cannot use ASSERT, and
    // GoogleTest reports the exception as a failure of the test.
    ludo::MainScreen& ludo() {
        auto* screen = dynamic_cast<ludo::MainScreen*>(engine::Director::instance().runningScene());
        if (screen == nullptr) throw std::runtime_error("no Ludo lobby");
        return *screen;
    }
    lobby::OnlineRooms& rooms() { return game_ == Game::Ludo ? ludo().onlineRooms() : lobby().onlineRooms(); }

    /// Signs the player in with Facebook and saves a picture as the downloaded one would be.
    std::string signInWithPicture() {
        // The sign-in is only the host's canned answer. The picture is a real PNG of 120 x 90
        // pixels, 43200 bytes of RGBA, written to the writable folder. Being neither square nor of
        // a shown size, it lets the width checks tell whether it was scaled to fit. The path
        // returned is also the name the sprites report.
        host_->answer("isLoggedIn", true);
        const auto path = engine::Director::instance().files().writablePath("FbProfilePic.png");
        EXPECT_TRUE(path);
        std::filesystem::create_directories(path->parent_path());
        const std::vector<uint8_t> rgba(static_cast<std::size_t>(120) * 90 * 4, 180);
        EXPECT_TRUE(engine::savePng(path->string(), 120, 90, rgba));
        return path->string();
    }

    // The callback lets the server run the app a frame at a time while the connection is made.
    // Call it after `enter`, as there must be an app to run.
    void connect() {
        server_ = std::make_unique<LobbyServer>();
        server_->connect([this] { frames(1); });
    }

    Game game_ = Game::Ludo;
    // Null until `connect`, which is why a test without a server can still be torn down by the
    // same reset.
    std::unique_ptr<LobbyServer> server_;
};

// Every TEST_P below runs once for each game, and passes GetParam() on to `enter`.
class EachLobby : public BothLobbies, public ::testing::WithParamInterface<Game> {};

/// Width on the screen of a node's box.
float shownWidth(const engine::Node& node) {
    // Both lower corners go through the node's whole chain of transforms, so the scales of its
    // parents count too. Only the x distance is taken, which is the width as long as the node is
    // not rotated.
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({node.contentSize().width, 0});
    return std::abs(b.x - a.x);
}

// The cast to a reference throws if the look is not a sprite, so a button with another kind of
// look fails the test instead of giving an empty name.
const std::string& lookPicture(const engine::MenuItemSprite& option) {
    return dynamic_cast<const engine::Sprite&>(*option.normalLook()).picture();
}

TEST_P(EachLobby, WithAFacebookSignInAvatarOneIsTheSavedPictureWhereverItShows) {
    std::string own;
    lobby::LobbyShell& shell = enter(GetParam(), {768, 1024}, [&] {
        own = signInWithPicture();
        // Another avatar is stored first, so the profile has to show number 3 while the picker
        // already offers the Facebook picture as number 1.
        UserData::get()->setIntegerForKey("ProfileImgNo", 3);
    });
    lobby::ProfilePanel& profile = shell.profile();
    tapNode(shell.top().avatarButton());
    ASSERT_TRUE(profile.isOpen());
    EXPECT_EQ(profile.avatar().picture(), "S1_avtar_3.png");
    const engine::MenuItemSprite& option = profile.avatarButton(1);
    EXPECT_EQ(lookPicture(option), own);
    EXPECT_EQ(dynamic_cast<const engine::Sprite&>(*option.selectedLook()).picture(), own);
    const engine::Node& look = *option.normalLook();
    // The look's own scale and the button's scale multiply: a look 120 wide needs 0.72 in all to
    // come out at 86.4.
    EXPECT_NEAR(look.contentSize().width * look.scale() * option.scale(), 86.4, 0.1);
    EXPECT_EQ(lookPicture(profile.avatarButton(2)), "S1_avtar_2.png");

    tapNode(profile.changeButton());
    tapNode(profile.avatarButton(1));
    // The profile follows the pick before SAVE; the stored number and the top panel are checked
    // only after it.
    EXPECT_EQ(profile.avatar().picture(), own);
    EXPECT_NEAR(shownWidth(profile.avatar()), 135, 0.1);
    tapNode(profile.saveButton());
    EXPECT_EQ(UserData::get()->getIntegerForKey("ProfileImgNo", 0), 1);
    EXPECT_EQ(shell.top().avatar().picture(), own);
    EXPECT_NEAR(shownWidth(shell.top().avatar()), 77, 0.1);
    EXPECT_TRUE(UserData::get()->getBoolForKey("isUpdateData", false));  // offline

    // A lobby built with it saved shows it at once, in the top panel and in the profile.
    lobby::LobbyShell& again = rebuild();
    EXPECT_EQ(again.top().avatar().picture(), own);
    tapNode(again.top().avatarButton());
    EXPECT_EQ(again.profile().avatar().picture(), own);

    // Signed out, avatar 1 is the built-in picture again.
    host_->answer("isLoggedIn", false);
    // The stored number is still 1 here. Only the host's answer has changed, so the picture for
    // avatar 1 must be chosen from the sign-in state each time a lobby is built.
    lobby::LobbyShell& signedOut = rebuild();
    EXPECT_EQ(signedOut.top().avatar().picture(), "S1_avtar_1.png");
    tapNode(signedOut.top().avatarButton());
    EXPECT_EQ(lookPicture(signedOut.profile().avatarButton(1)), "S1_avtar_1.png");
}

TEST_P(EachLobby, TheFacebookPictureSavedOnlineGoesAsItsLink) {
    const std::string link = "http://127.0.0.1:9/me.png";  // no one answers there: the download fails
    struct Case {
        const char* what;
        int avatar;
        std::string known;  ///< the picture's link already known
        std::string sent;   ///< "pic" of the "PPP" sent at once; empty: none
        bool changePic;     ///< "isChangePic" after SAVE
    };
    // The link goes out at once if it is known. If it is not, nothing is sent and "isChangePic"
    // stays set until the link arrives. A built-in avatar goes as its number, even with a link at
    // hand.
    const Case cases[] = {
        {"link known", 1, link, link, false},
        {"link still unknown", 1, "", "", true},
        {"a built-in avatar", 7, link, "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lobby::LobbyShell& shell = enter(GetParam(), {768, 1024}, [&] { signInWithPicture(); });
        connect();
        // Set after the lobby is up and before SAVE, the moment at which it decides what is sent.
        FBUtils::get()->profilePicUrl = c.known;
        UserData::get()->setBoolForKey("isChangePic", false);
        // Drops the calls recorded so far, so the search further down finds only what SAVE caused.
        host_->takeCalls();
        lobby::ProfilePanel& profile = shell.profile();
        tapNode(shell.top().avatarButton());
        tapNode(profile.changeButton());
        tapNode(profile.avatarButton(c.avatar));
        tapNode(profile.saveButton());
        EXPECT_EQ(UserData::get()->getBoolForKey("isChangePic", false), c.changePic);
        const std::string sent = server_->request("PPP", [this] { frames(1); });
        if (c.sent.empty()) {
            EXPECT_EQ(sent, "");
            // The link is asked for, and its answer sends the picture.
            const auto calls = host_->takeCalls();
            EXPECT_NE(std::find(calls.begin(), calls.end(), "sendApiGraphRequest(\"picture.type(large)\")"),
                      calls.end());
            // The two raw strings close around the link to form one JSON object, with the link at
            // picture, data, url. This stands in for the answer to the request checked above.
            native::facebookApiAnswered(R"({"picture":{"data":{"url":")" + link + R"("}}})");
            const auto answered = protocol::readUpdatePicture(server_->request("PPP", [this] { frames(1); }));
            ASSERT_TRUE(answered);
            EXPECT_EQ(answered->pic.text, link);
            // The default is true, so a missing key fails as well: the flag must have been stored
            // as false once the picture was sent.
            EXPECT_FALSE(UserData::get()->getBoolForKey("isChangePic", true));
        } else {
            const auto update = protocol::readUpdatePicture(sent);
            ASSERT_TRUE(update) << sent;
            EXPECT_EQ(update->pic.text, c.sent);
        }
        // Assigning a new server in `connect` would construct it while the old one still existed,
        // so the old one is dropped before the next round.
        server_.reset();
    }
}

TEST_P(EachLobby, TheBackButtonTakesNoTapWhileTheAvatarPickerIsOpen) {
    lobby::LobbyShell& shell = enter(GetParam());
    lobby::ProfilePanel& profile = shell.profile();
    tapNode(shell.top().avatarButton());
    tapNode(profile.changeButton());
    ASSERT_TRUE(profile.pickerOpen());
    // An unsaved pick, there to show that the backdrop throws it away.
    profile.pick(5);
    // The tap lands on the picker's backdrop, which drops the pick.
    tapNode(shell.backButton());
    EXPECT_TRUE(profile.isOpen());
    EXPECT_FALSE(profile.pickerOpen());
    EXPECT_EQ(profile.picked(), profile.saved());
    tapNode(shell.backButton());
    EXPECT_FALSE(profile.isOpen());

    // However the picker closes, the back button is on top again for the next panel.
    for (const auto& closePicker :
         std::vector<std::function<void()>>{[&] { tapNode(profile.saveButton()); }, [&] { backKey(); }}) {
        // Both ways of closing start from a closed profile, which the end of the previous round
        // leaves behind.
        tapNode(shell.top().avatarButton());
        tapNode(profile.changeButton());
        closePicker();
        EXPECT_FALSE(profile.pickerOpen());
        // One tap has to close the profile. If the picker still covered the button, the profile
        // would stay open.
        tapNode(shell.backButton());
        EXPECT_FALSE(profile.isOpen());
        EXPECT_FALSE(shell.backShown());
    }
}

TEST_P(EachLobby, TheCountryListShowsWithoutTheBackButtonOrASound) {
    for (float height : {1024.0f, 1664.0f}) {
        SCOPED_TRACE(height);
        lobby::LobbyShell& shell = enter(GetParam(), {768, height});
        engine::Audio& audio = engine::Director::instance().audio();
        // Taking the list empties it, so the next check sees only sounds played after this point.
        audio.takePlayed();
        tapNode(shell.top().flagButton());
        ASSERT_TRUE(shell.countries().isOpen());
        EXPECT_FALSE(shell.backShown());
        EXPECT_EQ(audio.takePlayed(), std::vector<std::string>{});
        // The last row, scrolled into sight, takes its tap.
        engine::ListView& list = shell.countries().list();
        // The last row can lie outside the visible part of the list, where no tap would reach it.
        // The two frames let the jump take effect before its place on screen is worked out.
        list.jumpToBottom();
        frames(2);
        tapNode(*list.items().back());
        EXPECT_EQ(audio.takePlayed(), std::vector<std::string>{"click.mp3"});
        EXPECT_EQ(UserData::get()->getIntegerForKey("Country", 0), 192);
        EXPECT_FALSE(shell.countries().isOpen());
        EXPECT_FALSE(shell.backShown());
    }
}

TEST_P(EachLobby, TheProfileTheCountryListAndTheGearHideTheNoNetworkNotice) {
    const struct {
        const char* what;
        // A function rather than a reference, because the table is written before the lobby
        // exists.
        std::function<engine::Node&(lobby::LobbyShell&)> control;
    } controls[] = {
        {"avatar", [](lobby::LobbyShell& s) -> engine::Node& { return s.top().avatarButton(); }},
        {"flag", [](lobby::LobbyShell& s) -> engine::Node& { return s.top().flagButton(); }},
        {"gear", [](lobby::LobbyShell& s) -> engine::Node& { return s.settings().gear(); }},
    };
    lobby::LobbyShell& shell = enter(GetParam());
    lobby::LobbyNotice& notice = shell.networkNotice();
    // Both accessors must give the same object: the notice is raised through the rooms and hidden
    // by controls of the shell.
    EXPECT_EQ(&rooms().networkNotice(), &notice);
    const bool ludo = GetParam() == Game::Ludo;
    EXPECT_EQ(notice.picture().picture(), ludo ? "checkinternet.png" : "half_overlay.png");
    const engine::Color4B gold{254, 215, 58, 255};
    const engine::Color4B white{255, 255, 255, 255};
    EXPECT_EQ(notice.label().textColor(), ludo ? gold : white);
    for (const auto& c : controls) {
        SCOPED_TRACE(c.what);
        rooms().showNoNetwork();
        frames(6);
        ASSERT_TRUE(notice.isShown());
        tapNode(c.control(shell));
        EXPECT_FALSE(notice.isShown());
        // Two seconds at 60 frames a second, enough to catch a leftover timed action that would
        // bring the notice back.
        frames(120);  // its timing went with it
        EXPECT_FALSE(notice.isShown());
        // Backs out of what the control opened before the next round raises the notice again.
        shell.backKey();
    }
}

TEST_P(EachLobby, TheRoomCodeStandsCentredInItsBox) {
    enter(GetParam());
    engine::EditBox& box = rooms().friends().codeBox();
    box.setText("493021");
    // Read from the label that draws the text, after a code has been set.
    EXPECT_EQ(box.label()->style().hAlign, engine::text::HAlign::Center);
}

TEST_P(EachLobby, TheBackKeyClosesWhatIsOnTopFirst) {
    // A case describes a stack of things on screen. `closing` lists them from the top down, and
    // `stays` names one that the key must leave alone. With `stays` empty, one more key has to
    // reach the quit question.
    struct Case {
        const char* what;
        bool ludoOnly;
        std::function<void()> open;
        std::vector<std::function<bool()>> closing;  ///< what is shown, top first: each key closes one
        std::function<bool()> stays;                 ///< shown, and the back key leaves it; or null
    };
    // These ask for the shell anew on each call. A stored reference would go stale, as every case
    // enters a lobby of its own.
    auto update = [this] { return shell().update().isShown(); };
    auto panel = [this] { return !shell().panelsClosed(); };
    const Case cases[] = {
        {"the update popup", false, [this] { shell().update().showNotCompatible(); }, {update}, {}},
        {"a set-up panel, and the update popup shown beneath it",
         false,
         [this] {
             tapNode(*shell().carousel().card(0));
             shell().update().showNotCompatible();
         },
         {panel, update},
         {}},
        {"the leaderboard",
         true,
         [this] {
             // Stored before the button is tapped, since the lobby was entered as an offline
             // guest.
             UserData::get()->setBoolForKey("isOnline", true);
             tapNode(ludo().leaderboard().button());
         },
         {[this] { return ludo().leaderboard().isOpen(); }},
         {}},
        {"the spinning wheel",
         false,
         [this] {
             frames(61);  // the wheel is free at its first tick
             tapNode(shell().wheel().button());
             ASSERT_TRUE(shell().wheel().spin());
         },
         {},
         [this] { return shell().wheel().isOpen(); }},
        {"the rejoin question",
         true,
         [this] { ludo().rejoinPopup().show(true); },
         {},
         [this] { return ludo().rejoinPopup().isShown(); }},
    };
    for (const Case& c : cases) {
        // These cases go through `ludo()`, which throws when the Snakes lobby is running.
        if (c.ludoOnly && GetParam() != Game::Ludo) continue;
        SCOPED_TRACE(c.what);
        // A last spin at 0 leaves the wheel free, which the spinning case depends on.
        enter(GetParam(), {768, 1024}, [] { UserData::get()->setIntegerForKey("lastSpinTime", 0); });
        c.open();
        for (std::size_t k = 0; k < c.closing.size(); ++k) {
            // Everything from k down must still be shown before the key. For the set-up panel over
            // the update popup, round 0 finds both and closes the panel, and round 1 finds the
            // popup still there and closes it. A key that closed two at once would fail in round
            // 1.
            for (std::size_t j = k; j < c.closing.size(); ++j) ASSERT_TRUE(c.closing[j]()) << k << " " << j;
            backKey();
            EXPECT_FALSE(c.closing[k]()) << k;
            EXPECT_FALSE(shell().quit().isShown()) << k;
        }
        if (c.stays) {
            ASSERT_TRUE(c.stays());
            backKey();
            EXPECT_TRUE(c.stays());
            EXPECT_FALSE(shell().quit().isShown());
        } else {
            // Over the bare lobby it asks whether to quit.
            backKey();
            EXPECT_TRUE(shell().quit().isShown());
        }
    }
}

// The generator turns the parameter into the end of the test's name, as in
// Lobbies/EachLobby.TheBackKeyClosesWhatIsOnTopFirst/Snakes.
INSTANTIATE_TEST_SUITE_P(Lobbies, EachLobby, ::testing::Values(Game::Ludo, Game::Snakes),
                         [](const ::testing::TestParamInfo<Game>& p) { return nameOf(p.param); });

}  // namespace
