#pragma once
// The persisted values read by kind, each checked against its range: a store may hold anything (an old
// version's value, a hand edit, a half-written file), and a value out of range reads as its default or is
// clamped into range, so that nothing is indexed by it, nothing overflows and the game server takes
// whatever is sent from it. The stored text itself is left as it is until the game writes the key anew.
#include <array>

namespace stored {

/// The largest coin amount and game counter that the game server takes.
inline constexpr int kMaxAmount = 2'000'000'000;
inline constexpr int kMaxCount = 2'000'000'000;
inline constexpr int kAvatars = 20;     ///< built-in avatar pictures 1 to 20
inline constexpr int kCountries = 193;  ///< country numbers 0 ("None") to 192
inline constexpr int kTopLevel = 101;
inline constexpr int kLanguages = 2;  ///< the languages that can be chosen: 0 English, 1 Hindi
inline constexpr int kLocalRows = 6;

/// The int under `key` when it lies in [low, high], else `fallback`.
int choice(const char* key, int low, int high, int fallback);
/// A game or win counter ("vsCompWin", "totalPlayVsComp", ...): 0 to kMaxCount, below 0 reads 0.
int count(const char* key);
/// A coin balance ("Coin"): clamped into -kMaxAmount to kMaxAmount (a join may charge below 0).
int balance(const char* key);
/// Adds to a counter or a balance, saturating at its range, and gives the new value.
int addToCount(const char* key, long long by);
int addToBalance(const char* key, long long by);
/// Players of a random online room from "ompTotalPlayer" (players beyond two): 2 to 6; a count outside that
/// reads as the key's default, 4 players.
int randomRoomPlayers();
/// "ProfileImgNo": 1 to 20, else 1.
int avatar();
/// "Country": 0 to 192, else 0.
int country();
/// "MyLvl": 1 to the top level, else 1.
int level();
/// "launguage_id": 0 or 1, else 0 (English).
int language();
/// The colours of the first `rows` local rows ("p1".."p6"): each a colour 0..5 that no other of these rows
/// holds. Stored colours that are not so read as row k holding colour k; rows from `rows` on hold k.
std::array<int, kLocalRows> rowColours(int rows = kLocalRows);

}  // namespace stored
