#pragma once
// An online Snakes & Ladders room: the turn loop driven by the rules. Roll ("DP"), then the move
// ("SNLCM", which the client walks by the roll itself), paced by the length of the walk and the climbs
// and slides that follow it.
#include <array>
#include <memory>

#include "rules/random.h"
#include "rules/snakes/game.h"
#include "server/room.h"

namespace server {

class SnakesRoom final : public Room {
  public:
    SnakesRoom(boost::asio::io_context& context, std::string id, RoomKey key, RoomKind kind,
               RoomTiming timing, RoomHost& host);
    SnakesRoom(const SnakesRoom&) = delete;
    SnakesRoom& operator=(const SnakesRoom&) = delete;
    ~SnakesRoom() override;

  private:
    void newMatch(const std::array<SeatType, rules::kMaxSeats>& kinds) override;
    rules::ServerSeat currentSeat() const override;
    bool awaitsRoll() const override;
    bool awaitsChoice() const override { return false; }
    bool accepts(rules::TokenIndex) const override { return false; }
    bool hasFinished(rules::ServerSeat seat) const override;
    void rollNow() override;
    void chooseNow(std::optional<rules::TokenIndex>) override {}
    Withdrawal withdraw(rules::ServerSeat seat) override;
    void describe(protocol::GameInfo& info) const override;
    void resendTurn(net::ConnectionId) const override {}

    std::unique_ptr<rules::Rng> dice_;
    bool rolled_ = false;  ///< the snapshot shows no dice value before the first roll
    rules::snakes::Game game_;
    /// The tokens as the clients have been told: the rules move the token as the roll is made, its
    /// "SNLCM" follows a pause later. The snapshot shows these.
    std::array<rules::snakes::Square, rules::snakes::kSeats> shown_{};
};

}  // namespace server
