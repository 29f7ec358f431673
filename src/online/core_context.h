#pragma once
// What the connection's and the rooms' handlers ask of the scene on screen and of the settings.
#include "services/views.h"

namespace online_core {

/// The lobby on screen: the current scene is a lobby's and a lobby is registered. Null otherwise.
LobbyView* shownLobby();

/// The stored entry amount ("entryAmount", decimal text); 0 when it is no amount.
int storedEntry();
/// Adds `amount` to a stored count or balance, kept within the amounts that the protocol carries.
void addToStored(const char* key, long long amount);

}  // namespace online_core
