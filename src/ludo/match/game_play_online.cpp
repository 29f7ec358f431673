// The online Ludo match: the server decides turns, rolls, movable tokens, moves and finishes, and the scene
// shows them with the same animations as play on this device. The turn, the ring, auto-play, finishes and
// the room are the shared online flow's; the board's part of it is here.
#include <spdlog/spdlog.h>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "ludo/match/board_view.h"
#include "ludo/match/dice_view.h"
#include "ludo/match/game_play.h"
#include "ludo/match/mode_badge.h"
#include "ludo/match/palette.h"
#include "ludo/match/seat_panel.h"
#include "ludo/match/token_view.h"
#include "match/label_fit.h"
#include "match/match_overlays.h"
#include "match/seat_avatar.h"
#include "services/game_utils.h"

namespace {

/// Online names are cut to this width: the 4-seat board has room under its bases, the others only the
/// name box.
float onlineNameWidth(const ludo::BoardFrame& frame) {
    return frame.fourSeats() ? 280.0f : 150.0f;
}

}  // namespace

void GamePlay::createOnlineSeats() {
    // A rejoin shows the seats at once; the snapshot then says who plays. A new room waits for its start.
    const bool rejoin = online().waitingRoom() == nullptr;
    for (int s = 0; s < frame_.seats(); ++s) {
        const bool shown = rejoin && game_.inPlay(rules::LocalSeat{s});
        seats_->showSeat(s, shown);
        tokens_->showSeat(s, shown);
    }
    engine::Sprite* frame0 = seats_->avatarFrame(0);
    online().buildRing(*boardLayer_, match::turnRingLook(frame_.fourSeats()),
                       frame0 ? frame0->position() : dice_->button().position());
}

bool GamePlay::onlineTokenTap(engine::Vec2 onBoard) {
    if (!choiceOpen_ || !online().ownTurn()) return false;
    for (int k = 0; k < rules::ludo::kTokens; ++k) {
        engine::Sprite* s = tokens_->token(0, k);
        if ((s != nullptr) && s->name() == "Y" && s->boundingBox().contains(onBoard)) {
            choiceOpen_ = false;
            online().server().moveToken(rules::TokenIndex{k});
            return true;
        }
    }
    return false;
}

// --- MatchView, online ---

void GamePlay::onlineDiceTouchCall(int value) {
    if (!tokens_ || value < 1 || value > 6) return;
    online().resetRing();
    game_.dice = value;
    dice_->roll(value);
    after(ludo::kRollSettle, [this] { setCoinMovingOn(); });
}

void GamePlay::onlineCheckCoinMovePosiblity(rules::ludo::TokenMask movable) {
    if (!tokens_ || !online().ownTurn()) return;
    tokens_->calm(0);
    tokens_->offerChoice(0, movable);
    choiceOpen_ = true;
}

void GamePlay::onlinePlayerCoinTouch(rules::LocalSeat seat, rules::TokenIndex token) {
    if (!tokens_ || seat.value < 0 || seat.value >= frame_.seats() || token.value < 0 ||
        token.value >= rules::ludo::kTokens) {
        return;
    }
    online().resetRing();
    choiceOpen_ = false;
    tokens_->calm(seat.value);
    // The server has decided the move; the table shows it, and the finish, another roll and the next turn
    // come from the server's next events.
    const rules::ludo::Moved moved = rules::ludo::moveToken(game_.table, seat, token, game_.dice);
    game_.table = moved.table;
    tokens_->playMove(moved.record, moveEffects());
}

void GamePlay::applySnapshot(const MatchSnapshot& snapshot) {
    if (!tokens_) return;
    setMatchPaused(false);
    timerNode().stopAllActions();
    choiceOpen_ = false;
    badge_->setMode(snapshot.rule);
    game_.table.mode = snapshot.rule;
    for (int s = 0; s < frame_.seats(); ++s) {
        const auto i = static_cast<std::size_t>(s);
        game_.kinds[i] = snapshot.kind[i];
        game_.table.tokens[i] = snapshot.ludo[i];
        game_.table.hasCaptured[i] = snapshot.hasKilled[i];
        if (snapshot.faces) showFace(s, (*snapshot.faces)[i]);
    }
    if (snapshot.dice >= 1 && snapshot.dice <= 6) {
        game_.dice = snapshot.dice;
        dice_->showFace(snapshot.dice);
    }
    tokens_->place(game_.table);
    // A room rejoined from the lobby was drawn before its rule was known.
    board_->showMode(snapshot.rule, game_.table.hasCaptured);
    online().applySnapshot(snapshot);
    setHomeEnabled(true);
}

