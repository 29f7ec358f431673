// The online Snakes & Ladders match: the server decides turns, rolls, moves and finishes, and the scene
// shows them with the same animations as play on this device. The turn, the ring, auto-play, finishes and
// the room are the shared online flow's; the board's part of it is here.
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "match/seat_avatar.h"
#include "match/seat_colours.h"
#include "services/game_utils.h"
#include "snakes/match/dice_view.h"
#include "snakes/match/game_play_snl.h"
#include "snakes/match/seat_view.h"
#include "snakes/match/token_view.h"

namespace {

/// The leave marker's size on a seat base.
constexpr float kLeaveScale = 0.45f;
/// Online names are cut to this width.
constexpr float kNameWidth = 280;

}  // namespace

void GamePlaySNL::createOnlineSeats() {
    // A rejoin shows the seats at once; the snapshot then says who plays. A new room waits for its start.
    const bool rejoin = online().waitingRoom() == nullptr;
    std::array<bool, rules::kMaxSeats> shown{};
    for (int s = 0; s < snakes::kSeats; ++s) {
        shown[static_cast<std::size_t>(s)] = rejoin && game_.inPlay(rules::LocalSeat{s});
    }
    revealSeats(shown);
    online().buildRing(*hudLayer_, match::turnRingLook(true), seats_->baseAt(0));
}

// --- MatchView, online ---

void GamePlaySNL::onlineDiceTouchCall(int value) {
    if (!tokens_ || value < 1 || value > 6) return;
    online().resetRing();
    game_.dice = value;
    dice_->roll(value);
}

void GamePlaySNL::onlineafterDiceTouch() {
    const auto seat = online().currentSeat();
    if (!tokens_ || !seat) return;
    const auto i = static_cast<std::size_t>(seat->value);
    // The server has decided the move; ranks and the next turn come from its next events.
    const rules::snakes::MoveRecord move = rules::snakes::moveToken(game_.board, game_.tokens[i], game_.dice);
    game_.tokens[i] = move.to;
    tokens_->playMove(seat->value, move);
}

void GamePlaySNL::applySnapshot(const MatchSnapshot& snapshot) {
    if (!tokens_) return;
    setMatchPaused(false);
    timerNode().stopAllActions();
    for (int s = 0; s < snakes::kSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        game_.kinds[i] = snapshot.kind[i];
        game_.tokens[i] = snapshot.snakes[i];
        if (snapshot.faces) {
            const SnapshotFace& face = (*snapshot.faces)[i];
            seating_.names[i] = face.name;
            seats_->showName(s, face.name, kNameWidth);
            seats_->showPicture(
                s, face.picture.empty() ? match::builtInAvatarPicture(face.avatar) : face.picture,
                match::kSeatAvatarWidth);
        }
    }
    if (snapshot.dice >= 1 && snapshot.dice <= 6) game_.dice = snapshot.dice;
    tokens_->place(game_.tokens);
    online().applySnapshot(snapshot);
    setHomeEnabled(true);
}

void GamePlaySNL::showOpponent(const OpponentInfo& info) {
    if (!seats_ || info.seat.value < 0 || info.seat.value >= snakes::kSeats) return;
    seating_.names[static_cast<std::size_t>(info.seat.value)] = info.name;
    seats_->showName(info.seat.value, info.name, kNameWidth);
    if (info.avatar) {
        seats_->showPicture(info.seat.value, match::builtInAvatarPicture(*info.avatar),
                            match::kSeatAvatarWidth);
    }
}

// --- match::OnlineBoard ---

void GamePlaySNL::showSeatPicture(int seat, const std::string& path, float width) {
    if (seats_) seats_->showPicture(seat, path, width);
}

void GamePlaySNL::showTurnStart(int seat) {
    dice_->pointAt(seat, game_.dice, seat == 0, seats_->diceStandAt(seat), seats_->baseAt(seat).y,
                   arrowKeepClear());
}

engine::Vec2 GamePlaySNL::ringAt(int seat) const {
    return seats_->baseAt(seat);
}

engine::Color3B GamePlaySNL::brightColour(int seat) const {
    if (seat < 0 || seat >= snakes::kSeats) return engine::Color3B::kWhite;
    return match::seatColour(seating_.colours[static_cast<std::size_t>(seat)]).bright;
}

void GamePlaySNL::showPlaceNumber(int seat, int number, bool /*sound*/) {
    // A restored match writes its places again: the new number replaces the old one.
    if (engine::Label* old = seats_->placeLabel(seat)) old->removeFromParent();
    seats_->showPlace(seat, number - 1);
    if (engine::Label* label = seats_->placeLabel(seat)) {
        label->setTextColor({255, 255, 255, 255});
        label->enableOutline({0, 0, 0, 255}, 1);
    }
}

engine::Sprite* GamePlaySNL::seatAvatar(int seat) const {
    return seats_ && seat >= 0 && seat < snakes::kSeats ? seats_->picture(seat) : nullptr;
}

void GamePlaySNL::clearSeat(int seat) {
    if (seat < 0 || seat >= snakes::kSeats) return;
    tokens_->clearSeat(seat);
    game_.tokens[static_cast<std::size_t>(seat)] = rules::snakes::Square::offBoard();
    if (engine::Label* name = seats_->nameLabel(seat)) name->setOpacity(0);
    engine::Sprite*& mark = leaveMarks_[static_cast<std::size_t>(seat)];
    if (mark) return;
    auto leave = engine::Sprite::create("gameLeave.png");
    leave->setPosition(seats_->baseAt(seat));
    leave->setScale(kLeaveScale);
    mark = leave.get();
    hudLayer_->addChild(std::move(leave), 1);
}

void GamePlaySNL::revealSeats(const std::array<bool, rules::kMaxSeats>& human) {
    for (int s = 0; s < snakes::kSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (leaveMarks_[i]) continue;
        const bool plays = human[i];
        game_.kinds[i] = plays ? SeatType::Human : SeatType::Empty;
        tokens_->showSeat(s, plays);
        const uint8_t opacity = plays ? 255 : 0;
        if (engine::Label* name = seats_->nameLabel(s)) name->setOpacity(opacity);
        if (engine::Sprite* base = seats_->base(s)) base->setOpacity(opacity);
        if (engine::Sprite* stand = seats_->stand(s)) stand->setOpacity(opacity);
        if (engine::Sprite* picture = seats_->picture(s)) picture->setOpacity(opacity);
    }
}

void GamePlaySNL::freezeBoard() {
    timerNode().stopAllActions();
    dice_->button().stopAllActions();
    const int seat = online().currentSeat().value_or(rules::LocalSeat{0}).value;
    const engine::Vec2 stand = seats_->diceStandAt(seat);
    dice_->button().setPosition(stand.x, stand.y + 2);
    dice_->button().setScale(1);
    dice_->hideArrow();
    if (engine::Label* name = seats_->nameLabel(0)) name->stopAllActions();
    tokens_->freeze();
}
