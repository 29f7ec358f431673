// The player card on a fake online match: it shows the profile that the online client stored for the
// tapped seat, falls back to safe pictures for bad values, and opens only where it may.
#include "match/player_card.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "match_fixture.h"

namespace match::testing {
namespace {

// Puts four avatar sprites on an online match and checks the card that a seat opens, either
// through show() or through a tap on its avatar. Profiles go into UserData under numbered keys and
// the card picks them up when it is shown, so a test stores first and shows afterwards. Keys count
// from 1 by server seat, while seats count from 0 starting at the own one; "myNo" links the two.
// The avatars belong to the match layer, and the card reaches them through a callback into the
// fixture.
class Card : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        host_.mode = GameMode::Online;
        host_.seatFour(SeatType::Human);
        UserData::get()->setIntegerForKey("myNo", 0);
        for (int s = 0; s < 4; ++s) {
            auto avatar = engine::Sprite::create("profilePic_bg.png");
            // The avatars stand at x = 100, 280, 460 and 640, all at y = 500. The taps in the
            // tests below use these numbers.
            avatar->setPosition(100 + 180 * static_cast<float>(s), 500);
            // The raw pointer is taken before the move hands the sprite over to the layer.
            avatars_[static_cast<std::size_t>(s)] = avatar.get();
            host_.layer->addChild(std::move(avatar));
        }
    }
    void build(Game game = Game::Ludo) {
        card_ = std::make_unique<PlayerCard>(host_, playerCardOptions(game), [this](int seat) {
            // Seats outside 0 to 3 have no avatar here and give null, which matters for the tests
            // with six seats.
            return seat >= 0 && seat < 4 ? avatars_[static_cast<std::size_t>(seat)] : nullptr;
        });
    }
    /// Stores the profile of player k (server seat k - 1) as the online client does.
    static void storeProfile(int k, const std::string& name, const std::string& pic, int country, int coins,
                             int level, int wins, int rate) {
        UserData& d = *UserData::get();
        d.setStringForKey(fmt::format("opName{}", k).c_str(), name);
        d.setStringForKey(fmt::format("opPic{}", k).c_str(), pic);
        d.setIntegerForKey(fmt::format("opCountry{}", k).c_str(), country);
        d.setIntegerForKey(fmt::format("opCoin{}", k).c_str(), coins);
        d.setIntegerForKey(fmt::format("oplvlNo{}", k).c_str(), level);
        d.setIntegerForKey(fmt::format("opwinGame{}", k).c_str(), wins);
        d.setIntegerForKey(fmt::format("opwinRate{}", k).c_str(), rate);
    }
    void storeEveryone() {
        // Each number is derived from k, so a card that reads the wrong profile shows it: player 3
        // has picture "5", 3000 coins, level 13, 9 wins and a rate of 30. Six profiles cover the
        // largest table used.
        for (int k = 1; k <= 6; ++k) {
            storeProfile(k, "Player " + std::to_string(k), std::to_string(k + 2), k, 1000 * k, k + 10, k * 3,
                         k * 10);
        }
    }

    std::array<engine::Sprite*, 4> avatars_{};
    std::unique_ptr<PlayerCard> card_;
};

TEST_F(Card, BeforeItsFirstOpeningItShowsItsPlaceholders) {
    build();
    EXPECT_FALSE(card_->isOpen());
    EXPECT_EQ(card_->gold().string(), "0");
    EXPECT_EQ(card_->wins().string(), "0");
    // The placeholder has a decimal and no space, unlike a rate that was filled in, such as "30
    // %".
    EXPECT_EQ(card_->winRate().string(), "0.0%");
    EXPECT_EQ(card_->level().string(), "LEVEL 1");
    EXPECT_EQ(card_->avatar().picture(), "S1_avtar_1.png");
    EXPECT_EQ(card_->flag().picture(), "1.png");
}

