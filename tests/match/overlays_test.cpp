// The quit popup, the result overlay's buttons, the rate-us popup and the rules help, driven by taps, and
// every overlay drawn at the two screen shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu_item.h"
#include "match/game_keys.h"
#include "match/match_ledger.h"
#include "match/quit_popup.h"
#include "match/rate_us_popup.h"
#include "match/reconnect_notice.h"
#include "match/result_overlay.h"
#include "match/room_dismissed_notice.h"
#include "match/rules_help.h"
#include "match_fixture.h"

namespace match::testing {
namespace {

using Overlays = MatchFixture;

/// The node's box on the screen.
engine::Rect onScreen(const engine::Node& node) {
    // Two opposite corners go through the node's world transform, so the scale and position of its
    // parents count. The min and fabs keep the origin at the lower left and the size positive even
    // if a negative scale swaps the corners.
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

engine::Vec2 centreOf(const engine::Node& node) {
    return onScreen(node).center();
}

/// Every enabled, shown button under `root` but the full-screen tap catchers, in tree order.
void collectButtons(engine::Node& root, std::vector<engine::MenuItem*>& out) {
    for (const auto& child : root.children()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child.get());
        // On a screen 768 wide, a button of 700 or more counts as a tap catcher and is left out.
        // Its children are still visited by the recursion below, as are those of disabled or
        // hidden buttons.
        if ((item != nullptr) && item->isEnabled() && item->isShownInWorld() &&
            onScreen(*item).size.width < 700) {
            out.push_back(item);
        }
        collectButtons(*child, out);
    }
}

TEST_F(Overlays, QuitYesLeavesWithoutRefundAndNoStays) {
    host_.mode = GameMode::Online;
    UserData::get()->setStringForKey("entryAmount", "400");
    QuitPopup quit(host_, {});
    quit.open();
    frames(20);
    std::vector<engine::MenuItem*> buttons;
    collectButtons(quit.layer(), buttons);
    ASSERT_EQ(buttons.size(), 2u);
    // The buttons are told apart by tag, 0 for No and 1 for Yes, so the test does not depend on
    // their order in the tree.
    engine::MenuItem* no = buttons[0]->tag() == 0 ? buttons[0] : buttons[1];
    engine::MenuItem* yes = buttons[0]->tag() == 1 ? buttons[0] : buttons[1];
    // The point is kept rather than the button, because the popup is closed and opened again
    // before Yes is tapped.
    const engine::Vec2 yesAt = centreOf(*yes);
    tap(centreOf(*no));
    EXPECT_FALSE(quit.isOpen());
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoMatch));
    quit.open();
    frames(20);
    tap(yesAt);
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoLobby));
    // A single LG shows that No sent nothing to the server. The coins stay at 0 although an entry
    // of 400 is stored, so leaving pays nothing back.
    EXPECT_EQ(host_.fakeServer.calls, std::vector<std::string>{"LG"});
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(stored("openMode"), -1);
}

// `first` and `second` are the seats that took those places, not the places of two seats: {2, 0}
// means that seat 2 won and seat 0 came second. `asks` is the expected outcome, the rating popup
// instead of the lobby.
struct ExitCase {
    const char* name;
    Game game;
    GameMode mode;
    int first, second;
    bool rated, online;
    bool asks;
};

