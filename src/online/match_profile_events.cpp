// Opponents' profiles and chat messages: both belong to a seat, found by its user id or its server seat.
#include <spdlog/spdlog.h>

#include "online/match_context.h"
#include "online/socket_utils.h"
#include "protocol/events.h"
#include "services/fb_utils.h"
#include "services/game_utils.h"
#include "services/user_data.h"

using namespace online_match;

namespace {

UserData& data() {
    return *UserData::get();
}

// Seats are numbered from 1 here, one above the server seat, so server seat 0 is stored under
// number 1. storedFace reads the name and picture back with the same numbering, so the two must
// change together.
void storeProfile(int player, const protocol::UserInfo& info) {
    const auto key = [player](std::string_view prefix) { return numberedKey(prefix, player); };
    data().setStringForKey(key("opName").c_str(), info.name);
    data().setStringForKey(key("opPic").c_str(), info.pic.text);
    data().setIntegerForKey(key("opCountry").c_str(), info.country);
    data().setIntegerForKey(key("opCoin").c_str(), info.coin);
    data().setIntegerForKey(key("oplvlNo").c_str(), info.lvlNo);
    data().setIntegerForKey(key("opwinGame").c_str(), info.winGame);
    data().setIntegerForKey(key("opwinRate").c_str(), info.winRate);
}

}  // namespace

// The answer names a user, not a seat, so the seat is found by comparing the id with the stored
// "opID" values. Those must be stored before the profile is asked for, as gameInformation does.
void SocketUtils::userInformation(const std::string& text) {
    if (!isOnline()) return;
    const auto info = accepted(protocol::readUserInfo(text), protocol::event::kUserInfo);
    if (!info) return;
    spdlog::debug(R"(profile of "{}": {}, picture "{}", country {})", info->id, info->name, info->pic.text,
                  info->country);
    if (info->id == "0") return;
    MatchView* match = onlineMatch();
    const int seats = match ? seatsOf(*match) : 4;

    // Only a friends room still waiting for its start takes players into slots. The player's own
    // profile is left out, and isVsF keeps a running match from being treated as a waiting room.
    if ((match != nullptr) && info->id != data().getStringForKey("myID", "") && GameUtils::get()->isPWF &&
        !isVsF) {
        const WaitingPlayer player{info->id, info->name, builtInAvatar(info->pic.text)};
        // The download below is this player's: it goes to the slot just taken or to none, never to the
        // slot of an earlier answer.
        const auto slot = match->takeWaitingSlot(player);
        picSlotNo = slot && info->pic.longerThanNumber() ? *slot : 100;
    }

    // The four-seat board shows a built-in avatar or a download; the larger boards keep theirs but for a
    // picture link.
    const bool fetched = seats == 4 ? info->pic.longerThanNumber() : info->pic.isLink();
    for (int player = 1; player <= seats; ++player) {
        if (data().getStringForKey(numberedKey("opID", player).c_str(), "") != info->id) continue;
        // Stored before the seat is mapped, so the profile is kept even when no match is shown or
        // the seat has no local place.
        storeProfile(player, *info);
        const auto seat = localSeat(rules::ServerSeat{player - 1}, seats);
        if (!seat) continue;
        if (match) {
            OpponentInfo shown{*seat,      info->id,    info->name,    std::nullopt, info->country,
                               info->coin, info->lvlNo, info->winGame, info->winRate};
            if (seats == 4 && !fetched) shown.avatar = builtInAvatar(info->pic.text);
            match->showOpponent(shown);
        }
        // The picture file carries the local seat, not the server seat: for local seat 2 it is
        // "player2.png".
        if (fetched) {
            picPlayerNo = seat->value;
            FBUtils::get()->updateWithUrl(info->pic.text, "player" + std::to_string(seat->value) + ".png");
        }
    }
}

// The sender arrives as a server seat and is turned into the local seat for the view. Without a
// shown match the text is not even parsed.
void SocketUtils::reciveMsg(const std::string& text) {
    MatchView* match = onlineMatch();
    if (!match) return;
    const auto message = accepted(protocol::readReceiveMessage(text), protocol::event::kReceiveMessage);
    if (!message) return;
    const auto seat = localSeat(message->pNo, seatsOf(*match));
    if (!seat) {
        spdlog::warn("\"RMSG\" ignored: seat {} is not in the room", message->pNo.value);
        return;
    }
    ChatMessage shown{*seat, message->name, message->msg, {}};
    // A picture message shows its frame alone; any text sent with it is dropped.
    if (message->picture) {
        shown.pictureFrame = message->picture->frameName();
        shown.text.clear();
    }
    match->showChatMessage(shown);
}