// k is (myNo + seat) % seats + 1. With myNo 1 and 4 seats, seat 3 gives 4 % 4 + 1 = 1; with myNo 4
// and 6 seats, seat 5 gives 9 % 6 + 1 = 4.
struct SeatCase {
    int myNo, seats, seat, k;
};

TEST_F(Card, ASeatShowsTheProfileStoredUnderItsServerSeat) {
    const SeatCase cases[] = {{1, 4, 3, 1}, {0, 4, 2, 3}, {2, 4, 2, 1}, {3, 4, 0, 4}, {4, 6, 5, 4}};
    storeEveryone();
    build();
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(fmt::format("myNo {} seat {}", c.myNo, c.seat));
        UserData::get()->setIntegerForKey("myNo", c.myNo);
        host_.seats.resize(static_cast<std::size_t>(c.seats));
        card_->show(c.seat);
        EXPECT_TRUE(card_->isOpen());
        EXPECT_EQ(card_->name().string(), "Player " + std::to_string(c.k));
        EXPECT_EQ(card_->avatar().picture(), fmt::format("S1_avtar_{}.png", c.k + 2));
        EXPECT_EQ(card_->flag().picture(), fmt::format("{}.png", c.k));
        EXPECT_EQ(card_->gold().string(), std::to_string(1000 * c.k));
        EXPECT_EQ(card_->level().string(), fmt::format("LEVEL {}", c.k + 10));
        EXPECT_EQ(card_->wins().string(), std::to_string(c.k * 3));
        EXPECT_EQ(card_->winRate().string(), fmt::format("{} %", c.k * 10));
    }
}

struct BadCase {
    const char* pic;
    int country, coins, rate;
    const char* avatar;
    const char* flag;
    const char* gold;
    const char* winRate;
};

TEST_F(Card, BadValuesFallBackToSafePictures) {
    // The rows sit on both sides of the limits. Country 192 keeps its flag while 193, 500 and -3
    // fall back to 0.png; a rate of 250 is cut to 100 and -1 raised to 0; -40 coins show as 0. A
    // picture that is empty, not a number or 99 gives avatar 1, while "20" is kept.
    const BadCase cases[] = {
        {"99", 500, -40, 250, "S1_avtar_1.png", "0.png", "0", "100 %"},
        {"", -3, 7, -1, "S1_avtar_1.png", "0.png", "7", "0 %"},
        {"x", 192, 0, 0, "S1_avtar_1.png", "192.png", "0", "0 %"},
        {"20", 193, 5, 100, "S1_avtar_20.png", "0.png", "5", "100 %"},
    };
    build();
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.pic);
        // With "myNo" 0, seat 1 reads the keys that end in 2.
        storeProfile(2, "Bo", c.pic, c.country, c.coins, 1, 0, c.rate);
        card_->show(1);
        EXPECT_EQ(card_->avatar().picture(), c.avatar);
        EXPECT_EQ(card_->flag().picture(), c.flag);
        EXPECT_EQ(card_->gold().string(), c.gold);
        EXPECT_EQ(card_->winRate().string(), c.winRate);
    }
}

TEST_F(Card, ADownloadedAvatarShowsOnceItsFileIsThere) {
    build();
    storeProfile(2, "Bo", "12", 0, 0, 1, 0, 0);
    // Avatar 12 is shown first, so that the next opening has an old face to replace.
    card_->show(1);
    storeProfile(2, "Bo", "https://pictures.example/bo.png", 0, 0, 1, 0, 0);
    card_->show(1);
    EXPECT_EQ(card_->avatar().picture(), "S1_avtar_1.png")
        << "without the file the card shows avatar 1, not the face it showed before";

    // The file carries the number 1 although the profile's keys end in 2: the name follows the
    // seat, which counts from 0.
    const auto path = director().files().writablePath("player1.png");
    ASSERT_TRUE(path);
    std::filesystem::create_directories(path->parent_path());
    // Any picture file will do.
    engine::Image image{2, 2, std::vector<uint8_t>(16, 255)};
    ASSERT_TRUE(engine::savePng(path->string(), image.width, image.height, image.rgba));
    card_->show(1);
    EXPECT_EQ(card_->avatar().picture(), path->string());
    // The picture is 2 pixels wide, so it has to be scaled by 70 to fill the 140 units of the
    // frame.
    EXPECT_FLOAT_EQ(card_->avatar().scale() * card_->avatar().contentSize().width, 140);
}

