#pragma once
// The native side of the host's Facebook login and Graph requests, and the profile pictures downloaded over
// HTTP: the player's own as "FbProfilePic.png", opponents' as "player0.png" to "player5.png" (the digit is
// the local seat), saved in the writable directory and then shown on the lobby's top bar, a match seat or a
// friends waiting-room slot.
//
// Picture addresses come from other players, so a download is held to http and https (redirects too), at
// most 2 MB and 2048 x 2048 pixels, checked in the header before decoding, and only PNG or JPEG. The file
// is replaced whole or not at all, and no texture cache keeps showing the old picture.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
class Texture;
}  // namespace engine
namespace net {
struct HttpResponse;
}

enum class ShareType : int { Link = 0, Photo = 1 };

/// What travels with one picture download.
struct PictureTarget {
    /// The local seat and the waiting-room slot that the picture was asked for; 100 is none.
    int seat = 100;
    int slot = 100;
    /// The scene on screen when it was asked for: seats and slots are filled only while it still is.
    std::weak_ptr<engine::Scene> scene;
};

class FBUtils {
  public:
    static FBUtils* FBObject;
    /// The one bridge object, made on first use.
    static FBUtils* get();

    static constexpr const char* FB_PERM_READ_PUBLIC_PROFILE = "public_profile";
    static constexpr const char* FB_PERM_READ_USER_FRIENDS = "user_friends";
    static constexpr const char* FB_PERM_READ_EMAIL = "email";
    static constexpr const char* FB_PERM_PUBLISH_POST = "publish_actions";
    static constexpr const char* FB_API_ME_FRIENDS_TAG = "__fb_me_friends__";
    static constexpr const char* FB_API_ME_FRIENDS_PATH = "me/friends";
    /// The longest Facebook name kept and sent, in bytes; a longer one is cut at a character boundary.
    static constexpr size_t kMaxNameBytes = 30;

    /// The cached address of the player's Facebook picture; empty until the Graph answer has come.
    std::string profilePicUrl;

    void FBInit();
    /// Asks the host for a Facebook login; the friends permission when `permission` is not empty.
    void login(std::string permission);
    bool isLogin();
    void requestAPIGraph(const std::string& fields);

    /// The host's login answer. A failed login, or user data that does not parse or has no id, changes
    /// nothing; otherwise the name is kept, the login goes to the game server and the picture is asked for.
    void onLogin(bool ok, const std::string& message, const std::string& userJson);
    /// The signed-in user's data; false when it does not parse or has no id.
    bool onUserInfo(const std::string& userJson);
    /// A Graph answer; answers with another tag, or that do not parse, are ignored.
    void onAPI(const std::string& tag, const std::string& json);

    void getPhoto();
    /// The cached picture address; when there is none yet it asks for it, and the answer comes later.
    std::string getProfilePicUrl();
    void getName();
    std::string getUserName();

    /// Downloads a picture to `fileName` in the writable directory, for the seat and slot that the online
    /// client has set; an empty address does nothing. Seats and slots are filled only when the file is that
    /// seat's ("player" + seat + ".png").
    void updateWithUrl(const std::string& url, std::string fileName);
    /// Puts a saved picture on the screen that is showing.
    void afterSave(const PictureTarget& target, const std::string& path);
    void afterCapture(bool ok, const std::string& path);

    // The host offers none of these; nothing calls them.
    void share(ShareType) {}
    void invite(const std::vector<std::string>&) {}
    void getFriendList() {}
    void getAllFriendList() {}

  private:
    FBUtils();
    void onPictureDownloaded(const net::HttpResponse& response, const PictureTarget& target,
                             const std::string& fileName);
    void placeInMatch(const PictureTarget& target, const std::string& path);

    std::shared_ptr<engine::Texture> picture_;
    std::string capturePath_;
    std::string userName_;
};

/// The player's own Facebook picture, which stands for avatar 1: the full path of the saved file while the
/// player is signed in with Facebook and the file is there, else empty.
std::string ownFacebookPicture();

/// The host's callbacks into the Facebook bridge (FacebookHandler.nativeOnLogin and nativeOnAPI); each does
/// nothing until a login or a Graph request has been made.
namespace native {
void facebookLoggedIn(bool ok, const std::string& message, const std::string& userJson);
void facebookApiAnswered(const std::string& json);
}  // namespace native
