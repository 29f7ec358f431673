/*
 * Turns the values stored for a room's players into a profile that can be shown as it is.
 * storedProfile works out the key number from the local seat, reads the keys under that number and
 * puts each picture number and count through a check. A missing number reads as 0 and a missing
 * text as empty, which the checks turn into defaults.
 */
#include "match/player_card_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "engine/core/director.h"
#include "engine/io/files.h"
#include "services/user_data.h"

namespace match {
namespace {

/// An avatar value of more than two characters is a picture address, not a number.
constexpr std::size_t kAvatarNumberLength = 2;

int storedInt(const std::string& key) {
    return UserData::get()->getIntegerForKey(key.c_str(), 0);
}

/// The picture that the online client downloaded for a seat, when it is there.
std::optional<std::string> downloadedPicture(int seat) {
    if (!engine::Director::exists()) return std::nullopt;
    const auto path = engine::Director::instance().files().writablePath(fmt::format("player{}.png", seat));
    std::error_code ignored;
    // The overload with an error code doesn't throw; a failed look-up counts as no picture.
    if (!path || !std::filesystem::is_regular_file(*path, ignored)) return std::nullopt;
    return path->string();
}

}  // namespace

int profileKeyNumber(int seat, int seats) {
    if (seats <= 0) return 1;
    const int own = UserData::get()->getIntegerForKey("myNo", 0);
    // Local seats are counted from the own one. With own seat 2 of 4, local seat 3 gives 5 % 4 =
    // 1, so key 2. Adding `seats` again keeps a negative sum in range: -1 becomes 3.
    const int server = ((seat + own) % seats + seats) % seats;
    return server + 1;
}

std::string avatarFrame(const std::string& number) {
    int n = 0;
    const char* end = number.data() + number.size();
    const auto [at, error] = std::from_chars(number.data(), end, n);
    // The whole text must be a number: "7" gives avatar 7, while "7a", "21" and an empty text give
    // avatar 1.
    const bool known = error == std::errc{} && at == end && n >= 1 && n <= kAvatarPictures;
    return fmt::format("S1_avtar_{}.png", known ? n : 1);
}

std::string flagFrame(int country) {
    // Valid numbers run from 0 to 192, so 193 already gives flag 0.
    return fmt::format("{}.png", country >= 0 && country < kFlagPictures ? country : 0);
}

PlayerProfile storedProfile(int seat, int seats) {
    const int k = profileKeyNumber(seat, seats);
    const UserData& data = *UserData::get();
    PlayerProfile p;
    const std::string avatar = data.getStringForKey(fmt::format("opPic{}", k).c_str(), "");
    if (avatar.size() > kAvatarNumberLength) {
        // The file goes by the local seat, while the keys go by `k`.
        p.avatar = downloadedPicture(seat).value_or(avatarFrame("1"));
    } else {
        p.avatar = avatarFrame(avatar);
    }
    p.flag = flagFrame(storedInt(fmt::format("opCountry{}", k)));
    p.name = data.getStringForKey(fmt::format("opName{}", k).c_str(), "");
    p.coins = std::max(0, storedInt(fmt::format("opCoin{}", k)));
    p.level = std::max(0, storedInt(fmt::format("oplvlNo{}", k)));
    p.wins = std::max(0, storedInt(fmt::format("opwinGame{}", k)));
    p.winRate = std::clamp(storedInt(fmt::format("opwinRate{}", k)), 0, 100);
    return p;
}

}  // namespace match
