/*
 * Reads settings through UserData and brings them into range in two ways: a choice outside its
 * range becomes the default, while counts and balances move to the nearest limit. The two adding
 * functions start from the checked value and write the result back; the others write nothing.
 */
#include "services/stored_values.h"

#include <algorithm>
#include <string>

#include "services/user_data.h"

namespace stored {
namespace {

int clamped(long long value, long long low, long long high) {
    return static_cast<int>(std::clamp(value, low, high));
}

}  // namespace

int choice(const char* key, int low, int high, int fallback) {
    const int v = UserData::get()->getIntegerForKey(key, fallback);
    return v >= low && v <= high ? v : fallback;
}

int count(const char* key) {
    return clamped(UserData::get()->getIntegerForKey(key, 0), 0, kMaxCount);
}

int balance(const char* key) {
    return clamped(UserData::get()->getIntegerForKey(key, 0), -kMaxAmount, kMaxAmount);
}

int addToCount(const char* key, long long by) {
    const int value = clamped(static_cast<long long>(count(key)) + by, 0, kMaxCount);
    UserData::get()->setIntegerForKey(key, value);
    return value;
}

int addToBalance(const char* key, long long by) {
    // Summed in 64 bits before clamping: 2,000,000,000 plus 500,000,000 would overflow an int, but
    // here gives 2,000,000,000.
    const int value = clamped(static_cast<long long>(balance(key)) + by, -kMaxAmount, kMaxAmount);
    UserData::get()->setIntegerForKey(key, value);
    return value;
}

int randomRoomPlayers() {
    // A stored 3 means 5 players; a missing key reads as 2, so 4 players.
    return choice("ompTotalPlayer", 0, 4, 2) + 2;
}

int avatar() {
    return choice("ProfileImgNo", 1, kAvatars, 1);
}

int country() {
    return choice("Country", 0, kCountries - 1, 0);
}

int level() {
    return choice("MyLvl", 1, kTopLevel, 1);
}

int language() {
    return choice("launguage_id", 0, kLanguages - 1, 0);
}

std::array<int, kLocalRows> rowColours(int rows) {
    std::array<int, kLocalRows> colours{};
    for (int r = 0; r < kLocalRows; ++r) colours[static_cast<std::size_t>(r)] = r;
    std::array<bool, kLocalRows> held{};
    for (int k = 0; k < std::min(rows, kLocalRows); ++k) {
        const std::string key = "p" + std::to_string(k + 1);
        const int c = UserData::get()->getIntegerForKey(key.c_str(), k);
        // One bad or repeated colour discards all the rows: p1 = 2 with p3 missing makes row 2
        // fall back to the held colour 2. The call with 0 rows skips this loop and returns the
        // plain order.
        if (c < 0 || c >= kLocalRows || held[static_cast<std::size_t>(c)]) return rowColours(0);
        held[static_cast<std::size_t>(c)] = true;
        colours[static_cast<std::size_t>(k)] = c;
    }
    return colours;
}

}  // namespace stored
