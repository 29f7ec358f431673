/*
 * Turns the pieces of a board into property list text and back, and keeps that text on disk beside
 * an entry count in the user data. Saving runs from boardFileText through an atomic file write to
 * the count, in that order. Loading gathers count and text in readBoardFile, then parseBoardFile
 * tests the count, the structure, the rules and the offsets in turn. The first test that fails
 * yields the standard board with a reason. File and count are separate stores and have to agree.
 */
#include "snakes/editor/board_file.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <vector>

#include "engine/core/director.h"
#include "engine/io/files.h"
#include "engine/io/plist.h"
#include "rules/snakes/layout.h"
#include "rules/snakes/placement.h"
#include "services/user_data.h"

namespace snakes {
namespace {

using engine::plist::Dict;
using engine::plist::Value;
using rules::snakes::Piece;

constexpr const char* kStart = "startPoint";
constexpr const char* kEnd = "endPoint";
constexpr const char* kNumber = "snakeNo";
constexpr const char* kOffsetX = "Xdiff";
constexpr const char* kOffsetY = "Ydiff";
// An entry must have exactly this many keys, so adding a key to the format means raising this and
// makes files written before it read as damaged.
constexpr std::size_t kEntryKeys = 5;
/// Stored offsets are whole design units written as floats; anything further off was not written here.
constexpr double kOffsetTolerance = 0.01;

// Writer and reader both build their keys here, counting from 0 for snakes and ladders alike, so a
// board of six runs from "snake 0" to "snake 5".
std::string entryKey(std::size_t index) {
    return fmt::format("snake {}", index);
}

/// A whole number small enough to be a square or a piece number once it has passed the rules' check.
std::optional<int> smallInteger(const Value* value) {
    const auto* number = value ? value->as<int64_t>() : nullptr;
    // The bounds come before the cast, as a 64-bit 4294967301 would otherwise narrow to 5 and pass
    // for a real square.
    if (!number || *number < -1000 || *number > 1000) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<double> real(const Value* value) {
    if (!value) return std::nullopt;
    if (const auto* d = value->as<double>()) return *d;
    if (const auto* i = value->as<int64_t>()) return static_cast<double>(*i);
    return std::nullopt;
}

struct Entry {
    Piece piece;
    double offsetX = 0;
    double offsetY = 0;
};

/// One entry of the file, or the reason it cannot be read.
std::optional<Entry> readEntry(const Dict& root, std::size_t index, std::string& fault) {
    const Value* found = nullptr;
    if (auto it = root.find(entryKey(index)); it != root.end()) found = &it->second;
    const Dict* entry = found ? found->as<Dict>() : nullptr;
    if (!entry) {
        fault = fmt::format("entry {} is missing", index);
        return std::nullopt;
    }
    const auto start = smallInteger(found->find(kStart));
    const auto end = smallInteger(found->find(kEnd));
    const auto number = smallInteger(found->find(kNumber));
    const auto x = real(found->find(kOffsetX));
    const auto y = real(found->find(kOffsetY));
    if (entry->size() != kEntryKeys || !start || !end || !number || !x || !y) {
        fault = fmt::format("entry {} is damaged", index);
        return std::nullopt;
    }
    return Entry{{*number, *start, *end}, *x, *y};
}

std::string describe(const rules::snakes::BoardCheck& check) {
    using rules::snakes::BoardProblem;
    switch (check.problem) {
        case BoardProblem::None:
            return {};
        case BoardProblem::TooManyPieces:
            return "more than 20 pieces";
        case BoardProblem::PieceNumber:
            return fmt::format("entry {} has no such piece number", check.piece);
        case BoardProblem::Square:
            return fmt::format("entry {} lies off the board", check.piece);
        case BoardProblem::Counts:
            return "it needs 3 to 10 snakes and 3 to 10 ladders";
        case BoardProblem::Placement:
            return fmt::format("entry {} may not stand where it does", check.piece);
    }
    return "unknown fault";
}

// The reason must not be empty, since readBoardFile takes an empty fault to mean that the file was
// used.
StoredBoard standardBecause(std::string fault) {
    return {rules::snakes::Board::standard(), std::move(fault)};
}

std::optional<std::filesystem::path> boardPath() {
    return engine::Director::instance().files().writablePath(kBoardFileName);
}

}  // namespace

std::string boardFileText(std::span<const Piece> pieces) {
    Dict root;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // Offsets come from the piece number alone, which lets parseBoardFile work them out again
        // and compare.
        const rules::Point offset = rules::snakes::pieceStartOffset(p.number);
        Dict entry;
        entry.emplace(kStart, Value(p.start));
        entry.emplace(kEnd, Value(p.end));
        entry.emplace(kNumber, Value(p.number));
        entry.emplace(kOffsetX, Value(static_cast<double>(offset.x)));
        entry.emplace(kOffsetY, Value(static_cast<double>(offset.y)));
        root.emplace(entryKey(i), Value(std::move(entry)));
    }
    return engine::plist::write(Value(std::move(root)));
}

StoredBoard parseBoardFile(std::optional<std::string_view> text, int count) {
    // Ruling out zero and negatives first protects the later cast to size_t, where -1 would become
    // a huge number. It also makes the 0 left by writeStandardBoard refuse whatever file is there.
    if (count <= 0) return standardBecause(fmt::format("its count is {}", count));
    if (count > rules::snakes::kMaxPieces) {
        return standardBecause(fmt::format("{} entries is too many", count));
    }
    if (!text) return standardBecause("there is no board file");
    std::string error;
    const auto value = engine::plist::parse(*text, &error);
    const Dict* root = value ? value->as<Dict>() : nullptr;
    if (!root) return standardBecause("the board file is damaged" + (error.empty() ? "" : ": " + error));
    const auto n = static_cast<std::size_t>(count);
    // Equal sizes here, plus a hit for each index in the loop below, prove that there are no stray
    // keys: with a count of 6, a seventh entry is refused.
    if (root->size() != n) {
        return standardBecause(fmt::format("the file holds {} entries, its count says {}", root->size(), n));
    }
    std::vector<Piece> pieces;
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < n; ++i) {
        std::string fault;
        const auto entry = readEntry(*root, i, fault);
        if (!entry) return standardBecause(fault);
        entries.push_back(*entry);
        pieces.push_back(entry->piece);
    }
    // Rules come before offsets, so that pieceStartOffset is asked only about numbers that have
    // passed the check.
    const auto check = rules::snakes::checkBoard(pieces);
    if (!check.ok()) return standardBecause(describe(check));
    for (std::size_t i = 0; i < n; ++i) {
        const rules::Point offset = rules::snakes::pieceStartOffset(entries[i].piece.number);
        if (std::fabs(entries[i].offsetX - offset.x) > kOffsetTolerance ||
            std::fabs(entries[i].offsetY - offset.y) > kOffsetTolerance) {
            return standardBecause(fmt::format("entry {} has the wrong offsets for its piece", i));
        }
    }
    return {rules::snakes::Board::fromPieces(pieces), {}};
}

