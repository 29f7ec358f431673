/*
 * Sends login and Graph requests to the host and handles the answers, which arrive later through
 * the two native functions and the stored callbacks. A good login stores the name, passes the
 * account to the game server and asks Graph for the picture, whose address then starts a download.
 * The getters return the cached value at once and, while it is empty, start the request that fills
 * it.
 */
#include "services/fb_utils.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "host/host.h"
#include "services/game_utils.h"
#include "services/random.h"
#include "services/server_link.h"
#include "services/user_data.h"

FBUtils* FBUtils::FBObject = nullptr;

namespace {
constexpr const char* kHandler = "FacebookHandler";
constexpr const char* kOwnPicture = "FbProfilePic.png";
// Payloads come from outside: reject malformed UTF-8, and parse without recursion so that deep nesting
// cannot exhaust the stack.
constexpr unsigned kParseFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;

// Where the host's answers land; each request points them at the object that made it.
std::function<void(bool, const std::string&, const std::string&)> s_loginCallback;
std::function<void(const std::string&, const std::string&)> s_apiCallback;

// `signature` is in JNI form and must match `args`: "(Ljava/lang/String;)V" takes one string and
// returns nothing, "()Z" takes nothing and returns a boolean.
std::optional<host::Value> call(const char* method, const char* signature,
                                const std::vector<host::Value>& args = {}) {
    return host::current().callStatic(kHandler, method, signature, args);
}

bool parseObject(rapidjson::Document& doc, const std::string& text) {
    doc.Parse<kParseFlags>(text.data(), text.size());
    return !doc.HasParseError() && doc.IsObject();
}

/// A member of an object, or null when `value` is no object or has no such member.
const rapidjson::Value* member(const rapidjson::Value* value, const char* key) {
    // Null passes through, so lookups nest without checks between them. The result points into the
    // document and is valid only as long as that is.
    if (!value || !value->IsObject()) return nullptr;
    const auto it = value->FindMember(key);
    return it == value->MemberEnd() ? nullptr : &it->value;
}

/// A string member, or empty when it is missing or not a string.
std::string stringMember(const rapidjson::Value* object, const char* key) {
    const rapidjson::Value* v = member(object, key);
    if (!v || !v->IsString()) return {};
    return {v->GetString(), v->GetStringLength()};
}

/// At most `limit` bytes of valid UTF-8, cut before a character rather than inside one.
std::string cutUtf8(std::string text, size_t limit) {
    if (text.size() <= limit) return text;
    // A byte of the form 10xxxxxx continues a character, so the cut moves back to that character's
    // first byte. With limit 30 and a two-byte character at bytes 29 and 30, the cut goes from 30
    // to 29 and 29 bytes stay.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

/// A JSON object of string members, in the given order, escaped as JSON strings.
std::string jsonObject(std::initializer_list<std::pair<const char*, std::string>> members) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    for (const auto& [key, value] : members) {
        w.Key(key);
        w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    w.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

bool inStartOrLobby(int scene) {
    return scene == static_cast<int>(SceneId::Splash) || scene == static_cast<int>(SceneId::LudoLobby) ||
           scene == static_cast<int>(SceneId::SNLLobby);
}
}  // namespace

FBUtils::FBUtils() {
    seedRandomFromTimeOfDay();
}

FBUtils* FBUtils::get() {
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): lives for the whole process
    if (!FBObject) FBObject = new FBUtils();
    return FBObject;
}

void FBUtils::FBInit() {
    spdlog::debug("FBInit");
    picture_.reset();
}

void FBUtils::login(std::string permission) {
    if (!permission.empty()) spdlog::debug("login with friend permission");
    // The caller's text is just a switch and is replaced here: even "email" asks for
    // "user_friends".
    permission = permission.empty() ? FB_PERM_READ_PUBLIC_PROFILE : FB_PERM_READ_USER_FRIENDS;
    // Stored before the host is called, so that an answer given during the call already finds it.
    s_loginCallback = [this](bool ok, const std::string& message, const std::string& user) {
        onLogin(ok, message, user);
    };
    call("loginToFacebook", "(Ljava/lang/String;)V", {std::move(permission)});
}

bool FBUtils::isLogin() {
    return host::asBool(call("isLoggedIn", "()Z"), false);
}

void FBUtils::requestAPIGraph(const std::string& fields) {
    s_apiCallback = [this](const std::string& tag, const std::string& json) { onAPI(tag, json); };
    call("sendApiGraphRequest", "(Ljava/lang/String;)V", {fields});
}

void FBUtils::onLogin(bool ok, const std::string& message, const std::string& userJson) {
    spdlog::debug("Login = {} ::: {}", ok ? "true" : "false", message);
    if (!ok) return;
    if (!onUserInfo(userJson)) {
        spdlog::warn("Facebook login answered without usable user data; not signed in");
        return;
    }
    spdlog::debug("Facebook login is successful");
    // The address in the login data went only to the server; the one that gets downloaded comes
    // with this answer.
    requestAPIGraph("picture.type(large),name,id");
}

bool FBUtils::onUserInfo(const std::string& userJson) {
    // The user data holds the account id, which alone signs the player in: it is never logged.
    spdlog::debug("Facebook user data of {} bytes", userJson.size());
    rapidjson::Document doc;
    if (!parseObject(doc, userJson)) return false;
    const std::string id = stringMember(&doc, "id");
    if (isBlank(id)) return false;
    // A missing name does not fail the login: an empty one is stored and sent.
    const std::string name = cutUtf8(stringMember(&doc, "name"), kMaxNameBytes);
    UserData::get()->setStringForKey("username", name);
    userName_ = name;
    const std::string payload = jsonObject(
        {{"uID", id}, {"uName", name}, {"uPicLink", stringMember(&doc, "picture_url")}, {"Coin", "10000"}});
    if (ServerLink::current) {
        ServerLink::current->logIn(payload);
    } else {
        spdlog::warn("Facebook login not sent: no game-server client");
    }
    // True means that the user data was usable, not that the server got it, so onLogin asks for
    // the picture even without a client.
    return true;
}

void FBUtils::onAPI(const std::string& tag, const std::string& json) {
    spdlog::debug("##FB onAPI: tag -> {}, {} bytes", tag, json.size());
    if (tag != "/me") return;
    rapidjson::Document doc;
    if (!parseObject(doc, json)) {
        spdlog::warn("unreadable Facebook Graph answer ignored");
        return;
    }
    // Each part of the answer is optional, since getPhoto asks for the picture alone and getName
    // for the name alone. The address sits at picture.data.url.
    if (const rapidjson::Value* picture = member(&doc, "picture")) {
        const std::string url = stringMember(member(picture, "data"), "url");
        if (!url.empty()) {
            // This file name is no seat's, so a download that ends during a match is saved but not
            // placed on a seat.
            updateWithUrl(url, kOwnPicture);
            profilePicUrl = url;
            UserData& stored = *UserData::get();
            // The flag is cleared only once the address has been handed to the client. During a
            // match, or without a client, it stays set and a later Graph answer sends the change.
            if (stored.getBoolForKey("isChangePic", false) && inStartOrLobby(GameUtils::get()->curScene) &&
                ServerLink::current) {
                ServerLink::current->updatePlayerProfilePic(
                    jsonObject({{"uId", stored.getStringForKey("myID", "")}, {"pic", profilePicUrl}}));
                stored.setBoolForKey("isChangePic", false);
            }
        }
    }
    // An answer without a name keeps the cached one. Unlike the login, this leaves the stored
    // "username" alone.
    if (const rapidjson::Value* name = member(&doc, "name"); name && name->IsString()) {
        userName_ = cutUtf8(stringMember(&doc, "name"), kMaxNameBytes);
    }
}

void FBUtils::getPhoto() {
    spdlog::debug("asking Facebook for the profile picture");
    // Does nothing when signed out, whereas getName starts a login.
    if (isLogin()) requestAPIGraph("picture.type(large)");
}

std::string FBUtils::getProfilePicUrl() {
    if (profilePicUrl.empty()) getPhoto();
    return profilePicUrl;
}

void FBUtils::getName() {
    if (isLogin()) {
        requestAPIGraph("name");
    } else {
        login("");
    }
}

std::string FBUtils::getUserName() {
    // While no name is cached, a mere read can therefore open a login through getName.
    if (userName_.empty()) getName();
    return userName_;
}

void FBUtils::afterCapture(bool ok, const std::string& path) {
    if (!ok) return;
    spdlog::debug("screen captured");
    capturePath_ = path;
}

namespace native {
// Each callback is copied before it runs: it may make a new request, which replaces the stored one.
void facebookLoggedIn(bool ok, const std::string& message, const std::string& userJson) {
    if (auto callback = s_loginCallback) callback(ok, message, userJson);
}
void facebookApiAnswered(const std::string& json) {
    // The host passes no tag, so the answer gets the one that onAPI accepts.
    if (auto callback = s_apiCallback) callback("/me", json);
}
}  // namespace native
