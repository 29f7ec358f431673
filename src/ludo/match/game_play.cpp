#include "ludo/match/game_play.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "ludo/match/board_view.h"
#include "ludo/match/dice_view.h"
#include "ludo/match/match_overlays.h"
#include "ludo/match/mode_badge.h"
#include "ludo/match/palette.h"
#include "ludo/match/seat_panel.h"
#include "ludo/match/token_view.h"
#include "match/chat_panels.h"
#include "match/match_scene.h"
#include "match/player_card.h"
#include "services/game_utils.h"
#include "services/root.h"

namespace {

float storedSpeed() {
    const float t = GameUtils::get()->SpeedBar;
    return std::isfinite(t) && t > 0 ? t : 0.46f;
}

}  // namespace

std::shared_ptr<engine::Scene> GamePlay::scene(int playMode, int) {
    auto scene = match::MatchScene::create();
    scene->addChild(engine::Node::make<GamePlay>(playMode));
    return scene;
}

GamePlay::GamePlay(int playMode) : handOff_(ludo::readHandOff(playMode)) {
    Root::get()->loadAds(4);
    frame_.board = rules::ludo::Board::withSeats(handOff_.setup.seats);
    frame_.screen = engine::Director::instance().visibleSize();
    frame_.motionUnit = storedSpeed();
    game_ = rules::ludo::newGame(handOff_.setup);
    GameUtils::get()->stopSounds();
    build();
    if (handOff_.gameMode == 0 || handOff_.gameMode == 1) {
        GameUtils::get()->playSFX("ludo_start.mp3");
        createPlayer();
    } else if (online().requestRoom()) {
        createPlayer();
    }
}

GamePlay::~GamePlay() = default;

void GamePlay::build() {
    auto timer = engine::Node::make();
    timerNode_ = timer.get();
    steps_.attach(*timerNode_);
    addChild(std::move(timer));

    auto layer = engine::Node::make<engine::Layer>();
    layer->setContentSize(frame_.screen);
    boardLayer_ = layer.get();
    addChild(std::move(layer), 2);
    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(frame_.screen.width / 2, frame_.screen.height / 2);
    boardLayer_->addChild(std::move(bg));
    badge_ = std::make_unique<ludo::ModeBadge>(*boardLayer_, frame_, handOff_.setup.mode);
    dice_ = std::make_unique<ludo::DiceView>(*boardLayer_, frame_, [this] { diceCall(); });
    match::OnlineOptions online;
    online.game = match::Game::Ludo;
    online.seats = frame_.seats();
    overlays_ = std::make_unique<ludo::MatchOverlays>(
        *this, *boardLayer_, engine::Vec2{384, frame_.screen.height / 1.2f + 136}, *this, online);
    buildChat();

    engine::TouchHandler touches;
    touches.kind = engine::TouchHandler::Kind::Background;
    touches.began = [](const engine::Touch&) { return true; };
    touches.ended = [this](const engine::Touch& touch) { onTouchEnded(convertToNodeSpace(touch.location)); };
    setTouchHandler(std::move(touches));
}

void GamePlay::createPlayer() {
    if (playersCreated_) return;
    playersCreated_ = true;
    std::array<ludo::SeatLook, rules::kMaxSeats> looks;
    for (int s = 0; s < rules::kMaxSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        looks[i] = {handOff_.colours[i], handOff_.names[i], game_.kind(rules::LocalSeat{s})};
    }
    seats_ = std::make_unique<ludo::SeatPanel>(*boardLayer_, frame_, looks);
    board_ = std::make_unique<ludo::BoardView>(*boardLayer_, frame_, handOff_.setup.mode, handOff_.colours);
    tokens_ = std::make_unique<ludo::TokenView>(*boardLayer_, frame_, handOff_.colours, game_.kinds);
    if (isOnline()) {
        createOnlineSeats();
        return;
    }
    if (game_.phase == rules::ludo::Phase::Over) {
        spdlog::warn("Ludo match with fewer than two seats in play; nothing to play");
        return;
    }
    after(1.2f * t(), [this] { beginTurn(false); });
}

bool GamePlay::isComputer(int seat) const {
    return game_.kind(rules::LocalSeat{seat}) == SeatType::CPU;
}

void GamePlay::after(float seconds, std::function<void()> fn) {
    steps_.after(seconds, std::move(fn));
}

void GamePlay::setMatchPaused(bool paused) {
    steps_.setPaused(paused);
}

void GamePlay::setDiceEnabled(bool enabled) {
    dice_->setEnabled(enabled);
}

match::SeatView GamePlay::seat(int seat) const {
    if (seat < 0 || seat >= frame_.seats()) return {};
    const auto i = static_cast<std::size_t>(seat);
    return {handOff_.names[i], handOff_.colours[i], game_.kind(rules::LocalSeat{seat}),
            ludo::tokenPicture(handOff_.colours[i])};
}

int GamePlay::seatAtPlace(int place) const {
    if (isOnline()) return online().seatAtPlace(place);
    if (place < 0 || place >= static_cast<int>(game_.ranking.size())) return -1;
    return game_.ranking[static_cast<std::size_t>(place)].value;
}

bool GamePlay::rulesHelpOpen() const {
    return overlays_->rulesOpen();
}

bool GamePlay::rateOpened() const {
    return overlays_->rateStoreOpened();
}

bool GamePlay::isGameOver() const {
    return isOnline() ? online().isGameOver() : game_.phase == rules::ludo::Phase::Over;
}

match::OnlineMatch& GamePlay::online() const {
    return overlays_->online();
}
