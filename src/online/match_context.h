#pragma once
// What every match event handler asks first: is a match of this kind on screen, is the player online,
// which seat is the player's own, and where a server seat sits on this device.
#include <spdlog/spdlog.h>

#include <optional>
#include <string>
#include <string_view>

#include "protocol/parsed.h"
#include "rules/seats.h"
#include "services/views.h"

namespace online_match {

/// Built-in avatars are numbered 1 to this.
inline constexpr int kAvatars = 20;

/// The match on screen: the current scene is a match scene and the match that registered last is that
/// scene's. Null otherwise, also before any match was built.
MatchView* shownMatch();
/// The match on screen when it plays online, the only match that the server's room events address; a
/// match against the computer or on one device never hears of a room. Null otherwise.
MatchView* onlineMatch();
/// As onlineMatch(), only for the Ludo match or only for the Snakes & Ladders match.
MatchView* onlineLudoMatch();
MatchView* onlineSnakesMatch();
bool isLudo(const MatchView& match);

/// Seats on the match's board: 4, 5 or 6 in Ludo, 4 in Snakes & Ladders.
int seatsOf(const MatchView& match);
/// The persisted "isOnline".
bool isOnline();
/// The persisted own server seat ("myNo"); seat 0 when none was stored.
rules::ServerSeat ownSeat();
/// The local seat of a server seat in a room of `seats`; nothing when the seat or the own seat is outside
/// the room.
std::optional<rules::LocalSeat> localSeat(rules::ServerSeat seat, int seats);

/// A numbered persisted key: "opName" and 3 give "opName3".
std::string numberedKey(std::string_view prefix, int number);
/// The built-in avatar that a stored or sent avatar text names; 1 when it names none.
int builtInAvatar(std::string_view text);
/// The downloaded picture of a local seat ("player<seat>.png" in the writable directory), or empty when
/// there is none.
std::string seatPictureFile(rules::LocalSeat seat);
/// Stores a seat kind for a local seat, in the settings and in the shared game state.
void storeSeatKind(rules::LocalSeat seat, SeatType kind);

/// The payload's value, or nothing with a log line naming the event and the reason.
template <class T>
std::optional<T> accepted(const protocol::Parsed<T>& parsed, std::string_view event) {
    if (parsed) return parsed.value();
    spdlog::warn("\"{}\" ignored: {}", event, parsed.error());
    return std::nullopt;
}

}  // namespace online_match
