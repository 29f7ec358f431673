/*
 * Turns a match's outcome into changes of the stored coins and counts. bookResult branches on the
 * play mode: a win against the computer is counted and reported, an online place is counted and
 * paid, and a local multiplayer match changes nothing. Two separate flags, kept only in the ledger
 * object, limit the result and the refund to once each.
 */
#include "match/match_ledger.h"

#include <charconv>

#include "match/game_keys.h"
#include "match/match_host.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/user_data.h"

namespace match {
namespace {

UserData& data() {
    return *UserData::get();
}

void lower(const char* key) {
    const int value = data().getIntegerForKey(key, 0);
    data().setIntegerForKey(key, value > 0 ? value - 1 : 0);
}

}  // namespace

int storedAmount(const char* key) {
    const std::string text = data().getStringForKey(key, "0");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "250" gives 250, while "250x", "", "-5" and a value too
    // big for int give 0.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return 0;
    return value;
}

int playersInMatch(const MatchHost& host) {
    int count = 0;
    for (int seat = 0; seat < host.seatCount(); ++seat) {
        count += static_cast<int>(rules::takesPart(host.seat(seat).kind));
    }
    return count;
}

bool MatchLedger::localPlaceEarns() const {
    if (host_.seatAtPlace(0) == 0) return true;
    // Second place counts with three players but not with two, where it is the losing place.
    return host_.playMode() == GameMode::Online && host_.seatAtPlace(1) == 0 && playersInMatch(host_) != 2;
}

bool MatchLedger::bookResult() {
    if (booked_) return false;
    // Set even when nothing is earned, so a call made while the local place is still undecided
    // uses up the only booking.
    booked_ = true;
    switch (host_.playMode()) {
        case GameMode::VsComputer:
            if (host_.seatAtPlace(0) == 0) bookComputerWin();
            break;
        case GameMode::Online:
            bookOnlinePlace();
            break;
        case GameMode::LocalMultiplayer:
            break;
    }
    return true;
}

void MatchLedger::bookComputerWin() {
    const GameKeys& keys = gameKeys(host_.game());
    // Counted before the report reads the total, so a fifth win is sent as 5. Offline, the count
    // is still stored and only a flag is left.
    stored::addToCount(keys.computerWins, 1);
    if (!data().getBoolForKey("isOnline", false)) {
        data().setBoolForKey("isUpdateData", true);
        return;
    }
    host_.server().reportComputerWin(host_.game(), stored::count(keys.computerPlays),
                                     stored::count(keys.computerWins));
}

void MatchLedger::bookOnlinePlace() {
    if (!localPlaceEarns()) return;
    const GameKeys& keys = gameKeys(host_.game());
    stored::addToCount(GameUtils::get()->isPWF ? keys.friendsWins : keys.randomWins, 1);
    const bool first = host_.seatAtPlace(0) == 0;
    // First place adds the prize; second place gets back the amount of the entry.
    stored::addToBalance("Coin", storedAmount(first ? "winAmount" : "entryAmount"));
}

bool MatchLedger::refundEntry(bool friendsRoom) {
    if (refunded_) return false;
    refunded_ = true;
    stored::addToBalance("Coin", storedAmount("entryAmount"));
    const GameKeys& keys = gameKeys(host_.game());
    lower(friendsRoom ? keys.friendsPlays : keys.randomPlays);
    return true;
}

}  // namespace match
