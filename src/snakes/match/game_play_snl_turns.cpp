// The turn cycle of a match on this device: each roll of the rules is applied at once and shown over the
// following seconds; the next turn waits for the animation by the delays of the game speed.
#include <spdlog/spdlog.h>

#include "engine/widgets/menu_item.h"
#include "match/match_overlays.h"
#include "match/online_match.h"
#include "services/game_utils.h"
#include "snakes/match/dice_view.h"
#include "snakes/match/game_play_snl.h"
#include "snakes/match/seat_view.h"
#include "snakes/match/token_view.h"

namespace {

/// The roll's animation lasts eleven frames of 0.05 s.
constexpr float kRollTime = 0.55f;
constexpr float kComputerWait = 0.5f;

}  // namespace

void GamePlaySNL::diceCall() {
    if (isOnline()) {
        online().diceTapped();
        return;
    }
    if (!rollOpen_ || game_.kind(game_.current) != SeatType::Human) return;
    diceTouchCall(0);
}

void GamePlaySNL::diceTouchCall(int value) {
    if (isOnline()) {
        onlineDiceTouchCall(value);
        return;
    }
    auto step = rules::snakes::roll(game_, rng_);
    if (!step) return;
    rollOpen_ = false;
    game_ = step->game;
    const rules::snakes::RollRecord record = step->record;
    spdlog::debug("seat {} rolls {}", record.seat.value, record.value);
    dice_->roll(record.value);
    after(kRollTime, [this, record] { afterDiceTouch(record); });
}

void GamePlaySNL::afterDiceTouch(const rules::snakes::RollRecord& roll) {
    const float end = tokens_->playMove(roll.seat.value, roll.move);
    if (roll.place) showFinish(roll);
    if (roll.gameOver) return;
    const int next = roll.next.value;
    after(end, [this, next] { checkColorAndCurrentPlayer(next); });
}

void GamePlaySNL::showFinish(const rules::snakes::RollRecord& roll) {
    seats_->showPlace(roll.seat.value, *roll.place);
    if (roll.gameOver) {
        dice_->setEnabled(false);
        ++resultRequests_;
        overlays_->showResult();
        return;
    }
    // Against the computer the player sees the result at their own finish; the computer plays on under it.
    if (seating_.gameMode == 0 && roll.seat.value == 0) {
        ++resultRequests_;
        overlays_->showResult();
    }
}

void GamePlaySNL::checkColorAndCurrentPlayer(int seat) {
    if (isGameOver() || seat < 0) return;
    const bool person = game_.kind(rules::LocalSeat{seat}) == SeatType::Human;
    dice_->pointAt(seat, game_.dice, person, seats_->diceStandAt(seat), seats_->baseAt(seat).y,
                   arrowKeepClear());
    checkCurrentPlayerIsCpu(seat);
}

void GamePlaySNL::checkCurrentPlayerIsCpu(int seat) {
    if (isComputer(seat)) {
        dice_->setEnabled(false);
        after(kComputerWait, [this] { diceTouchCall(0); });
        return;
    }
    rollOpen_ = true;
    dice_->setEnabled(true);
}

void GamePlaySNL::onTouchEnded(engine::Vec2 /*at*/) {
    // The player card listens for its own taps; here a tap only takes an auto-played seat back.
    if (isOnline()) online().endAutoByTap();
}

rules::snakes::Square GamePlaySNL::turnSquare() const {
    const std::optional<rules::LocalSeat> seat = isOnline() ? online().currentSeat() : game_.current;
    if (!seat || !game_.inPlay(*seat)) return rules::snakes::Square::offBoard();
    return game_.token(*seat);
}

bool GamePlaySNL::isLadder() const {
    return game_.board.ladderAt(turnSquare().tag()).has_value();
}

bool GamePlaySNL::isSnake() const {
    return game_.board.snakeAt(turnSquare().tag()).has_value();
}

void GamePlaySNL::checkCoinSize(int square) {
    if (tokens_) tokens_->layout(square);
}
