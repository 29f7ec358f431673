// The seats of an online Ludo match as every player of the room sees them: each seat in the colour of its
// server seat, the players' avatars and names, the avatars' pop at the start and the finishing numbers.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "../match/online_recorder.h"
#include "../match/online_seat_cases.h"
#include "../match/scene_fixture.h"
#include "engine/io/files.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "ludo/match/game_play.h"
#include "ludo/match/palette.h"
#include "ludo/match/seat_panel.h"
#include "ludo/match/token_view.h"
#include "services/user_data.h"

namespace {

using rules::LocalSeat;

// Opens matches for a chosen own seat and number of players. A test calls boot once and may then
// call open again and again, each time replacing the running match. The seat stored before opening
// and the one the room names later are kept apart, because they can differ.
class LudoOnlineSeats : public match::testing::SceneFixture {
  protected:
    /// A random room of `players` people, with `storedSeat` as the own seat when the match is built.
    GamePlay& open(int storedSeat, bool rejoin = false, int players = 4) {
        GameUtils& g = *GameUtils::get();
        g.isPWF = g.isPWFJoiner = false;
        g.isRejoinInGame = rejoin;
        for (int s = 0; s < rules::kMaxSeats; ++s) {
            g.playerMode[static_cast<std::size_t>(s)] = s < players ? 0 : 2;
        }
        UserData& data = *UserData::get();
        // The stored value counts from a room of two: 4 players are stored as 2, and 6 as 4.
        data.setIntegerForKey("ompTotalPlayer", players - 2);
        data.setIntegerForKey("myNo", storedSeat);
        data.setBoolForKey("ReJoin", rejoin);
        data.setStringForKey("PlayerName", "Me");
        for (int k = 1; k <= rules::kMaxSeats; ++k) {
            // The key counts from 1 and the server seat from 0, so "opName1" holds "server seat
            // 0". A name on the board thus tells which server seat it was read from.
            data.setStringForKey(("opName" + std::to_string(k)).c_str(),
                                 "server seat " + std::to_string(k - 1));
        }
        g.createScene(static_cast<int>(SceneId::LudoMatch), static_cast<int>(GameMode::Online), 0);
        frames(1);
        auto* gp = runningMatch<GamePlay>();
        // The function returns a reference, so an ASSERT, which returns nothing, cannot be used
        // here. GoogleTest reports the exception as a failure of the test.
        if (!gp) throw std::runtime_error("no Ludo match on screen");
        return *gp;
    }
    /// "roomName": the own seat is stored, then the seats are laid out.
    static void nameSeat(GamePlay& gp, int own) {
        // The number goes in before createPlayer, because the seats are coloured from the own seat
        // the room has named, not from the one stored earlier.
        UserData::get()->setIntegerForKey("myNo", own);
        gp.createPlayer();
    }
    static void start(GamePlay& gp, std::array<bool, rules::kMaxSeats> human) {
        OnlineStart begin;
        begin.human = human;
        gp.onlineGameStart(begin);
    }

    match::testing::RecordedServer server_;
};

TEST_F(LudoOnlineSeats, EachSeatTakesTheColourOfItsServerSeatCountedFromTheOwnSeatOfTheRoom) {
    boot();
    for (const match::testing::OnlineSeatCase& c : match::testing::kOnlineSeatCases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << ", named " << c.named);
        // A negative named means that no room name arrives: the match is a rejoin, keeps the
        // stored seat and lays out its seats without createPlayer.
        GamePlay& gp = open(c.stored, c.named < 0);
        if (c.named >= 0) nameSeat(gp, c.named);
        ASSERT_NE(gp.tokens(), nullptr);
        const int own = c.named < 0 ? c.stored : c.named;
        for (int s = 0; s < 4; ++s) {
            const int colour = c.colours[static_cast<std::size_t>(s)];
            // The colour is checked in the seat's record, in the token's picture and on the base,
            // since these are drawn separately and could drift apart.
            EXPECT_EQ(gp.seat(s).colour, colour) << "seat " << s;
            EXPECT_EQ(gp.tokens()->token(s, 0)->picture(), ludo::tokenPicture(colour)) << "seat " << s;
            EXPECT_EQ(gp.seatPanel()->firstBase(s)->color(), ludo::seatColour(colour).bright) << "seat " << s;
        }
        EXPECT_EQ(gp.seat(0).name, "Me");
        // Local seats count on from the own server seat and wrap around: with own seat 3, local
        // seat 1 is (3 + 1) % 4 = 0. The own name comes from "PlayerName" instead.
        EXPECT_EQ(gp.seat(1).name, "server seat " + std::to_string((own + 1) % 4));
    }
}

