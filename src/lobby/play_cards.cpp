/*
 * Holds the table of card pictures and title looks, built once and shared by reference.
 */
#include "lobby/play_cards.h"

namespace lobby {

const std::vector<CardLook>& playCards() {
    // Built on the first call and kept until the program ends. The order must match PlayCard,
    // whose values index it: OnlineCard, 2, is the third entry.
    static const std::vector<CardLook> looks = {
        {"vscomputer.png",
         {"VS COMPUTER", 55, 0.84f, 100, 0.95f, 1.3f, {201, 108, 24, 255}, {255, 255, 255, 255}, {0, -2}}},
        {"localmultiplayer.png",
         {"LOCAL MULTIPLAYER", 35, 0.86f, 0, 0.95f, 5.5f, {31, 54, 94, 255}, {109, 203, 239, 255}, {0, -3}}},
        {"onlinemultiplyer.png",
         {"ONLINE MULTIPLAYER",
          45,
          0.8f,
          110,
          0.95f,
          1.5f,
          {165, 36, 37, 255},
          {255, 255, 255, 255},
          {0, -2}}},
        {"playwithfreind.png",
         {"PLAY WITH FRIENDS", 33, 0.75f, 120, 0.95f, 1.6f, {26, 75, 26, 255}, {109, 239, 13, 255}, {0, -3}}},
    };
    return looks;
}

}  // namespace lobby
