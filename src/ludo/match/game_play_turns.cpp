// The turn cycle of a match on this device: each step of the rules is applied at once and shown over the
// following seconds; the next step waits for the animation by the delays of the game speed.
#include <spdlog/spdlog.h>

#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "ludo/match/board_view.h"
#include "ludo/match/dice_view.h"
#include "ludo/match/game_play.h"
#include "ludo/match/mode_badge.h"
#include "ludo/match/palette.h"
#include "ludo/match/seat_panel.h"
#include "ludo/match/token_view.h"
#include "match/match_overlays.h"
#include "match/result_overlay.h"
#include "rules/ludo/computer.h"
#include "services/game_utils.h"

// Opens the current seat's turn, and does nothing unless the rules are waiting for a roll. A
// computer seat leaves early because setNextTurn has already scheduled its roll; only a person
// gets the dice enabled and rollOpen_ set, which diceCall checks on each tap.
void GamePlay::setCoinMovingOff(bool sameSeat) {
    if (game_.phase != rules::ludo::Phase::Roll) return;
    // Until this is set, onTouchEnded ignores touches on this device, the rule badge included.
    turnBegun_ = true;
    setNextTurn(sameSeat);
    if (isComputer(game_.current.value)) return;
    rollOpen_ = true;
    dice_->setEnabled(true);
}

// On a repeat turn the highlight and the dice face stay as they are; only the dice is pointed
// again. A computer seat rolls by itself after 1.2 T.
void GamePlay::setNextTurn(bool sameSeat) {
    const int seat = game_.current.value;
    if (!sameSeat) setDiceColor();
    pointDiceAt(seat, game_.kind(game_.current) == SeatType::Human);
    if (isComputer(seat)) after(1.2f * t(), [this] { diceTouchCall(0); });
}

void GamePlay::setDiceColor() {
    seats_->highlight(game_.current.value);
    dice_->showFace(game_.dice);
}

void GamePlay::pointDiceAt(int seat, bool person) {
    engine::Sprite* base = seats_->diceBase(seat);
    // Without a dice base for the seat, the dice is given its own position and so stays where it
    // is.
    dice_->pointAt(seat, person, base ? base->position() : dice_->button().position());
}

void GamePlay::diceCall() {
    if (isOnline()) {
        online().diceTapped();
        return;
    }
    // Both checks matter: rollOpen_ stops a second roll in the same turn, and the seat check keeps
    // a person from rolling for the computer.
    if (!rollOpen_ || game_.kind(game_.current) != SeatType::Human) return;
    diceTouchCall(0);
}

// `value` counts only online, where the server has rolled. On this device the number comes from
// rng_, so callers pass 0.
void GamePlay::diceTouchCall(int value) {
    if (isOnline()) {
        onlineDiceTouchCall(value);
        return;
    }
    auto step = rules::ludo::roll(game_, rng_);
    // A roll the rules refuse changes nothing, and rollOpen_ stays as it was.
    if (!step) return;
    rollOpen_ = false;
    // The game moves on before anything is shown. The timers below get their own copy of the
    // record, because `step` is gone when they fire.
    game_ = step->game;
    const rules::ludo::RollRecord record = step->record;
    spdlog::debug("seat {} rolls {}", record.seat.value, record.value);
    dice_->roll(record.value);
    // Both delays count from this moment, not one after the other: the dice is switched off once
    // it settles, and the outcome of the roll is handled at 1.2 T.
    after(ludo::kRollSettle, [this] { setCoinMovingOn(); });
    after(1.2f * t(), [this, record] { checkCoinMovePosiblity(record); });
}

// Shared by local and online rolls. The dice stays off until setCoinMovingOff enables it for a
// person's next turn.
void GamePlay::setCoinMovingOn() {
    dice_->setEnabled(false);
    dice_->hideHint();
}

// A roll that needs no choice was already resolved by the rules, so only its outcome is left to
// show. Otherwise the movable tokens are offered, and either the computer picks after 1.5 T or
// choiceOpen_ lets a person tap.
void GamePlay::checkCoinMovePosiblity(const rules::ludo::RollRecord& roll) {
    if (!roll.awaitsChoice) {
        showResolution(roll.resolution);
        return;
    }
    tokens_->offerChoice(roll.seat.value, roll.movable);
    if (isComputer(roll.seat.value)) {
        after(1.5f * t(), [this] { CPUChoseAutoCoin(); });
    } else {
        choiceOpen_ = true;
    }
}

void GamePlay::CPUChoseAutoCoin() {
    // The computer's pick goes through playerCoinTouch like a person's tap, so the rules check it
    // the same way.
    if (const auto token = rules::ludo::computerChoice(game_, handOff_.difficulty)) {
        playerCoinTouch(game_.current, *token);
    }
}

void GamePlay::playerCoinTouch(rules::LocalSeat seat, rules::TokenIndex token) {
    if (seat != game_.current) return;
    auto step = rules::ludo::choose(game_, token);
    // A token the rules reject leaves choiceOpen_ set, so the player can still tap another one.
    if (!step) return;
    choiceOpen_ = false;
    game_ = step->game;
    showResolution(step->record);
}

