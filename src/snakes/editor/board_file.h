#pragma once
// The board that the editor and the lobby hand to a Snakes & Ladders match: a property list in the
// writable directory with one dictionary per piece under "snake 0", "snake 1", ..., and its number of
// entries in the settings. Writers replace the file whole; the match reads it once when it builds its board.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rules/snakes/board.h"

namespace snakes {

inline constexpr std::string_view kBoardFileName = "tessst.plist";
/// The number of entries in the board file.
inline constexpr const char* kBoardCountKey = "totalSnakeAndLadder";

/// The property list of a board: entry i is pieces[i] with its squares, its number and its start offset.
std::string boardFileText(std::span<const rules::snakes::Piece> pieces);

/// A board as read back from its file.
struct StoredBoard {
    rules::snakes::Board board;
    /// Empty when the file held a playable board; otherwise why the standard board stands in for it.
    std::string fault;
};

/// Reads the text of a board file that should hold `count` entries. A file that is missing (nullopt),
/// damaged, out of range, longer than twenty entries, short of a count of each kind, or whose pieces the
/// placement rules refuse (which includes every loop) gives the standard board and the reason.
StoredBoard parseBoardFile(std::optional<std::string_view> text, int count);

/// Writes the board file in the writable directory, whole or not at all, then its count. False, with the
/// old file and count left as they were, when it cannot be written.
bool writeBoardFile(std::span<const rules::snakes::Piece> pieces);
/// Writes the standard board before a default-board match. Should that fail, the count becomes 0, which no
/// reader takes for a board, so the match still plays the standard board and not an older file.
void writeStandardBoard();
/// The board the match plays: the board file when it holds a playable board, else the standard board
/// with a log line that says why.
rules::snakes::Board readBoardFile();

/// The picture of piece number 1..10 on the board and while it is dragged.
std::string piecePicture(int number);
/// Its thumbnail in the editor's palette.
std::string paletteThumbnail(int number);

}  // namespace snakes
