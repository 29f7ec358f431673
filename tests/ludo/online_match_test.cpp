// The online Ludo match driven as the online client drives it: each server event is the MatchView call
// that its handler makes, and what the match sends is recorded in place of the game server.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../match/online_recorder.h"
#include "../match/scene_fixture.h"
#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu_item.h"
#include "ludo/match/board_view.h"
#include "ludo/match/dice_view.h"
#include "ludo/match/game_play.h"
#include "ludo/match/mode_badge.h"
#include "ludo/match/seat_panel.h"
#include "ludo/match/token_view.h"
#include "match/match_overlays.h"
#include "match/player_card.h"
#include "match/result_overlay.h"
#include "match/turn_ring.h"
#include "services/user_data.h"

namespace {

using rules::LocalSeat;
using rules::TokenIndex;
using rules::ludo::TokenPos;
using Sent = std::vector<std::string>;

// Each test opens the match with start, usually lays out and starts the seats with seatAndStart,
// then plays the server by calling the online handlers itself. Requests gather in server_ until
// take() reads and empties them, so each comparison covers just the steps since the last take().
class LudoOnline : public match::testing::SceneFixture {
  protected:
    /// A random room of two, the local player on seat 0 and the opponent opposite; with `sixSeats` a
    /// friends room of six instead.
    GamePlay* start(bool rejoin = false, RuleMode rule = RuleMode::Classic, bool sixSeats = false) {
        boot();
        GameUtils& g = *GameUtils::get();
        g.SpeedBar = 0.2f;
        // The scene is created from these globals and stored values, so they are all written
        // before createScene. A rejoin does not keep the rule given here: the rejoin tests find
        // ruleMode back at 0 until a snapshot arrives.
        g.ruleMode = static_cast<int>(rule);
        g.isPWF = sixSeats;
        g.isPWFJoiner = g.isRejoinInGame = false;
        // 0 marks a seat in play and 2 an unused one, so this row seats players 0 and 2 opposite
        // each other.
        g.playerMode = {0, 2, 0, 2, 2, 2};
        if (sixSeats) g.playerMode = {0, 0, 0, 0, 0, 0};
        UserData& data = *UserData::get();
        data.setIntegerForKey("ompTotalPlayer", 0);
        data.setIntegerForKey("pwfTotalPlayer", 2);
        data.setIntegerForKey("myNo", 0);
        data.setBoolForKey("ReJoin", rejoin);
        // The amounts reappear in the tests: a local win is expected to add 3800 to the coins.
        data.setStringForKey("entryAmount", "2000");
        data.setStringForKey("winAmount", "3800");
        data.setIntegerForKey("Coin", 100);
        g.createScene(static_cast<int>(SceneId::LudoMatch), static_cast<int>(GameMode::Online), 0);
        frames(1);
        return match();
    }
    static GamePlay* match() { return runningMatch<GamePlay>(); }
    /// "roomName" and "GS" for the two seats.
    static void seatAndStart(GamePlay& gp) {
        // createPlayer has to come first: until it has run on a fresh match there are no tokens or
        // seats, and the game events are ignored.
        gp.createPlayer();
        OnlineStart start;
        start.human = {true, false, true, false, false, false};
        gp.onlineGameStart(start);
    }
    // Taps go to the scene's handlers: without a server the reconnecting notice covers the board.
    static void tapDice(GamePlay& gp) { gp.diceCall(); }
    // Takes the node's centre through world space into the match's own space, so the tap lands
    // correctly wherever the node sits in the tree. Only the end of the touch is delivered.
    static void tap(GamePlay& gp, const engine::Node& node) {
        const engine::Size s = node.contentSize();
        gp.onTouchEnded(gp.convertToNodeSpace(node.convertToWorldSpace({s.width / 2, s.height / 2})));
    }
    match::TurnRing& ring(GamePlay& gp) { return *gp.online().ring(); }

