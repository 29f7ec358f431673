#include "snakes/match/game_play_snl.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "match/chat_panels.h"
#include "match/match_scene.h"
#include "match/player_card.h"
#include "match/rate_us_popup.h"
#include "services/game_utils.h"
#include "services/root.h"
#include "snakes/editor/board_file.h"
#include "snakes/match/dice_view.h"
#include "snakes/match/match_overlays.h"
#include "snakes/match/seat_view.h"
#include "snakes/match/token_view.h"

namespace {

/// Half the height of the home button.
constexpr float kHomeHalf = 42;

float storedSpeed() {
    const float t = GameUtils::get()->SpeedBar;
    return std::isfinite(t) && t > 0 ? t : 0.46f;
}

}  // namespace

std::shared_ptr<engine::Scene> GamePlaySNL::scene(int playMode, int) {
    auto scene = match::MatchScene::create();
    scene->addChild(engine::Node::make<GamePlaySNL>(playMode));
    return scene;
}

GamePlaySNL::GamePlaySNL(int playMode) : seating_(snakes::readSeating(playMode)) {
    Root::get()->loadAds(4);
    place_.screen = engine::Director::instance().visibleSize();
    place_.motionUnit = storedSpeed();
    GameUtils::get()->stopSounds();
    build();
    if (playMode == 0 || playMode == 1) {
        GameUtils::get()->playSFX("ludo_start.mp3");
        createPlayer();
    } else if (online().requestRoom()) {
        createPlayer();
    }
}

GamePlaySNL::~GamePlaySNL() = default;

void GamePlaySNL::build() {
    auto timer = engine::Node::make();
    timerNode_ = timer.get();
    steps_.attach(*timerNode_);
    addChild(std::move(timer));

    auto hud = engine::Node::make<engine::Layer>();
    hud->setContentSize(place_.screen);
    hudLayer_ = hud.get();
    addChild(std::move(hud), 2);
    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(place_.screen.width / 2, place_.screen.height / 2);
    hudLayer_->addChild(std::move(bg), -2);
    // On short screens the home button keeps inside the top edge.
    const float h = place_.screen.height;
    const engine::Vec2 homeAt{384, std::min(h / 1.2f + 136, h - kHomeHalf)};
    seats_ = std::make_unique<snakes::SeatView>(*hudLayer_, place_, seating_, homeAt.y - kHomeHalf);
    dice_ = std::make_unique<snakes::DiceView>(*hudLayer_, place_, seats_->diceStandAt(0),
                                               homeAt.y - kHomeHalf, [this] { diceCall(); });
    match::OnlineOptions online;
    online.game = match::Game::Snakes;
    online.seats = snakes::kSeats;
    overlays_ = std::make_unique<snakes::MatchOverlays>(*this, *hudLayer_, homeAt, *this, online);
    buildChat();
}

void GamePlaySNL::createPlayer() {
    if (playersCreated_) return;
    playersCreated_ = true;
    auto boardBg = engine::Sprite::create("board_bg.png");
    boardBg->setPosition(place_.screen.width / 2, place_.screen.height / 2);
    hudLayer_->addChild(std::move(boardBg), -1);

    rules::snakes::MatchSetup setup;
    setup.kinds = seating_.kinds;
    // Online rooms play on the default board.
    setup.board = isOnline() ? rules::snakes::Board::standard() : snakes::readBoardFile();
    game_ = rules::snakes::newGame(setup);
    board_ = std::make_unique<snakes::BoardView>(*hudLayer_, place_, game_.board);
    std::array<engine::Vec2, snakes::kSeats> waiting{};
    for (int s = 0; s < snakes::kSeats; ++s) waiting[static_cast<std::size_t>(s)] = seats_->waitingAt(s);
    tokens_ =
        std::make_unique<snakes::TokenView>(*hudLayer_, place_, *board_, game_.board, seating_, waiting);
    if (isOnline()) {
        createOnlineSeats();
        return;
    }
    if (isGameOver()) {
        spdlog::warn("Snakes & Ladders match with fewer than two seats in play; nothing to play");
        return;
    }
    // The first seat is treated like any later one: a computer there rolls by itself. The arrow waits for
    // the first roll.
    const int first = game_.current.value;
    if (isComputer(first)) {
        after(0.5f, [this] { rollHere(); });
    } else {
        rollOpen_ = true;
        dice_->setEnabled(true);
    }
}

bool GamePlaySNL::isComputer(int seat) const {
    return game_.kind(rules::LocalSeat{seat}) == SeatType::CPU;
}

void GamePlaySNL::after(float seconds, std::function<void()> fn) {
    steps_.after(seconds, std::move(fn));
}

void GamePlaySNL::setMatchPaused(bool paused) {
    steps_.setPaused(paused);
}

void GamePlaySNL::setDiceEnabled(bool enabled) {
    dice_->setEnabled(enabled);
}

match::SeatView GamePlaySNL::seat(int seat) const {
    if (seat < 0 || seat >= snakes::kSeats) return {};
    const auto i = static_cast<std::size_t>(seat);
    return {seating_.names[i], seating_.colours[i], game_.kind(rules::LocalSeat{seat}),
            snakes::tokenPicture(seating_.colours[i])};
}

int GamePlaySNL::seatAtPlace(int place) const {
    if (isOnline()) return online().seatAtPlace(place);
    if (place < 0 || place >= static_cast<int>(game_.ranking.size())) return -1;
    return game_.ranking[static_cast<std::size_t>(place)].value;
}

bool GamePlaySNL::rateOpened() const {
    return overlays_->rate().storeOpened();
}

bool GamePlaySNL::isGameOver() const {
    return isOnline() ? online().isGameOver() : game_.phase == rules::snakes::Phase::Over;
}

match::OnlineMatch& GamePlaySNL::online() const {
    return overlays_->online();
}
