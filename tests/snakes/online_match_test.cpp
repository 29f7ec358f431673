// The online Snakes & Ladders match driven as the online client drives it: each server event is the
// MatchView call that its handler makes, and what the match sends is recorded in place of the server.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "../match/online_recorder.h"
#include "../match/scene_fixture.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "match/chat_panels.h"
#include "match/match_overlays.h"
#include "match/turn_ring.h"
#include "rules/snakes/game.h"
#include "services/user_data.h"
#include "snakes/match/dice_view.h"
#include "snakes/match/game_play_snl.h"
#include "snakes/match/seat_view.h"
#include "snakes/match/token_view.h"

namespace {

using rules::LocalSeat;
using Sent = std::vector<std::string>;

// Opens an online match for each test, which then plays the server by calling the match's own
// event handlers. server_ collects the messages that the match sends, and take() empties it, so a
// take() between two steps keeps the messages of one apart from those of the next. Time passes
// only when a test runs frames, so a test decides how far an animation gets between two events.
class SnakesOnline : public match::testing::SceneFixture {
  protected:
    // Writes the settings before createScene and runs one frame before it looks for the match. The
    // result is a reference, so a scene that did not come up ends the test with an exception
    // instead of a null match.
    GamePlaySNL& start(engine::Size screen = {768, 1024}) {
        boot(screen);
        GameUtils& g = *GameUtils::get();
        g.SpeedBar = 0.2f;
        g.isPWF = g.isPWFJoiner = g.isRejoinInGame = false;
        g.playerMode = {0, 2, 0, 2, 2, 2};
        UserData& data = *UserData::get();
        data.setIntegerForKey("ompTotalPlayer", 0);
        data.setIntegerForKey("myNo", 1);
        data.setBoolForKey("ReJoin", false);
        g.createScene(static_cast<int>(SceneId::SNLMatch), static_cast<int>(GameMode::Online), 0);
        frames(1);
        if (auto* gp = runningMatch<GamePlaySNL>()) return *gp;
        throw std::runtime_error("no Snakes & Ladders match on screen");
    }
    match::testing::RecordedServer server_;
};

TEST_F(SnakesOnline, ATurnShowsTheServersRollAndMoveAndItsFinishes) {
    GamePlaySNL& gp = start();
    EXPECT_EQ(server_.take(), Sent{"play 2"});
    EXPECT_EQ(gp.tokens(), nullptr) << "the seats wait for the server to name the own seat";
    // The tokens are null up to this call, so every handler that touches a seat has to come after
    // it.
    gp.createPlayer();
    OnlineStart begin;
    begin.human = {true, false, true, false, false, false};
    gp.onlineGameStart(begin);
    // Seat 1 is not among the human seats of the start event, so its token stays invisible.
    EXPECT_EQ(gp.tokens()->token(1)->opacity(), 0);

    gp.onlineSetDiceEnabled(true);
    gp.onlineSetDiceColor(LocalSeat{0});
    EXPECT_TRUE(gp.online().ring()->running());
    // Two taps in a row must ask for one roll only, which is why a single "dice" is expected
    // below.
    gp.diceCall();
    gp.diceCall();
    EXPECT_EQ(server_.take(), Sent{"dice"});
    gp.onlineDiceTouchCall(1);
    EXPECT_FALSE(gp.online().ring()->running());
    gp.onlineafterDiceTouch();
    seconds(2);
    EXPECT_EQ(gp.tokens()->token(0)->tag(), 0) << "a 1 brings the token onto the first square";
    EXPECT_EQ(gp.tokens()->disagreement(gp.rulesState()), "");

    // Places count from 0 in the event and from 1 on the label: place 0 is shown as "1". One
    // finisher does not end the match; the result that follows does.
    gp.onlinePlayerWin({LocalSeat{2}, 0});
    ASSERT_NE(gp.seats()->placeLabel(2), nullptr);
    EXPECT_EQ(gp.seats()->placeLabel(2)->string(), "1");
    EXPECT_FALSE(gp.isGameOver());
    gp.onlineResult({LocalSeat{0}, 1});
    EXPECT_TRUE(gp.isGameOver());
    // seatAtPlace is the reverse lookup: seat 2 finished first and seat 0 took the place after it.
    EXPECT_EQ(gp.seatAtPlace(0), 2);
    EXPECT_EQ(gp.seatAtPlace(1), 0);
}

TEST_F(SnakesOnline, TheOwnRingRunningOutIsAutoPlayThatTheNextDiceTapEnds) {
    GamePlaySNL& gp = start();
    gp.createPlayer();
    // Drops what opening the match sent, so that the next take() can be compared with exactly one
    // message.
    server_.take();
    gp.onlineSetDiceColor(LocalSeat{0});
    // Long enough for the ring of the own turn to run out without a tap.
    seconds(11);
    ASSERT_TRUE(gp.isAutoPlay());
    // The first tap only takes the seat back from auto play and sends "UIA"; a roll needs a second
    // tap.
    gp.diceCall();
    EXPECT_EQ(server_.take(), Sent{"UIA"});
    gp.diceCall();
    EXPECT_EQ(server_.take(), Sent{"dice"});
}

TEST_F(SnakesOnline, ALeaverLeavesTheBoardAndItsSnapshotSeatStaysEmpty) {
    GamePlaySNL& gp = start();
    gp.createPlayer();
    // Leaving takes the token off the board, which its tag shows as -1.
    gp.onlinePlayerLeave({LocalSeat{2}, 3});
    EXPECT_EQ(gp.tokens()->token(2)->tag(), -1);
    MatchSnapshot snapshot;
    // Seat 2 is given as human and as having left, so the test shows that the leaving wins over
    // the kind.
    snapshot.kind[0] = snapshot.kind[2] = SeatType::Human;
    snapshot.left[2] = true;
    snapshot.snakes[0] = rules::snakes::Square::at(41);
    gp.applySnapshot(snapshot);
    // The same snapshot a second time must change nothing: the token is still on 41 and the leaver
    // still hidden.
    gp.applySnapshot(snapshot);
    EXPECT_EQ(gp.tokens()->token(0)->tag(), 41);
    EXPECT_EQ(gp.tokens()->token(2)->opacity(), 0);
    EXPECT_EQ(gp.seats()->placeLabel(2), nullptr) << "a leaver shows no place";
}

TEST_F(SnakesOnline, TheTokenOnTurnKnowsWhetherItStandsOnALadderOrASnake) {
    GamePlaySNL& gp = start();
    gp.createPlayer();
    const rules::snakes::Board board = rules::snakes::Board::standard();
    // Start square of the first ladder or the first snake in the board's list, so the test needs
    // no fixed square numbers.
    const auto first = [&board](bool ladder) {
        for (const rules::snakes::Piece& p : board.pieces()) {
            if (p.isLadder() == ladder) return p.start;
        }
        // The same value stands for "off the board" in the cases below, so a board without such a
        // piece would fail the expectation instead of passing unnoticed.
        return -1;
    };
    struct Case {
        int square;
        bool ladder, snake;
    };
    // The last case has its token off the board, where neither answer may be true.
    for (const Case& c :
         {Case{first(true), true, false}, Case{first(false), false, true}, Case{-1, false, false}}) {
        MatchSnapshot snapshot;
        snapshot.kind[0] = snapshot.kind[2] = SeatType::Human;
        // at() is used for real squares only; the negative marker is turned into offBoard() first.
        snapshot.snakes[0] =
            c.square < 0 ? rules::snakes::Square::offBoard() : rules::snakes::Square::at(c.square);
        // A snapshot puts the token straight onto the square, so it can stand on a snake's head
        // without sliding down.
        gp.applySnapshot(snapshot);
        gp.onlineSetDiceColor(LocalSeat{0});
        EXPECT_EQ(gp.isLadder(), c.ladder) << c.square;
        EXPECT_EQ(gp.isSnake(), c.snake) << c.square;
    }
}

// The server sends its events as soon as its own pauses allow, and a slow frame or the network may bring
// several at once: a move can begin while the last one, its climb, its slide or its re-layout still runs.
// However close together the moves come, each token must end on its square, and never leave the screen.
TEST_F(SnakesOnline, MovesThatComeCloseTogetherLeaveEveryTokenOnItsSquare) {
    GamePlaySNL& gp = start();
    gp.createPlayer();
    OnlineStart begin;
    begin.human = {true, false, true, false, false, false};
    gp.onlineGameStart(begin);
    const engine::Size screen = engine::Director::instance().visibleSize();
    // Empty when both tokens are on the screen, otherwise the first seat that is not and its
    // position, so a failed comparison prints where the token went.
    const auto onScreen = [&]() -> std::string {
        for (int s : {0, 2}) {
            const engine::Vec2 at = gp.tokens()->token(s)->position();
            if (at.x < 0 || at.x > screen.width || at.y < 0 || at.y > screen.height) {
                return "seat " + std::to_string(s) + " at (" + std::to_string(at.x) + ", " +
                       std::to_string(at.y) + ")";
            }
        }
        return "";
    };
    // The rules are played a second time here, apart from the match, with the same two seats as in
    // the start event. Each move of the match is checked against this game.
    rules::snakes::MatchSetup setup;
    setup.kinds = {SeatType::Human, SeatType::Empty, SeatType::Human, SeatType::Empty};
    rules::snakes::Game server = rules::snakes::newGame(setup);
    // A fixed seed gives the same rolls and gaps on each run, so a failing move number can be
    // reached again.
    std::mt19937 draw(7);
    // Gaps between two events, in seconds: none (one frame brings both), one frame, the server's pauses
    // at a fast pace.
    const std::array<float, 4> gaps{0, 0, 1.0f / 30, 0.3f};
    int moves = 0;
    // The loop ends when the game leaves the Roll phase; the limit of 400 keeps a game that never
    // finishes from hanging the test.
    while (server.phase == rules::snakes::Phase::Roll && moves < 400) {
        const int value = std::uniform_int_distribution<int>(1, 6)(draw);
        const auto rolled = rules::snakes::rollValue(server, value);
        ASSERT_TRUE(rolled);
        // Draws a new gap at each call, so the three pauses of one move differ. Zero is listed
        // twice and comes up about half the time.
        const auto gap = [&] { seconds(gaps[draw() % gaps.size()]); };
        gp.onlineSetDiceColor(rolled->record.seat);
        gap();
        gp.onlineDiceTouchCall(value);
        gap();
        gp.onlineafterDiceTouch();
        server = rolled->game;
        ++moves;
        // The match's rules must already agree here, although the token may still be walking; only
        // the drawing is allowed to lag behind.
        ASSERT_EQ(gp.rulesState().tokens, server.tokens) << "move " << moves;
        gap();
        ASSERT_EQ(onScreen(), "") << "move " << moves;
        if (moves % 5 == 0) {
            // A pause as long as the longest chain lets every token come to rest.
            for (int i = 0; i < 8; ++i) {
                // Eight halves make four seconds, looked at in steps so that a token that leaves
                // the screen and comes back is noticed too.
                seconds(0.5f);
                ASSERT_EQ(onScreen(), "") << "move " << moves;
            }
            // The drawn tokens are compared only after the rest, since in the middle of a walk
            // they are rightly somewhere else.
            ASSERT_EQ(gp.tokens()->disagreement(gp.rulesState()), "") << "move " << moves;
        }
    }
    // A game that ended after a few moves would have tried too few overlaps to prove anything.
    EXPECT_GT(moves, 20);
    seconds(4);
    EXPECT_EQ(gp.tokens()->disagreement(gp.rulesState()), "");
}

/// The node's box on the screen.
engine::Rect onScreen(const engine::Node& node) {
    // Converts two opposite corners to world space, so the scale and position of all parents
    // count. The minimum and the absolute difference keep the size positive for a mirrored node.
    // For a node turned by something other than a quarter turn, two corners do not give the full
    // box.
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The parameter is the screen height; the width stays 768.
class SnakesOnlineScreens : public SnakesOnline, public ::testing::WithParamInterface<float> {};

TEST_P(SnakesOnlineScreens, TheOwnTurnsArrowAndRingLeaveTheNameAndTheChatButtonsUncovered) {
    {
        const float height = GetParam();
        GamePlaySNL& gp = start({768, height});
        gp.createPlayer();
        OnlineStart begin;
        begin.human = {true, false, true, false, false, false};
        gp.onlineGameStart(begin);
        gp.onlineSetDiceColor(LocalSeat{0});
        const std::string screen = "768x" + std::to_string(static_cast<int>(height));
        const engine::Node& name = *gp.seats()->nameLabel(0);
        const std::array<const engine::Node*, 2> buttons{&gp.overlays().chat().button(0),
                                                         &gp.overlays().chat().button(1)};
        const engine::Sprite& arrow = gp.dice()->arrow();
        EXPECT_FLOAT_EQ(arrow.scale(), 1.0f) << screen << ": the arrow keeps its own size where it fits";
        // Twenty steps of a thirtieth are two thirds of a second. The arrow moves, so a single
        // look could miss the frame in which it touches a neighbour.
        for (int frame = 0; frame < 20; ++frame) {  // over the arrow's swing
            seconds(1.0f / 30);
            EXPECT_FALSE(onScreen(arrow).intersects(onScreen(name))) << screen << " frame " << frame;
            for (const engine::Node* b : buttons) {
                EXPECT_FALSE(onScreen(arrow).intersects(onScreen(*b))) << screen << " frame " << frame;
                EXPECT_FALSE(onScreen(gp.online().ring()->ring()).intersects(onScreen(*b))) << screen;
            }
        }
    }
}

// One screen of 3:4 and one much taller, since the room around the seats changes with the height.
INSTANTIATE_TEST_SUITE_P(BothShapes, SnakesOnlineScreens, ::testing::Values(1024.0f, 1664.0f));

}  // namespace