TEST_F(Overlays, ExitAsksForARatingOnlyAfterAGoodResult) {
    // The refusals in Ludo each change one thing in a case that asks: already rated, offline, or
    // second against the computer instead of online. In Snakes the result {1, 0} asks and {2, 0}
    // does not, so there a second place of seat 0 is not what decides.
    const ExitCase cases[] = {
        {"ludo, first", Game::Ludo, GameMode::VsComputer, 0, 1, false, true, true},
        {"ludo, first, already rated", Game::Ludo, GameMode::VsComputer, 0, 1, true, true, false},
        {"ludo, first, offline", Game::Ludo, GameMode::VsComputer, 0, 1, false, false, false},
        {"ludo online, second", Game::Ludo, GameMode::Online, 2, 0, false, true, true},
        {"ludo against the computer, second", Game::Ludo, GameMode::VsComputer, 2, 0, false, true, false},
        {"snakes online, seat 1 first", Game::Snakes, GameMode::Online, 1, 0, false, true, true},
        {"snakes online, second", Game::Snakes, GameMode::Online, 2, 0, false, true, false},
    };
    for (const ExitCase& c : cases) {
        resetMatch();
        host_.gameKind = c.game;
        host_.mode = c.mode;
        host_.seatFour();
        host_.places[0] = c.first;
        host_.places[1] = c.second;
        UserData::get()->setBoolForKey("rateUsDone", c.rated);
        UserData::get()->setBoolForKey("isOnline", c.online);
        // The scene is put back for each case, since a case that leaves ends in the lobby and the
        // next one would then seem to have left before exit() ran.
        GameUtils::get()->curScene = static_cast<int>(SceneId::LudoMatch);
        MatchLedger ledger(host_);
        // The popup and the overlay need each other: the popup stops the overlay's celebration and
        // the overlay opens the popup on exit. The pointer breaks the circle; it is null until
        // both exist, so the popup's callback must not run before it is set.
        ResultOverlay* resultPtr = nullptr;
        RateUsPopup rate(host_, [&] { resultPtr->stopCelebration(); }, {});
        ResultOverlay result(host_, ledger, resultOptions(c.game), [&] { rate.open(); });
        resultPtr = &result;
        result.show();
        result.exit();
        EXPECT_EQ(rate.isOpen(), c.asks) << c.name;
        // Asking and leaving exclude each other: either the popup is open and the scene is
        // unchanged, or the scene is the lobby of the game played.
        EXPECT_EQ(GameUtils::get()->curScene == static_cast<int>(gameKeys(c.game).lobby), !c.asks) << c.name;
    }
}

TEST_F(Overlays, RateUsRemembersTheRatingAndLaterLeaves) {
    host_.mode = GameMode::Online;
    RateUsPopup rate(host_, {}, {});
    rate.open();
    rate.rate();
    // The flag is stored as soon as rate() is called, without waiting for the player to come back.
    // It is the same key that keeps exit() from asking again.
    EXPECT_TRUE(UserData::get()->getBoolForKey("rateUsDone", false));
    EXPECT_TRUE(rate.storeOpened());
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoMatch)) << "leaves on the return";
    rate.later();
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::LudoLobby));
    // The exact number of LG calls is part of the expectation, so a change that sends one more or
    // one fewer on the way through rate() and later() fails here.
    EXPECT_EQ(host_.fakeServer.calls, (std::vector<std::string>{"LG", "LG"}));
}

TEST_F(Overlays, WatchGoesBackToTheBoardAndIsGoneOnceTheMatchIsOver) {
    host_.seatFour();
    // Only the first place is taken, by seat 0, and the match still runs: the state in which WATCH
    // is offered.
    host_.places[0] = 0;
    MatchLedger ledger(host_);
    ResultOverlay result(host_, ledger, resultOptions(Game::Ludo), {});
    result.show();
    // collectButtons takes only enabled, shown buttons, so the overlay gets 90 frames to bring
    // them in before they are counted.
    frames(90);
    std::vector<engine::MenuItem*> buttons;
    collectButtons(*result.layer(), buttons);
    EXPECT_EQ(buttons.size(), 3u) << "REMATCH, EXIT and WATCH";
    result.watch();
    EXPECT_FALSE(result.exists());
    // The particle job is scheduled on the match layer, not on the overlay, so it does not end
    // just because the overlay is gone; watch() has to stop it.
    EXPECT_FALSE(host_.matchLayer().isScheduled("addParticle"));
    host_.over = true;
    result.show();
    EXPECT_TRUE(host_.matchLayer().isScheduled("addParticle"));
    frames(90);
    // collectButtons appends. Without the clear, the three pointers from the closed overlay would
    // be counted again and the total would be 5 instead of 2.
    buttons.clear();
    collectButtons(*result.layer(), buttons);
    EXPECT_EQ(buttons.size(), 2u) << "no WATCH once the match is over";
}

