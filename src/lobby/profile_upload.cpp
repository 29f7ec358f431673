#include "lobby/profile_upload.h"

#include "online/socket_utils.h"
#include "protocol/requests.h"
#include "services/fb_utils.h"
#include "services/user_data.h"

namespace lobby {

bool profileOnline() {
    return UserData::get()->getBoolForKey("isOnline", false) && SocketUtils::get()->isConnected();
}

void markProfileForUpload() {
    UserData::get()->setBoolForKey("isUpdateData", true);
}

void uploadAvatar(int number) {
    if (!profileOnline()) {
        markProfileForUpload();
        return;
    }
    // Other changes may still wait for the next connection, so the mark stays as it is.
    UserData& data = *UserData::get();
    protocol::UpdatePicture update{data.getStringForKey("myID", ""), {std::to_string(number)}};
    if (number == 1 && FBUtils::get()->isLogin()) {
        // Avatar 1 is the Facebook picture, which goes as its link. While the link is not known yet,
        // "isChangePic" has the Graph answer send it.
        FBUtils& facebook = *FBUtils::get();
        data.setBoolForKey("isChangePic", true);
        if (facebook.profilePicUrl.empty()) {
            facebook.getProfilePicUrl();
            return;
        }
        data.setBoolForKey("isChangePic", false);
        update.pic = {facebook.profilePicUrl};
    }
    SocketUtils::get()->updatePlayerProfilePic(protocol::write(update));
}

void uploadName(const std::string& name) {
    if (profileOnline()) {
        SocketUtils::get()->updatePlayerName(name);
    } else {
        markProfileForUpload();
    }
}

void uploadCountry(int country) {
    if (profileOnline()) {
        SocketUtils::get()->updatePlayerCountry(country);
    } else {
        markProfileForUpload();
    }
}

}  // namespace lobby
