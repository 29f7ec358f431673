// Whole Snakes & Ladders matches played through the scene by taps, as a player would: the dice is found
// in the scene graph and touched at its place on the screen, and after every move the tokens on screen
// are checked against the rules' state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>

#include "../engine/world_box.h"
#include "../match/scene_fixture.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "match/match_overlays.h"
#include "match/result_overlay.h"
#include "services/user_data.h"
#include "snakes/match/dice_view.h"
#include "snakes/match/game_play_snl.h"
#include "snakes/match/seat_view.h"
#include "snakes/match/token_view.h"

namespace {

constexpr auto H = SeatType::Human;
constexpr auto C = SeatType::CPU;
constexpr auto E = SeatType::Empty;

class SnakesMatch : public match::testing::SceneFixture {
  protected:
    GamePlaySNL* start(int mode, int players, std::array<SeatType, 4> kinds,
                       engine::Size size = {768, 1024}) {
        boot(size);
        GameUtils& g = *GameUtils::get();
        // A quicker game speed keeps whole matches short; every delay of a step scales with it.
        g.SpeedBar = 0.2f;
        g.playerMode = {};
        for (std::size_t s = 0; s < 4; ++s) g.playerMode[s] = static_cast<int>(kinds[s]);
        UserData& data = *UserData::get();
        data.setIntegerForKey(mode == 1 ? "localTotalPlayer" : "compTotalPlayer", players - 2);
        data.setIntegerForKey("compCoinNo", 2);
        data.setStringForKey("PlayerName", "Ana");
        data.setIntegerForKey("p1", 3);
        data.setIntegerForKey("p2", 1);
        data.setIntegerForKey("p3", 0);
        data.setIntegerForKey("p4", 2);
        data.setStringForKey("player1", firstName_);
        data.setStringForKey("player2", "Bea");
        g.createScene(static_cast<int>(SceneId::SNLMatch), mode, 0);
        frames(1);
        return match();
    }
    static GamePlaySNL* match() { return runningMatch<GamePlaySNL>(); }
    /// The name of the first local player.
    std::string firstName_ = "Ana";
    /// Steps until no token moves and no relayout waits on the board layer.
    void settle(const GamePlaySNL& gp) {
        for (int i = 0; i < 600; ++i) {
            bool moving = gp.tokens()->token(0)->parent()->numberOfRunningActions() > 0;
            for (int s = 0; s < 4; ++s) moving |= gp.tokens()->token(s)->numberOfRunningActions() > 0;
            if (!moving) return;
            app_->runtime().frame(1.0 / 30, false);
        }
    }
    /// Plays the match to its end, this device's people rolling by taps; gives the number of taps.
    int playToEnd(GamePlaySNL& gp) {
        int taps = 0;
        for (int i = 0; i < 400000 && !gp.isGameOver(); ++i) {
            if (gp.awaitsRoll()) {
                settle(gp);
                EXPECT_EQ(gp.tokens()->disagreement(gp.rulesState()), "") << "before tap " << taps;
                EXPECT_TRUE(gp.dice()->button().isEnabled());
                tap(gp.dice()->button());
                EXPECT_FALSE(gp.awaitsRoll());
                ++taps;
            }
            app_->runtime().frame(1.0 / 30, false);
        }
        return taps;
    }
};

struct Case {
    const char* name;
    int mode;
    int players;
    std::array<SeatType, 4> kinds;
    int people;  ///< seats that roll by taps
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class WholeMatch : public SnakesMatch, public ::testing::WithParamInterface<Case> {};

TEST_P(WholeMatch, IsPlayedToItsEndWithTheScreenAgreeingWithTheRules) {
    const Case& c = GetParam();
    GamePlaySNL* gp = start(c.mode, c.players, c.kinds);
    ASSERT_NE(gp, nullptr);
    const int taps = playToEnd(*gp);
    ASSERT_TRUE(gp->isGameOver());
    if (c.people > 0) {
        EXPECT_GT(taps, 5);
    } else {
        EXPECT_EQ(taps, 0);
    }
    // The last move is still to be shown.
    frames(600);
    settle(*gp);
    EXPECT_EQ(gp->tokens()->disagreement(gp->rulesState()), "");
    int inPlay = 0;
    std::set<int> ranked;
    for (SeatType k : c.kinds) inPlay += static_cast<int>(rules::takesPart(k));
    for (int place = 0; place < inPlay; ++place) ranked.insert(gp->seatAtPlace(place));
    EXPECT_EQ(static_cast<int>(ranked.size()), inPlay);
    EXPECT_EQ(ranked.count(-1), 0u);
    // Every seat that reached the goal shows its place; the seat ranked last without finishing shows none.
    for (int place = 0; place < inPlay; ++place) {
        const int seat = gp->seatAtPlace(place);
        engine::Label* label = gp->seats()->placeLabel(seat);
        if (gp->rulesState().hasFinished(rules::LocalSeat{seat})) {
            ASSERT_NE(label, nullptr) << seat;
            EXPECT_EQ(label->string(), std::to_string(place + 1));
        } else {
            EXPECT_EQ(label, nullptr);
        }
    }
    EXPECT_GE(gp->resultRequests(), 1);
    EXPECT_TRUE(gp->overlays().result().exists());
    // The result is booked once however often it was shown, and a new overlay replaced the old one.
    EXPECT_TRUE(gp->overlays().ledger().resultBooked());
    int resultLayers = 0;
    for (const auto& child : gp->children()) {
        resultLayers += static_cast<int>(child.get() == gp->overlays().result().layer());
    }
    EXPECT_EQ(resultLayers, 1);
    int overlaysAtResultDepth = 0;
    for (const auto& child : gp->children()) {
        overlaysAtResultDepth += static_cast<int>(child->localZOrder() == 3);
    }
    EXPECT_EQ(overlaysAtResultDepth, 1);
    const int wins = UserData::get()->getIntegerForKey("SvsCompWin", 0);
    EXPECT_EQ(wins, c.mode == 0 && gp->seatAtPlace(0) == 0 ? 1 : 0);
    // Rolls after the end are ignored. (A tap would land on the result overlay, whose buttons may leave.)
    gp->diceCall();
    frames(30);
    EXPECT_FALSE(gp->awaitsRoll());
}

INSTANTIATE_TEST_SUITE_P(Seatings, WholeMatch,
                         ::testing::Values(Case{"FourAgainstTheComputer", 0, 4, {H, C, C, C}, 1},
                                           Case{"TwoAgainstTheComputer", 0, 2, {H, E, C, E}, 1},
                                           Case{"LocalWithABotOnSeatZero", 1, 2, {C, E, H, E}, 1},
                                           Case{"ThreeLocalWithABot", 1, 3, {H, H, C, E}, 2}),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST_F(SnakesMatch, ABotOnSeatZeroRollsTheFirstTurnByItself) {
    GamePlaySNL* gp = start(1, 2, {C, E, H, E});
    EXPECT_FALSE(gp->awaitsRoll());
    EXPECT_FALSE(gp->dice()->button().isEnabled());
    frames(60);
    // Seat 0 has rolled: either it rolls again on a 6 or the turn went to seat 2.
    EXPECT_TRUE(gp->rulesState().history[0].last != 0);
}

TEST_F(SnakesMatch, TwoLocalPlayersSitOppositeWithTheSecondPlayersColour) {
    GamePlaySNL* gp = start(1, 2, {H, E, H, E});
    EXPECT_EQ(gp->seat(0).colour, 3);
    EXPECT_EQ(gp->seat(2).colour, 1);
    EXPECT_EQ(gp->seat(2).name, "Bea");
    EXPECT_EQ(gp->tokens()->token(1)->opacity(), 0);
    EXPECT_EQ(gp->tokens()->token(2)->picture(), "c_blue.png");
    EXPECT_EQ(gp->seats()->nameLabel(1)->opacity(), 0);
    std::set<int> colours;
    for (int s = 0; s < 4; ++s) colours.insert(gp->seat(s).colour);
    EXPECT_EQ(colours.size(), 4u);
}

TEST_F(SnakesMatch, TheBoardShowsEveryPieceOfTheStandardBoard) {
    GamePlaySNL* gp = start(0, 4, {H, C, C, C});
    EXPECT_EQ(gp->board()->pieceCount(), 13);
    const engine::Vec2 first = gp->place().square(0);
    const engine::Vec2 last = gp->place().square(99);
    EXPECT_FLOAT_EQ(first.x, 42);
    EXPECT_FLOAT_EQ(first.y, 512 - 342);
    EXPECT_FLOAT_EQ(last.y, 512 + 342);
}

}  // namespace

namespace {

using engine::testing::overlap;
using engine::testing::worldBox;

/// The parameter is the screen's height; the width is always 768.
class MidGame : public SnakesMatch, public ::testing::WithParamInterface<int> {
  protected:
    /// Plays on until the dice was tapped `rolls` times or the game is over.
    void roll(GamePlaySNL& gp, int rolls) {
        for (int taps = 0; taps < rolls && !gp.isGameOver();) {
            if (gp.awaitsRoll()) {
                settle(gp);
                tap(gp.dice()->button());
                ++taps;
            }
            app_->runtime().frame(1.0 / 30, false);
        }
    }
};

TEST_P(MidGame, TheSeatsTheDiceAndTheHomeButtonStayOnScreenAndOffTheBoard) {
    const engine::Size size{768, static_cast<float>(GetParam())};
    // As long as a name may be: it is cut to its widest.
    firstName_ = "Guest_1234567890";
    GamePlaySNL* gp = start(1, 4, {H, C, H, C}, size);
    roll(*gp, 12);
    settle(*gp);
    if (const char* dir = std::getenv("TAVLOMI_SHOTS")) {
        app_->runtime().screenshot(std::string(dir) + "/snakes_" +
                                   std::to_string(static_cast<int>(size.height)) + ".png");
    }
    const float h = size.height;
    const engine::Rect board{4, h / 2 - 380, 760, 760};
    struct Part {
        std::string what;
        int seat;  ///< -1 for no seat
        engine::Rect box;
    };
    std::vector<Part> hud;
    for (int s = 0; s < 4; ++s) {
        const engine::Label& name = *gp->seats()->nameLabel(s);
        hud.push_back({"name", s, worldBox(name)});
        hud.push_back({"base", s, worldBox(*gp->seats()->base(s))});
    }
    hud.push_back({"home", -1, worldBox(gp->overlays().homeButton())});
    // The dice stands wherever it may stand.
    const engine::Size dice = gp->dice()->button().contentSize();
    for (int s = 0; s < 4; ++s) {
        const engine::Vec2 c = gp->seats()->diceStandAt(s);
        hud.push_back({"dice at", s, {c.x - dice.width / 2, c.y - dice.height / 2, dice.width, dice.height}});
    }
    // Where each token waits before it enters, whether it still waits there or not.
    const engine::Size token = gp->tokens()->token(0)->contentSize();
    for (int s = 0; s < 4; ++s) {
        const engine::Vec2 c = gp->seats()->waitingAt(s);
        hud.push_back(
            {"waiting", s, {c.x - token.width / 2, c.y - token.height / 2, token.width, token.height}});
    }
    if (gp->dice()->arrow().scale() > 0) hud.push_back({"arrow", -1, worldBox(gp->dice()->arrow())});
    for (std::size_t i = 0; i < hud.size(); ++i) {
        const Part& a = hud[i];
        const std::string where = a.what + " " + std::to_string(a.seat);
        EXPECT_FALSE(overlap(a.box, board)) << where;
        EXPECT_TRUE(a.box.origin.x >= 0 && a.box.origin.y >= 0 &&
                    a.box.origin.x + a.box.size.width <= size.width &&
                    a.box.origin.y + a.box.size.height <= h)
            << where << " leaves the screen";
        for (std::size_t j = i + 1; j < hud.size(); ++j) {
            const Part& b = hud[j];
            // A name may reach over its own seat's base, never over the dice; over the base it keeps to
            // the lower rim, clear of the top of the frame.
            if (a.seat >= 0 && a.seat == b.seat && (a.what == "base" || b.what == "base")) {
                const Part& name = a.what == "name" ? a : b;
                const Part& base = a.what == "base" ? a : b;
                if (name.what == "name" && overlap(name.box, base.box)) {
                    EXPECT_LT(name.box.origin.y + name.box.size.height / 2,
                              base.box.origin.y + base.box.size.height / 2)
                        << "name " << a.seat << " covers the top of its base";
                }
                continue;
            }
            // The arrow swings across the lower waiting places toward the seat it points at.
            if ((a.what == "arrow" && b.what == "waiting") || (a.what == "waiting" && b.what == "arrow")) {
                continue;
            }
            EXPECT_FALSE(overlap(a.box, b.box)) << where << " and " << b.what << " " << b.seat;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MatchScreens, MidGame, ::testing::Values(1024, 1152, 1664),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "Height" + std::to_string(p.param);
                         });

}  // namespace
