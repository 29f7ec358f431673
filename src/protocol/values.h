#pragma once
// The typed values that the payloads carry, their ranges, and the checks on texts and decimals.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules/seats.h"
#include "rules/types.h"

namespace protocol {

/// A payload longer than this is refused before it is parsed.
inline constexpr std::size_t kMaxPayloadBytes = std::size_t{64} * 1024;
/// A user id sent as a bare text is no longer than this.
inline constexpr std::size_t kMaxIdBytes = 256;
/// Arrays and objects nest no deeper than this in any payload (a snapshot needs three).
inline constexpr int kMaxDepth = 4;

/// Coins: balances, entries, prizes and credits. A balance may go below 0 (a join charges without a
/// floor), every other amount is at least 0.
inline constexpr int kMaxAmount = 2'000'000'000;
/// Game counters and win rates are at least 0.
inline constexpr int kMaxCount = 2'000'000'000;
/// Country numbers index the country list: 0 ("None") to 192.
inline constexpr int kCountries = 193;
/// Levels run from 1 to the top level; 0 stands for a level not given.
inline constexpr int kMaxLevel = 101;
/// Rooms seat 2 to 6 players.
inline constexpr int kMinRoomSize = 2;
inline constexpr int kMaxRoomSize = rules::kMaxSeats;

/// The game of a room, as the room requests name it.
enum class Game { Ludo, Snakes };
std::string_view gameText(Game game);  ///< "ludo" or "SNL"
std::optional<Game> gameFromText(std::string_view text);

/// An avatar value as it travels: one or two digits select a built-in picture, a longer text is a
/// picture link. The text is kept as it came; a frame name is only ever made from builtIn().
struct Avatar {
    std::string text;

    /// The built-in picture number (0 to 99) when the text is one or two decimal digits.
    std::optional<int> builtIn() const;
    /// At least four characters: a picture link rather than a picture number.
    bool isLink() const { return text.size() >= 4; }
    /// More than two characters, too long for a picture number: where a seat shows either a built-in
    /// picture or a download (the four-seat board, a waiting-room slot, a rejoined seat), it is fetched.
    bool longerThanNumber() const { return text.size() > 2; }
    friend bool operator==(const Avatar&, const Avatar&) = default;
};

/// A picture sent in the chat: one of ten emoji ("emj_1.png" to "emj_10.png") or one of six dice faces
/// ("red_1.png" to "red_6.png").
struct ChatPicture {
    enum class Kind { Emoji, DiceFace };
    static constexpr int kEmojis = 10;
    static constexpr int kDiceFaces = 6;

    Kind kind = Kind::Emoji;
    int number = 1;

    /// Nothing for a name that is not one of the sixteen pictures.
    static std::optional<ChatPicture> fromFrameName(std::string_view name);
    std::string frameName() const;
    friend bool operator==(ChatPicture, ChatPicture) = default;
};

/// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isValidUtf8(std::string_view text);
/// `text` with every byte that does not belong to a well-formed sequence replaced by U+FFFD.
std::string repairUtf8(std::string_view text);

/// Decimal digits with an optional leading minus, nothing else; nothing when outside lo .. hi.
std::optional<long long> parseDecimal(std::string_view text, long long lo, long long hi);

}  // namespace protocol
