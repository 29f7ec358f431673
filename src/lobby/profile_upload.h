#pragma once
// Profile changes reach the game server at once while it is connected; otherwise "isUpdateData" marks the
// profile for the next connection's login to carry.

namespace lobby {

/// The player is online and the connection is open.
bool profileOnline();
/// Marks the stored profile for upload (name, country: no request of their own exists yet).
void markProfileForUpload();
/// Sends avatar `number` when online, else marks the profile.
void uploadAvatar(int number);

}  // namespace lobby