TEST_F(Overlays, TheRulesHelpPagesThroughItsThirteenPages) {
    bool backdrop = false;
    RulesHelp rules(host_.matchLayer(), RulesHelpOptions{ludoRulePages()}, [&] { backdrop = true; });
    ASSERT_EQ(rules.pageCount(), 13);
    rules.open();
    EXPECT_EQ(rules.currentPage(), 0);
    // The pages are visited out of order, two jumps forward and one back, so scrolling has to work
    // in both directions.
    for (int page : {3, 10, 7}) {
        rules.scrollToPage(page);
        EXPECT_EQ(rules.currentPage(), page);
        const engine::Rect window = onScreen(rules.list());
        const engine::Rect shown = onScreen(*rules.page(page));
        // The top of the page is expected 15 units below the top of the list's window, give or
        // take 1.
        EXPECT_NEAR(shown.maxY() + 15, window.maxY(), 1) << "page " << page << " stands at the top";
    }
    // The last page is 12, so 99 has to stop at the end of the list. Several pages can be in view
    // there and the topmost one need not be the last, hence "at least 10". That the end was really
    // reached is checked by the lower edge of page 12.
    rules.scrollToPage(99);
    EXPECT_GE(rules.currentPage(), 10) << "the end of the list holds";
    EXPECT_LE(onScreen(*rules.page(12)).minY(), onScreen(rules.list()).minY() + 11);

    tap({700, 40});  // beside the pages
    EXPECT_TRUE(backdrop);
    EXPECT_TRUE(rules.isOpen()) << "the backdrop does not close the help";
    std::vector<engine::MenuItem*> back;
    collectButtons(rules.carrier(), back);
    ASSERT_EQ(back.size(), 1u);
    tap(centreOf(*back[0]));
    EXPECT_FALSE(rules.isOpen());
}

/// Every node under `root` that `pick` takes, in tree order.
template <class Node, class Pick>
void collect(const engine::Node& root, Pick pick, std::vector<const Node*>& out) {
    // The root itself is not tested, only what lies below it. `pick` is copied at each level, so
    // it must not gather state in its own members.
    for (const auto& child : root.children()) {
        if (const auto* n = dynamic_cast<const Node*>(child.get()); n && pick(*n)) out.push_back(n);
        collect<Node>(*child, pick, out);
    }
}

TEST_F(Overlays, PrizesStandClearOfThePodiumsAndOnlyTheLudoWinnerIsCrowned) {
    for (float height : {1024.0f, 1664.0f}) {
        for (Game game : {Game::Ludo, Game::Snakes}) {
            useScreen(height);
            resetMatch();
            host_.gameKind = game;
            host_.mode = GameMode::Online;
            host_.seatFour(SeatType::Human);
            // Places hold seats: seat 1 won and seat 0 came second.
            host_.places[0] = 1;
            host_.places[1] = 0;
            UserData::get()->setStringForKey("winAmount", "1500");
            UserData::get()->setStringForKey("entryAmount", "500");
            MatchLedger ledger(host_);
            ResultOverlay result(host_, ledger, resultOptions(game), nullptr);
            result.show();
            frames(100);
            const std::string what = std::string(game == Game::Ludo ? "ludo" : "snakes") + "-768x" +
                                     std::to_string(static_cast<int>(height));
            shot("podium-" + what);
            std::vector<const engine::Label*> prizes;
            collect<engine::Label>(
                *result.layer(), [](const engine::Label& l) { return l.string().starts_with("+"); }, prizes);
            std::vector<const engine::Sprite*> podiums;
            collect<engine::Sprite>(
                *result.layer(), [](const engine::Sprite& s) { return s.picture().starts_with("winner_"); },
                podiums);
            // The counts are asserted before the overlap check. If the labels lost their plus sign
            // or the podium pictures were renamed, the loops below would otherwise have nothing to
            // compare and pass.
            ASSERT_EQ(prizes.size(), 2u) << what;
            ASSERT_EQ(podiums.size(), 3u) << what;
            for (const engine::Label* prize : prizes) {
                for (const engine::Sprite* podium : podiums) {
                    EXPECT_FALSE(onScreen(*prize).intersects(onScreen(*podium)))
                        << what << ": " << prize->string() << " on " << podium->picture();
                }
            }
            std::vector<const engine::Sprite*> crowns;
            collect<engine::Sprite>(
                *result.layer(), [](const engine::Sprite& s) { return s.picture() == "taj.png"; }, crowns);
            EXPECT_EQ(crowns.size(), game == Game::Ludo ? 1u : 0u) << what;
        }
    }
}

