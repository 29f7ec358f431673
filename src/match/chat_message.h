#pragma once
// What the players say to each other in an online match: the twelve fixed phrases and the message that the
// player's own chat sends to the room.
#include <array>
#include <functional>
#include <string>

#include "protocol/requests.h"

namespace match {

inline constexpr int kChatPhrases = 12;

/// The fixed phrases in English, by the tag of their button; they are shown and sent translated.
const std::array<const char*, kChatPhrases>& chatPhrases();
/// The translated phrase of a tag; empty for a tag out of range.
std::string chatPhrase(int tag);

/// The player's own message from the stored room, name and server seat ("roomID", "PlayerName",
/// "myNo"); a picture message carries the picture's frame name as `msg`.
protocol::SendMessage ownChatMessage(std::string msg, bool picture);

/// Hands a finished message to the game server; the client drops it while it is not connected.
using ChatSend = std::function<void(const protocol::SendMessage&)>;

}  // namespace match