    match::testing::RecordedServer server_;
};

TEST_F(LudoOnline, ATurnRollsAndMovesOnlyWhatTheServerSays) {
    GamePlay& gp = *start();
    // Opening the scene already asks for a room of two. Taking that request here leaves the record
    // empty for the dice checks below.
    EXPECT_EQ(server_.take(), Sent{"play 2"});
    ASSERT_TRUE(gp.online().waitingRoomShown());
    seatAndStart(gp);
    EXPECT_FALSE(gp.online().waitingRoomShown());
    // Tokens exist for the empty seats too. They are hidden by opacity, so token(1, 0) can be read
    // without a null check.
    EXPECT_EQ(gp.tokens()->token(2, 0)->opacity(), 255);
    EXPECT_EQ(gp.tokens()->token(1, 0)->opacity(), 0);

    gp.onlineSetDiceEnabled(true);
    // Naming the seat whose turn it is starts the ring. Enabling the dice is a separate call, and
    // a local roll is tested with both made.
    gp.onlineSetDiceColor(LocalSeat{0});
    EXPECT_FLOAT_EQ(ring(gp).percentage(), 100);
    EXPECT_TRUE(ring(gp).running());
    tapDice(gp);
    tapDice(gp);
    EXPECT_EQ(server_.take(), Sent{"dice"}) << "one roll request however often the dice is tapped";

    gp.onlineDiceTouchCall(6);
    EXPECT_FALSE(ring(gp).running());
    // Bit k of the mask stands for token k: 0b1010 is 2 + 8, so tokens 1 and 3 may move. The
    // permission is kept in the sprite's name, "Y" or "N".
    gp.onlineCheckCoinMovePosiblity(rules::ludo::TokenMask{0b1010});
    EXPECT_EQ(gp.tokens()->token(0, 1)->name(), "Y");
    EXPECT_EQ(gp.tokens()->token(0, 0)->name(), "N");
    gp.onlineStartTurnRing();
    seconds(1);
    tap(gp, *gp.tokens()->token(0, 0));
    EXPECT_TRUE(server_.take().empty()) << "a token that may not move is not sent";
    // Both tokens are allowed to move, yet only the first tap is sent. The choice is used up by
    // it, so a quick second tap cannot ask for another move in the same roll.
    tap(gp, *gp.tokens()->token(0, 1));
    tap(gp, *gp.tokens()->token(0, 3));
    EXPECT_EQ(server_.take(), Sent{"PCT 1"});

    // The tap only sent a request. The token moves when this call brings the server's answer, and
    // four seconds give the animation time to end before positions are compared.
    gp.onlinePlayerCoinTouch(LocalSeat{0}, TokenIndex{1});
    seconds(4);
    const TokenPos moved = gp.rulesState().table.at(LocalSeat{0}, TokenIndex{1});
    EXPECT_TRUE(moved.onRing());
    // A position is held twice, in the rules table and as the tag of the drawn token. Both must
    // agree after a move, or later taps and captures would work from different squares.
    EXPECT_EQ(gp.tokens()->token(0, 1)->tag(), moved.tag());
    EXPECT_EQ(gp.tokens()->disagreement(gp.rulesState().table), "");
    EXPECT_FALSE(gp.isGameOver()) << "the server, not the move, decides the turn and the finish";

    // The opponent's turn: the dice stays the server's.
    gp.onlineSetDiceColor(LocalSeat{2});
    // The test never disables the dice itself, so naming seat 2 must be enough to keep a tap from
    // becoming a request.
    tapDice(gp);
    EXPECT_TRUE(server_.take().empty());
}

TEST_F(LudoOnline, TheRingRunningOutPutsOnlyTheLocalSeatOnAutoPlayUntilItsNextTap) {
    GamePlay& gp = *start();
    seatAndStart(gp);
    // Drops the room request made on opening, so that the check after the auto play compares only
    // the taps.
    server_.take();
    gp.onlineSetDiceColor(LocalSeat{2});
    // Eleven seconds outlast the ring of one turn.
    seconds(11);
    EXPECT_FALSE(gp.isAutoPlay()) << "a remote seat's timeout is the server's business";

    // One timeout is enough to switch auto play on, as the snapshot test relies on. The second is
    // there to catch a badge that would get another pulse action each time.
    for (int turn = 0; turn < 2; ++turn) {
        gp.onlineSetDiceColor(LocalSeat{0});
        seconds(11);
    }
    ASSERT_TRUE(gp.isAutoPlay());
    engine::Sprite& badge = ring(gp).badge();
    EXPECT_GT(badge.scale(), 0.7f);
    EXPECT_EQ(badge.numberOfRunningActions(), 1) << "two timeouts pulse the badge once";
    // Setting auto play while it is already on must change nothing, so the action count stays at
    // one.
    gp.setIsAuto();
    EXPECT_EQ(badge.numberOfRunningActions(), 1);

    gp.onlineSetDiceEnabled(true);
    tapDice(gp);
    // The record holds exactly one entry, so no roll request slipped out along with the "UIA". The
    // badge is then hidden by scaling it to 0, and the next tap rolls as usual.
    EXPECT_EQ(server_.take(), Sent{"UIA"}) << "the first tap only takes the seat back";
    EXPECT_FALSE(gp.isAutoPlay());
    EXPECT_EQ(badge.scale(), 0);
    tapDice(gp);
    EXPECT_EQ(server_.take(), Sent{"dice"});
}

// A match in which seat 2 has brought all its tokens home and seat 0 still plays, with one token
// on the ring and one in its home column. It fills every kind of state a snapshot has to restore:
// places, positions, dice and rule.
MatchSnapshot twoSeatSnapshot() {
    MatchSnapshot s;
    s.rule = RuleMode::Quick;
    s.kind[0] = s.kind[2] = SeatType::Human;
    // places is indexed by finishing place from 0 and holds a seat, while finished is indexed by
    // seat. Seat 2 in places[0] is therefore the winner, shown on the board as "1".
    s.places[0] = LocalSeat{2};
    s.finished[2] = true;
    s.ludo[0][0] = TokenPos::ring(5);
    s.ludo[0][1] = TokenPos::column(2);
    s.ludo[2] = {TokenPos::home(), TokenPos::home(), TokenPos::home(), TokenPos::home()};
    s.dice = 4;
    s.friendsRoom = true;
    return s;
}

// Walks the whole tree below the node and counts labels with exactly this text. Labels that have
// nothing to do with finishing places count too, so a caller should compare with a count taken
// earlier.
int placeLabels(const engine::Node& node, const std::string& text) {
    int n = 0;
    for (const auto& child : node.children()) {
        // The cast gives null for nodes that are not labels, and the second half of the condition
        // then is not evaluated. Their children are still searched below.
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get());
            label && label->string() == text) {
            ++n;
        }
        n += placeLabels(*child, text);
    }
    return n;
}