TEST_F(Overlays, EveryOverlayFitsBothScreenShapes) {
    for (float height : {1024.0f, 1664.0f}) {
        // The screen changes before the match is reset, so what this round sets up and builds from
        // here on meets the new height.
        useScreen(height);
        resetMatch();
        host_.mode = GameMode::Online;
        host_.seatFour(SeatType::Human);
        host_.seats[1].name =
            "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C\xE0\xA5\x87\xE0\xA4\xB6 "
            "\xE0\xA4\x95\xE0\xA5\x81\xE0\xA4\xAE\xE0\xA4\xBE\xE0\xA4\xB0";
        host_.seats[0].name = "Alexandria Montgomery";
        host_.places[0] = 1;
        host_.places[1] = 0;
        UserData::get()->setStringForKey("winAmount", "1500");
        UserData::get()->setStringForKey("entryAmount", "500");
        const std::string size = "768x" + std::to_string(static_cast<int>(height));
        MatchLedger ledger(host_);
        // The overlays have different types, so each builder returns a shared_ptr<void>; it still
        // destroys the real type, because make_shared recorded how. The builders capture the
        // ledger by reference and must run within this round.
        const std::vector<std::pair<std::string, std::function<std::shared_ptr<void>()>>> builds{
            {"quit",
             [&] {
                 auto p = std::make_shared<QuitPopup>(host_, nullptr);
                 p->open();
                 return p;
             }},
            {"result",
             [&] {
                 auto p = std::make_shared<ResultOverlay>(host_, ledger, resultOptions(Game::Ludo), nullptr);
                 p->show();
                 return p;
             }},
            {"reconnect",
             [&] {
                 auto p = std::make_shared<ReconnectNotice>(host_, nullptr);
                 p->show();
                 return p;
             }},
            {"dismissed",
             [&] {
                 auto p = std::make_shared<RoomDismissedNotice>(host_, ledger, nullptr);
                 p->show();
                 return p;
             }},
            {"rate",
             [&] {
                 auto p = std::make_shared<RateUsPopup>(host_, nullptr, nullptr);
                 p->open();
                 return p;
             }},
            {"rules",
             [&] {
                 auto p = std::make_shared<RulesHelp>(host_.matchLayer(), RulesHelpOptions{ludoRulePages()},
                                                      nullptr);
                 p->open();
                 return p;
             }},
        };
        for (const auto& [name, build] : builds) {
            // Holding the result keeps the overlay alive through the frames, the shot and the
            // checks. It is dropped at the end of the pass, before the next overlay is built on
            // the same layer.
            auto panel = build();
            frames(100);
            shot(std::string(name).append("-").append(size));
            std::vector<engine::MenuItem*> buttons;
            collectButtons(host_.matchLayer(), buttons);
            const engine::Rect screen{0, 0, 768, height};
            for (size_t i = 0; i < buttons.size(); ++i) {
                const engine::Rect a = onScreen(*buttons[i]);
                EXPECT_TRUE(screen.contains({a.minX(), a.minY()}) && screen.contains({a.maxX(), a.maxY()}))
                    << name << " " << size << ": a button leaves the screen";
                // Starting at i + 1 compares each pair once and never a button with itself, which
                // would always overlap.
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    EXPECT_FALSE(a.intersects(onScreen(*buttons[j])))
                        << name << " " << size << ": buttons overlap";
                }
            }
        }
    }
    // Checked once at the end, so that it covers the pictures of all six overlays at both heights.
    EXPECT_TRUE(textures_->missing().empty()) << "missing: " << *textures_->missing().begin();
}

}  // namespace
}  // namespace match::testing
