// The seats of an online Snakes & Ladders match as every player of the room sees them: each seat in the
// colour of its server seat, the players' avatars and names, and the avatars' pop at the start.
#include <gtest/gtest.h>

#include <array>

#include "../match/online_recorder.h"
#include "../match/online_seat_cases.h"
#include "../match/scene_fixture.h"
#include "engine/io/files.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "services/user_data.h"
#include "snakes/match/dice_view.h"
#include "snakes/match/game_play_snl.h"
#include "snakes/match/seat_view.h"
#include "snakes/match/token_view.h"

namespace {

using rules::LocalSeat;

// Opens a four-player online match from a chosen stored seat, either fresh or as a rejoin. open()
// does not boot the app: each test calls boot() once beforehand, which lets one test open several
// matches in turn. A fresh match also needs nameSeat() before its seats are used, while a rejoin
// has them at once.
class SnakesOnlineSeats : public match::testing::SceneFixture {
  protected:
    /// A random room of four people, with `storedSeat` as the own seat when the match is built.
    GamePlaySNL& open(int storedSeat, bool rejoin = false) {
        GameUtils& g = *GameUtils::get();
        g.isPWF = g.isPWFJoiner = false;
        // The rejoin is written both here and under "ReJoin" in the stored data, and the two must
        // agree.
        g.isRejoinInGame = rejoin;
        g.playerMode = {0, 0, 0, 0, 2, 2};
        UserData& data = *UserData::get();
        data.setIntegerForKey("ompTotalPlayer", 2);
        data.setIntegerForKey("myNo", storedSeat);
        data.setBoolForKey("ReJoin", rejoin);
        g.createScene(static_cast<int>(SceneId::SNLMatch), static_cast<int>(GameMode::Online), 0);
        frames(1);
        auto* gp = runningMatch<GamePlaySNL>();
        if (!gp) throw std::runtime_error("no Snakes & Ladders match on screen");
        return *gp;
    }
    /// "roomName": the own seat is stored, then the seats are laid out.
    static void nameSeat(GamePlaySNL& gp, int own) {
        // createPlayer takes no argument, so the own seat has to be in the store before the call.
        UserData::get()->setIntegerForKey("myNo", own);
        gp.createPlayer();
    }

    // Takes the messages that the matches send, so none of these tests needs a server.
    match::testing::RecordedServer server_;
};

TEST_F(SnakesOnlineSeats, EachSeatTakesTheColourOfItsServerSeatCountedFromTheOwnSeatOfTheRoom) {
    boot();
    for (const match::testing::OnlineSeatCase& c : match::testing::kOnlineSeatCases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << ", named " << c.named);
        // A negative `named` marks a case where the room never names the seat. It is opened as a
        // rejoin, and its tokens must exist without a call of createPlayer.
        GamePlaySNL& gp = open(c.stored, c.named < 0);
        if (c.named >= 0) nameSeat(gp, c.named);
        ASSERT_NE(gp.tokens(), nullptr);
        for (int s = 0; s < 4; ++s) {
            const int colour = c.colours[static_cast<std::size_t>(s)];
            EXPECT_EQ(gp.seat(s).colour, colour) << "seat " << s;
            // The seat's colour and the token's picture are checked separately, as a token could
            // keep an old picture while the seat is right.
            EXPECT_EQ(gp.tokens()->token(s)->picture(), snakes::tokenPicture(colour)) << "seat " << s;
        }
    }
}

