#include "online/socket_utils.h"

#include <spdlog/spdlog.h>

#include "services/config.h"
#include "services/random.h"
#include "services/user_data.h"

SocketUtils* SocketUtils::SocketObject = nullptr;
bool SocketUtils::isLogInPending = false;
bool SocketUtils::isInterNetChecked = false;

SocketUtils::SocketUtils() {
    seedRandomFromTimeOfDay();
}

SocketUtils* SocketUtils::get() {
    if (!SocketObject) SocketObject = new SocketUtils();  // lives for the whole process
    return SocketObject;
}

void SocketUtils::checkInterNet() {
    isInterNetChecked = false;
    if (AppConfig::instance().serverUrl.empty()) {
        // Without a server there is nobody to ask: the probe fails at once.
        spdlog::debug("connectivity probe: no server configured");
        UserData::get()->setBoolForKey("isOnline", false);
        isInterNetChecked = true;
    }
}