TEST_F(LudoOnline, ASnapshotSetsTheWholeMatchAndTwiceIsNoMoreThanOnce) {
    GamePlay& gp = *start(true, RuleMode::Arrow);
    // A rejoin asks for the running match with "RC" instead of requesting a room with "play 2".
    EXPECT_EQ(server_.take(), Sent{"RC"});
    EXPECT_EQ(gp.modeBadge()->mode(), RuleMode::Classic) << "the rule waits for the snapshot";
    EXPECT_EQ(GameUtils::get()->ruleMode, 0);
    EXPECT_FALSE(UserData::get()->getBoolForKey("isOnline", true));
    ASSERT_NE(gp.tokens(), nullptr) << "a rejoin lays out the seats at once";
    // Lets a turn time out first, so that the snapshot finds auto play switched on and has to
    // clear it.
    gp.onlineSetDiceColor(LocalSeat{0});
    seconds(11);
    ASSERT_TRUE(gp.isAutoPlay());

    const int before = placeLabels(gp, "1");
    // A snapshot may arrive more than once, so applying it must replace state and not add to it. A
    // second place label would make the difference below 2.
    for (int i = 0; i < 2; ++i) gp.applySnapshot(twoSeatSnapshot());
    EXPECT_EQ(placeLabels(gp, "1") - before, 1) << "the winner's place is shown once";
    EXPECT_EQ(gp.seatAtPlace(0), 2);
    EXPECT_FALSE(gp.isAutoPlay());
    EXPECT_FALSE(ring(gp).running());
    EXPECT_EQ(gp.modeBadge()->mode(), RuleMode::Quick);
    EXPECT_EQ(gp.rulesState().table.at(LocalSeat{0}, TokenIndex{1}), TokenPos::column(2));
    EXPECT_EQ(gp.tokens()->disagreement(gp.rulesState().table), "");
    EXPECT_EQ(gp.tokens()->token(2, 0)->opacity(), 255) << "the seats show as a missed start would show them";
    EXPECT_EQ(gp.tokens()->token(1, 0)->opacity(), 0);
    // The snapshot replaces the 3800 that start stored, so a later payout would use the room's own
    // prize.
    EXPECT_EQ(UserData::get()->getStringForKey("winAmount", ""), "5600") << "a friends room's prize for two";
}

