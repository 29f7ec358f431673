// The requests to the game server. Every payload is written by protocol's writers; a request goes out only
// while the connection is open, and nothing is queued or retried.
#include "protocol/requests.h"

#include <spdlog/spdlog.h>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "online/core_context.h"
#include "online/match_context.h"
#include "online/socket_utils.h"
#include "services/fb_utils.h"
#include "services/game_utils.h"
#include "services/stored_values.h"
#include "services/user_data.h"

namespace {

// The stored ranges and the protocol's are separate constants; if one changes alone, the build
// stops here instead of the server refusing values at run time.
static_assert(stored::kMaxAmount == protocol::kMaxAmount && stored::kMaxCount == protocol::kMaxCount &&
                  stored::kCountries == protocol::kCountries && stored::kTopLevel == protocol::kMaxLevel,
              "the stored ranges are the ones the server takes");

UserData& data() {
    return *UserData::get();
}

// Gives a single space, not an empty string, when no id is stored.
std::string myId() {
    return data().getStringForKey("myID", " ");
}

RuleMode storedRuleMode() {
    return enumFromInt(GameUtils::get()->ruleMode, RuleMode::Classic, RuleMode::Arrow, RuleMode::Classic);
}

// Fills the fields that Play and CreateRoom share; a Room type must have all of them. The entry
// and the rule mode come from stored state, so they have to be set before the request is made.
template <class Room>
Room roomRequest(int roomSize, protocol::Game game) {
    Room room;
    room._id = myId();
    room.roomSize = roomSize;
    room.bootvalue = online_core::storedEntry();
    room.PM = game;
    room.LT = storedRuleMode();
    return room;
}

/// The avatar for "UAD". The signed-in player's Facebook picture goes as its link; while the link is not
/// known yet the number goes, and the picture follows with "PPP" once the link arrives ("isChangePic").
protocol::Avatar profileAvatar() {
    const int number = stored::avatar();
    // Only avatar 1 with a Facebook login stands for the link. Avatar 4, for example, goes as "4"
    // and leaves "isChangePic" untouched.
    if (number != 1 || !FBUtils::get()->isLogin()) return {std::to_string(number)};
    // Raised first and lowered only when the link is at hand, so every path that falls back to "1"
    // leaves it set.
    data().setBoolForKey("isChangePic", true);
    if (const std::string& link = FBUtils::get()->profilePicUrl; !link.empty()) {
        data().setBoolForKey("isChangePic", false);
        return {link};
    }
    // The link is requested a second later by an action on the running scene. Without a scene
    // nothing is requested here, though "isChangePic" stays set.
    if (engine::Director::exists()) {
        if (engine::Scene* scene = engine::Director::instance().runningScene()) {
            scene->runAction(engine::act::sequence(
                engine::act::delay(1), engine::act::call([] { FBUtils::get()->getProfilePicUrl(); })));
        }
    }
    return {"1"};
}

}  // namespace

// The result is false when the connection is closed and otherwise whatever emit returns. Callers
// change local state only on true, so a dropped request leaves the stored room and flags as they
// were.
bool SocketUtils::send(std::string_view event, const std::string& payload) const {
    if (!isConnected()) {
        spdlog::debug("\"{}\" dropped: not connected", event);
        return false;
    }
    // Names only: payloads carry the account's id, which stands for its sign-in.
    spdlog::debug("\"{}\" sent ({} bytes)", event, payload.size());
    return client->emit(event, payload);
}

// For account changes that the full profile can repeat. A failed send raises "isUpdateData", and
// updateAllUserDataWhenConnectToInterNet lowers it once the whole profile has gone out.
void SocketUtils::report(std::string_view event, const std::string& payload) {
    // Dropped, the change must reach the server with the next connection, or that login's answer erases it.
    if (!send(event, payload)) data().setBoolForKey("isUpdateData", true);
}

protocol::RoomSeat SocketUtils::storedRoomSeat() {
    protocol::RoomSeat seat;
    seat.room = data().getStringForKey("roomID", " ");
    // A negative "myNo" means no seat, which is what forgetRoom stores; pNo then keeps its default
    // instead of naming seat -1.
    if (const int own = data().getIntegerForKey("myNo", -1); own >= 0) seat.pNo = rules::ServerSeat{own};
    seat.uID = myId();
    return seat;
}

