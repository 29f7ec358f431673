/*
 * Assembles the match scene in two stages and answers the questions other match code asks about
 * seats, places and the end of the game. The constructor prepares the rules state, the board
 * layer, the badge, the dice and the overlays; createPlayer() later adds the seats, the board and
 * the tokens, so `seats_`, `board_` and `tokens_` are null until then. A match on this device then
 * schedules its own first turn, while an online one waits for the server. The queries split the
 * same way, between `game_` and online().
 */
#include "ludo/match/game_play.h"

#include <spdlog/spdlog.h>

#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "ludo/match/board_view.h"
#include "ludo/match/dice_view.h"
#include "ludo/match/mode_badge.h"
#include "ludo/match/palette.h"
#include "ludo/match/seat_panel.h"
#include "ludo/match/token_view.h"
#include "match/match_overlays.h"
#include "match/match_scene.h"

std::shared_ptr<engine::Scene> GamePlay::scene(int playMode, int) {
    return match::MatchScene::with<GamePlay>(playMode);
}

GamePlay::GamePlay(int playMode) : handOff_(ludo::readHandOff(playMode)) {
    openMatch();
    // The frame has to be complete before initGame(), because the dice view copies it when it is
    // built there.
    frame_.board = rules::ludo::Board::withSeats(handOff_.setup.seats);
    frame_.screen = engine::Director::instance().visibleSize();
    frame_.motionUnit = storedMotionUnit();
    game_ = rules::ludo::newGame(handOff_.setup);
    initGame();
    startMatch();
}

// Defined here, where the view types are complete; the header only declares them, and unique_ptr
// needs the full type to delete its object.
GamePlay::~GamePlay() = default;

void GamePlay::initGame() {
    addTimer();

    auto layer = engine::Node::make<engine::Layer>();
    layer->setContentSize(frame_.screen);
    boardLayer_ = layer.get();
    addChild(std::move(layer), 2);
    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(frame_.screen.width / 2, frame_.screen.height / 2);
    boardLayer_->addChild(std::move(bg));
    badge_ = std::make_unique<ludo::ModeBadge>(*boardLayer_, frame_, handOff_.setup.mode);
    dice_ = std::make_unique<ludo::DiceView>(*boardLayer_, frame_, [this] { diceCall(); });
    match::OverlayOptions panels;
    panels.game = match::Game::Ludo;
    panels.seats = frame_.seats();
    panels.screen = frame_.screen;
    panels.homeAt = {384, frame_.screen.height / 1.2f + 136};
    // The overlays are built before the seats, so `seats_` is looked up at each call and gives
    // null until createPlayer() has run.
    panels.avatars = [this](int seat) -> const engine::Node* {
        return seats_ ? seats_->avatarFrame(seat) : nullptr;
    };
    panels.rulesHelp = true;
    overlays_ = std::make_unique<match::MatchOverlays>(*this, *boardLayer_, *this, std::move(panels));
    createAllListener();
}

void GamePlay::createPlayer() {
    if (playersCreated_) return;
    playersCreated_ = true;
    // Online the own seat is known only now: "roomName" has just stored it, or a rejoin saved it.
    if (isOnline()) ludo::readOnlineSeats(handOff_);
    // Copies names and colours out of `handOff_`, so the online seats must have been read by now.
    // All kMaxSeats entries are filled, even on smaller boards.
    std::array<ludo::SeatLook, rules::kMaxSeats> looks;
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        looks[i] = {handOff_.colours[i], handOff_.names[i], game_.kind(rules::LocalSeat{s})};
    }
    seats_ = std::make_unique<ludo::SeatPanel>(*boardLayer_, frame_, looks, isOnline());
    setPathImg();
}

void GamePlay::setPathImg() {
    board_ = std::make_unique<ludo::BoardView>(*boardLayer_, frame_, handOff_.setup.mode, handOff_.colours);
    // Built after the seats and the board, because seatsBuilt() takes a non-null `tokens_` to mean
    // that all three exist.
    tokens_ = std::make_unique<ludo::TokenView>(*boardLayer_, frame_, handOff_.colours, game_.kinds);
    if (isOnline()) {
        createOnlineSeats();
        return;
    }
    // A new game can already be over when too few seats play; no turn is scheduled then.
    if (game_.phase == rules::ludo::Phase::Over) {
        spdlog::warn("Ludo match with fewer than two seats in play; nothing to play");
        return;
    }
    // The pause follows the game speed: at 0.5 s it lasts 0.6 s.
    after(1.2f * t(), [this] { setCoinMovingOff(false); });
}

void GamePlay::setDiceEnabled(bool enabled) {
    dice_->setEnabled(enabled);
}

match::SeatView GamePlay::seat(int seat) const {
    // A seat outside the board gives an empty view rather than an error.
    if (seat < 0 || seat >= frame_.seats()) return {};
    const auto i = static_cast<std::size_t>(seat);
    return {handOff_.names[i], handOff_.colours[i], game_.kind(rules::LocalSeat{seat}),
            ludo::tokenPicture(handOff_.colours[i])};
}

int GamePlay::seatAtPlace(int place) const {
    if (isOnline()) return online().seatAtPlace(place);
    // Places count from 0 in finishing order: with a ranking of seats 2 and 0, place 0 gives 2,
    // and place 2 gives -1 because nobody has taken it yet.
    if (place < 0 || place >= static_cast<int>(game_.ranking.size())) return -1;
    return game_.ranking[static_cast<std::size_t>(place)].value;
}

bool GamePlay::rulesHelpOpen() const {
    return overlays_->rulesOpen();
}

bool GamePlay::isGameOver() const {
    return isOnline() ? online().isGameOver() : game_.phase == rules::ludo::Phase::Over;
}