/// Every piece of the drawn board as it stands: picture, place, turn, mirroring, scale and opacity.
std::vector<std::string> boardPieces(const GamePlay& gp) {
    // Values are rounded so that tiny float differences between two builds of the board do not
    // count: x positions 100.01 and 100.04 both read "100.0". The order of the pieces is kept, so
    // two boards match only if they also list their pieces alike.
    std::vector<std::string> out;
    for (const engine::Sprite* p : gp.board()->pieces()) {
        out.push_back(fmt::format("{} ({:.1f}, {:.1f}) {:.0f} {}{} {:.2f}x{:.2f} {}", p->picture(),
                                  p->position().x, p->position().y, p->rotation(),
                                  p->isFlippedX() ? "X" : "-", p->isFlippedY() ? "Y" : "-", p->scaleX(),
                                  p->scaleY(), static_cast<int>(p->opacity())));
    }
    return out;
}

int shownPieces(const GamePlay& gp, const std::string& picture) {
    int n = 0;
    for (const engine::Sprite* p : gp.board()->pieces()) {
        // A piece with opacity 0 is still in the list, so it has to be left out here. The
        // comparison adds 1 or 0.
        n += static_cast<int>(p->picture() == picture && p->opacity() > 0);
    }
    return n;
}

// Two ways into the same match are played for each case, and the boards are compared piece by
// piece. The first draws the board in the right rule from the start; the second has to redraw it
// when the snapshot names the rule.
TEST_F(LudoOnline, ARejoinFromTheLobbyShowsTheBoardOfTheSameMatchRestoredAfterTheBackground) {
    struct Case {
        RuleMode rule;
        bool sixSeats;
        int arrows, quickArrows, blocks;  ///< pieces of each kind shown after the snapshot
    };
    // The expected counts go by board seats, not by players. Quick shows one arrow per seat and
    // one block per seat that has not captured: 4 - 1 = 3 and 6 - 1 = 5. Arrow shows two per seat,
    // 8 and 12.
    for (const Case c : {Case{RuleMode::Quick, false, 0, 4, 3}, Case{RuleMode::Arrow, false, 8, 0, 0},
                         Case{RuleMode::Quick, true, 0, 6, 5}, Case{RuleMode::Arrow, true, 12, 0, 0}}) {
        SCOPED_TRACE(fmt::format("rule {} on {} seats", static_cast<int>(c.rule), c.sixSeats ? 6 : 4));
        MatchSnapshot snap;
        snap.seats = c.sixSeats ? 6 : 4;
        snap.rule = c.rule;
        for (int s = 0; s < snap.seats; ++s) {
            // On four seats only 0 and 2 are people, as start sets them up; on six all are.
            if (c.sixSeats || s % 2 == 0) snap.kind[static_cast<std::size_t>(s)] = SeatType::Human;
        }
        snap.hasKilled[2] = true;
        snap.ludo[0][0] = TokenPos::ring(5);
        snap.dice = 3;

        // The app went to the background and came back: the board was drawn in the match's own rule.
        app_.reset();
        GamePlay* restored = start(false, c.rule, c.sixSeats);
        restored->createPlayer();
        OnlineStart all;
        for (int s = 0; s < snap.seats; ++s) {
            // The start event must name the same people as the snapshot, otherwise the two boards
            // would differ for a reason the test is not about.
            all.human[static_cast<std::size_t>(s)] =
                snap.kind[static_cast<std::size_t>(s)] == SeatType::Human;
        }
        restored->onlineGameStart(all);
        restored->onlineSetDiceColor(LocalSeat{0});
        restored->suspendForReconnect();
        restored->applySnapshot(snap);
        // Kept as text, so the later comparison needs no pointer into a match that has been
        // replaced by then.
        const std::vector<std::string> afterBackground = boardPieces(*restored);

        // The game was killed and the rejoin popup's Yes opened the match: its rule is known only now.
        app_.reset();
        GamePlay* rejoined = start(true, c.rule, c.sixSeats);
        // Although start was given the case's rule, the rejoin has put it back to 0. The snapshot
        // is thus the only source the redraw can take the rule from.
        ASSERT_EQ(GameUtils::get()->ruleMode, 0);
        rejoined->applySnapshot(snap);
        EXPECT_EQ(boardPieces(*rejoined), afterBackground);
        // The arrows come in two pictures, so both are added up for the count.
        EXPECT_EQ(shownPieces(*rejoined, "AMarrows.png") + shownPieces(*rejoined, "AMcir_arrow.png"),
                  c.arrows);
        EXPECT_EQ(shownPieces(*rejoined, "quick_arw.png"), c.quickArrows);
        EXPECT_EQ(shownPieces(*rejoined, "quick_block.png"), c.blocks) << "seat 2 has captured";
    }
}