void SocketUtils::forgetRoom() {
    data().setBoolForKey("ReJoin", false);
    // Clears every possible seat, not just those of the last room, so a six-seat room leaves
    // nothing behind for a later four-seat one.
    for (int k = 1; k <= rules::kMaxSeats; ++k) {
        data().setStringForKey(online_match::numberedKey("opPic", k).c_str(), "1");
        data().setStringForKey(online_match::numberedKey("opName", k).c_str(), " ");
        // With the id gone, a late profile answer no longer matches a seat of the room that was
        // left.
        data().setStringForKey(online_match::numberedKey("opID", k).c_str(), " ");
    }
    data().setStringForKey("roomID", " ");
    data().setIntegerForKey("myNo", -1);
}

// The payload is parsed and then written again by the other overload, so text that cannot be read
// as a login never reaches the server.
void SocketUtils::logIn(const std::string& payload) {
    const auto login = protocol::readLogIn(payload);
    if (!login) {
        spdlog::warn("login not sent: {}", login.error());
        return;
    }
    logIn(*login);
}

void SocketUtils::logIn(const protocol::LogIn& login) {
    if (send(protocol::LogIn::kEvent, protocol::write(login))) spdlog::debug("login sent");
}

protocol::UpdateAllUserData SocketUtils::storedProfile() {
    protocol::UpdateAllUserData all;
    all.uId = myId();
    // Every value within what the server takes: one out of range would have it drop the whole update.
    all.VCW = stored::count("vsCompWin");
    all.TVC = stored::count("totalPlayVsComp");
    all.name = data().getStringForKey("PlayerName", "PlayerName");
    // This call has side effects: it may set "isChangePic" and schedule a request for the picture
    // link, so building a profile is more than a read.
    all.pic = profileAvatar();
    all.country = stored::country();
    all.lvl = stored::level();
    all.SVCW = stored::count("SvsCompWin");
    all.STVC = stored::count("StotalPlayVsComp");
    all.coin = stored::balance("Coin");
    return all;
}

protocol::LogIn SocketUtils::storedLogIn() {
    protocol::LogIn login;
    login.uID = data().getStringForKey("myID", " ");
    login.uName = data().getStringForKey("PlayerName", "PlayerName");
    // The login carries the avatar number even for a Facebook picture; the link travels with the
    // profile update instead.
    login.uPicLink = {std::to_string(stored::avatar())};
    login.Coin = stored::balance("Coin");  // beyond the server's range the login would be refused
    return login;
}

void SocketUtils::updateAllUserDataWhenConnectToInterNet() {
    // The flag is lowered only when the update was sent; after a failed send it keeps its value.
    if (send(protocol::UpdateAllUserData::kEvent, protocol::write(storedProfile()))) {
        data().setBoolForKey("isUpdateData", false);
    }
}

void SocketUtils::play(int roomSize, protocol::Game game) {
    // A new room is not a running friends match; left true from an earlier rejoin, this would keep
    // profile answers out of the waiting slots.
    isVsF = false;
    const auto room = roomRequest<protocol::Play>(roomSize, game);
    send(protocol::Play::kEvent, protocol::write(room));
}

void SocketUtils::createRoom(int roomSize, protocol::Game game) {
    isVsF = false;
    const auto room = roomRequest<protocol::CreateRoom>(roomSize, game);
    send(protocol::CreateRoom::kEvent, protocol::write(room));
}

// Only asks for the seat. The entry is taken from the stored coins in roomNotFound, once the
// server has accepted the join, and that handler ignores an acceptance when pendingJoin_ is empty.
void SocketUtils::joinRoom(const std::string& code, protocol::Game game) {
    protocol::JoinRoom join;
    join._id = myId();
    join.roomID = code;
    join.PM = game;
    join.coin = stored::balance("Coin");
    // The answer starts the game that asked, whichever lobby is on screen by then.
    if (send(protocol::JoinRoom::kEvent, protocol::write(join))) pendingJoin_ = game;
}

void SocketUtils::vsFPlay() {
    const protocol::FriendPlay start{data().getStringForKey("roomID", " ")};
    send(protocol::FriendPlay::kEvent, protocol::write(start));
}

void SocketUtils::ReConnectToRoom() {
    if (MatchView* match = online_match::shownMatch()) match->showReconnecting(false);
    const protocol::ReconnectToRoom back{storedRoomSeat()};
    // Set only after the request is sent, because this flag lets gameInformation apply the next
    // snapshot. The match view is told beforehand, so it shows the reconnecting state even when
    // the request is dropped.
    if (send(protocol::ReconnectToRoom::kEvent, protocol::write(back))) {
        data().setBoolForKey("isReconnecting", true);
    }
}

