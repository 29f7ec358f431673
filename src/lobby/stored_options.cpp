#include "lobby/stored_options.h"

#include <string>

#include "services/user_data.h"

namespace lobby {

int storedChoice(const char* key, int low, int high, int fallback) {
    const int v = UserData::get()->getIntegerForKey(key, fallback);
    return v >= low && v <= high ? v : fallback;
}

int storedLanguage() {
    return storedChoice("launguage_id", 0, 1, 0);
}

std::array<int, kLocalRows> storedRowColours() {
    std::array<int, kLocalRows> colours{};
    std::array<bool, kLocalRows> held{};
    bool valid = true;
    for (int k = 0; k < kLocalRows; ++k) {
        const std::string key = "p" + std::to_string(k + 1);
        const int c = UserData::get()->getIntegerForKey(key.c_str(), k);
        if (c < 0 || c >= kLocalRows || held[static_cast<std::size_t>(c)]) {
            valid = false;
            break;
        }
        held[static_cast<std::size_t>(c)] = true;
        colours[static_cast<std::size_t>(k)] = c;
    }
    if (!valid) {
        for (int k = 0; k < kLocalRows; ++k) colours[static_cast<std::size_t>(k)] = k;
    }
    return colours;
}

}  // namespace lobby
