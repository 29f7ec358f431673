#include "lobby/profile_upload.h"

#include <fmt/format.h>

#include "online/socket_utils.h"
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
    const std::string id = UserData::get()->getStringForKey("myID", "");
    SocketUtils::get()->updatePlayerProfilePic(fmt::format(R"({{"uId":"{}" , "pic":"{}" }})", id, number));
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
