#pragma once
// The part of the lobby interface that the shell answers alike for both lobbies: the coin labels and the
// player's own picture on the top panel.
#include <string>

#include "services/views.h"

namespace lobby {

class LobbyShell;

class ShellView : public LobbyView {
  public:
    void showCoins(const std::string& text) override;
    engine::Node* coinAnchor() override;
    void showProfilePicture(const std::string& path) override;

  protected:
    /// The scene's shell once it is built; until then the calls do nothing.
    LobbyShell* shellView_ = nullptr;
};

}  // namespace lobby
