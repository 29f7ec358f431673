#pragma once
// The four play cards of both lobbies' carousels, in page order: VS COMPUTER, LOCAL MULTIPLAYER, ONLINE
// MULTIPLAYER and PLAY WITH FRIENDS, each with its own title colours.
#include <vector>

#include "lobby/carousel.h"

namespace lobby {

enum PlayCard { VsComputerCard = 0, LocalCard = 1, OnlineCard = 2, FriendsCard = 3 };

const std::vector<CardLook>& playCards();

}  // namespace lobby
