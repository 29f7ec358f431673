#pragma once
// The Ludo lobby's leaderboard: a trophy button in the corner, and a popup listing the server's best
// players by rank, name and games won. The rows come with the server's answer; until then the list keeps
// those of the last answer. Only its own close button closes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "services/views.h"

namespace engine {
class ListView;
class MenuItemSprite;
class Node;
}  // namespace engine

namespace lobby {

class LeaderboardPanel {
  public:
    /// Built closed on `lobby`, the popup at `centre`.
    LeaderboardPanel(engine::Node& lobby, engine::Vec2 centre);
    ~LeaderboardPanel();
    // Its buttons call back into it by address.
    LeaderboardPanel(const LeaderboardPanel&) = delete;
    LeaderboardPanel& operator=(const LeaderboardPanel&) = delete;

    /// The trophy: while online, asks for the rows and opens the popup; offline nothing happens.
    void openTapped();
    void close();
    bool isOpen() const;
    /// Replaces the list with `rows`, ranked in their order; the player's own row is written in gold.
    void showRows(const std::vector<LeaderboardRow>& rows);

    engine::ListView& list() const { return *list_; }
    engine::MenuItemSprite& button() const { return *button_; }
    engine::MenuItemSprite& closeButton() const { return *close_; }

  private:
    std::shared_ptr<engine::MenuItemSprite> root_;
    engine::ListView* list_ = nullptr;
    engine::MenuItemSprite* button_ = nullptr;
    engine::MenuItemSprite* close_ = nullptr;
};

}  // namespace lobby
