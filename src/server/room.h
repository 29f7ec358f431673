#pragma once
// What every online room shares, whatever its game: the seats and who sits on them, the wait for
// players (random rooms fill with computer players, friends rooms wait for their host), the pacing of
// events, auto-play, leavers, the way back in after a lost connection, chat, and the money that the
// seats' clients book. The game's own turn loop is in the subclasses.
//
// Server seats are the rules' seats: the server plays in its own frame and each client turns the seats.
// Room events go only to seats whose connection is still in the room.
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/socket_io_server.h"
#include "protocol/events.h"
#include "protocol/snapshot.h"
#include "protocol/values.h"
#include "rules/seats.h"
#include "rules/types.h"
#include "server/ledger.h"

namespace boost::asio {
class io_context;
}

namespace server {

/// What a random room is matched on.
struct RoomKey {
    protocol::Game game = protocol::Game::Ludo;
    int size = 4;  ///< seats of the room, 2 .. 6 (Snakes & Ladders: up to 4)
    int entry = 0;
    RuleMode mode = RuleMode::Classic;
    friend bool operator==(const RoomKey&, const RoomKey&) = default;
};

enum class RoomKind { Random, Friends };

/// Who sits on a seat. A computer seat, and a person's seat after the connection is gone, has no
/// connection (0) and is played by the server.
struct RoomPlayer {
    net::ConnectionId connection = 0;
    std::string accountId;  ///< empty for a computer player
    std::string handle;     ///< what the other players see in place of the account id
    bool isPerson() const { return !accountId.empty(); }
};

/// The seats of a room of `size` players, in the order in which they are taken: two players face each
/// other across a four-seat board.
std::vector<rules::ServerSeat> seatOrder(int size);

struct RoomTiming {
    std::chrono::milliseconds fillAfter{15000};
    double timeScale = 1;
};

/// What a room needs of its server.
class RoomHost {
  public:
    virtual ~RoomHost() = default;
    virtual void send(net::ConnectionId to, std::string_view name, const std::string& data) = 0;
    /// The public handle of a computer player that takes a free seat.
    virtual std::string computerHandle() = 0;
    /// `delivered`: the account's client books the same itself. False when nothing was booked: a payment
    /// beyond the account's balance is refused whole.
    virtual bool book(const std::string& accountId, const Booking& booking, bool delivered,
                      const std::string& room, StakeChange stake, int entry) = 0;
    /// Something that may end the room has happened: its result was read, it was dismissed, or a person
    /// gave up a seat. The host looks at such rooms, and only at them, when it drops the ones that are done.
    virtual void mayBeDone(const std::string& roomId) = 0;
    /// A person gave up a seat before the match began: the seat's handle names nobody any more.
    virtual void forget(const std::string& handle) = 0;
};

class Room {
  public:
    Room(boost::asio::io_context& context, std::string id, RoomKey key, RoomKind kind, RoomTiming timing,
         RoomHost& host);
    virtual ~Room();
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    const std::string& id() const { return id_; }
    const RoomKey& key() const { return key_; }
    RoomKind kind() const { return kind_; }
    bool isFriends() const { return kind_ == RoomKind::Friends; }
    bool started() const { return started_; }
    /// A random room still short of players.
    bool isOpen() const { return !started_ && !dismissed_ && kind_ == RoomKind::Random; }
    /// Over and read, dismissed, or nobody is left to watch it; the owner may drop it.
    bool isDone() const;
    bool holds(net::ConnectionId connection) const { return seatOf(connection).has_value(); }
    std::optional<rules::ServerSeat> seatOf(net::ConnectionId connection) const;
    /// The seat that the account took in this room, whether or not its connection is here.
    std::optional<rules::ServerSeat> seatOfAccount(const std::string& accountId) const;
    bool isFull() const;
    /// The public handles of everyone seated.
    std::vector<std::string> handles() const;

    /// Seats a person in the next free seat once the entry is paid; a full room starts by itself. Nothing
    /// when the room is closed or full, or the account cannot pay. `admitted` runs between the payment
    /// and the seating, for an answer that the client must have before the room's own events.
    std::optional<rules::ServerSeat> join(RoomPlayer player, const std::function<void()>& admitted = {});
    /// The host starts a friends room that holds at least two people.
    void startByHost(net::ConnectionId connection);
    /// "LG": a waiting random room frees the seat; a running match ranks the seat last, or lets it keep
    /// the place it has finished in; a waiting friends room counts it as "LRvsF".
    void leave(net::ConnectionId connection);
    /// "LRvsF": a friends room before its start frees the seat and refunds it; the host's leaving
    /// dismisses the room.
    void leaveWaiting(net::ConnectionId connection);
    /// The connection is gone: the seat stays, and the server plays it once the match runs.
    void drop(net::ConnectionId connection);
    /// "RC": the account's connection takes its seat back and is told where the room stands.
    bool reconnect(net::ConnectionId connection, const std::string& accountId);
    /// "RAvi": what the client may rejoin; a seat that has finished is offered nothing.
    protocol::RoomCheck::Answer check(const std::string& accountId) const;
    /// "SMSG": to the others, with the sender's real seat.
    void chat(net::ConnectionId connection, const std::string& name, const std::string& text,
              std::optional<protocol::ChatPicture> picture);

