/*
 * Checks that a snakes-and-ladders board survives being written as a property list and read back,
 * and that a damaged file gives the standard board with a reason. Damaged texts are made by
 * parsing a good file, altering its dictionary and writing it again. The last tests work on a real
 * file, whose number of entries is kept separately in UserData; parseBoardFile refuses a count
 * that differs from the entries, so file and count have to change together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <vector>

#include "editor_fixture.h"
#include "engine/io/plist.h"
#include "services/user_data.h"
#include "snakes/editor/board_file.h"

namespace {

using engine::plist::Dict;
using engine::plist::Value;
using rules::snakes::Board;
using rules::snakes::Piece;

/// Three snakes and three ladders that the placement rules accept.
const std::vector<Piece> kCustom{{1, 41, 17},  {4, 84, 64}, {6, 45, 6},
                                 {10, 23, 43}, {9, 57, 78}, {7, 12, 51}};

/// The board file of kCustom with one change made to its property list.
std::string changed(const std::function<void(Dict&)>& change) {
    auto value = engine::plist::parse(snakes::boardFileText(kCustom));
    Dict root = *value->as<Dict>();
    change(root);
    return engine::plist::write(Value(std::move(root)));
}

// The index is the entry's position in the file, counted from 0, and not the piece's number: for
// kCustom, index 3 is piece 10, from 23 to 43. The returned function changes a copy of the entry
// and puts it back, ready to be passed to changed().
std::function<void(Dict&)> inEntry(int index, std::function<void(Dict&)> change) {
    return [index, change](Dict& root) {
        auto& entry = root.at("snake " + std::to_string(index));
        Dict copy = *entry.as<Dict>();
        change(copy);
        entry = Value(std::move(copy));
    };
}

// Adds the key if the entry lacks it, which the "key too many" case relies on.
std::function<void(Dict&)> setField(int index, const char* key, const Value& value) {
    return inEntry(index, [key, value](Dict& e) { e.insert_or_assign(key, value); });
}

TEST(BoardFileText, ReadsBackWhatItWrote) {
    const auto stored = snakes::parseBoardFile(snakes::boardFileText(kCustom), 6);
    // An empty fault means that the text was accepted; without this check a fallback would show up
    // just as a different board.
    EXPECT_EQ(stored.fault, "");
    EXPECT_EQ(stored.board, Board::fromPieces(kCustom));
}

TEST(BoardFileText, IsAPropertyListOfTypedEntries) {
    const Board standard = Board::standard();
    const auto value = engine::plist::parse(snakes::boardFileText(standard.pieces()));
    ASSERT_TRUE(value);
    const Dict& root = *value->as<Dict>();
    ASSERT_EQ(root.size(), 13u);
    const Value& row5 = value->getDict("snake 5");
    // Squares and piece numbers are stored as integers and offsets as reals. The types matter,
    // because the reader refuses a number kept as text.
    EXPECT_EQ(*row5.find("startPoint")->as<int64_t>(), 98);
    EXPECT_EQ(*row5.find("endPoint")->as<int64_t>(), 39);
    EXPECT_EQ(*row5.find("snakeNo")->as<int64_t>(), 5);
    EXPECT_EQ(*row5.find("Xdiff")->as<double>(), 43.0);
    EXPECT_EQ(*row5.find("Ydiff")->as<double>(), 226.0);
}

// A text of nullopt stands for a file that is not there, and count is the number of entries the
// reader is told to expect.
struct BadFile {
    const char* what;
    std::optional<std::string> text;
    int count;
};

// GoogleTest finds this by its name and parameter type, and prints the label instead of the raw
// bytes of the struct.
void PrintTo(const BadFile& bad, std::ostream* os) {
    *os << bad.what;
}

class BadBoardFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadBoardFile, GivesTheStandardBoardAndSaysWhy) {
    const BadFile& bad = GetParam();
    const auto stored = snakes::parseBoardFile(bad.text, bad.count);
    EXPECT_EQ(stored.board, Board::standard()) << bad.what;
    EXPECT_NE(stored.fault, "") << bad.what;
}

// Has to stand below kCustom, since globals of one file are initialised in the order of their
// definition.
const std::string kGood = snakes::boardFileText(kCustom);

// Each row spoils one thing and keeps the rest good, so that the intended rule is the one that
// refuses it. The last row drops a ladder, leaving three snakes and two ladders, and passes 5 so
// that the count still fits. The huge number is 2^40, which would turn into 0 if it were cut to 32
// bits.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadBoardFile,
    ::testing::Values(
        BadFile{"missing", std::nullopt, 6}, BadFile{"not a property list", "<plist><dict><key>", 6},
        BadFile{"root is no dictionary", engine::plist::write(Value(engine::plist::Array{})), 6},
        BadFile{"count of none", kGood, 0}, BadFile{"negative count", kGood, -3},
        BadFile{"longer than twenty entries", kGood, 21}, BadFile{"count above the entries", kGood, 7},
        BadFile{"count below the entries", kGood, 5},
        BadFile{"entry missing", changed([](Dict& r) {
                    // The entry is moved rather than removed: there are still six, so the count
                    // fits and just the gap at "snake 2" is wrong.
                    r.emplace("snake 9", r.at("snake 2"));
                    r.erase("snake 2");
                }),
                6},
        BadFile{"key missing", changed(inEntry(0, [](Dict& e) { e.erase("startPoint"); })), 6},
        BadFile{"key too many", changed(setField(1, "colour", Value(3))), 6},
        BadFile{"number as text", changed(setField(0, "startPoint", Value("41"))), 6},
        BadFile{"entry no dictionary", changed([](Dict& r) { r.insert_or_assign("snake 3", Value(4)); }), 6},
        BadFile{"no such piece", changed(setField(2, "snakeNo", Value(11))), 6},
        BadFile{"square beyond the goal", changed(setField(3, "endPoint", Value(100))), 6},
        BadFile{"square before the first", changed(setField(3, "startPoint", Value(-1))), 6},
        BadFile{"huge number", changed(setField(0, "startPoint", Value(int64_t{1} << 40))), 6},
        BadFile{"offset of another piece", changed(setField(4, "Xdiff", Value(0.0))), 6},
        // Snake 1 from the top of ladder 10 back down to its foot.
        BadFile{"a loop",
                changed(inEntry(0,
                                [](Dict& e) {
                                    // Both squares are valid by themselves, but together with
                                    // ladder 10 a counter would go from 43 to 23 and back to 43
                                    // without end.
                                    e.insert_or_assign("startPoint", Value(43));
                                    e.insert_or_assign("endPoint", Value(23));
                                })),
                6},
        BadFile{"too few ladders", snakes::boardFileText(std::span(kCustom).first(5)), 5}));

TEST(BoardFileText, AcceptsOffsetsWrittenAsWholeNumbers) {
    // The value is an integer where the writer stores a real. It has to equal the offset that
    // belongs to the piece, since a different one is refused.
    const auto text = changed(setField(0, "Xdiff", Value(-65)));
    EXPECT_EQ(snakes::parseBoardFile(text, 6).fault, "");
}

using BoardFile = EditorFixture;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(BoardFile, EachWriterReplacesTheFileAndItsCountWhole) {
    boot();
    const auto path = dir_ / "tessst.plist";
    EXPECT_EQ(snakes::readBoardFile(), Board::standard());  // nothing written yet

    snakes::writeStandardBoard();
    // The board alone proves little here, as a missing file gives the standard one too. The count
    // of 13 shows that the write took place.
    EXPECT_EQ(UserData::get()->getIntegerForKey(snakes::kBoardCountKey, -1), 13);
    EXPECT_EQ(snakes::readBoardFile(), Board::standard());

    ASSERT_TRUE(snakes::writeBoardFile(kCustom));
    EXPECT_EQ(UserData::get()->getIntegerForKey(snakes::kBoardCountKey, -1), 6);
    EXPECT_EQ(snakes::readBoardFile(), Board::fromPieces(kCustom));
    const auto value = engine::plist::parse(fileText(path));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->as<Dict>()->size(), 6u);  // no entry of the longer board is left over
}

TEST_F(BoardFile, AFailedWriteKeepsTheOldFileAndCountAndTheDefaultStartStillPlaysTheStandardBoard) {
    boot();
    ASSERT_TRUE(snakes::writeBoardFile(kCustom));
    const auto path = dir_ / "tessst.plist";
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // nothing can be renamed over it

    const Board standard = Board::standard();
    EXPECT_FALSE(snakes::writeBoardFile(standard.pieces()));
    // The count still belongs to the six-piece board; it must not move to 13 when the file could
    // not be replaced.
    EXPECT_EQ(UserData::get()->getIntegerForKey(snakes::kBoardCountKey, -1), 6);

    snakes::writeStandardBoard();
    // When the standard board cannot be written, the count becomes 0. The reader refuses that
    // count, so the standard board is played whatever lies on the disk.
    EXPECT_EQ(UserData::get()->getIntegerForKey(snakes::kBoardCountKey, -1), 0);
    EXPECT_EQ(snakes::readBoardFile(), Board::standard());
}

}  // namespace
