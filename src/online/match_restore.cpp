// The way back into a room: the match snapshot "GI" and the friends waiting room "vsFRC".
#include <spdlog/spdlog.h>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "online/core_context.h"
#include "online/match_context.h"
#include "online/socket_utils.h"
#include "protocol/events.h"
#include "protocol/snapshot.h"
#include "rules/prizes.h"
#include "services/game_utils.h"
#include "services/user_data.h"

using namespace online_match;

namespace {

// While a snapshot's match is young, profile answers leave the waiting room alone.
constexpr float kRunningRoomHold = 120;
constexpr int kRunningRoomHoldTag = 0x56534652;

UserData& data() {
    return *UserData::get();
}

// Seats are counted in int while the containers index by size_t. The index must not be negative:
// -1 would become a huge position.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

/// The entry of the rejoined room: the snapshot's, or the stored one when the snapshot gives none.
int roomEntry(const protocol::GameInfo& info) {
    return info.bValue > 0 ? info.bValue : online_core::storedEntry();
}

// Builds a face from what storeProfile saved, so a rejoined board has names and pictures before
// fresh profile answers arrive. The stored values go by server seat plus one, while the picture
// file goes by local seat.
MatchSnapshot::Face storedFace(rules::ServerSeat server, rules::LocalSeat seat) {
    MatchSnapshot::Face face;
    face.name = data().getStringForKey(numberedKey("opName", server.value + 1).c_str(), "");
    const protocol::Avatar pic{data().getStringForKey(numberedKey("opPic", server.value + 1).c_str(), "")};
    face.avatar = builtInAvatar(pic.text);
    if (pic.longerThanNumber()) face.picture = seatPictureFile(seat);
    return face;
}

/// Everything per seat, from server-seat order to local seats; also stores the seat kinds.
void rotateSeats(const protocol::GameInfo& info, bool ludo, MatchSnapshot& snap) {
    const int n = snap.seats;
    const rules::ServerSeat own = ownSeat();
    // gameInformation clears "ReJoin" only after this function has run; cleared earlier, the faces
    // would never be filled.
    const bool rejoin = data().getBoolForKey("ReJoin", false);
    if (rejoin) snap.faces.emplace();
    for (int s = 0; s < n; ++s) {
        const rules::ServerSeat server{s};
        const auto local = localSeat(server, n);
        // A server seat without a local place is skipped, and nothing is stored for it.
        if (!local) continue;
        const std::size_t l = at(local->value);
        // The server plays for a player who dropped out; the seat is still that player's.
        const SeatType kind = info.playMode[at(s)] == SeatType::CPU ? SeatType::Human : info.playMode[at(s)];
        snap.kind[l] = kind;
        storeSeatKind(*local, kind);
        snap.finished[l] = info.IPW[at(s)];
        snap.left[l] = info.isPLeave[at(s)];
        snap.hasKilled[l] = info.IPKAO[at(s)];
        if (ludo) {
            const auto& tokens = info.ludoPos[at(s)];
            for (std::size_t t = 0; t < tokens.size(); ++t) {
                const rules::ludo::TokenPos pos = tokens[t];
                // Only ring squares depend on which seat is looking, so only they are rotated; a
                // position off the ring is copied as it is.
                snap.ludo[l][t] =
                    pos.onRing() ? rules::ludo::TokenPos::ring(rules::ringSquareToLocal(pos.square(), own, n))
                                 : pos;
            }
        } else if (info.snakesPos[at(s)]) {
            snap.snakes[l] = *info.snakesPos[at(s)];
        }
        if (rejoin) (*snap.faces)[l] = storedFace(server, *local);
    }
}

/// The finishing order by local seat; a seat listed twice keeps its first place only.
void rotatePlaces(const protocol::GameInfo& info, MatchSnapshot& snap) {
    const int n = snap.seats;
    for (int place = 0; place < n; ++place) {
        // Places are not closed up. If the server lists seats 2, 2 and 1, place 0 gets seat 2,
        // place 1 stays empty and place 2 still gets seat 1, each as its local seat.
        const auto& server = info.WKN[at(place)];
        const auto local = server ? localSeat(*server, n) : std::nullopt;
        if (!local) continue;
        bool taken = false;
        // Comparing with earlier places is enough, since later ones are not filled yet. An empty
        // place never equals a seat that was found.
        for (int p = 0; p < place; ++p) taken = taken || snap.places[at(p)] == local;
        if (taken) {
            spdlog::warn("\"GI\": seat {} is listed at more than one place", server->value);
            continue;
        }
        snap.places[at(place)] = local;
    }
}

/// Lets profile answers fill a friends waiting room again once the rejoined match has settled; the hold
/// ends with the scene it runs on.
void holdRunningRoom(SocketUtils& client) {
    if (!engine::Director::exists()) return;
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    // A second snapshot restarts the full 120 seconds; otherwise the earlier hold would end the
    // new one too soon.
    scene->stopActionByTag(kRunningRoomHoldTag);
    // The callback keeps a reference to the client, so the client must outlive this action.
    auto hold = engine::act::sequence(engine::act::delay(kRunningRoomHold),
                                      engine::act::call([&client] { client.setIsVsFfalse(); }));
    hold->setTag(kRunningRoomHoldTag);
    scene->runAction(std::move(hold));
}

}  // namespace

