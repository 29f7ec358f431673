#include "services/views.h"

LobbyView* LobbyView::current = nullptr;
MatchView* MatchView::current = nullptr;

// A rebuilt scene registers before the old one dies, so the old one clears the pointer only if it is still
// its own.
LobbyView::LobbyView() {
    current = this;
}
LobbyView::~LobbyView() {
    if (current == this) current = nullptr;
}

MatchView::MatchView() {
    current = this;
}
MatchView::~MatchView() {
    if (current == this) current = nullptr;
}