    /// The seat's person asks for a roll; ignored unless it is that seat's turn to roll.
    void roll(net::ConnectionId connection);
    /// The seat's person picks a token; ignored unless that seat is choosing and the token may move.
    void choose(net::ConnectionId connection, rules::ServerSeat seat, rules::TokenIndex token);
    /// The seat's person takes the seat back from auto-play.
    void resume(net::ConnectionId connection, rules::ServerSeat seat);

  protected:
    /// How taking a seat out of the race left the match.
    struct Withdrawal {
        bool ended = false;
        rules::ServerSeat last{0};  ///< when it ended: the one seat still racing, ranked now
        int place = 0;
    };

    // The game's part.
    virtual void newMatch(const std::array<SeatType, rules::kMaxSeats>& kinds) = 0;
    /// The seat on turn, rolling or choosing.
    virtual rules::ServerSeat currentSeat() const = 0;
    /// The match waits for the seat on turn to roll.
    virtual bool awaitsRoll() const = 0;
    /// The match waits for the seat on turn to choose a token.
    virtual bool awaitsChoice() const = 0;
    virtual bool accepts(rules::TokenIndex token) const = 0;
    virtual bool hasFinished(rules::ServerSeat seat) const = 0;
    virtual void rollNow() = 0;
    /// The server plays the current choice: the person's token, or its own pick when nothing is given.
    virtual void chooseNow(std::optional<rules::TokenIndex> token) = 0;
    /// Takes the seat out of the race, between two turns.
    virtual Withdrawal withdraw(rules::ServerSeat seat) = 0;
    /// Positions, dice and the rule mode of the snapshot; the room writes the seats.
    virtual void describe(protocol::GameInfo& info) const = 0;
    /// What the seat on turn is shown after a snapshot, beyond "curP".
    virtual void resendTurn(net::ConnectionId connection) const = 0;

    // For the game's turn loop.
    void sendTo(net::ConnectionId connection, std::string_view name, const std::string& data) const;
    void broadcast(std::string_view name, const std::string& data);
    void after(double seconds, std::function<void()> then);
    void beginTurn();
    /// Gives the person on turn the client's turn time to act before the server plays for them.
    void awaitPerson(double seconds);
    bool playedByServer(rules::ServerSeat seat) const;
    /// A seat took a place (0 first); `final` for the result.
    void announceFinish(rules::ServerSeat seat, int place, bool final);
    void finishMatch();
    double scaled(double seconds) const { return seconds / timing_.timeScale; }

    RoomKey key_;

  private:
    struct Timer;
    void start();
    void fill();
    void announcePlayers();
    void dismiss();
    /// A friends waiting room that someone is back in is no longer abandoned.
    void keepWaiting();
    void vacate(rules::ServerSeat seat);
    void settlePlace(rules::ServerSeat seat, int place);
    void playForCurrent();
    bool withdrawLeavers();
    void sendSnapshot(net::ConnectionId connection, rules::ServerSeat recipient);
    bool delivers(rules::ServerSeat seat) const;
    std::string idFor(rules::ServerSeat seat, rules::ServerSeat recipient) const;
    int peopleSeated() const;

    std::string id_;
    RoomKind kind_;
    RoomTiming timing_;
    RoomHost& host_;
    std::unique_ptr<Timer> timer_;     ///< paces the events
    std::unique_ptr<Timer> deadline_;  ///< the turn time of the person on turn
    std::array<std::optional<RoomPlayer>, rules::kMaxSeats> seats_;
    std::array<bool, rules::kMaxSeats> auto_{};       ///< seats that the server plays for their person
    std::array<bool, rules::kMaxSeats> left_{};       ///< left the running match
    std::array<bool, rules::kMaxSeats> withdrawn_{};  ///< and taken out of the race
    std::array<bool, rules::kMaxSeats> settled_{};    ///< the seat's money is booked
    std::array<std::optional<int>, rules::kMaxSeats> places_{};
    /// The seat that the last "curP" named. The rules pass the turn as a roll or a move is made, while
    /// its events are still being paced: a snapshot names this seat, as the clients show it.
    std::optional<rules::ServerSeat> turnShown_;
    int placesGiven_ = 0;  ///< finishes and leaves announced, as the client counts them
    int inPlay_ = 0;       ///< seats that took part at the start
    int prize_ = 0;
    bool started_ = false;
    bool dismissed_ = false;
    bool finished_ = false;  ///< the result has been read and "gameFinish" sent
    bool busy_ = false;      ///< an event is being paced: requests wait for it to pass
};

}  // namespace server
