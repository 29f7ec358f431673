#pragma once
// An online Ludo room: the turn loop driven by the rules, paced so that each client's animations finish
// before the next event. Roll, then the movable tokens ("CCMP"), then the move ("CT").
#include <memory>

#include "rules/ludo/game.h"
#include "rules/random.h"
#include "server/room.h"

namespace server {

class LudoRoom final : public Room {
  public:
    LudoRoom(boost::asio::io_context& context, std::string id, RoomKey key, RoomKind kind, RoomTiming timing,
             RoomHost& host);
    LudoRoom(const LudoRoom&) = delete;
    LudoRoom& operator=(const LudoRoom&) = delete;
    ~LudoRoom() override;

  private:
    void newMatch(const std::array<SeatType, rules::kMaxSeats>& kinds) override;
    rules::ServerSeat currentSeat() const override;
    bool awaitsRoll() const override;
    bool awaitsChoice() const override;
    bool accepts(rules::TokenIndex token) const override;
    bool hasFinished(rules::ServerSeat seat) const override;
    void rollNow() override;
    void chooseNow(std::optional<rules::TokenIndex> token) override;
    Withdrawal withdraw(rules::ServerSeat seat) override;
    void describe(protocol::GameInfo& info) const override;
    void resendTurn(net::ConnectionId connection) const override;

    void resolve(const rules::ludo::Resolution& resolution);

    std::unique_ptr<rules::Rng> dice_;
    bool rolled_ = false;  ///< the snapshot shows no dice value before the first roll
    rules::ludo::Game game_;
    /// The tokens as the clients have been told: the rules move a token as the roll or the choice is
    /// made, its "CT" follows a pause later. The snapshot shows these.
    rules::ludo::Table shown_;
};

}  // namespace server
