// START: the counts it asks for and their toasts, the saved board, the match it starts, and a board that
// cannot be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "engine/nodes/label.h"
#include "services/user_data.h"
#include "snakes/editor/board_file.h"
#include "snakes/editor/count_toast.h"

namespace {

using rules::snakes::Piece;

class EditorStart : public EditorFixture {
  protected:
    // The factory from watchMatches captures this fixture, so it is taken out before the fixture
    // dies; a later test could otherwise call into a destroyed object.
    void TearDown() override {
        GameUtils::get()->setSceneFactory(SceneId::SNLMatch, nullptr);
        EditorFixture::TearDown();
    }
    /// Counts the matches started, and with which play mode.
    void watchMatches() {
        GameUtils::get()->setSceneFactory(SceneId::SNLMatch, [this](int mode, int) {
            modes_.push_back(mode);
            // An empty scene is enough for the switch to go through without running a real match.
            return engine::Node::make<engine::Scene>();
        });
    }
    void placeLegalBoard() {
        for (const Piece& p : kBoard) place(p.number, p.start);
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with an
        // incomplete board.
        ASSERT_EQ(placedCount(), 6);
    }
    void pressStart() { tap(editor().startBtn->position()); }
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& toast : editor().children()) {
            // Toasts are recognised by their z order of 100 among the editor's direct children;
            // their text sits in a label one level below.
            if (toast->localZOrder() != 100) continue;
            for (const auto& part : toast->children()) {
                if (auto* label = dynamic_cast<engine::Label*>(part.get())) out.push_back(label->string());
            }
        }
        return out;
    }

    // Number, start and end of each piece: snakes 1, 4 and 6 go down, ladders 10, 9 and 7 go up.
    // Three of each is the least START accepts, and no two pieces share a square, so the order of
    // placing does not matter.
    const std::vector<Piece> kBoard{{1, 41, 17}, {4, 84, 64}, {10, 23, 43},
                                    {6, 45, 6},  {9, 57, 78}, {7, 12, 51}};
    std::vector<int> modes_;
};

TEST_F(EditorStart, SavesThePlacedPiecesAndStartsOneMatchASecondLaterInTheEditorsMode) {
    openEditor(1);
    watchMatches();
    placeLegalBoard();
    pressStart();
    pressStart();  // a second press before the match is on its way changes nothing
    // The default of -1 keeps a key that was never written apart from a stored count.
    EXPECT_EQ(UserData::get()->getIntegerForKey(snakes::kBoardCountKey, -1), 6);
    EXPECT_EQ(snakes::readBoardFile(), rules::snakes::Board::fromPieces(kBoard));
    // At 60 frames a second these 50, with the few spent on the presses, stay below one second;
    // the next 15 go past it.
    frames(50);
    EXPECT_TRUE(modes_.empty());
    frames(15);
    // One entry shows that the second press started nothing more, and its value is the mode given
    // to openEditor.
    EXPECT_EQ(modes_, std::vector<int>{1});
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::SNLMatch));
    EXPECT_EQ(GameUtils::get()->lastScene, static_cast<int>(SceneId::BoardEditor));
}

TEST_F(EditorStart, APieceStillOnTheFingerIsNotSaved) {
    auto& e = openEditor();
    placeLegalBoard();
    // Fetched before the touch begins, because thumbnail() may itself drag the palette to bring
    // the piece into view. Index 1 is piece 2.
    const engine::Vec2 from = thumbnail(1);
    director().touchBegan(from);
    director().touchMoved(from + engine::Vec2{0, 20});
    director().touchMoved(holdFor(2, 74));
    // The piece on the finger already has a record, which makes seven, but START must count only
    // the six that were dropped.
    ASSERT_EQ(e.pieces().records().size(), 7u);
    // Called directly because the only touch is busy holding the piece; a tap would end that drag.
    e.playClick(e.startBtn);
    EXPECT_EQ(UserData::get()->getIntegerForKey(snakes::kBoardCountKey, -1), 6);
    EXPECT_EQ(snakes::readBoardFile(), rules::snakes::Board::fromPieces(kBoard));
    director().touchEnded(holdFor(2, 74));
}

