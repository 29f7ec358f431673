#pragma once
// One random online Ludo room: its seats, the wait for players, the fill with computer players, and the
// turn loop driven by the rules, paced so that each client's animations finish before the next event.
// Server seats are the rules' seats: the server plays in its own frame and each client turns the seats.
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/socket_io_server.h"
#include "protocol/values.h"
#include "rules/ludo/game.h"
#include "rules/random.h"
#include "rules/types.h"

namespace boost::asio {
class io_context;
}

namespace server {

/// What a random room is matched on.
struct RoomKey {
    protocol::Game game = protocol::Game::Ludo;
    int size = 4;  ///< players, 2 .. 6
    int entry = 0;
    RuleMode mode = RuleMode::Classic;
    friend bool operator==(const RoomKey&, const RoomKey&) = default;
};

/// Who sits on a seat. A computer seat, and a person's seat after the connection is gone, has no
/// connection (0) and is played by the server.
struct RoomPlayer {
    net::ConnectionId connection = 0;
    std::string accountId;  ///< empty for a computer player
    std::string handle;     ///< what the other players see in place of the account id
};

/// The seats of a room of `size` players, in the order in which they are taken: two players face each
/// other across a four-seat board.
std::vector<rules::ServerSeat> seatOrder(int size);

struct RoomTiming {
    std::chrono::milliseconds fillAfter{15000};
    double timeScale = 1;
};

class LudoRoom {
  public:
    using Send = std::function<void(net::ConnectionId, std::string_view name, const std::string& data)>;
    /// Makes the public handle of a computer player that takes a free seat.
    using MakeComputer = std::function<std::string()>;

    LudoRoom(boost::asio::io_context& context, std::string id, RoomKey key, RoomTiming timing, Send send,
             MakeComputer makeComputer);
    ~LudoRoom();
    LudoRoom(const LudoRoom&) = delete;
    LudoRoom& operator=(const LudoRoom&) = delete;

    const std::string& id() const { return id_; }
    const RoomKey& key() const { return key_; }
    /// Still waiting for players.
    bool isOpen() const { return !started_; }
    /// Over, or nobody is left to watch it; the owner may drop it.
    bool isDone() const;
    bool holds(net::ConnectionId connection) const { return seatOf(connection).has_value(); }
    /// The public handles of everyone seated.
    std::vector<std::string> handles() const;

    /// Seats a person in the next free seat; the match starts once the room is full.
    void join(RoomPlayer player);
    /// The seat's person asks for a roll; ignored unless it is that seat's turn to roll.
    void roll(net::ConnectionId connection);
    /// The seat's person picks a token; ignored unless that seat is choosing and the token may move.
    void choose(net::ConnectionId connection, rules::ServerSeat seat, rules::TokenIndex token);
    /// The seat's person takes the seat back from auto-play.
    void resume(net::ConnectionId connection, rules::ServerSeat seat);
    /// The person's connection is gone: the server plays the seat from now on.
    void drop(net::ConnectionId connection);

  private:
    std::optional<rules::ServerSeat> seatOf(net::ConnectionId connection) const;
    void broadcast(std::string_view name, const std::string& data);
    void announcePlayers();
    void fill();
    void start();
    void beginTurn();
    void rollNow();
    void chooseNow(rules::TokenIndex token);
    void resolve(const rules::ludo::Resolution& resolution);
    void after(double seconds, std::function<void()> then);
    /// Gives the person on turn the client's turn time to act before the server plays for them.
    void awaitPerson();
    void playForCurrent();
    bool playedByServer(rules::ServerSeat seat) const;

    struct Timer;
    std::string id_;
    RoomKey key_;
    RoomTiming timing_;
    Send send_;
    MakeComputer makeComputer_;
    std::unique_ptr<Timer> timer_;     ///< paces the events
    std::unique_ptr<Timer> deadline_;  ///< the turn time of the person on turn
    std::unique_ptr<rules::Rng> dice_;
    std::array<std::optional<RoomPlayer>, rules::kMaxSeats> seats_;
    rules::ludo::Game game_;
    std::array<bool, rules::kMaxSeats> auto_{};  ///< seats that the server plays for their absent person
    bool started_ = false;
    bool busy_ = false;  ///< an event is being paced: requests wait for it to pass
};

}  // namespace server
