#pragma once
// A Ludo match played by the rules: whose turn it is, the die, the streaks of equal rolls, finishes and
// ranking. A state and a move give a new state and a record of what happened.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "rules/dice.h"
#include "rules/ludo/switches.h"
#include "rules/ludo/table.h"
#include "rules/random.h"

namespace rules::ludo {

struct MatchSetup {
    int seats = 4;                            ///< 4, 5 or 6; anything else gives 4
    std::array<SeatType, kMaxSeats> kinds{};  ///< seats from `seats` on are empty whatever this says
    RuleMode mode = RuleMode::Classic;
    Switches switches{};
};

enum class Phase : std::uint8_t { Roll, Choose, Over };

/// The run of rolls of the seat on turn: equal values in a row and moves of one token on them.
struct Streak {
    int lastValue = 0;
    int equalRolls = 1;
    int sameToken = 1;
    TokenIndex lastMoved{0};
    friend constexpr bool operator==(const Streak&, const Streak&) = default;
};

struct Game {
    Table table;
    std::array<SeatType, kMaxSeats> kinds{};
    Switches switches;
    Phase phase = Phase::Over;
    LocalSeat current{-1};
    int dice = 6;
    TokenMask movable;     ///< while choosing: the tokens that may move
    bool passTurn = true;  ///< when the running move ends the turn goes to the next seat
    Streak streak;
    std::array<RollHistory, kMaxSeats> history{};
    std::array<bool, kMaxSeats> finished{};
    SmallList<LocalSeat, kMaxSeats> ranking;  ///< seats by place, first place first

    const Board& board() const { return table.board; }
    SeatType kind(LocalSeat seat) const;
    bool inPlay(LocalSeat seat) const { return takesPart(kind(seat)); }
    bool hasFinished(LocalSeat seat) const;
    /// The place a seat took, 0 for the first; nothing while it races.
    std::optional<int> placeOf(LocalSeat seat) const;

    friend bool operator==(const Game&, const Game&) = default;
};

/// A match at its first turn: seat 0, or the first seat after it that takes part, is to roll. A match
/// needs two seats that take part; with fewer it is over at once.
Game newGame(const MatchSetup& setup);

struct PenaltyRecord {
    LocalSeat seat;
    TokenIndex token;
    TokenPos from;  ///< the token goes back to its yard from here
    friend constexpr bool operator==(const PenaltyRecord&, const PenaltyRecord&) = default;
};

struct FinishRecord {
    LocalSeat seat;
    int place = 0;
    friend constexpr bool operator==(const FinishRecord&, const FinishRecord&) = default;
};

/// How a roll or a choice ended: at most one of a move and a penalty, then the turn's end.
struct Resolution {
    std::optional<MoveRecord> move;
    std::optional<PenaltyRecord> penalty;
    std::optional<FinishRecord> finish;
    std::optional<LocalSeat> lastPlace;  ///< at the end of the match, the seat ranked without finishing
    bool gameOver = false;
    bool sameSeatAgain = false;  ///< the seat rolls again
    LocalSeat next{-1};          ///< the seat to roll now, while the match goes on
    friend constexpr bool operator==(const Resolution&, const Resolution&) = default;
};

struct RollRecord {
    LocalSeat seat;
    int value = 0;
    TokenMask movable;
    bool awaitsChoice = false;  ///< two or more tokens may move: `choose` goes on; else `resolution` holds
    Resolution resolution;
    friend constexpr bool operator==(const RollRecord&, const RollRecord&) = default;
};

template <class Record>
struct Step {
    Game game;
    Record record;
};

/// The seat on turn rolls the fair die. With no movable token the turn ends at once; one movable token
/// moves at once (unless a streak's penalty takes its place); with two or more the match waits for
/// `choose`. Nothing unless the match waits for a roll.
std::optional<Step<RollRecord>> roll(const Game& game, Rng& rng);
/// The same with a value decided elsewhere; the fair die's memory is left as it is.
std::optional<Step<RollRecord>> rollValue(const Game& game, int value);
/// The seat on turn moves `token`. A choice counts the same for the streaks whoever makes it, a person
/// or the computer. Nothing unless the match waits for a choice and the token may move.
std::optional<Step<Resolution>> choose(const Game& game, TokenIndex token);

/// One thing a seat does; a match replays from its set-up, its seed and its list of moves.
struct Move {
    bool isRoll = true;
    TokenIndex token{0};
    static constexpr Move roll() { return {}; }
    static constexpr Move choice(TokenIndex token) { return {false, token}; }
};

/// Applies `move`; nothing when the match does not accept it now.
std::optional<Game> play(const Game& game, const Move& move, Rng& rng);
/// The match after `moves` from its start with a generator seeded with `seed`; nothing when a move does
/// not fit.
std::optional<Game> replay(const MatchSetup& setup, std::uint64_t seed, std::span<const Move> moves);

}  // namespace rules::ludo
