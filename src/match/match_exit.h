#pragma once
// The one way out of a match: to its game's lobby, telling the server first in an online match.
namespace match {

class MatchHost;
class MatchLedger;

/// The "openMode" that reopens no set-up panel in the lobby.
inline constexpr int kNoOpenMode = -1;

/// Stores `openMode`, leaves the online room ("LG") when the match is online, and goes to the lobby.
void leaveMatch(MatchHost& host, int openMode);

/// Yes in the friends room's leave confirmation: leaves the room ("LRvsF"), gives the entry back and goes
/// to the lobby; only the first call of a match does anything.
void leaveFriendsRoom(MatchHost& host, MatchLedger& ledger);

}  // namespace match