void GamePlay::showOpponent(const OpponentInfo& info) {
    if (!seats_ || info.seat.value < 0 || info.seat.value >= frame_.seats()) return;
    handOff_.names[static_cast<std::size_t>(info.seat.value)] = info.name;
    match::setLableString(seats_->nameLabel(info.seat.value), info.name, onlineNameWidth(frame_));
    if (info.avatar) {
        seats_->showPicture(info.seat.value, match::builtInAvatarPicture(*info.avatar),
                            match::kSeatAvatarWidth);
    }
}

void GamePlay::showFace(int seat, const SnapshotFace& face) {
    handOff_.names[static_cast<std::size_t>(seat)] = face.name;
    match::setLableString(seats_->nameLabel(seat), face.name, onlineNameWidth(frame_));
    seats_->showPicture(seat, face.picture.empty() ? match::builtInAvatarPicture(face.avatar) : face.picture,
                        match::kSeatAvatarWidth);
}

// --- match::OnlineBoard ---

void GamePlay::showTurnStart(int seat) {
    seats_->highlight(seat);
    dice_->showFace(game_.dice);
    pointDiceAt(seat, seat == 0);
}

engine::Vec2 GamePlay::ringAt(int seat) const {
    engine::Sprite* frame = frame_.fourSeats() ? seats_->avatarFrame(seat) : nullptr;
    if (frame) return frame->position();
    const engine::Vec2 dice = dice_->button().position();
    return {dice.x - 0.3f, dice.y + 4.5f};
}

engine::Color3B GamePlay::brightColour(int seat) const {
    if (seat < 0 || seat >= rules::kMaxSeats) return engine::Color3B::kWhite;
    return ludo::seatColour(handOff_.colours[static_cast<std::size_t>(seat)]).bright;
}

void GamePlay::showPlaceNumber(int seat, int number, bool sound) {
    if (sound) GameUtils::get()->playSFX("king.mp3");
    seats_->showFinishNumber(seat, number);
}

engine::Sprite* GamePlay::seatAvatar(int seat) const {
    return seats_ ? seats_->avatar(seat) : nullptr;
}

void GamePlay::clearSeat(int seat) {
    tokens_->clearSeat(seat);
    seats_->showLeft(seat);
    if (seat >= 0 && seat < rules::kMaxSeats) game_.table.tokens[static_cast<std::size_t>(seat)] = {};
}

void GamePlay::showSeatPicture(int seat, const std::string& path, float width) {
    seats_->showPicture(seat, path, width);
}

void GamePlay::revealSeats(const std::array<bool, rules::kMaxSeats>& human) {
    for (int s = 0; s < frame_.seats(); ++s) {
        const bool plays = human[static_cast<std::size_t>(s)];
        if (seats_->leftShown(s)) continue;
        game_.kinds[static_cast<std::size_t>(s)] = plays ? SeatType::Human : SeatType::Empty;
        seats_->showSeat(s, plays);
        tokens_->showSeat(s, plays);
    }
}

void GamePlay::freezeBoard() {
    timerNode().stopAllActions();
    choiceOpen_ = false;
    dice_->button().stopAllActions();
    dice_->hideHint();
    if (engine::Sprite* base = seats_->diceBase(online().currentSeat().value_or(rules::LocalSeat{0}).value)) {
        dice_->button().setPosition(base->position().x, base->position().y + 2);
    }
    dice_->button().setScale(frame_.fourSeats() ? 1.0f : 0.85f);
    if (engine::Label* name = seats_->nameLabel(0)) name->stopAllActions();
    tokens_->freeze();
    seats_->clearHighlight();
}