bool writeBoardFile(std::span<const Piece> pieces) {
    const auto path = boardPath();
    if (!path) {
        spdlog::error("no place for the board file in the writable directory");
        return false;
    }
    const std::string text = boardFileText(pieces);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the text written as bytes
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (!engine::Files::writeAtomically(*path, {bytes, text.size()})) return false;
    // The count follows the file, so a failed write never leaves a count that the old file does not match,
    // and is stored at once rather than with the frame, so that a kill leaves the two apart for as short
    // a time as the store takes to commit.
    UserData::get()->setIntegerForKey(kBoardCountKey, static_cast<int>(pieces.size()));
    // A kill before the new count is stored could leave eight new entries beside an old count of
    // six, which parseBoardFile refuses in favour of the standard board.
    UserData::flush();
    spdlog::debug("board of {} pieces saved to {}", pieces.size(), path->string());
    return true;
}

void writeStandardBoard() {
    const auto board = rules::snakes::Board::standard();
    if (writeBoardFile(board.pieces())) return;
    // A failed write leaves the old file and its old count in agreement, so they could still be
    // read as a good board; spoiling the count prevents that.
    UserData::get()->setIntegerForKey(kBoardCountKey, 0);
    spdlog::warn("the standard board could not be saved; the match plays it without the file");
}

rules::snakes::Board readBoardFile() {
    // With no count stored, 1 gets past the range test, so a first game is refused for its missing
    // file. A file of one entry could not pass either, as a board needs at least three of each
    // kind.
    const int count = UserData::get()->getIntegerForKey(kBoardCountKey, 1);
    std::optional<std::string> text;
    if (const auto path = boardPath()) {
        std::error_code error;
        // The error_code overload reports trouble without throwing; a missing path or a directory
        // just leaves text empty.
        if (std::filesystem::is_regular_file(*path, error)) {
            if (auto bytes = engine::readFile(*path)) text.emplace(bytes->begin(), bytes->end());
        }
    }
    StoredBoard stored = parseBoardFile(text, count);
    if (!stored.fault.empty()) {
        // No file yet is the usual first game; a file that cannot be used is a fault.
        if (text) {
            spdlog::warn("board file not used ({}); playing the standard board", stored.fault);
        } else {
            spdlog::debug("no board file yet; playing the standard board");
        }
    }
    return stored.board;
}

// Piece 7 gives ns_7.png; numbers start at 1, so a palette index needs one added first.
std::string piecePicture(int number) {
    return fmt::format("ns_{}.png", number);
}

std::string paletteThumbnail(int number) {
    return fmt::format("nbtn_s_{}.png", number);
}

}  // namespace snakes
