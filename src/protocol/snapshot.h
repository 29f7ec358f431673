#pragma once
// "GI": the state of a running match, sent after the client asks to rejoin its room.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/event_names.h"
#include "protocol/parsed.h"
#include "protocol/values.h"
#include "rules/ludo/board.h"
#include "rules/seats.h"
#include "rules/small_list.h"
#include "rules/snakes/board.h"
#include "rules/types.h"

namespace protocol {

/// The match that a snapshot belongs to; its seats bound the seats and squares that the snapshot may
/// name. Ludo boards have 4, 5 or 6 seats (other counts read as 4), Snakes & Ladders always 4.
struct SnapshotTable {
    Game game = Game::Ludo;
    int seats = 4;
};

/// Every per-seat array is in server-seat order. An array that is missing or shorter than the room
/// leaves the remaining seats at the defaults given here; one longer than six seats is refused, as is
/// any seat, place, square, dice value, seat kind or rule mode out of range.
struct GameInfo {
    static constexpr std::string_view kEvent = event::kGameInfo;
    using LudoTokens = rules::SmallList<rules::ludo::TokenPos, rules::ludo::kTokens>;

    std::array<bool, rules::kMaxSeats> IPW{};  ///< the seat has finished
    /// The seat that took each finishing place; nothing for an empty entry (-1).
    std::array<std::optional<rules::ServerSeat>, rules::kMaxSeats> WKN{};
    /// Ludo: the tokens of each seat in the server's frame, none for a seat that sent none.
    std::array<LudoTokens, rules::kMaxSeats> ludoPos{};
    /// Snakes & Ladders: the token of each seat; nothing for a seat that sent none.
    std::array<std::optional<rules::snakes::Square>, rules::kMaxSeats> snakesPos{};
    std::optional<int> rSize;                        ///< room size, when sent
    int bValue = 0;                                  ///< entry amount
    int DP = 0;                                      ///< the last dice value, 0 before the first roll
    std::array<std::string, rules::kMaxSeats> pIDs;  ///< "0" for an empty seat
    bool isvF = false;                               ///< a friends room
    std::array<bool, rules::kMaxSeats> isPLeave{};
    std::array<SeatType, rules::kMaxSeats> playMode{};  ///< Empty past the end of the array
    RuleMode LT = RuleMode::Classic;
    std::array<bool, rules::kMaxSeats> IPKAO{};  ///< Ludo: the seat has captured

    GameInfo() {
        pIDs.fill("0");
        playMode.fill(SeatType::Empty);
    }
    friend bool operator==(const GameInfo&, const GameInfo&) = default;
};

/// "Pos" is an array of token arrays in Ludo and an array of squares in Snakes & Ladders.
Parsed<GameInfo> readGameInfo(std::string_view text, SnapshotTable table);
/// Writes the first `table.seats` entries of each per-seat array ("Pos" in the table's game's form); a
/// Snakes & Ladders seat without a square is written as -1, an empty finishing place as -1.
std::string write(const GameInfo& e, SnapshotTable table);

}  // namespace protocol