TEST_F(LudoOnline, AfterARejoinIntoTheQuickModeTheFirstCaptureOpensTheHomeColumn) {
    GamePlay& gp = *start(true, RuleMode::Quick);
    MatchSnapshot snap = twoSeatSnapshot();
    // The shared snapshot has seat 2 finished with all tokens home. Clearing that puts it back in
    // play, so it has a token that can be captured.
    snap.finished = {};
    snap.places = {};
    // Set up for a capture with a roll of 4: the token on 5 reaches 5 + 4 = 9, where the token of
    // seat 2 stands.
    snap.ludo[0] = {TokenPos::ring(5), {}, {}, {}};
    snap.ludo[2] = {TokenPos::ring(9), {}, {}, {}};
    gp.applySnapshot(snap);
    const engine::Sprite* block = nullptr;
    for (const engine::Sprite* p : gp.board()->pieces()) {
        // Other seats show the same picture, so the block is picked by its place: the first square
        // of seat 0's home column, within half a unit.
        if (p->picture() == "quick_block.png" && p->position().distance(gp.frame().column(0, 0)) < 0.5f) {
            block = p;
        }
    }
    ASSERT_NE(block, nullptr);
    // The same sprite is watched before and after the move, which shows that the capture hid it
    // and that it was not missing from the start.
    ASSERT_EQ(block->opacity(), 255);
    gp.onlineSetDiceColor(LocalSeat{0});
    gp.onlineDiceTouchCall(4);
    gp.onlinePlayerCoinTouch(LocalSeat{0}, TokenIndex{0});
    seconds(4);
    ASSERT_TRUE(gp.rulesState().table.hasCaptured[0]);
    EXPECT_EQ(block->opacity(), 0);
}

TEST_F(LudoOnline, AnAvatarTappedBeforeTheFirstTurnOpensNoCard) {
    GamePlay& gp = *start();
    // These keys count from 1, so with the own seat at 0 "opName3" is the name of seat 2. It is
    // stored before the seats are laid out.
    UserData::get()->setStringForKey("opName3", "Bo");
    seatAndStart(gp);
    match::PlayerCard& card = gp.overlays().card();
    const engine::Sprite* avatar = gp.seatPanel()->avatarFrame(2);
    ASSERT_NE(avatar, nullptr);
    const engine::Size s = avatar->contentSize();
    const engine::Vec2 at = avatar->convertToWorldSpace({s.width / 2, s.height / 2});
    // The same point is tapped before and after the first turn, so only the turn can make the
    // difference.
    card.onTap(at);
    EXPECT_FALSE(card.isOpen()) << "the server has named no seat yet";
    gp.onlineSetDiceColor(LocalSeat{2});
    card.onTap(at);
    ASSERT_TRUE(card.isOpen());
    EXPECT_EQ(card.name().string(), "Bo");
}

TEST_F(LudoOnline, EventsBeforeTheSeatsExistAreIgnored) {
    // No createPlayer follows, so the match stays in the waiting room. Each handler below has to
    // return without touching the missing tokens; even a snapshot does not lay out seats here,
    // unlike on a rejoin.
    GamePlay& gp = *start();
    gp.onlineSetDiceColor(LocalSeat{0});
    gp.onlineDiceTouchCall(3);
    gp.onlinePlayerCoinTouch(LocalSeat{0}, TokenIndex{0});
    gp.onlinePlayerWin({LocalSeat{1}, 0});
    gp.onlineResult({LocalSeat{0}, 0});
    gp.applySnapshot(twoSeatSnapshot());
    gp.suspendForReconnect();
    EXPECT_EQ(gp.tokens(), nullptr);
    EXPECT_FALSE(UserData::get()->getBoolForKey("ReJoin", false)) << "nothing to come back to yet";
    EXPECT_TRUE(gp.needsReconnect()) << "the room is asked for again on return all the same";
}

