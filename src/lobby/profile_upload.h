#pragma once
// Profile changes reach the game server at once while it is connected; otherwise "isUpdateData" marks the
// profile for the next connection's login to carry.
#include <string>

namespace lobby {

/// The player is online and the connection is open.
bool profileOnline();
/// Marks the stored profile for upload.
void markProfileForUpload();
/// Each sends its change when online, else marks the profile.
void uploadAvatar(int number);
void uploadName(const std::string& name);
void uploadCountry(int country);

}  // namespace lobby
