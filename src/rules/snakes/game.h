#pragma once
// A Snakes & Ladders match played by the rules: four seats with one token each, the fair die, entry on
// a 1, overshoot, snakes and ladders, turns and ranking.
#include <array>
#include <cstdint>
#include <optional>

#include "rules/dice.h"
#include "rules/random.h"
#include "rules/snakes/board.h"
#include "rules/types.h"

namespace rules::snakes {

inline constexpr int kSeats = 4;
inline constexpr int kEntryFace = 1;

/// What one roll did to the token on turn.
struct MoveRecord {
    int dice = 0;
    Square from;
    bool entered = false;        ///< came onto square 0 with a 1; the move ends there
    bool overshoot = false;      ///< the roll would have gone past the goal: the token stays
    SmallList<Square, 6> steps;  ///< the squares walked, one per step
    Chain chain;                 ///< the pieces ridden after the walk
    Square to;
    bool reachedGoal = false;
    friend constexpr bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

/// Moves a token standing on `from` by `dice`: off the board only a 1 brings it onto square 0; on the
/// board it walks unless it would pass the goal, then rides the chain of pieces where it stops. The
/// goal ends the move whatever stands there. A die outside 1 to 6 moves nothing.
MoveRecord moveToken(const Board& board, Square from, int dice);

struct MatchSetup {
    std::array<SeatType, kSeats> kinds{};
    Board board = Board::standard();
};

enum class Phase : std::uint8_t { Roll, Over };

struct Game {
    Board board;
    std::array<SeatType, kSeats> kinds{};
    std::array<Square, kSeats> tokens{};
    std::array<RollHistory, kSeats> history{};
    std::array<bool, kSeats> finished{};
    SmallList<LocalSeat, kSeats> ranking;
    Phase phase = Phase::Over;
    LocalSeat current{0};
    int dice = 6;

    SeatType kind(LocalSeat seat) const;
    bool inPlay(LocalSeat seat) const { return takesPart(kind(seat)); }
    bool hasFinished(LocalSeat seat) const;
    Square token(LocalSeat seat) const { return tokens[static_cast<std::size_t>(seat.value)]; }
    std::optional<int> placeOf(LocalSeat seat) const;
    friend bool operator==(const Game&, const Game&) = default;
};

/// A match at its first roll: seat 0, or the first seat after it that takes part. With fewer than two
/// seats taking part it is over at once.
Game newGame(const MatchSetup& setup);

struct RollRecord {
    LocalSeat seat;
    int value = 0;
    MoveRecord move;
    std::optional<int> place;            ///< the seat reached the goal and took this place (0 first)
    std::optional<LocalSeat> lastPlace;  ///< at the end of the match, the seat ranked without finishing
    bool gameOver = false;
    bool sameSeatAgain = false;  ///< a 6 rolls again, unless the seat has just finished
    LocalSeat next{-1};
    friend bool operator==(const RollRecord&, const RollRecord&) = default;
};

struct Rolled {
    Game game;
    RollRecord record;
};

/// The seat on turn rolls the fair die and moves; nothing once the match is over.
std::optional<Rolled> roll(const Game& game, Rng& rng);
/// The same with a value decided elsewhere; the fair die's memory is left as it is.
std::optional<Rolled> rollValue(const Game& game, int value);

}  // namespace rules::snakes
