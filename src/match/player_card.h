#pragma once
// The player card over an online match: a tap on a seat's avatar shows that player's stored profile
// (avatar, flag, name, level, coins, games won, win rate). It asks the server for nothing; a tap beside
// the card closes it.
#include <functional>
#include <memory>

#include "engine/core/scene.h"
#include "match/player_card_profile.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace match {

class MatchHost;
enum class Game;

/// Where the two games' cards differ.
struct PlayerCardOptions {
    bool fourSeatsOnly = false;      ///< avatars open the card only on a board of four seats
    bool translateLevel = true;      ///< the level line's word goes through translate
    bool waitsForFirstTurn = false;  ///< avatars open nothing until a seat has had the turn
};
PlayerCardOptions playerCardOptions(Game game);

class PlayerCard {
  public:
    /// A seat's avatar on the screen, or null where the seat has none.
    using AvatarOf = std::function<const engine::Node*(int seat)>;

    /// Built hidden on the host's match layer; it listens for taps on the avatars itself.
    PlayerCard(MatchHost& host, PlayerCardOptions options, AvatarOf avatars);
    PlayerCard(const PlayerCard&) = delete;
    PlayerCard& operator=(const PlayerCard&) = delete;
    ~PlayerCard();

    /// Fills the card from the stored profile of the player at a local seat and opens it.
    void show(int seat);
    void fill(const PlayerProfile& profile);
    void close();
    bool isOpen() const;

    /// The first seat, in seat order, whose visible avatar holds the world point; -1 for none.
    int avatarSeatAt(engine::Vec2 world) const;
    /// A tap ended at a world point: opens the card when it may and the tap hit an avatar.
    void onTap(engine::Vec2 world);

    engine::Layer& layer() const { return *layer_; }
    engine::Sprite& avatar() const { return *avatar_; }
    engine::Sprite& flag() const { return *flag_; }
    engine::Label& name() const { return *name_; }
    engine::Label& level() const { return *level_; }
    engine::Label& gold() const { return *gold_; }
    engine::Label& wins() const { return *wins_; }
    engine::Label& winRate() const { return *winRate_; }

  private:
    void build();
    std::string levelLine(int level) const;

    MatchHost& host_;
    PlayerCardOptions options_;
    AvatarOf avatars_;
    std::shared_ptr<engine::Layer> layer_;
    std::shared_ptr<engine::Node> listener_;
    engine::Sprite* avatar_ = nullptr;
    engine::Sprite* flag_ = nullptr;
    engine::Label *name_ = nullptr, *level_ = nullptr, *gold_ = nullptr, *wins_ = nullptr,
                  *winRate_ = nullptr;
};

}  // namespace match
