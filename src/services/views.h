#pragma once
// How services reach the scene on screen without knowing it: each lobby implements LobbyView and registers
// itself while it lives. A service asks only after checking that the current scene is that lobby's.
#include <string>

namespace engine {
class Node;
}

class LobbyView {
  public:
    virtual ~LobbyView();
    /// The lobby that was built last, or null once it is gone.
    static LobbyView* current;
    /// Writes the coin balance into the lobby's coin labels.
    virtual void showCoins(const std::string& text) = 0;
    /// The label at which the coin sparkle plays, or null.
    virtual engine::Node* coinAnchor() = 0;
    /// The node that scheduled lobby work (the consent check) runs on.
    virtual engine::Node* lobbyLayer() = 0;

  protected:
    LobbyView();
};