// Changes nothing locally; isRoomAvilable handles the answer and forgets the room if it is gone.
void SocketUtils::isRoomThere() {
    const protocol::IsRoomThere check{storedRoomSeat()};
    send(protocol::IsRoomThere::kEvent, protocol::write(check));
}

// The seat is read before forgetRoom erases the room id and "myNo". If the request is dropped, the
// room stays stored, so leaving or rejoining can still be tried.
void SocketUtils::leaveGame() {
    const protocol::LeaveGame leave{storedRoomSeat()};
    if (send(protocol::LeaveGame::kEvent, protocol::write(leave))) forgetRoom();
}

void SocketUtils::leaveRoomvsFriend() {
    const protocol::LeaveFriendRoom leave{storedRoomSeat()};
    if (send(protocol::LeaveFriendRoom::kEvent, protocol::write(leave))) forgetRoom();
}

void SocketUtils::diceTouch() {
    const protocol::Dice dice{data().getStringForKey("roomID", " ")};
    send(protocol::Dice::kEvent, protocol::write(dice));
}

// The seat is in the server's order, so a caller holding a local seat must convert it first.
void SocketUtils::coinTouch(rules::ServerSeat seat, rules::TokenIndex token) {
    const protocol::CoinTouch touch{data().getStringForKey("roomID", " "), seat, token};
    send(protocol::CoinTouch::kEvent, protocol::write(touch));
}

void SocketUtils::updateIsAuto(rules::ServerSeat seat) {
    const protocol::UpdateIsAuto back{data().getStringForKey("roomID", " "), seat};
    send(protocol::UpdateIsAuto::kEvent, protocol::write(back));
}

void SocketUtils::sendMsg(const protocol::SendMessage& message) {
    send(protocol::SendMessage::kEvent, protocol::write(message));
}

// The answer arrives in userInformation, which matches it by this id; several requests may
// therefore be open at once.
void SocketUtils::getUserInfo(const std::string& id) {
    const protocol::GetUserInfo ask{id};
    send(protocol::GetUserInfo::kEvent, protocol::write(ask));
}

void SocketUtils::getLeaderBoardDetails() {
    const protocol::GetLeaderBoard ask;
    send(protocol::GetLeaderBoard::kEvent, protocol::write(ask));
}

void SocketUtils::updateVsCPUwinAndPlay(int played, int won, protocol::Game game) {
    const protocol::UpdateVsComputer counts{myId(), played, won, game == protocol::Game::Ludo};
    spdlog::debug("games against the computer: {} played, {} won", played, won);
    report(protocol::UpdateVsComputer::kEvent, protocol::write(counts));
}

void SocketUtils::updatePlayerName(const std::string& name) {
    const protocol::UpdateName update{myId(), name};
    report(protocol::UpdateName::kEvent, protocol::write(update));
}

void SocketUtils::updateLvlNo(int level) {
    const protocol::UpdateLevel update{myId(), level};
    report(protocol::UpdateLevel::kEvent, protocol::write(update));
}

void SocketUtils::updatePlayerCoin(int coins) {
    const protocol::UpdateCoin update{myId(), coins};
    report(protocol::UpdateCoin::kEvent, protocol::write(update));
}

void SocketUtils::updatePlayerCountry(int country) {
    const protocol::UpdateCountry update{myId(), country};
    report(protocol::UpdateCountry::kEvent, protocol::write(update));
}

void SocketUtils::updatePlayerProfilePic(const std::string& payload) {
    const auto picture = protocol::readUpdatePicture(payload);
    if (!picture) {
        spdlog::warn("picture not sent: {}", picture.error());
        // Nothing can be sent from an unreadable payload, so the flag is raised directly and the
        // picture is left to the next full profile update.
        data().setBoolForKey("isUpdateData", true);
        return;
    }
    report(picture->kEvent, protocol::write(*picture));
}

// Uses send, not report: the full profile has no friend list, so raising "isUpdateData" would not
// make up for a dropped one.
void SocketUtils::FBFriendList(const std::string& text) {
    const protocol::FriendList list{text};
    send(protocol::FriendList::kEvent, protocol::write(list));
}
