// Where each game puts its chat: the bubbles beside its seats, the two buttons, and the small differences
// of the text box and the pictures.
#include <array>
#include <string>

#include "match/chat_panels.h"

namespace match {
namespace {

struct Spot {
    const char* frame;
    float x, dy;  ///< dy from the screen's middle
    bool tailUp;
};

// Ludo's bubbles by board size; the bubbles under the upper seats point their tails up.
constexpr std::array<Spot, 4> kLudo4{{{"imgchat0.png", 170, -320, false},
                                      {"imgchat1.png", 170, 315, true},
                                      {"imgchat2.png", 598, 315, true},
                                      {"imgchat3.png", 598, -320, false}}};
constexpr std::array<Spot, 5> kLudo5{{{"img_chat_5p.png", 382, -269, false},
                                      {"imgchat0.png", 170, -94, false},
                                      {"imgchat1.png", 245, 227, true},
                                      {"imgchat2.png", 525, 226, true},
                                      {"imgchat3.png", 590, -93, false}}};
constexpr std::array<Spot, 6> kLudo6{{{"img_chat_5p.png", 385, -302, false},
                                      {"imgchat0.png", 170, -167, false},
                                      {"imgchat0.png", 150, 187, false},
                                      {"imgchat1.png", 425, 308, true},
                                      {"imgchat3.png", 610, 182, false},
                                      {"imgchat3.png", 590, -152, false}}};

template <std::size_t N>
std::vector<BubbleSpot> spots(const std::array<Spot, N>& table, float middle) {
    std::vector<BubbleSpot> out;
    out.reserve(table.size());
    for (const Spot& s : table) out.push_back({s.frame, {s.x, middle + s.dy}, s.tailUp});
    return out;
}

ChatOptions ludoOptions(int seats, engine::Size screen) {
    ChatOptions o;
    const float middle = screen.height / 2;
    o.bubbles.spots = seats == 6   ? spots(kLudo6, middle)
                      : seats == 5 ? spots(kLudo5, middle)
                                   : spots(kLudo4, middle);
    o.bubbles.z = 305;
    o.panelZ = 305;
    o.buttonScaleY = 1.25f;
    // A tall 4-seat screen has room for the buttons in its lower left corner, clear of the dice.
    if (screen.height / screen.width > 1.5f && seats == 4) {
        o.buttons = {engine::Vec2{80, middle - 550}, engine::Vec2{200, middle - 550}};
    } else {
        o.buttons = {engine::Vec2{screen.width / 2 - 50, middle - 450},
                     engine::Vec2{screen.width / 2 + 50, middle - 450}};
    }
    return o;
}

ChatOptions snakesOptions(engine::Size screen) {
    ChatOptions o;
    const float middle = screen.height / 2;
    o.typed = {20, "ObelixProIt-cyr.ttf"};
    o.bubbles.spots = {{"imgchat0.png", {170, middle - 320}, false},
                       {"imgchat1.png", {170, middle + 315}, true},
                       {"imgchat2.png", {598, middle + 315}, true},
                       {"imgchat3.png", {598, middle - 320}, false}};
    o.bubbles.z = 50;
    o.ownEmojiScale = 0.5f;
    o.panelZ = 115;
    o.phrasesY = 12;
    if (screen.height / screen.width > 1.5f) {
        o.buttons = {engine::Vec2{screen.width / 2 - 50, middle - 550},
                     engine::Vec2{screen.width / 2 + 50, middle - 550}};
    } else {
        // A short screen has no room beside the lower seats: the two waiting tokens stand there. The
        // buttons stack, a little smaller, in the gap between those tokens.
        o.buttons = {engine::Vec2{screen.width / 2, 98}, engine::Vec2{screen.width / 2, 46}};
        o.buttonScale = 0.8f;
    }
    return o;
}

}  // namespace

ChatOptions chatOptions(Game game, int seats, engine::Size screen) {
    return game == Game::Ludo ? ludoOptions(seats, screen) : snakesOptions(screen);
}

}  // namespace match
