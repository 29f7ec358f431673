// Whole Ludo matches played through the scene by taps, as a player would: the dice and the tokens are
// found in the scene graph and touched at their places on the screen.
#include <gtest/gtest.h>
#include <utf8.h>

#include <ostream>
#include <set>

#include "../match/scene_fixture.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "ludo/match/board_view.h"
#include "ludo/match/dice_view.h"
#include "ludo/match/game_play.h"
#include "ludo/match/hand_off.h"
#include "ludo/match/mode_badge.h"
#include "ludo/match/seat_panel.h"
#include "ludo/match/token_view.h"
#include "services/user_data.h"

namespace {

using rules::ludo::Phase;

// The value is an index, not a number of seats: under compTotalPlayer, 1, 2 and 3 give boards of
// four, five and six seats. The kinds are stored separately from it, so a table entry has to keep
// the two in agreement.
struct Seating {
    const char* key;  ///< the lobby's player-count key
    int value;
    std::array<SeatType, 6> kinds;
};

// Starts a match straight through createScene, without passing the lobby, and then drives it frame
// by frame. The rules state tells whose decision is due, and the token view is compared with it
// between decisions.
class LudoMatch : public match::testing::SceneFixture {
  protected:
    // Everything is stored before createScene, because the match is built from the shared
    // settings; a value written later would miss the seating.
    GamePlay* start(int mode, const Seating& seating, RuleMode rule, engine::Size size = {768, 1024}) {
        boot(size);
        GameUtils& g = *GameUtils::get();
        // A quicker game speed keeps whole matches short; every delay scales with it.
        g.SpeedBar = 0.2f;
        g.ruleMode = static_cast<int>(rule);
        // All six entries are written, also for smaller boards, so that no kind is left over from
        // another match.
        for (int s = 0; s < 6; ++s) {
            g.playerMode[static_cast<std::size_t>(s)] =
                static_cast<int>(seating.kinds[static_cast<std::size_t>(s)]);
        }
        UserData& data = *UserData::get();
        data.setIntegerForKey(seating.key, seating.value);
        data.setIntegerForKey("EMH", 2);
        data.setIntegerForKey("compCoinNo", 2);
        data.setStringForKey("PlayerName", "Ana");
        // The colours of the first two players. On a two-player local board the second one belongs
        // to seat 2, not to seat 1.
        data.setIntegerForKey("p1", 3);
        data.setIntegerForKey("p2", 1);
        data.setStringForKey("player1", "Ana");
        data.setStringForKey("player2", "Bea");
        g.createScene(static_cast<int>(SceneId::LudoMatch), mode, 0);
        // The new scene needs a frame before the running match can be looked up.
        frames(1);
        return match();
    }
    // Looks up the running scene on each call, since createScene replaces it and a kept pointer
    // would go stale.
    static GamePlay* match() { return runningMatch<GamePlay>(); }
    /// Steps until no token moves any more (a captured token may still walk home when a turn begins).
    void settle(const GamePlay& gp) {
        // At 30 frames a second this waits for at most 20 seconds of game time and then returns
        // without a failure; the comparison made by the caller shows whether the tokens have
        // arrived.
        for (int i = 0; i < 600; ++i) {
            // The board layer runs the delayed relayouts of squares.
            bool moving = gp.tokens()->token(0, 0)->parent()->numberOfRunningActions() > 0;
            for (int s = 0; s < gp.seatCount(); ++s) {
                for (int k = 0; k < 4; ++k) moving |= gp.tokens()->token(s, k)->numberOfRunningActions() > 0;
            }
            if (!moving) return;
            app_->runtime().frame(1.0 / 30, false);
        }
    }
    /// Plays the match to its end: this device's people roll and pick the lowest movable token by taps.
    /// Gives the number of decisions taken by taps.
    int playToEnd(GamePlay& gp) {
        int decisions = 0;
        // The cap is about 13,300 seconds of game time. It keeps a stuck match from hanging the
        // run; the caller has to check isGameOver to tell a finished match from one that hit the
        // cap.
        for (int i = 0; i < 400000 && !gp.isGameOver(); ++i) {
            if (gp.awaitsRoll()) {
                // A token still walking is not yet on the square the rules give it, so comparing
                // before it arrives would report a false disagreement.
                settle(gp);
                EXPECT_EQ(gp.tokens()->disagreement(gp.rulesState().table), "")
                    << "before decision " << decisions;
                EXPECT_TRUE(gp.dice()->button().isEnabled());
                tap(gp.dice()->button());
                // The tap has to be accepted. If it missed the button, the loop would go on
                // tapping the same roll until the cap.
                EXPECT_FALSE(gp.awaitsRoll());
                ++decisions;
            } else if (gp.awaitsChoice()) {
                const rules::ludo::Game& game = gp.rulesState();
                const int seat = game.current.value;
                for (int k = 0; k < 4; ++k) {
                    // The names on screen are the rules' movable tokens.
                    EXPECT_EQ(gp.tokens()->token(seat, k)->name() == "Y",
                              game.movable.has(rules::TokenIndex{k}));
                }
                // Always taking the lowest movable token keeps the player's choice simple and
                // makes sure that the tapped token is one the rules allow.
                tap(*gp.tokens()->token(seat, game.movable.first().value));
                EXPECT_FALSE(gp.awaitsChoice());
                ++decisions;
            }
            // One frame per pass, whether or not a decision was due; this is also what lets the
            // computer seats play and the animations advance.
            app_->runtime().frame(1.0 / 30, false);
        }
        return decisions;
    }
};

// One whole match to play. The seats field is the size of the board, empty seats included, so the
// local match of two players expects 4.
struct Case {
    const char* name;
    int mode;
    Seating seating;
    RuleMode rule;
    int seats;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it, failures would print the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto H = SeatType::Human;
constexpr auto C = SeatType::CPU;
constexpr auto E = SeatType::Empty;

class WholeMatch : public LudoMatch, public ::testing::WithParamInterface<Case> {};

// Plays each board to the end by taps and then checks three things: the tokens stand where the
// rules say, the places form a complete ranking, and a further roll is ignored.
TEST_P(WholeMatch, IsPlayedToItsEndByTapsWithTheScreenAgreeingWithTheRules) {
    const Case& c = GetParam();
    GamePlay* gp = start(c.mode, c.seating, c.rule);
    ASSERT_NE(gp, nullptr);
    // Checked before playing, because the loops below walk the seats up to this count.
    ASSERT_EQ(gp->seatCount(), c.seats);
    const int decisions = playToEnd(*gp);
    ASSERT_TRUE(gp->isGameOver());
    // Guards against a match that ends with hardly a tap, which would leave the checks made at
    // each decision nearly unused.
    EXPECT_GT(decisions, 10);
    // The last move is still to be shown.
    frames(600);
    settle(*gp);
    EXPECT_EQ(gp->tokens()->disagreement(gp->rulesState().table), "");
    int inPlay = 0;
    // A set drops duplicates, so its size equals inPlay only if each place names a different seat.
    // With two players on the four-seat board, places 0 and 1 must differ and place 2 must answer
    // -1.
    std::set<int> ranked;
    for (int s = 0; s < c.seats; ++s) {
        inPlay += static_cast<int>(rules::takesPart(c.seating.kinds[static_cast<std::size_t>(s)]));
    }
    for (int place = 0; place < inPlay; ++place) ranked.insert(gp->seatAtPlace(place));
    EXPECT_EQ(static_cast<int>(ranked.size()), inPlay);
    EXPECT_EQ(gp->seatAtPlace(inPlay), -1);
    EXPECT_GE(gp->resultRequests(), 1);
    // Rolls after the end are ignored. (A tap would land on the result overlay, whose buttons may leave.)
    gp->diceCall();
    // Gives a wrongly accepted roll time to show itself.
    frames(30);
    EXPECT_FALSE(gp->awaitsRoll());
}

// The lambda turns Case::name into part of the test's name, so these names must be unique and hold
// only characters that GoogleTest accepts, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Boards, WholeMatch,
    ::testing::Values(
        Case{"FourSeatsClassic", 0, {"compTotalPlayer", 1, {H, C, C, C, E, E}}, RuleMode::Classic, 4},
        Case{"FiveSeatsQuick", 0, {"compTotalPlayer", 2, {H, C, C, C, C, E}}, RuleMode::Quick, 5},
        Case{"SixSeatsArrow", 0, {"compTotalPlayer", 3, {H, C, C, C, C, C}}, RuleMode::Arrow, 6},
        Case{"TwoLocalWithABot", 1, {"localTotalPlayer", 0, {H, E, C, E, E, E}}, RuleMode::Classic, 4}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// Seats 0 and 2 of the four-seat board are taken, seats 1 and 3 stay empty.
TEST_F(LudoMatch, TwoLocalPlayersSitOppositeWithTheSecondPlayersColourAndABotName) {
    GamePlay* gp = start(1, {"localTotalPlayer", 0, {H, E, C, E, E, E}}, RuleMode::Classic);
    EXPECT_EQ(gp->seat(0).colour, 3);
    EXPECT_EQ(gp->seat(0).name, "Ana");
    // Colour 1 was stored under p2: the second player's setting has moved to seat 2.
    EXPECT_EQ(gp->seat(2).colour, 1);
    // The stored name Bea is not used, because this seat is played by the computer.
    EXPECT_EQ(gp->seat(2).name, "Bot");
    EXPECT_EQ(gp->seat(1).kind, SeatType::Empty);
    // An empty seat still has its token nodes; they are only fully transparent, so code that walks
    // the seats can reach them.
    EXPECT_EQ(gp->tokens()->token(1, 0)->opacity(), 0);
    EXPECT_EQ(gp->tokens()->token(2, 0)->picture(), "c_blue.png");
}

TEST_F(LudoMatch, TapsOnTheRuleBadgeAndTheTokensWaitForTheFirstTurnThenTheBadgeOpensTheRulesHelp) {
    GamePlay* gp = start(0, {"compTotalPlayer", 2, {H, C, C, C, C, E}}, RuleMode::Arrow);
    ASSERT_EQ(gp->rulesState().current.value, 0) << "the rules name the first seat at once";
    tap(*gp->tokens()->token(0, 0));
    tap(gp->modeBadge()->node());
    frames(2);
    EXPECT_FALSE(gp->awaitsChoice());
    EXPECT_FALSE(gp->rulesHelpOpen()) << "the first turn begins 1.2 T after the board is drawn";
    // Long enough for the first turn to begin. The help has to be closed still, which shows that
    // the early tap was dropped and not merely put off; only then is the badge tapped again.
    frames(60);
    ASSERT_FALSE(gp->rulesHelpOpen());
    tap(gp->modeBadge()->node());
    frames(30);
    EXPECT_TRUE(gp->rulesHelpOpen());
}

TEST_F(LudoMatch, TheFirstCaptureInTheQuickModeBurstsOnTheSeatsBlockInOneOfTheTwoSparklePictures) {
    GamePlay* gp = start(0, {"compTotalPlayer", 1, {H, C, C, C, E, E}}, RuleMode::Quick);
    // The tokens' parent is the board node, and the capture effects are looked for among its
    // direct children.
    const engine::Node& board = *gp->tokens()->token(0, 0)->parent();
    int seat = -1;
    // No seat of a Quick match gets home without a capture.
    for (int i = 0; i < 400000 && seat < 0 && !gp->isGameOver(); ++i) {
        const rules::ludo::Game& game = gp->rulesState();
        if (gp->awaitsRoll()) tap(gp->dice()->button());
        // A separate if, not an else: when the roll just tapped already leads to a choice, the
        // token is tapped in the same pass.
        if (gp->awaitsChoice()) tap(*gp->tokens()->token(game.current.value, game.movable.first().value));
        app_->runtime().frame(1.0 / 30, false);
        // Read after the frame, so the loop ends in the pass in which a capture first appears in
        // the rules state, whichever seat made it.
        for (int s = 0; s < 4; ++s) {
            if (gp->rulesState().table.hasCaptured[static_cast<std::size_t>(s)]) seat = s;
        }
    }
    ASSERT_GE(seat, 0);
    seconds(0.5f);  // a roll with one movable token decides its move 1.2 T before showing it
    const engine::Vec2 block = gp->frame().column(seat, 0);
    int onBlock = 0;
    for (const auto& child : board.children()) {
        // Tokens and other board pieces are children too; the cast leaves only the particle
        // effects.
        const auto* effect = dynamic_cast<const engine::ParticleSystem*>(child.get());
        if (!effect) continue;
        EXPECT_TRUE(effect->description().texture == "4p_board_obj_3.png" ||
                    effect->description().texture == "4p_board_obj_5.png")
            << effect->description().texture;
        // Half a unit allows for rounding. Effects elsewhere on the board are tolerated as long as
        // they use one of the two pictures, but exactly one has to sit on the capturing seat's
        // block.
        onBlock += static_cast<int>(effect->position().distance(block) < 0.5f);
    }
    EXPECT_EQ(onBlock, 1);
}

TEST_F(LudoMatch, CreatingThePlayersTwiceChangesNothing) {
    GamePlay* gp = start(0, {"compTotalPlayer", 1, {H, C, C, C, E, E}}, RuleMode::Classic);
    // Counts two levels: each child as 1 plus its own children. Two children holding 3 and 0 nodes
    // give 5. Nodes added any deeper would not change the number.
    auto count = [](const engine::Node& n) {
        std::size_t total = 0;
        for (const auto& child : n.children()) total += child->children().size() + 1;
        return total;
    };
    const std::size_t before = count(*gp);
    engine::Sprite* token = gp->tokens()->token(0, 0);
    gp->createPlayer();
    EXPECT_EQ(count(*gp), before);
    // The same pointer shows that the token was kept, not replaced by a new one that would leave
    // the count equal.
    EXPECT_EQ(gp->tokens()->token(0, 0), token);
}

TEST_F(LudoMatch, TheSixSeatBoardTurnsAndMirrorsEachCornerPieceByItsIndex) {
    struct Corner {
        float rotation;
        bool flipX, flipY;
    };
    // Pieces 3 and 4 stand unturned and are not mirrored sideways; every other one is.
    const std::array<Corner, 12> expected{{{60, true, true},
                                           {120, true, false},
                                           {120, true, true},
                                           {0, false, true},
                                           {0, false, false},
                                           {240, true, false},
                                           {240, true, true},
                                           {300, true, false},
                                           {300, true, true},
                                           {0, true, false},
                                           {0, true, true},
                                           {60, true, false}}};
    GamePlay* gp = start(0, {"compTotalPlayer", 3, {H, C, C, C, C, C}}, RuleMode::Classic);
    ASSERT_EQ(gp->seatCount(), 6);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const engine::Sprite* corner = gp->board()->corner(i);
        // Has to stop the test, since the piece is dereferenced right after.
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->picture(), "6p_board_obj_2.png");
        const Corner& e = expected[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(corner->rotation(), e.rotation);
        EXPECT_EQ(corner->isFlippedX(), e.flipX);
        EXPECT_EQ(corner->isFlippedY(), e.flipY);
    }
    // The pieces are numbered 0 to 11, and an index past the end gives null.
    EXPECT_EQ(gp->board()->corner(12), nullptr);
}

// Of the counts tried here, 5 and 6 keep a board of their own and the others give four seats, 2
// and 3 included.
TEST_F(LudoMatch, ARawSeatCountOutsideTwoToSixGivesTheFourSeatBoard) {
    for (const auto& [raw, seats] :
         std::vector<std::pair<int, int>>{{-3, 4}, {0, 4}, {2, 4}, {3, 4}, {5, 5}, {6, 6}, {7, 4}, {99, 4}}) {
        EXPECT_EQ(ludo::boardSeatsFor(raw), seats) << raw;
    }
    // Stored indexes 1 to 3 give four to six seats in the other tests; 9 lies beyond them and has
    // to end on the four-seat board as well.
    GamePlay* gp = start(0, {"compTotalPlayer", 9, {H, C, C, C, C, C}}, RuleMode::Classic);
    EXPECT_EQ(gp->seatCount(), 4);
}

// Sets the match up by hand, because start() would store the short name Ana over the long one.
TEST_F(LudoMatch, ALongNameIsCutWholeCharactersAtATime) {
    boot();
    // Greek letters take two bytes each in UTF-8, so a cut at an arbitrary byte could leave half a
    // letter.
    UserData::get()->setStringForKey("PlayerName", "Ζωή Παπαδοπούλου-Αλεξανδροπούλου");
    GameUtils::get()->playerMode = {0, 1, 1, 1, 2, 2};
    UserData::get()->setIntegerForKey("compTotalPlayer", 1);
    GameUtils::get()->createScene(static_cast<int>(SceneId::LudoMatch), 0, 0);
    frames(1);
    const std::string full = "Ζωή Παπαδοπούλου-Αλεξανδροπούλου";
    const std::string shown = match()->seatPanel()->nameLabel(0)->string();
    // Must hold before the substr calls: the size is unsigned, so subtracting 3 from a shorter one
    // would wrap round.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_LT(shown.size(), full.size());
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_TRUE(utf8::is_valid(kept.begin(), kept.end()));
    // What stands before the dots has to be an unchanged beginning of the full name.
    EXPECT_EQ(full.compare(0, kept.size(), kept), 0) << shown;
}

}  // namespace