TEST_F(LudoOnlineSeats, AvatarsAreThePlayersPicturesInARoundFrameAndPopAtTheStart) {
    boot();
    GamePlay& gp = open(0);
    nameSeat(gp, 0);
    for (int s = 0; s < 4; ++s) {
        const engine::Sprite* avatar = gp.seatPanel()->avatar(s);
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->picture(), "S1_avtar_1.png");
        // The clipping parent is what cuts the picture to the frame's shape, so an avatar moved to
        // another parent would lose it.
        EXPECT_NE(dynamic_cast<const engine::ClippingNode*>(avatar->parent()), nullptr) << "kept round";
        EXPECT_FLOAT_EQ(match::testing::shownWidth(*avatar), 110);
    }
    gp.showOpponent({LocalSeat{2}, "u2", "Ann", 7});
    EXPECT_EQ(gp.seatPanel()->avatar(2)->picture(), "S1_avtar_7.png");
    gp.showOpponent({LocalSeat{0}, "me", "Me", 4});
    EXPECT_EQ(gp.seatPanel()->avatar(0)->picture(), "S1_avtar_4.png")
        << "the own profile comes from the server too";
    // With no avatar number the picture stays as it was, here the default one, until something
    // better is set.
    gp.showOpponent({LocalSeat{3}, "u3", "Bo", std::nullopt});
    EXPECT_EQ(gp.seatPanel()->avatar(3)->picture(), "S1_avtar_1.png") << "a download is still on its way";

    start(gp, {true, false, true, false, false, false});
    const engine::Sprite& own = *gp.seatPanel()->avatar(0);
    // Right after the start the avatar stands at double scale. It holds that for 2 s and then
    // shrinks; at 1.9 + 1.3 = 3.2 s it must be back at the frame's 110.
    EXPECT_FLOAT_EQ(own.scale(), 2);
    EXPECT_EQ(own.opacity(), 255);
    seconds(1.9f);
    EXPECT_FLOAT_EQ(own.scale(), 2) << "the pop waits 2 s";
    seconds(1.3f);
    EXPECT_FLOAT_EQ(match::testing::shownWidth(own), 110);
    EXPECT_FLOAT_EQ(match::testing::shownWidth(*gp.seatPanel()->avatar(2)), 110);
    EXPECT_EQ(gp.seatPanel()->avatar(1)->opacity(), 0) << "an empty seat shows no avatar";
}

TEST_F(LudoOnlineSeats, NamesHaveTheFourSeatBoardsWholeWidthAndTheNameBoxOnLargerBoards) {
    boot();
    // Wider than the name box, narrower than the room under a 4-seat base.
    const std::string name = "Alexandrina Lowe";
    // whole tells whether the name should appear uncut on a board for that many players.
    struct Case {
        int players;
        bool whole;
    };
    for (const Case c : {Case{4, true}, Case{6, false}}) {
        SCOPED_TRACE(c.players);
        GamePlay& gp = open(0, false, c.players);
        nameSeat(gp, 0);
        gp.showOpponent({LocalSeat{1}, "u1", name, std::nullopt});
        const engine::Label& label = *gp.seatPanel()->nameLabel(1);
        // The check works in both directions: four seats must keep the name, six must shorten it.
        EXPECT_EQ(label.string() == name, c.whole) << label.string();
        EXPECT_LE(label.contentSize().width, c.whole ? 280 : 150);
        // Now 16 + 1 + 16 = 33 characters. The label fetched above is read again, so a new name
        // must go into the same label and still keep to the width.
        gp.showOpponent({LocalSeat{1}, "u1", std::string(name).append(" ").append(name), std::nullopt});
        EXPECT_LE(label.contentSize().width, c.whole ? 280 : 150);
    }
}

TEST_F(LudoOnlineSeats, ARejoinShowsTheStoredNamesAndAvatarsOrTheDownloadedPicture) {
    boot();
    GamePlay& gp = open(1, true);
    const auto sample = engine::Director::instance().files().fullPath("sparkle.png");
    ASSERT_TRUE(sample);
    // The snapshot covers both sources of a face: seat 1 has an avatar number, seat 2 a picture
    // file, which is fitted to the same 110 as an avatar.
    gp.applySnapshot(match::testing::rejoinFaces(*sample));
    EXPECT_EQ(gp.seatPanel()->avatar(1)->picture(), "S1_avtar_5.png");
    EXPECT_EQ(gp.seatPanel()->avatar(2)->picture(), *sample);
    EXPECT_FLOAT_EQ(match::testing::shownWidth(*gp.seatPanel()->avatar(2)), 110);
    EXPECT_EQ(gp.seatPanel()->nameLabel(2)->string(), "Dee");
    // The name is checked in the label and in the seat's record, because both have to be updated
    // by the snapshot.
    EXPECT_EQ(gp.seat(2).name, "Dee");
}

TEST_F(LudoOnlineSeats, AFinishingNumberStandsOnTheBaseOrBesideTheSecondYardSpot) {
    boot();
    struct Case {
        int players;
        float size;
    };
    // The four-seat base has room for a large number in its middle. Larger boards use the small
    // size and put it next to the yard.
    for (const Case c : {Case{4, 136}, Case{5, 70}, Case{6, 70}}) {
        SCOPED_TRACE(c.players);
        GamePlay& gp = open(0, false, c.players);
        nameSeat(gp, 0);
        std::array<bool, rules::kMaxSeats> human{};
        human.fill(true);
        start(gp, human);
        // Place 0 is the first to finish, so the label reads "1".
        gp.onlinePlayerWin({LocalSeat{2}, 0});
        const engine::Label* number = gp.seatPanel()->placeLabel(2);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->string(), "1");
        EXPECT_FLOAT_EQ(number->style().size, c.size);
        const engine::Sprite& base = *gp.seatPanel()->firstBase(2);
        const engine::Vec2 yard = gp.frame().yard(2, 1);
        // Yard spots count from 0, so yard(2, 1) is the second one of seat 2. The number stands 55
        // to its right: a spot at (200, 300) gives (255, 300).
        const engine::Vec2 at = c.players == 4 ? base.position() : engine::Vec2{yard.x + 55, yard.y};
        EXPECT_FLOAT_EQ(number->position().x, at.x);
        EXPECT_FLOAT_EQ(number->position().y, at.y);
        EXPECT_EQ(base.opacity(), 255) << "online the base keeps its look";
    }
}

}  // namespace
