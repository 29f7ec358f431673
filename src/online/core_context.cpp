/*
 * Reads the current scene and the stored settings afresh on each call, so the answers follow a
 * scene change at once.
 */
#include "online/core_context.h"

#include <algorithm>

#include "protocol/values.h"
#include "services/game_utils.h"
#include "services/scene_id.h"
#include "services/user_data.h"

namespace online_core {

LobbyView* shownLobby() {
    const int scene = GameUtils::get()->curScene;
    const bool inLobby =
        scene == static_cast<int>(SceneId::LudoLobby) || scene == static_cast<int>(SceneId::SNLLobby);
    return inLobby ? LobbyView::current : nullptr;
}

int storedEntry() {
    const auto entry =
        protocol::parseDecimal(UserData::get()->getStringForKey("entryAmount", "0"), 0, protocol::kMaxAmount);
    return entry ? static_cast<int>(*entry) : 0;
}

void addToStored(const char* key, long long amount) {
    UserData& data = *UserData::get();
    // Widened before adding, so two int-sized amounts cannot overflow. The clamp then makes the
    // cast back fit: a balance at kMaxAmount stays there when more is added.
    const long long sum = static_cast<long long>(data.getIntegerForKey(key, 0)) + amount;
    data.setIntegerForKey(
        key, static_cast<int>(std::clamp<long long>(sum, -protocol::kMaxAmount, protocol::kMaxAmount)));
}

}  // namespace online_core
