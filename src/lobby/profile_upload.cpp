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
    UserData::get()->setBoolForKey("isUpdateData", false);
    const std::string id = UserData::get()->getStringForKey("myID", "");
    SocketUtils::get()->updatePlayerProfilePic(fmt::format(R"({{"uId":"{}" , "pic":"{}" }})", id, number));
}

}  // namespace lobby
