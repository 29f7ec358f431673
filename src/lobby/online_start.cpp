/*
 * Decides whether an online game can start and leaves its set-up where the match picks it up: in
 * the stored user data, the GameUtils fields and the socket's room flags. The checks change no
 * stored value, while the two store functions charge the entry without looking at the balance, so
 * serverReachable() and coinsCover() belong before them. A random room gets its seats from
 * onlineSeats() and forgets the last room; a friends room lays its own seats out.
 */
#include "lobby/online_start.h"

#include <algorithm>
#include <string>

#include "online/socket_utils.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/user_data.h"

namespace lobby {
namespace {

void countUp(const char* key) {
    stored::addToCount(key, 1);
}

// Widened before the minus sign, so negating the entry cannot overflow an int.
void payEntry(int entry) {
    UserData& data = *UserData::get();
    data.setStringForKey("entryAmount", std::to_string(entry));
    stored::addToBalance("Coin", -static_cast<long long>(entry));
}

void writeFirstSeats(const SeatPlan& seats, int count) {
    UserData& data = *UserData::get();
    GameUtils& game = *GameUtils::get();
    // Seats count from 0 but their keys from 1. With a count of 4, playerMode1 to playerMode4 are
    // written and later seats keep what they had; the clamp keeps the index inside the array.
    for (int s = 0; s < std::clamp(count, 0, rules::kMaxSeats); ++s) {
        const int kind = static_cast<int>(seats[static_cast<std::size_t>(s)]);
        data.setIntegerForKey(("playerMode" + std::to_string(s + 1)).c_str(), kind);
        game.playerMode[static_cast<std::size_t>(s)] = kind;
    }
}

}  // namespace

bool serverReachable() {
    return UserData::get()->getBoolForKey("isOnline", false) && SocketUtils::get()->isConnected();
}

void probeNetwork() {
    SocketUtils::get()->checkInterNet();
}

bool coinsCover(int entry) {
    return stored::balance("Coin") >= entry;
}

SeatPlan onlineSeats(int players) {
    players = std::clamp(players, 2, rules::kMaxSeats);
    SeatPlan seats{};
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        seats[static_cast<std::size_t>(s)] = s < players ? SeatType::Human : SeatType::Empty;
    }
    // The loop made seats 0 and 1 human; the second player moves to seat 2, opposite the first.
    if (players == 2) {
        seats[2] = SeatType::Human;
        seats[1] = SeatType::Empty;
    }
    return seats;
}

void storeRandomRoom(const OnlineGame& game, const RoomChoice& choice) {
    countUp(game.randomPlaysKey);
    payEntry(choice.entry);
    UserData::get()->setStringForKey("winAmount", std::to_string(choice.prize));
    writeFirstSeats(onlineSeats(choice.players), game.seatsWritten);
    forgetLastRoom();
    // A new room starts with none of the flags that a rejoin check or an old room left.
    SocketUtils::get()->clearRoomFlags();
    GameUtils& shared = *GameUtils::get();
    if (choice.rule) shared.ruleMode = static_cast<int>(*choice.rule);
}

void storeFriendsRoom(const OnlineGame& game, const RoomChoice& choice) {
    payEntry(choice.entry);
    // The room keys stay: the match asks for a new room and overwrites them with its answer.
    UserData::get()->setBoolForKey("ReJoin", false);
    SocketUtils::get()->clearRoomFlags();
    GameUtils& shared = *GameUtils::get();
    shared.isPWF = true;
    shared.isPWFJoiner = false;
    countUp(game.friendsPlaysKey);
    SeatPlan seats{};
    // Unlike onlineSeats(), this fills seats in a row: 2 players take seats 0 and 1.
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        seats[static_cast<std::size_t>(s)] = s < choice.players ? SeatType::Human : SeatType::Empty;
    }
    writeSeats(seats);
    if (choice.rule) shared.ruleMode = static_cast<int>(*choice.rule);
}

}  // namespace lobby