TEST_F(EditorStart, ABoardThatCannotBeSavedIsReportedAndTheEditorStaysOpenWithIt) {
    auto& e = openEditor();
    watchMatches();
    // A directory under the board file's name makes writing the file fail, whatever rights the
    // test runs with.
    std::filesystem::create_directories(dir_ / "tessst.plist");
    placeLegalBoard();
    pressStart();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("could not be saved"), std::string::npos);
    // Two seconds, twice the usual wait, so a match that was merely delayed would show up too.
    frames(120);
    EXPECT_TRUE(modes_.empty());
    EXPECT_EQ(director().runningScene(), &e);
    EXPECT_EQ(e.pieces().placedPieces().size(), 6u);
    // The count must not be stored when the file fails, or the two would describe different
    // boards.
    EXPECT_FALSE(UserData::get()->hasKey(snakes::kBoardCountKey));

    // Once the file can be written, the same board goes.
    std::filesystem::remove(dir_ / "tessst.plist");
    pressStart();
    frames(65);
    EXPECT_EQ(modes_.size(), 1u);
}

struct CountCase {
    std::vector<Piece> pieces;
    const char* toast;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.pieces.size() << " pieces: " << c.toast;
}

// Built on EditorStart for its toast and press helpers and its clean-up of the match factory.
class EditorCounts : public EditorStart, public ::testing::WithParamInterface<CountCase> {};

TEST_P(EditorCounts, StartWithTooFewOfAKindShowsWhatIsMissingAndSavesNothing) {
    openEditor();
    for (const Piece& p : GetParam().pieces) place(p.number, p.start);
    pressStart();
    frames(3);
    ASSERT_EQ(toasts(), std::vector<std::string>{GetParam().toast});
    pressStart();
    EXPECT_EQ(toasts().size(), 2u);  // each press makes its own
    // One more second is enough for both toasts to remove themselves from the editor.
    frames(60);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "tessst.plist"));
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::BoardEditor));
}

// An empty board and one with two of each kind give the combined text; three of one kind and none
// of the other name only the missing kind.
INSTANTIATE_TEST_SUITE_P(
    Toasts, EditorCounts,
    ::testing::Values(CountCase{{}, "Snake & Ladder Both Must Be More Than 3"},
                      CountCase{{{1, 41, 17}, {10, 23, 43}, {4, 84, 64}, {9, 57, 78}},
                                "Snake & Ladder Both Must Be More Than 3"},
                      CountCase{{{1, 41, 17}, {4, 84, 64}, {6, 45, 6}}, "Ladder Must Be More Than 3"},
                      CountCase{{{10, 23, 43}, {9, 57, 78}, {7, 12, 51}}, "Snake Must Be More Than 3"}));

// The arguments are snakes, then ladders. With 11 and 2 the shortage of ladders wins over the
// surplus of snakes; 10 and 3 are both still allowed, so the message is empty.
TEST(CountToast, TooManyOfAKindIsToldFirstByWhatIsShort) {
    using rules::snakes::checkPieceCounts;
    EXPECT_STREQ(snakes::countMessage(checkPieceCounts(11, 2)), "Ladder Must Be More Than 3");
    EXPECT_STREQ(snakes::countMessage(checkPieceCounts(11, 11)), "Snake & Ladder Both Must Be Less Than 10");
    EXPECT_STREQ(snakes::countMessage(checkPieceCounts(3, 11)), "Ladder Must Be Less Than 10");
    EXPECT_STREQ(snakes::countMessage(checkPieceCounts(11, 10)), "Snake Must Be Less Than 10");
    EXPECT_STREQ(snakes::countMessage(checkPieceCounts(10, 3)), "");
}

}  // namespace
