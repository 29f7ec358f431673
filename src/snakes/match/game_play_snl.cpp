/*
 * Builds the match layer and answers what other parts ask about its seats, places and end. The
 * constructor fixes seating and screen size, then initGame sets up the display, seats, dice and
 * overlays; createPlayer adds the board and tokens and, on this device, opens the first turn. All
 * of it shares seating_ for names and colours, place_ for the layout and game_ for the state of
 * play. Online, places and the end come from the online flow instead of game_.
 */
#include "snakes/match/game_play_snl.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "match/chat_panels.h"
#include "match/match_overlays.h"
#include "match/match_scene.h"
#include "snakes/editor/board_file.h"
#include "snakes/match/dice_view.h"
#include "snakes/match/seat_view.h"
#include "snakes/match/token_view.h"

namespace {

/// Half the height of the home button.
constexpr float kHomeHalf = 42;

}  // namespace

std::shared_ptr<engine::Scene> GamePlaySNL::scene(int playMode, int) {
    return match::MatchScene::with<GamePlaySNL>(playMode);
}

// place_ must be filled before initGame, which sizes the layer and lays out seats and dice from
// it.
GamePlaySNL::GamePlaySNL(int playMode) : seating_(snakes::readSeating(playMode)) {
    openMatch();
    place_.screen = engine::Director::instance().visibleSize();
    place_.motionUnit = storedMotionUnit();
    initGame();
    startMatch();
}

// Defined here because the header only forward-declares several view classes, and unique_ptr needs
// their full types to delete them.
GamePlaySNL::~GamePlaySNL() = default;

void GamePlaySNL::initGame() {
    addTimer();

    auto hud = engine::Node::make<engine::Layer>();
    hud->setContentSize(place_.screen);
    // Taken before the move, which hands ownership to the node tree.
    hudLayer_ = hud.get();
    addChild(std::move(hud), 2);
    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(place_.screen.width / 2, place_.screen.height / 2);
    hudLayer_->addChild(std::move(bg), -2);
    // On short screens the home button keeps inside the top edge.
    const float h = place_.screen.height;
    // The two heights meet at h = 1068: a height of 1136 gives about 1083, while 1024 gives 982
    // instead of 989.
    const engine::Vec2 homeAt{384, std::min(h / 1.2f + 136, h - kHomeHalf)};
    // Built before the dice, whose starting position is seat 0's stand. The last argument is the
    // home button's lower edge, which decides how far apart the upper tokens wait.
    seats_ = std::make_unique<snakes::SeatView>(*hudLayer_, place_, seating_, homeAt.y - kHomeHalf);
    dice_ = std::make_unique<snakes::DiceView>(*hudLayer_, place_, seats_->diceStandAt(0),
                                               [this] { diceCall(); });
    match::OverlayOptions panels;
    panels.game = match::Game::Snakes;
    panels.seats = snakes::kSeats;
    panels.screen = place_.screen;
    panels.homeAt = homeAt;
    panels.avatars = [this](int seat) -> const engine::Node* {
        return seats_ ? seats_->base(seat) : nullptr;
    };
    overlays_ = std::make_unique<match::MatchOverlays>(*this, *hudLayer_, *this, std::move(panels));
    createAllListener();
}

void GamePlaySNL::createPlayer() {
    if (playersCreated_) return;
    playersCreated_ = true;
    // Online the own seat is known only now: "roomName" has just stored it, or a rejoin saved it.
    if (isOnline()) snakes::readOnlineColours(seating_);
    // Comes after the colours are read, because the token view is built from seating_.
    setPathImg();
    if (isOnline()) {
        createOnlineSeats();
        return;
    }
    // A new game can already be over. Returning here leaves rollOpen_ false, so diceCall ignores
    // taps.
    if (isGameOver()) {
        spdlog::warn("Snakes & Ladders match with fewer than two seats in play; nothing to play");
        return;
    }
    // The first seat is treated like any later one: a computer there rolls by itself. The arrow waits for
    // the first roll.
    checkCurrentPlayerIsCpu(game_.current.value);
}

// The order matters: both views take the board out of game_, and the tokens also need board_.
void GamePlaySNL::setPathImg() {
    auto boardBg = engine::Sprite::create("board_bg.png");
    boardBg->setPosition(place_.screen.width / 2, place_.screen.height / 2);
    // Between the background at -2 and the seat bases at 0.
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
}

std::vector<engine::Rect> GamePlaySNL::arrowKeepClear() const {
    // Boxes on the screen: the seats' layer lies over the whole screen.
    const auto box = [](const engine::Node& n) {
        // Opposite corners may swap under a mirrored scale, so the box uses their minimum and
        // absolute distance: x 300 and 200 give left 200, width 100.
        const engine::Vec2 a = n.convertToWorldSpace({0, 0});
        const engine::Vec2 b = n.convertToWorldSpace({n.contentSize().width, n.contentSize().height});
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                            std::fabs(b.y - a.y)};
    };
    std::vector<engine::Rect> boxes;
    const auto keep = [&](const engine::Node* n) {
        // Seats out of play are kept at opacity 0 and so block nothing.
        if (!n || !n->isShownInWorld() || n->opacity() == 0) return;
        const engine::Rect b = box(*n);
        if (b.size.width > 0 && b.size.height > 0) boxes.push_back(b);
    };
    for (int s = 0; s < snakes::kSeats; ++s) {
        keep(seats_->nameLabel(s));
        keep(seats_->base(s));
        keep(seats_->stand(s));
        // A negative tag marks a token still waiting off the board; tokens on squares may be
        // covered.
        if (tokens_ && tokens_->token(s)->tag() < 0) keep(tokens_->token(s));
    }
    keep(&overlays_->homeButton());
    if (isOnline()) {
        keep(&overlays_->chat().button(0));
        keep(&overlays_->chat().button(1));
    }
    return boxes;
}

// Leaves rollOpen_ alone, so on this device enabling the button does not by itself permit a roll.
void GamePlaySNL::setDiceEnabled(bool enabled) {
    dice_->setEnabled(enabled);
}

// The kind comes from game_, which online play updates, not from the seating read at the start. A
// seat out of range gives a default view.
match::SeatView GamePlaySNL::seat(int seat) const {
    if (seat < 0 || seat >= snakes::kSeats) return {};
    const auto i = static_cast<std::size_t>(seat);
    return {seating_.names[i], seating_.colours[i], game_.kind(rules::LocalSeat{seat}),
            snakes::tokenPicture(seating_.colours[i])};
}

// Places count from 0. With two seats ranked, 0 and 1 name a seat and 2 gives -1.
int GamePlaySNL::seatAtPlace(int place) const {
    if (isOnline()) return online().seatAtPlace(place);
    if (place < 0 || place >= static_cast<int>(game_.ranking.size())) return -1;
    return game_.ranking[static_cast<std::size_t>(place)].value;
}

bool GamePlaySNL::isGameOver() const {
    return isOnline() ? online().isGameOver() : game_.phase == rules::snakes::Phase::Over;
}
