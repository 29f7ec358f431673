/*
 * Runs an online match from the room request to the result by keeping a small state (seat on turn,
 * places, finished seats, game-over and roll-sent flags) and passing changes to the board, the
 * host and the server. While the waiting room is shown, finishes, leavers and results are dropped;
 * gameStarted or applySnapshot hides it. startTurn then opens a turn and re-arms the dice tap.
 * Delayed overlays run on one timer node, which suspend and applySnapshot clear. Outside an online
 * match no ring, waiting room or notice is built.
 */
#include "match/online_match.h"

#include "engine/actions/act.h"
#include "engine/core/node.h"
#include "match/match_exit.h"
#include "match/match_host.h"
#include "match/match_ledger.h"
#include "match/reconnect_notice.h"
#include "match/room_dismissed_notice.h"
#include "match/seat_avatar.h"
#include "rules/prizes.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "services/stored_values.h"
#include "services/user_data.h"

namespace match {
namespace {

/// The result overlay of a local finish waits this long, so that the place number is seen first.
constexpr float kOwnFinishPause = 1.0f;
/// A downloaded opponent picture fills the seat's frame at this width.
constexpr float kSeatPictureWidth = kSeatAvatarWidth;
/// A result overlay shown already is rebuilt after this pause.
constexpr float kRebuildPause = 0.2f;

UserData& data() {
    return *UserData::get();
}

}  // namespace

OnlineMatch::OnlineMatch(MatchHost& host, OnlineBoard& board, MatchLedger& ledger, OnlineOptions options)
    : host_(host),
      board_(board),
      ledger_(ledger),
      options_(options),
      server_(serverFor(host.playMode())),
      timer_(engine::Node::make()) {
    host_.matchLayer().addChild(timer_);
    // The timer is there in every mode, but the notices and the waiting room exist only online, so
    // the methods below test those pointers before use.
    if (!online()) return;
    reconnect_ = std::make_unique<ReconnectNotice>(host_, [] {});
    dismissed_ = std::make_unique<RoomDismissedNotice>(host_, ledger_, [] {});
    buildWaitingRoom();
}

OnlineMatch::~OnlineMatch() {
    // The match layer got the timer as a child, so it has to be taken out here; its waiting steps
    // capture this object.
    timer_->removeFromParent();
}

bool OnlineMatch::online() const {
    return host_.playMode() == GameMode::Online;
}

void OnlineMatch::buildWaitingRoom() {
    // Both flags are needed to skip the room: with ReJoin stored but isRejoinInGame off, the
    // waiting room is still built.
    const GameUtils& g = *GameUtils::get();
    // A running match being rejoined goes straight to the board.
    if (!online() || (data().getBoolForKey("ReJoin", false) && g.isRejoinInGame)) return;
    WaitingRoomSetup setup;
    setup.friendsRoom = g.isPWF;
    setup.creator = !g.isPWFJoiner;
    setup.seats = options_.seats;
    setup.entry = data().getStringForKey("entryAmount", "0");
    setup.playerName = data().getStringForKey("PlayerName", "");
    setup.avatar = stored::avatar();
    WaitingRoomActions actions;
    actions.start = [this] { server_->startFriendsRoom(); };
    actions.leave = [this] { leaveFriendsRoom(host_, ledger_); };
    actions.share = [] {
        GameUtils::get()->playSFX("click.mp3");
        Root::get()->sharePrivateText(data().getStringForKey("roomID", " "));
    };
    waiting_ = std::make_unique<WaitingRoom>(host_.matchLayer(), setup, std::move(actions));
}

bool OnlineMatch::requestRoom() {
    if (!online()) return false;
    const GameUtils& g = *GameUtils::get();
    // Tested before the joiner check, so a player who came by code can also return to a saved
    // room. True makes startMatch build the seats at once.
    if (data().getBoolForKey("ReJoin", false)) {
        server_->rejoinRoom();
        data().setBoolForKey("isOnline", false);
        return true;
    }
    if (g.isPWFJoiner) return false;
    RoomAsk ask;
    ask.friendsRoom = g.isPWF;
    ask.roomSize = g.isPWF ? options_.seats : stored::randomRoomPlayers();
    ask.game = options_.game;
    server_->askForRoom(ask);
    return false;
}

void OnlineMatch::buildRing(engine::Node& layer, const TurnRingLook& look, engine::Vec2 badgeAt) {
    if (ring_ || !online()) return;
    ring_ = std::make_unique<TurnRing>(layer, look, board_.ringAt(0), badgeAt, [this] { ringRanOut(); });
}

void OnlineMatch::startTurn(rules::LocalSeat seat) {
    // A bad seat is dropped before anything changes, so the turn in progress stays. A valid one
    // clears rollSent_, without which the next dice tap would be refused.
    if (seat.value < 0 || seat.value >= options_.seats) return;
    current_ = seat;
    rollSent_ = false;
    board_.showTurnStart(seat.value);
    restartRing();
}

void OnlineMatch::restartRing() {
    if (!ring_ || !current_) return;
    ring_->run(board_.ringAt(current_->value), board_.brightColour(current_->value));
}

void OnlineMatch::resetRing() {
    if (ring_) ring_->reset();
}

void OnlineMatch::ringRanOut() {
    if (ownTurn()) markAuto();
}

void OnlineMatch::markAuto() {
    if (ring_) ring_->markAuto();
}

bool OnlineMatch::isAuto() const {
    return ring_ && ring_->isAuto();
}

bool OnlineMatch::endAutoByTap() {
    if (!ring_ || !ring_->endAuto()) return false;
    server_->endAutoPlay();
    return true;
}

bool OnlineMatch::diceTapped() {
    // The tap that ends auto-play does not roll as well; that takes a second tap. rollSent_ then
    // blocks repeats until startTurn or a snapshot clears it.
    if (endAutoByTap()) return false;
    if (!ownTurn() || rollSent_ || over_) return false;
    rollSent_ = true;
    host_.setDiceEnabled(false);
    server_->rollDice();
    return true;
}

void OnlineMatch::finish(const OnlineFinish& f) {
    if (waitingRoomShown()) return;  // nothing finishes before the match has begun
    if (f.seat.value < 0 || f.seat.value >= options_.seats || f.place < 0 || f.place >= options_.seats) {
        return;
    }
    places_[static_cast<std::size_t>(f.place)] = f.seat;
    // A repeated event for a seat is still entered in places_ but writes no second number, since
    // placesShown_ rises only the first time.
    const bool known = finished_[static_cast<std::size_t>(f.seat.value)];
    finished_[static_cast<std::size_t>(f.seat.value)] = true;
    if (!known) board_.showPlaceNumber(f.seat.value, ++placesShown_, true);
    if (f.seat.value != 0) return;
    // Example with four humans: the local player comes second, placed is 2 and 4 differs from 3,
    // so the overlay follows. Coming third, placed is 3, one player remains, and the overlay is
    // left to result().
    int humans = 0;
    int placed = 0;
    for (int s = 0; s < options_.seats; ++s) {
        humans += static_cast<int>(host_.seat(s).kind == SeatType::Human);
        placed += static_cast<int>(places_[static_cast<std::size_t>(s)].has_value());
    }
    // With two or more others still racing, the local player sees the result now and may watch on.
    if (humans >= 3 && humans != placed + 1) {
        later(kOwnFinishPause, [this] {
            if (showResult) showResult();
        });
    }
}

void OnlineMatch::leave(const OnlineFinish& f) {
    if (waitingRoomShown()) return;
    if (f.seat.value < 0 || f.seat.value >= options_.seats || f.place < 0 || f.place >= options_.seats) {
        return;
    }
    // Unlike finish, this writes no number and leaves placesShown_ alone: after number 1, a leaver
    // is cleared and the next finisher gets 2. Marking the seat finished keeps a later finish
    // event from numbering it.
    places_[static_cast<std::size_t>(f.place)] = f.seat;
    finished_[static_cast<std::size_t>(f.seat.value)] = true;
    board_.clearSeat(f.seat.value);
}

void OnlineMatch::result(const OnlineFinish& f) {
    // A room still waiting has no result to book: a late event of an earlier room must not pay out here.
    if (waitingRoomShown()) return;
    // A seat or place out of range is not recorded, but the match still ends.
    if (f.seat.value >= 0 && f.seat.value < options_.seats && f.place >= 0 && f.place < options_.seats) {
        places_[static_cast<std::size_t>(f.place)] = f.seat;
    }
    over_ = true;
    resetRing();
    host_.setDiceEnabled(false);
    if (!showResult) return;
    // The overlay replaces one shown already; the ledger books the match once, whichever build comes first.
    if (ledger_.resultBooked()) {
        later(kRebuildPause, [this] { showResult(); });
    } else {
        showResult();
    }
}

int OnlineMatch::seatAtPlace(int place) const {
    if (place < 0 || place >= rules::kMaxSeats) return -1;
    const auto& seat = places_[static_cast<std::size_t>(place)];
    return seat ? seat->value : -1;
}

bool OnlineMatch::hasFinished(int seat) const {
    return seat >= 0 && seat < rules::kMaxSeats && finished_[static_cast<std::size_t>(seat)];
}

void OnlineMatch::gameStarted(const OnlineStart& start) {
    if (waiting_) waiting_->hide();
    board_.revealSeats(start.human);
    for (int s = 0; s < options_.seats; ++s) {
        if (const std::string& picture = start.picture[static_cast<std::size_t>(s)]; !picture.empty()) {
            board_.showSeatPicture(s, picture, kSeatPictureWidth);
        }
    }
    for (int s = 0; s < options_.seats; ++s) {
        if (engine::Sprite* avatar = board_.seatAvatar(s);
            avatar && start.human[static_cast<std::size_t>(s)]) {
            popSeatAvatar(*avatar);
        }
    }
    GameUtils::get()->playSFX("ludo_start.mp3");
}

void OnlineMatch::resetPlaces() {
    places_ = {};
    finished_ = {};
    placesShown_ = 0;
    over_ = false;
}

void OnlineMatch::applySnapshot(const MatchSnapshot& snapshot) {
    // Stopped first, so that a result overlay still pending from before the break does not open
    // over the restored match.
    timer_->stopAllActions();
    resetRing();
    if (ring_) ring_->endAuto();
    // With no seat on turn, restartRing does nothing until startTurn names one again.
    current_.reset();
    rollSent_ = false;
    if (waiting_) waiting_->hide();
    rejoined();

    std::array<bool, rules::kMaxSeats> human{};
    int humans = 0;
    for (int s = 0; s < options_.seats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // A player who left is hidden but still counts for a friends room's prize: with four human
        // seats and one gone, three are revealed and friendsPrize gets 4.
        human[i] = snapshot.kind[i] == SeatType::Human && !snapshot.left[i];
        humans += static_cast<int>(snapshot.kind[i] == SeatType::Human);
    }
    // What a start event would have done, in case it was missed while away.
    board_.revealSeats(human);
    if (snapshot.friendsRoom) {
        const int prize = rules::friendsPrize(storedAmount("entryAmount"), humans);
        data().setStringForKey("winAmount", std::to_string(prize));
    }

    // Emptied before the refill, or old finishes would suppress numbers and placesShown_ would
    // count on from the earlier total.
    resetPlaces();
    for (int place = 0; place < options_.seats; ++place) {
        const auto& seat = snapshot.places[static_cast<std::size_t>(place)];
        if (!seat || seat->value < 0 || seat->value >= options_.seats) continue;
        places_[static_cast<std::size_t>(place)] = *seat;
        const auto i = static_cast<std::size_t>(seat->value);
        // Going through the places in order leaves no gap in the numbers: seat 2, then seat 1 who
        // left, then seat 0 puts 1 on seat 2 and 2 on seat 0. A seat named twice is handled once.
        if (finished_[i]) continue;
        finished_[i] = true;
        if (snapshot.left[i]) {
            board_.clearSeat(seat->value);
        } else {
            board_.showPlaceNumber(seat->value, ++placesShown_, false);
        }
    }
    // Leavers without a place in the snapshot are cleared here; those with one were handled above.
    for (int s = 0; s < options_.seats; ++s) {
        if (snapshot.left[static_cast<std::size_t>(s)] && !finished_[static_cast<std::size_t>(s)]) {
            finished_[static_cast<std::size_t>(s)] = true;
            board_.clearSeat(s);
        }
    }
}

void OnlineMatch::suspend() {
    needsReconnect_ = true;
    // The stored flag is what requestRoom and buildWaitingRoom read; needsReconnect_ lives only in
    // this object.
    data().setBoolForKey("ReJoin", true);
    timer_->stopAllActions();
    resetRing();
    host_.setDiceEnabled(false);
    board_.freezeBoard();
}

void OnlineMatch::showReconnecting(bool shown) {
    if (!reconnect_) return;
    if (!shown) {
        reconnect_->hide();
        return;
    }
    reconnect_->show();
    host_.setDiceEnabled(false);
}

void OnlineMatch::rejoined() {
    needsReconnect_ = false;
    if (reconnect_) reconnect_->hide();
}

void OnlineMatch::showRoomDismissed() {
    resetRing();
    host_.setDiceEnabled(false);
    if (dismissed_) dismissed_->show();
}

bool OnlineMatch::waitingRoomShown() const {
    return waiting_ && waiting_->isShown();
}

void OnlineMatch::rebuildWaitingRoom(const std::string& code) {
    if (!online()) return;
    // The old room goes first, so that the two do not stand on the match layer together.
    // buildWaitingRoom may build none, hence the check before the code is shown.
    waiting_.reset();
    buildWaitingRoom();
    if (waiting_) waiting_->showCode(code);
}

std::optional<int> OnlineMatch::takeWaitingSlot(const WaitingPlayer& player) {
    if (!waiting_ || !waiting_->isShown() || !waiting_->isFriendsRoom()) return std::nullopt;
    return waiting_->take(player.id, player.name, "S1_avtar_" + std::to_string(player.avatar) + ".png");
}

bool OnlineMatch::isPanelOpen(ScenePanel panel) const {
    if (panel == ScenePanel::WaitingRoom) return waitingRoomShown();
    if (panel == ScenePanel::LeaveConfirmation) return waiting_ && waiting_->leaveConfirmationOpen();
    return false;
}

void OnlineMatch::closePanel(ScenePanel panel) {
    if (panel == ScenePanel::LeaveConfirmation && waiting_) waiting_->closeLeaveConfirmation();
}

void OnlineMatch::openPanel(ScenePanel panel) {
    if (panel == ScenePanel::LeaveConfirmation && waiting_ && waiting_->isFriendsRoom()) {
        waiting_->openLeaveConfirmation();
    }
}

void OnlineMatch::later(float seconds, std::function<void()> fn) {
    // Everything delayed here shares the timer node, so one stopAllActions drops it all.
    timer_->runAction(engine::act::sequence(engine::act::delay(seconds), engine::act::call(std::move(fn))));
}

}  // namespace match
