/*
 * Brings the stored settings and the shared game state into step at startup. Most keys sit in a
 * list of names with typed fallbacks, and each is read and written back through UserData. The
 * sound, music and vibration switches, player modes, board options and rules are handled apart,
 * because they are also copied into GameUtils. Stored values win throughout; a fallback counts
 * only where a key has none yet.
 */
#include "app/startup_catalogue.h"

#include <string>
#include <variant>
#include <vector>

#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/user_data.h"

namespace {

// The type held in fallback also selects the UserData getter and setter, so it has to match the
// type with which the rest of the game reads the key.
struct Entry {
    std::string key;
    std::variant<bool, int, std::string> fallback;
};

// Adds six entries numbered from 1: the stem "opPic" gives opPic1 to opPic6, all with the same
// fallback.
void addNumbered(std::vector<Entry>& out, const char* stem,
                 const std::variant<bool, int, std::string>& fallback) {
    for (int k = 1; k <= 6; ++k) out.push_back({stem + std::to_string(k), fallback});
}

std::vector<Entry> catalogue() {
    std::vector<Entry> c = {
        {"ReJoin", false},
        {"isReconnecting", false},
        {"isOnline", false},
        {"isLogIn", false},
        {"isChangePic", false},
        {"isUpdateData", false},
        {"rateUsDone", false},
        {"vsCompWin", 0},
        {"totalPlayVsComp", 0},
        {"vsOMPWin", 0},
        {"totalPlayVsOMP", 0},
        {"vsOVsFWin", 0},
        {"totalPlayVsF", 0},
        {"BTwin", 0},
        {"MyLvl", 1},
        {"Country", 0},
        {"SvsCompWin", 0},
        {"StotalPlayVsComp", 0},
        {"SvsOMPWin", 0},
        {"StotalPlayVsOMP", 0},
        {"SvsOVsFWin", 0},
        {"StotalPlayVsF", 0},
        {"openMode", -1},
        {"myID", std::string(" ")},
        {"roomID", std::string(" ")},
        {"myNo", -1},
        {"Coin", 0},
    };
    // Text fallbacks are spelled as std::string to name the variant's string alternative outright;
    // a bare literal is a pointer, which can also convert to bool.
    addNumbered(c, "opName", std::string());
    addNumbered(c, "opID", std::string());
    addNumbered(c, "opPic", std::string("1"));
    addNumbered(c, "opCountry", 0);
    addNumbered(c, "opCoin", 0);
    addNumbered(c, "oplvlNo", 1);
    addNumbered(c, "opwinGame", 0);
    addNumbered(c, "opwinRate", 0);
    c.push_back({"entryAmount", std::string("0")});
    c.push_back({"winAmount", std::string("0")});
    // The fallback is one less than the number in the key: p1 gets 0 and p6 gets 5.
    for (int k = 1; k <= 6; ++k) c.push_back({"p" + std::to_string(k), k - 1});
    for (const auto& [key, fallback] : std::vector<std::pair<const char*, int>>{{"pwfTotalPlayer", 0},
                                                                                {"ompTotalPlayer", 2},
                                                                                {"compTotalPlayer", 1},
                                                                                {"compCoinNo", 0},
                                                                                {"localTotalPlayer", 2},
                                                                                {"ProfileImgNo", 1},
                                                                                {"EMH", 0}}) {
        c.push_back({key, fallback});
    }
    // Here the fallback is the key's own name, so player3 starts as "player3".
    for (int k = 1; k <= 6; ++k) c.push_back({"player" + std::to_string(k), "player" + std::to_string(k)});
    c.push_back({"PlayerName", std::string("PlayerName")});
    return c;
}

// Reads the key with its fallback and stores the result under the same key. With 250 stored for
// Coin, 250 is written again; with nothing stored, the 0 from the list is. The last branch can
// take the string without a check, since bool and int are ruled out by then.
void readAndWriteBack(UserData& data, const Entry& e) {
    const char* key = e.key.c_str();
    if (const bool* b = std::get_if<bool>(&e.fallback)) {
        data.setBoolForKey(key, data.getBoolForKey(key, *b));
    } else if (const int* i = std::get_if<int>(&e.fallback)) {
        data.setIntegerForKey(key, data.getIntegerForKey(key, *i));
    } else {
        data.setStringForKey(key, data.getStringForKey(key, std::get<std::string>(e.fallback)));
    }
}

// Index 0 belongs to gameRule1, so gameRule3 falls back to the third value, true.
constexpr bool kRuleDefaults[9] = {true, false, true, false, false, false, true, true, false};

}  // namespace

void loadStartupCatalogue() {
    UserData& data = *UserData::get();
    GameUtils& game = *GameUtils::get();
    game.setSFXEnabled(data.getBoolForKey("isSFXEnable", true));
    game.setBGMEnabled(data.getBoolForKey("isBGMEnable", true));
    game.seVibrateEnabled(data.getBoolForKey("isVibrateEnable", true));

    // The list is built afresh for this loop, and the temporary vector lives until the loop ends.
    for (const Entry& e : catalogue()) readAndWriteBack(data, e);

    for (int k = 1; k <= 6; ++k) {
        const std::string key = "playerMode" + std::to_string(k);
        // Keys count from 1 and the array from 0: playerMode3 lands in playerMode[2], or 2 does if
        // nothing is stored. The next loop writes the array back to the same keys.
        game.playerMode[static_cast<size_t>(k - 1)] = data.getIntegerForKey(key.c_str(), 2);
    }
    for (int k = 1; k <= 6; ++k) {
        const std::string key = "playerMode" + std::to_string(k);
        data.setIntegerForKey(key.c_str(), game.playerMode[static_cast<size_t>(k - 1)]);
    }

    game.SpeedBar = data.getFloatForKey("SpeedBar", 0.46f);
    game.startCoinNo = data.getIntegerForKey("startCoinNo", 6);
    game.coinOptions = data.getIntegerForKey("coinOptions", 4);
    // These lines repeat the fallbacks of the three reads above. Change them in pairs, or a first
    // start would play with one value and store another.
    data.setFloatForKey("SpeedBar", data.getFloatForKey("SpeedBar", 0.46f));
    data.setIntegerForKey("startCoinNo", data.getIntegerForKey("startCoinNo", 6));
    data.setIntegerForKey("coinOptions", data.getIntegerForKey("coinOptions", 4));

    for (int k = 1; k <= 9; ++k) {
        const std::string key = "gameRule" + std::to_string(k);
        game.gameRule[static_cast<size_t>(k - 1)] = data.getBoolForKey(key.c_str(), kRuleDefaults[k - 1]);
    }
    for (int k = 1; k <= 9; ++k) {
        const std::string key = "gameRule" + std::to_string(k);
        // Takes its fallback from the same table as the loop above, so the stored rules and those
        // in memory agree.
        data.setBoolForKey(key.c_str(), data.getBoolForKey(key.c_str(), kRuleDefaults[k - 1]));
    }

    // Counts one start for each call, so this function should run once per launch; the splash
    // calls it from build.
    stored::addToCount("gameCounter", 1);
}