// Applies a snapshot only while "isReconnecting" is set, which ReConnectToRoom does once its
// request is sent. The flag is cleared after the snapshot is applied, so one refused on the way
// leaves it set and a later snapshot can still be taken.
void SocketUtils::gameInformation(const std::string& text) {
    spdlog::debug("match snapshot received");
    data().setBoolForKey("isOnline", true);
    MatchView* match = onlineMatch();
    if (!match) return;
    match->onlineRejoined();
    if (!data().getBoolForKey("isReconnecting", false)) return;

    const bool ludo = isLudo(*match);
    const int n = seatsOf(*match);
    const protocol::SnapshotTable table{ludo ? protocol::Game::Ludo : protocol::Game::Snakes, n};
    const auto info = accepted(protocol::readGameInfo(text, table), protocol::event::kGameInfo);
    if (!info) return;
    // The rotation into local seats is built on the own seat, so it is checked before any id or
    // seat kind is stored.
    if (ownSeat().value < 0 || ownSeat().value >= n) {
        spdlog::warn("\"GI\" ignored: own seat {} is not on the board", ownSeat().value);
        return;
    }

    GameUtils& game = *GameUtils::get();
    game.ruleMode = static_cast<int>(info->LT);
    for (int s = 0; s < n; ++s) {
        const std::string& id = info->pIDs[at(s)];
        if (id == "0") continue;
        // The id is stored before the profile is requested, because userInformation finds the seat
        // through it. An id of "0" is passed over, as it is there.
        data().setStringForKey(numberedKey("opID", s + 1).c_str(), id);
        if (isConnected()) getUserInfo(id);
    }
    MatchSnapshot snap;
    snap.seats = n;
    snap.rule = info->LT;
    snap.dice = info->DP;
    snap.friendsRoom = info->isvF;
    rotateSeats(*info, ludo, snap);
    rotatePlaces(*info, snap);
    data().setBoolForKey("ReJoin", false);

    game.isPWF = info->isvF;
    if (info->isvF) {
        game.isRejoinInGame = false;
        int humans = 0;
        // Counted after rotateSeats, which has turned CPU seats into human ones. Human, CPU,
        // Human, Empty gives 3, so a player who dropped out still counts towards the prize.
        for (int i = 0; i < n; ++i) humans += snap.kind[at(i)] == SeatType::Human ? 1 : 0;
        data().setStringForKey("winAmount", std::to_string(rules::friendsPrize(roomEntry(*info), humans)));
    }
    updateIsAuto(ownSeat());
    match->applySnapshot(snap);
    data().setBoolForKey("isReconnecting", false);
    holdRunningRoom(*this);
}

void SocketUtils::vsFReconnect(const std::string& text) {
    MatchView* match = onlineMatch();
    if (!match) return;
    const auto room = accepted(protocol::readFriendRoomBack(text), protocol::event::kFriendRoomBack);
    if (!room) return;
    data().setBoolForKey("isReconnecting", false);
    data().setBoolForKey("isOnline", true);
    // The room is rebuilt before the profiles are requested, since their answers take slots in it
    // through userInformation.
    match->rebuildWaitingRoom(data().getStringForKey("roomID", ""));
    for (const std::string& id : room->pIDs) {
        if (id != "0" && isConnected()) getUserInfo(id);
    }
}
