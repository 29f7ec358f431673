/*
 * Draws the podium, its banner and the prizes on a layer given by the caller. drawPodium() chooses
 * the banner, then has drawPlace() lay out the places in order from the kPlaces table, and passes
 * the holder pictures it gets back to drawPrize(), which measures from them. Nothing is remembered
 * between calls: the nodes belong to the layer, and the holder pointers serve just until
 * drawPodium() returns.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "match/label_fit.h"
#include "match/match_ledger.h"
#include "match/result_overlay.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace match {
namespace {

struct Place {
    engine::Vec2 anchor;  ///< from the screen centre
    const char* holder = nullptr;
    // Depth of the holder on the layer: the winner's, at -1, stands before the others at -2.
    int z = 0;
    engine::Vec2 nameAt;  ///< from the holder's centre
    float nameSize = 0;
    float nameWidth = 0;  ///< widest name before it is cut
    float tokenScale = 0;
    engine::Vec2 tokenAt;           ///< from the anchor
    const char* unknown = nullptr;  ///< picture of an undecided place
    float unknownScale = 0;
    engine::Vec2 unknownAt;
};

// Indexed by finishing place from 0: the winner in the middle, second to the left, third to the
// right, and the rest in a row 350 below the centre. A game with four places uses the first four
// entries.
constexpr std::array<Place, 6> kPlaces{{
    {{0, 0}, "winner_1.png", -1, {-2, -71}, 18, 158, 0.63f, {0, 145}, "win_unknown_11.png", 1, {0, 125}},
    {{-182, -15},
     "winner_2.png",
     -2,
     {-10, -44},
     16,
     117,
     0.5f,
     {10, 100},
     "win_unknown_11.png",
     1,
     {0, 125}},
    {{173, -15},
     "winner_3.png",
     -2,
     {10, -37},
     13,
     98,
     0.48f,
     {-2, 90},
     "win_unknown_11.png",
     0.85f,
     {0, 105}},
    {{0, -350}, "winnerNameBg.png", -2, {0, 1}, 20, 118, 0.45f, {0, 100}, "win_unknown_22.png", 1, {0, 100}},
    {{-200, -350},
     "winnerNameBg.png",
     -2,
     {0, 1},
     20,
     118,
     0.45f,
     {0, 100},
     "win_unknown_22.png",
     1,
     {0, 100}},
    {{200, -350},
     "winnerNameBg.png",
     -2,
     {0, 1},
     20,
     118,
     0.45f,
     {0, 100},
     "win_unknown_22.png",
     1,
     {0, 100}},
}};
// Offsets from the holder's centre for the badges of the first three places; a higher index has no
// entry here.
constexpr std::array<engine::Vec2, 3> kBadgeAt{{{0, 5}, {-10, 5}, {8, 5}}};

engine::Vec2 centreOf(const engine::Node& node) {
    return {node.contentSize().width / 2, node.contentSize().height / 2};
}

void drawBanner(engine::Node& layer, engine::Vec2 c, bool lost) {
    auto banner = engine::Sprite::create(lost ? "betterLuckNext.png" : "congratulation_bg.png");
    banner->setPosition(c + engine::Vec2{0, 375});
    layer.addChild(banner, -2);
    auto label = GameUtils::createNewLabel(lost ? "BETTER LUCK NEXT" : translate("CONGRATULATION"),
                                           "ObelixPro-cyr.ttf", 35, {600, 60}, engine::text::HAlign::Center,
                                           engine::text::VAlign::Center);
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({130, 104, 32, 255}, 2);
    // Measured inside the banner, since the label is its child, and not from the screen centre.
    label->setPosition(327, 98);
    label->setName("lbl_congo");
    banner->addChild(label);
}

/// Prize labels stand this far below the lower rim of their podium.
constexpr float kPrizeGap = 6;

/// Draws place `index` and gives its holder picture.
const engine::Sprite& drawPlace(engine::Node& layer, const MatchHost& host, const ResultOptions& options,
                                int index, int players, engine::Vec2 c) {
    const Place& place = kPlaces[static_cast<size_t>(index)];
    auto holder = engine::Sprite::create(place.holder);
    holder->setPosition(c + place.anchor);
    layer.addChild(holder, place.z);
    if (index < 3) {
        auto badge = engine::Sprite::create("w" + std::to_string(index + 1) + ".png");
        badge->setPosition(centreOf(*holder) + kBadgeAt[static_cast<size_t>(index)]);
        holder->addChild(badge);
    } else if (index >= players) {
        // Shrunk rather than left out, because the caller still needs a holder back for this
        // index. With two players the third place keeps its holder, badge and question mark, while
        // the fourth and later ones vanish.
        holder->setScale(0);
    }
    auto name = GameUtils::createNewLabel(" ? ", "ObelixProIt-cyr.ttf", place.nameSize, {},
                                          engine::text::HAlign::Center, engine::text::VAlign::Center);
    name->setTextColor(index < 3 ? engine::Color4B{128, 46, 54, 255} : engine::Color4B{255, 255, 255, 255});
    name->setPosition(centreOf(*holder) + place.nameAt);
    holder->addChild(name, 1);

    const int seat = host.seatAtPlace(index);
    // A negative seat means the place is not decided yet, and the label keeps its question mark.
    if (seat >= 0) setLableString(name.get(), host.seat(seat).name, place.nameWidth);
    // The reference outlives the local pointer because the layer owns the holder from addChild()
    // on.
    const engine::Sprite& drawn = *holder;
    if (index >= players) return drawn;
    std::shared_ptr<engine::Sprite> token;
    if (seat >= 0) {
        token = engine::Sprite::create("big_c_" + std::to_string(host.seat(seat).colour) + ".png");
        token->setScale(place.tokenScale);
        // The token is a child of the layer, not of the holder, so the centre and the anchor have
        // to be added again.
        token->setPosition(c + place.anchor + place.tokenAt);
        if (index == 0 && options.crown) {
            auto crown = engine::Sprite::create("taj.png");
            // As a child of the token the crown shrinks with it: at the winner's scale of 0.63 the
            // offset {90, 110} shows as about {57, 69}.
            crown->setPosition(centreOf(*token) + engine::Vec2{90, 110});
            token->addChild(crown);
        }
    } else {
        token = engine::Sprite::create(place.unknown);
        token->setScale(place.unknownScale);
        token->setPosition(c + place.anchor + place.unknownAt);
    }
    // Only a decided winner's token goes to depth 0, before its holder at -1; the other tokens and
    // the unknown pictures go to -2.
    layer.addChild(token, seat >= 0 && index == 0 ? 0 : -2);
    return drawn;
}

/// A prize "+amount" with its coin, `dx` right of the middle of a podium and clear below its lower rim.
void drawPrize(engine::Node& layer, const engine::Sprite& podium, int amount, float size, float dx,
               float coinScale) {
    auto label = GameUtils::createNewLabel("+" + std::to_string(amount), "ObelixProIt-cyr.ttf", size, {},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->setTextColor({255, 255, 0, 255});
    // Takes the holder's position as its middle. At y 500 with a height of 200 and scale 1 the rim
    // is at 400, and a label 30 high is centred at 400 - 6 - 15 = 379.
    const float rim = podium.position().y - podium.contentSize().height * podium.scaleY() / 2;
    label->setPosition(podium.position().x + dx, rim - kPrizeGap - label->contentSize().height / 2);
    layer.addChild(label, 1);
    auto coin = engine::Sprite::create("ui_coin.png");
    coin->setScale(coinScale);
    coin->setPosition(label->contentSize().width + 20, label->contentSize().height / 2);
    label->addChild(coin);
}

}  // namespace

void drawPodium(engine::Node& layer, const MatchHost& host, const ResultOptions& options, bool earns) {
    const engine::Size s = layer.contentSize();
    const engine::Vec2 c{s.width / 2, s.height / 2};
    const GameMode mode = host.playMode();
    // A local multiplayer match gets the congratulation whatever earns says, as does a game
    // without the loss banner.
    const bool lost = options.lossBanner && mode != GameMode::LocalMultiplayer && !earns;
    drawBanner(layer, c, lost);
    const int players = playersInMatch(host);
    std::vector<const engine::Sprite*> podiums;
    // The second bound keeps the index inside kPlaces should options ask for more places than the
    // table has.
    for (int i = 0; i < options.places && i < static_cast<int>(kPlaces.size()); ++i) {
        podiums.push_back(&drawPlace(layer, host, options, i, players, c));
    }
    // Prizes belong to online matches, and both podiums must exist before they are indexed below.
    if (mode != GameMode::Online || podiums.size() < 2) return;
    drawPrize(layer, *podiums[0], storedAmount("winAmount"), 25, -10, 1);
    // With two players the second place gets no prize label.
    if (players != 2) drawPrize(layer, *podiums[1], storedAmount("entryAmount"), 20, -20, 0.85f);
}

}  // namespace match