TEST_F(SnakesOnlineSeats, AvatarsAreThePlayersPicturesInARoundFrameAndPopAtTheStart) {
    boot();
    GamePlaySNL& gp = open(0);
    nameSeat(gp, 0);
    for (int s = 0; s < 4; ++s) {
        const engine::Sprite* avatar = gp.seats()->picture(s);
        EXPECT_EQ(avatar->picture(), "S1_avtar_1.png");
        EXPECT_NE(dynamic_cast<const engine::ClippingNode*>(avatar->parent()), nullptr) << "kept round";
        EXPECT_EQ(avatar->opacity(), 0) << "hidden until the match starts";
    }
    // The avatar number picks the file: 7 gives S1_avtar_7.png, in place of picture 1 that each
    // seat begins with.
    gp.showOpponent({LocalSeat{2}, "u2", "Ann", 7});
    EXPECT_EQ(gp.seats()->picture(2)->picture(), "S1_avtar_7.png");
    gp.showOpponent({LocalSeat{0}, "me", "Me", 4});
    EXPECT_EQ(gp.seats()->picture(0)->picture(), "S1_avtar_4.png")
        << "the own profile comes from the server too";

    OnlineStart begin;
    begin.human = {true, false, true, false, false, false};
    gp.onlineGameStart(begin);
    const engine::Sprite& own = *gp.seats()->picture(0);
    // Read before any frame has run, so this is the first size of the pop: twice the scale and
    // fully visible.
    EXPECT_FLOAT_EQ(own.scale(), 2);
    EXPECT_EQ(own.opacity(), 255);
    // Lets the pop run out, after which the avatars must have settled at a width of 110.
    seconds(3.2f);
    EXPECT_FLOAT_EQ(match::testing::shownWidth(own), 110);
    EXPECT_FLOAT_EQ(match::testing::shownWidth(*gp.seats()->picture(2)), 110);
    EXPECT_EQ(gp.seats()->picture(1)->opacity(), 0) << "an empty seat shows no avatar";
    EXPECT_EQ(gp.seats()->stand(1)->opacity(), 0);

    // A name wider than 150 units and narrower than 280 is written whole, and kept on the screen.
    const std::string name = "Alexandrina Lowe";
    // This profile comes without an avatar number, and only its name is looked at.
    gp.showOpponent({LocalSeat{1}, "u1", name, std::nullopt});
    const engine::Label& label = *gp.seats()->nameLabel(1);
    EXPECT_EQ(label.string(), name);
    const engine::Rect box = label.boundingBox();
    // The whole box is compared with both edges of the 768 wide screen, because a long centred
    // name could stick out on either side.
    EXPECT_GE(box.origin.x, 0);
    EXPECT_LE(box.origin.x + box.size.width, 768);
}

TEST_F(SnakesOnlineSeats, ARejoinShowsTheStoredNamesAndAvatarsOrTheDownloadedPicture) {
    boot();
    GamePlaySNL& gp = open(1, true);
    // A picture that exists on disk plays the downloaded one; it is given by its full path, unlike
    // the numbered avatars.
    const auto sample = engine::Director::instance().files().fullPath("sparkle.png");
    ASSERT_TRUE(sample);
    gp.applySnapshot(match::testing::rejoinFaces(*sample));
    EXPECT_EQ(gp.seats()->picture(1)->picture(), "S1_avtar_5.png");
    EXPECT_EQ(gp.seats()->picture(2)->picture(), *sample);
    // The downloaded file has a size of its own, yet it must be shown as wide as any other avatar.
    EXPECT_FLOAT_EQ(match::testing::shownWidth(*gp.seats()->picture(2)), 110);
    EXPECT_EQ(gp.seats()->nameLabel(2)->string(), "Dee");
    EXPECT_EQ(gp.seat(2).name, "Dee");
}

TEST_F(SnakesOnlineSeats, GoingToTheBackgroundStopsAndHidesTheTurnArrow) {
    boot();
    GamePlaySNL& gp = open(0);
    nameSeat(gp, 0);
    gp.onlineSetDiceColor(LocalSeat{0});
    // Without this check an arrow that never appeared would pass the test.
    ASSERT_GT(gp.dice()->arrow().scale(), 0);
    gp.suspendForReconnect();
    EXPECT_EQ(gp.dice()->arrow().scale(), 0);
    // An action left running could scale the arrow up again after it was hidden.
    EXPECT_EQ(gp.dice()->arrow().numberOfRunningActions(), 0);
}

}  // namespace