TEST_F(LudoOnline, DownloadedPicturesFillTheirSeatsFrame) {
    GamePlay& gp = *start();
    gp.createPlayer();
    const auto sample = engine::Director::instance().files().fullPath("sparkle.png");
    ASSERT_TRUE(sample);
    const std::filesystem::path picture = dir_ / "player2.png";
    // The copy gives the picture a path of its own, so the check cannot pass by finding the
    // bundled file. copy_file throws if the target already exists.
    std::filesystem::copy_file(*sample, picture);
    OnlineStart start;
    start.human = {true, false, true, false, false, false};
    start.picture[2] = picture.string();
    gp.onlineGameStart(start);
    seconds(3.2f);  // the start's pop ends at the frame's width
    const engine::Sprite* avatar = gp.seatPanel()->avatar(2);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->picture(), picture.string());
    // The width on screen is the picture's own width times its scale, so any download must end at
    // 110 whatever its size.
    EXPECT_FLOAT_EQ(avatar->contentSize().width * avatar->scaleX(), 110);

    // A picture that arrives later goes to its seat the same way; a seat off the board is left alone.
    gp.showSeatPicture(0, picture.string(), 110);
    EXPECT_EQ(gp.seatPanel()->avatar(0)->picture(), picture.string());
    // Seat 7 is outside the four-seat board. There is nothing to assert: the call just has to
    // return.
    gp.showSeatPicture(7, picture.string(), 110);
}

TEST_F(LudoOnline, ALeaverEmptiesItsSeatAndTheFinalResultPaysOnce) {
    GameUtils::get()->isPWF = false;
    GamePlay& gp = *start();
    // Four seats of people: two leave before the local player wins.
    gp.createPlayer();
    // The start event decides who plays: start had marked only seats 0 and 2, and here all four
    // become people.
    OnlineStart all;
    all.human = {true, true, true, true, false, false};
    gp.onlineGameStart(all);
    gp.onlinePlayerLeave({LocalSeat{1}, 3});
    EXPECT_TRUE(gp.seatPanel()->leftShown(1));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(gp.tokens()->token(1, k)->opacity(), 0);
        // Tag -1 takes the token off its square as well as out of sight, so it no longer counts as
        // standing there.
        EXPECT_EQ(gp.tokens()->token(1, k)->tag(), -1);
    }

    // Read right before the result, so the difference below is the prize alone, whatever earlier
    // steps did to the balance.
    const int coins = UserData::get()->getIntegerForKey("Coin", 0);
    gp.onlineResult({LocalSeat{0}, 0});
    EXPECT_TRUE(gp.isGameOver());
    EXPECT_EQ(gp.seatAtPlace(0), 0);
    EXPECT_EQ(UserData::get()->getIntegerForKey("Coin", 0), coins + 3800);
    gp.onlineResult({LocalSeat{0}, 0});
    // The wait gives a delayed second payment the chance to show up before the balance is read
    // again.
    seconds(1);
    EXPECT_EQ(UserData::get()->getIntegerForKey("Coin", 0), coins + 3800) << "a rebuilt result pays nothing";
}

TEST_F(LudoOnline, GoingToTheBackgroundFreezesTheTurnAndMarksTheRoom) {
    GamePlay& gp = *start();
    seatAndStart(gp);
    // The dice is enabled and the ring started first, so that the suspension has both to undo.
    gp.onlineSetDiceEnabled(true);
    gp.onlineSetDiceColor(LocalSeat{0});
    gp.suspendForReconnect();
    // The seats exist now, so the room is stored as one to come back to; before they do, only
    // needsReconnect is set.
    EXPECT_TRUE(UserData::get()->getBoolForKey("ReJoin", false));
    EXPECT_TRUE(gp.needsReconnect());
    EXPECT_FALSE(gp.dice()->button().isEnabled());
    EXPECT_EQ(ring(gp).percentage(), 0);
    gp.showReconnecting(true);
    // The rejoin clears the request, so the next return does not ask for the room once more.
    gp.onlineRejoined();
    EXPECT_FALSE(gp.needsReconnect());
}

}  // namespace
