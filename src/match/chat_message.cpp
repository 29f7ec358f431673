/*
 * Turns a phrase button's tag into translated text and wraps outgoing chat in the request for the
 * room, reading the room, name and seat from the stored user data at each call.
 */
#include "match/chat_message.h"

#include <algorithm>

#include "services/translate.h"
#include "services/user_data.h"

namespace match {

const std::array<const char*, kChatPhrases>& chatPhrases() {
    // The position is the tag, so tag 2 is "Good Game". A list shorter than kChatPhrases would
    // still compile and leave null pointers at its end.
    static constexpr std::array<const char*, kChatPhrases> phrases{
        "Today is your day", "Well played",       "Good Game", "Today is my day", "Hehehehe",       "OPPS!!",
        "Nice Move",         "Please don't kill", "Thanks",    "Play Fast",       "I will eat you", "Hi"};
    return phrases;
}

std::string chatPhrase(int tag) {
    if (tag < 0 || tag >= kChatPhrases) return {};
    return translate(chatPhrases()[static_cast<std::size_t>(tag)]);
}

protocol::SendMessage ownChatMessage(std::string msg, bool picture) {
    const UserData& data = *UserData::get();
    protocol::SendMessage m;
    m.roomID = data.getStringForKey("roomID", "");
    m.name = data.getStringForKey("PlayerName", "");
    m.msg = std::move(msg);
    // A damaged negative seat goes out as seat 0, which the server can place.
    m.pNo = rules::ServerSeat{std::max(0, data.getIntegerForKey("myNo", 0))};
    m.emoji = picture;
    return m;
}

}  // namespace match
