/*
 * Builds the sign-in screen and carries out the player's choice. build lays out two picture
 * buttons and a hidden network notice, and the buttons lead to signUpCall and logInWithFbCall.
 * Both read the stored isOnline flag: online, they pass the sign-in to SocketUtils or FBUtils;
 * offline, a guest is signed in through UserData alone and goes to the Ludo lobby, while Facebook
 * only pops up the notice.
 */
#include "app/selection_screen.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "online/socket_utils.h"
#include "services/ads_utils.h"
#include "services/fb_utils.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/translate.h"
#include "services/user_data.h"
#include "ui/house_style.h"
#include "ui/ludo_title.h"

namespace {

// Every value goes out as a JSON string, numbers too: avatar 7 becomes "uPicLink":"7". The writer
// escapes quotes and control characters, so a name cannot break the object.
std::string loginPayload(const std::string& id, const std::string& name, int avatar) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    for (const auto& [key, value] : {std::pair<const char*, std::string>{"uID", id},
                                     {"uName", name},
                                     {"uPicLink", std::to_string(avatar)},
                                     {"Coin", "10000"}}) {
        w.Key(key);
        w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    w.EndObject();
    return buffer.GetString();
}

}  // namespace

std::shared_ptr<engine::Scene> SelectionScreeN::createScene() {
    // Building is a step of its own after make, so the scene is already held by a shared pointer
    // while its children are added.
    auto scene = engine::Node::make<SelectionScreeN>();
    scene->build();
    return scene;
}

void SelectionScreeN::build() {
    const engine::Size win = engine::Director::instance().visibleSize();
    const float w = win.width;
    const float h = win.height;

    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(w / 2, h / 2);
    addChild(bg);

    ui::addLudoTitle(*this, {w, h});

    auto guest = ui::pictureButton("btn_guest.png", [this] { signUpCall(nullptr); });
    const engine::Size gs = guest->contentSize();
    ui::addCaption(*guest, {translate("PLAY AS GUEST"),
                            "CarterOne.ttf",
                            40,
                            {0, 5},
                            {gs.width, 0.8f * gs.height},
                            {255, 255, 255, 255},
                            0});
    guest->setPosition(w / 2, h / 2 - 260);
    addChild(engine::Node::make<engine::Menu>(std::vector<engine::MenuItemPtr>{guest}));

    auto fb = ui::pictureButton("btn_fb.png", [this] { logInWithFbCall(nullptr); });
    const engine::Size fs = fb->contentSize();
    ui::addCaption(*fb, {translate("LOGIN WITH FACEBOOK"),
                         "CarterOne.ttf",
                         40,
                         {40, 3},
                         {0.7f * fs.width, fs.height},
                         {255, 255, 255, 255},
                         0});
    fb->setPosition(w / 2, h / 2 - 150);
    // A plain pointer that owns nothing: the button lives through the node tree, and both sign-in
    // handlers use fbBtn without a null test, so build has to run before them.
    fbBtn = fb.get();
    addChild(engine::Node::make<engine::Menu>(std::vector<engine::MenuItemPtr>{fb}));

    auto toast = engine::Sprite::create("half_overlay.png");
    toast->setPosition(w / 2, h / 2);
    // Scale 0 keeps the notice in the scene but unseen until logInWithFbCall hands it to popToast.
    toast->setScale(0);
    auto label =
        GameUtils::createNewLabel(translate("Please Check Your Network Connection"), "ObelixProIt-cyr.ttf",
                                  40, {500, 150}, engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setPosition(toast->contentSize().width / 2, toast->contentSize().height / 2);
    toastLabel = label.get();
    toast->addChild(label);
    toastBg = toast.get();
    addChild(toast, 110);
}

void SelectionScreeN::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    AdsUtils::showBanner(BannerPos::Default);
}

// Signs in as a guest. The Facebook button is disabled first, so that a second kind of sign-in
// cannot be started while this one is under way. The node argument is unused, and the button
// passes nullptr.
void SelectionScreeN::signUpCall(engine::Node*) const {
    fbBtn->setEnabled(false);
    const int avatar = GameUtils::get()->getRand(2, 20);
    const std::string id = Root::get()->getUniqueID();
    // Ids of up to 10 characters are used whole, longer ones are cut to their first 5:
    // "abcdefghijkl" gives "abcde" and the name "Guestabcde".
    const std::string shortId = id.size() <= 10 ? id : id.substr(0, 5);
    UserData& data = *UserData::get();
    if (data.getBoolForKey("isOnline", false)) {
        SocketUtils::get()->logIn(loginPayload(id, "Guest" + shortId, avatar));
        // Online, isLogIn is not set here and no scene is started; this handler ends with the
        // request.
        return;
    }
    data.setBoolForKey("isLogIn", true);
    // A single space is what the startup catalogue stores for a myID that was never set. Only then
    // are the id, the 10000 coins and the name written, so a guest who already has an id keeps all
    // three.
    if (data.getStringForKey("myID", "") == " ") {
        data.setStringForKey("myID", id);
        data.setIntegerForKey("Coin", 10000);
        data.setStringForKey("PlayerName", "Guest_" + shortId);
    }
    data.setBoolForKey("isUpdateData", true);
    data.setIntegerForKey("openMode", -1);
    GameUtils::get()->createScene(static_cast<int>(SceneId::LudoLobby), 0, 0);
}

void SelectionScreeN::logInWithFbCall(engine::Node*) const {
    if (UserData::get()->getBoolForKey("isOnline", false)) {
        fbBtn->setEnabled(false);
        FBUtils::get()->login("");
        return;
    }
    // Offline the button stays enabled, so the player can try again after the notice.
    ui::popToast(*toastBg);
}