TEST_F(Card, ATapOnAVisibleAvatarOpensItOnlyOnline) {
    storeEveryone();
    build();
    avatars_[1]->setOpacity(0);
    tap({280, 500});
    EXPECT_FALSE(card_->isOpen()) << "a hidden avatar opens nothing";
    // x = 460 is the avatar of seat 2, which with "myNo" 0 shows player 3.
    tap({460, 500});
    ASSERT_TRUE(card_->isOpen());
    EXPECT_EQ(card_->name().string(), "Player 3");
    tap({384, 900});
    EXPECT_FALSE(card_->isOpen()) << "a tap beside the card closes it";

    host_.autoPlay = true;
    // The same tap opened the card a moment ago and the card is closed now, so auto-play alone
    // makes the difference.
    tap({460, 500});
    EXPECT_FALSE(card_->isOpen()) << "a tap during auto-play only ends auto-play";
    // Auto-play is switched off again before the mode changes, so that the last check depends on
    // the mode only.
    host_.autoPlay = false;

    host_.mode = GameMode::VsComputer;
    tap({460, 500});
    EXPECT_FALSE(card_->isOpen());
}

TEST_F(Card, BeforeTheFirstTurnOnlySnakesAndLaddersOpensIt) {
    storeEveryone();
    host_.begun = false;
    for (const auto& [game, opens] : {std::pair{Game::Ludo, false}, std::pair{Game::Snakes, true}}) {
        build(game);
        tap({100, 500});
        EXPECT_EQ(card_->isOpen(), opens) << (game == Game::Ludo ? "Ludo" : "Snakes & Ladders");
        // The old card goes before the next one is built. build() constructs the new card before
        // the assignment drops the old one, so both would otherwise exist on the layer for a
        // moment.
        card_.reset();
    }
}

TEST_F(Card, LudoOpensItOnlyOnTheFourSeatBoard) {
    storeEveryone();
    // The avatar of seat 0 is visible and the match is online, so the six seats are what keeps the
    // Ludo card closed.
    host_.seats.resize(6);
    build(Game::Ludo);
    tap({100, 500});
    EXPECT_FALSE(card_->isOpen());
    card_.reset();
    build(Game::Snakes);
    host_.seats.resize(4);
    tap({100, 500});
    EXPECT_TRUE(card_->isOpen());
    // Seat 0 is player 1, whose stored level is 1 + 10.
    EXPECT_EQ(card_->level().string(), "LEVEL 11");
}

}  // namespace
}  // namespace match::testing

namespace match::testing {
namespace {

TEST_F(Card, TheCardFitsBothScreenShapes) {
    for (float height : {1024.0f, 1664.0f}) {
        useScreen(height);
        build();
        // A long name and a seven-digit coin count put the layout under strain.
        storeProfile(1, "Alexandria Montgomery-Smythe", "7", 12, 1250000, 42, 318, 64);
        card_->show(0);
        frames(2);
        const engine::Rect screen{0, 0, 768, height};
        // The casts give the list a single element type; labels and a sprite would not deduce to
        // one.
        for (const engine::Node* n : {static_cast<const engine::Node*>(&card_->name()),
                                      static_cast<const engine::Node*>(&card_->winRate()),
                                      static_cast<const engine::Node*>(&card_->flag())}) {
            const engine::Vec2 a = n->convertToWorldSpace({0, 0});
            EXPECT_TRUE(screen.contains(a));
        }
        shot("player-card-768x" + std::to_string(static_cast<int>(height)));
        card_.reset();
    }
}

}  // namespace
}  // namespace match::testing
