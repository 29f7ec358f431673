#pragma once
// What the player card shows of a seat: the profile that the online client stored for the room's players
// under "opName1".."opName6" and their siblings, numbered by the server's seats. Every value is checked here,
// so that a damaged or missing key shows a safe default.
#include <string>

namespace match {

/// The built-in avatars and the country flags that the art set has.
inline constexpr int kAvatarPictures = 20;
inline constexpr int kFlagPictures = 193;

struct PlayerProfile {
    /// A built-in avatar's frame or a downloaded picture's path. A picture whose download has not arrived
    /// shows avatar 1, never the face of the player shown before.
    std::string avatar = "S1_avtar_1.png";
    std::string flag = "0.png";
    std::string name;
    int coins = 0;
    int level = 0;
    int wins = 0;
    int winRate = 0;  ///< percent
};

/// The number k of the keys ("opName<k>") of the player at local seat `seat` on a board of `seats`.
int profileKeyNumber(int seat, int seats);

/// The built-in avatar frame of a stored avatar number; avatar 1 for one the art set lacks.
std::string avatarFrame(const std::string& number);
/// The flag frame of a country number; the neutral flag 0 for one the art set lacks.
std::string flagFrame(int country);

/// The stored profile of the player at local seat `seat`.
PlayerProfile storedProfile(int seat, int seats);

}  // namespace match