void GamePlay::onTouchEnded(engine::Vec2 at) {
    // Any touch of an auto-played player takes the seat back.
    if (isOnline() && online().endAutoByTap()) return;
    // The rules name seat 0 at once, but the first turn begins only 1.2 T after the board is drawn.
    if (!turnBegun_ || !tokens_) return;
    // The badge and the tokens are hit-tested in the board layer's space, so the touch goes there
    // by way of world space. The badge comes first, which lets the rules open during anyone's
    // turn.
    const engine::Vec2 onBoard = boardLayer_->convertToNodeSpace(convertToWorldSpace(at));
    if (badge_->contains(onBoard)) {
        overlays_->openRules();
        return;
    }
    if (isOnline()) {
        onlineTokenTap(onBoard);
        return;
    }
    if (!choiceOpen_) return;
    const int seat = game_.current.value;
    for (int k = 0; k < rules::ludo::kTokens; ++k) {
        engine::Sprite* s = tokens_->token(seat, k);
        // Only a token named "Y" takes the tap. Where the boxes of two such tokens overlap, the
        // one with the lower number wins.
        if ((s != nullptr) && s->name() == "Y" && s->boundingBox().contains(onBoard)) {
            playerCoinTouch(game_.current, rules::TokenIndex{k});
            return;
        }
    }
}

// Plays what the rules have already decided and schedules the next turn for when it ends. `end` is
// that wait: the length returned by the move or penalty animation, or 1.2 T when there is neither.
void GamePlay::showResolution(const rules::ludo::Resolution& res) {
    float end = 1.2f * t();
    if (res.move) {
        const rules::ludo::MoveRecord& move = *res.move;
        end = tokens_->playMove(move, moveEffects());
        if (res.finish) {
            const rules::ludo::FinishRecord finish = *res.finish;
            // The finish waits half a T for each point of the dice: a 4 waits 2 T, a 6 waits 3 T.
            // The values are copied because `res` may no longer exist when the timer fires.
            const bool over = res.gameOver;
            after(0.5f * t() * static_cast<float>(move.dice),
                  [this, finish, over] { checkPlayerWin(finish, over); });
        }
    } else if (res.penalty) {
        end = playerCoinAutoKill(res.penalty->seat, res.penalty->token);
    }
    // With no further turn scheduled the cycle ends here; the finish timer set above still fires
    // and shows the result.
    if (res.gameOver) return;
    const bool sameSeat = res.sameSeatAgain;
    after(end, [this, sameSeat] { setCoinMovingOff(sameSeat); });
}

float GamePlay::playerCoinAutoKill(rules::LocalSeat seat, rules::TokenIndex token) {
    return tokens_->playPenalty(seat.value, token.value, game_.dice);
}

// Callbacks that playMove triggers during its animation, for local and online moves alike. The
// first capture opens the home column only in Quick mode.
ludo::MoveEffects GamePlay::moveEffects() {
    ludo::MoveEffects effects;
    effects.sparkle = [this](engine::Vec2 p, float delay) { sparkle(p, delay); };
    effects.firstCapture = [this](int seat, float delay) {
        if (game_.table.mode != RuleMode::Quick) return;
        board_->openHomeColumn(seat, delay);
        // The block bursts as it fades.
        sparkle(frame_.column(seat, 0), delay);
    };
    return effects;
}

// Shows a finish the rules have already recorded, so placeOf sees this place too. With several
// people on one device (mode 1) the result waits for gameOver, even if seat 0 has finished.
void GamePlay::checkPlayerWin(const rules::ludo::FinishRecord& finish, bool gameOver) {
    GameUtils::get()->playSFX("king.mp3");
    seats_->showPlace(finish.seat.value, finish.place);
    const bool localPlaced = game_.placeOf(rules::LocalSeat{0}).has_value();
    if (gameOver) {
        GameUtils::get()->playSFX("coin_win.mp3");
        dice_->setEnabled(false);
        dice_->hideHint();
    }
    // Against the computer the result shows as soon as the player holds a place, and again at each finish.
    if (gameOver || (handOff_.gameMode == 0 && localPlaced)) {
        ++resultRequests_;
        overlays_->showResult();
    }
}

void GamePlay::sparkle(engine::Vec2 at, float delay) {
    auto effect = engine::ParticleSystem::create("sparkel1.plist");
    GameUtils& g = *GameUtils::get();
    // Each call draws a new seat colour, so start and end usually differ. Channels are scaled from
    // 0-255 to 0-1: 51 becomes 0.2.
    auto tint = [&g] {
        const engine::Color3B c = ludo::seatColour(g.getRand(0, ludo::kColours - 1)).bright;
        return engine::Color4F{static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                               static_cast<float>(c.b) / 255.0f, 1};
    };
    effect->setStartColor(tint());
    effect->setEndColor(tint());
    effect->setTexture(match::kParticlePictures[static_cast<std::size_t>(g.getRand(0, 1))]);
    effect->setPosition(at);
    effect->setScale(0.4f);
    // Stopped here so that nothing is emitted before `delay` has passed; resetSystem then starts
    // it.
    effect->stopSystem();
    // The board layer takes ownership in the next step, so the timers keep a plain pointer. It
    // must stay valid until the last timer removes the node, so nothing else may remove it
    // earlier.
    engine::ParticleSystem* p = effect.get();
    boardLayer_->addChild(std::move(effect), 1);
    after(delay, [p] { p->resetSystem(); });
    // The sparkle has burnt out long before this.
    after(delay + 3.0f, [p] { p->removeFromParent(); });
}

bool GamePlay::isStarPosition(int tag) const {
    return frame_.board.isStar(tag);
}

bool GamePlay::isCoinStartPosition(int tag) const {
    return frame_.board.isStart(tag);
}

bool GamePlay::canKillAnyCoinAt(int target) const {
    return rules::ludo::canCaptureAt(game_, target);
}

bool GamePlay::allCoinAtStartPos(rules::LocalSeat seat) const {
    return game_.table.allInYard(seat);
}

// Does nothing while the token view does not exist.
void GamePlay::setPlayerSize(int tag, int seat) {
    if (tokens_) tokens_->layout(tag, seat);
}
