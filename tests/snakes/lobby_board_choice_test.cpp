// The board choice: the standard board is written before its match, a custom board opens the editor, games
// against the computer are counted on either path, and the back button closes only the choice.
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/menu_item.h"
#include "lobby/lobby_shell.h"
#include "lobby_fixture.h"
#include "snakes/editor/board_file.h"
#include "snakes/editor/create_board.h"
#include "snakes/lobby/board_choice.h"
#include "snakes/lobby/local_panel.h"
#include "snakes/lobby/vs_computer_panel.h"

namespace {

using rules::snakes::Piece;

// Each test enters through a panel's START, so the choice opens with the mode that panel hands it,
// and the recorded matches show what came out.
class BoardChoice : public SnakesLobbyFixture {
  protected:
    /// Opens the board choice from the START of card 0 or 1.
    snakes::MainScreenSnakeAndLadder& startFrom(int card) {
        auto& screen = enterLobby();
        openCard(screen, card);
        // Card 0 holds the panel against the computer, card 1 the local one; openCard must have
        // opened it before its START can be tapped.
        tapNode(card == 0 ? screen.vsComputer().startButton() : screen.local().startButton());
        EXPECT_TRUE(screen.boardChoice().isOpen());
        return screen;
    }
    int playedVsComputer() { return UserData::get()->getIntegerForKey("StotalPlayVsComp", 0); }
};

TEST_F(BoardChoice, DefaultBoardOverwritesACustomBoardFileAndStartsTheMatch) {
    const std::vector<Piece> custom{{1, 41, 17}, {4, 84, 64}, {10, 23, 43},
                                    {6, 45, 6},  {9, 57, 78}, {7, 12, 51}};
    auto& screen = startFrom(0);
    // Written only after the lobby is up, because enterLobby empties the data directory first.
    // Reading it back proves there is a custom board to overwrite.
    ASSERT_TRUE(snakes::writeBoardFile(custom));
    ASSERT_EQ(snakes::readBoardFile(), rules::snakes::Board::fromPieces(custom));
    // Cleared so that the true expected at the end can only come from the button.
    UserData::get()->setBoolForKey("isUpdateData", false);

    tapNode(screen.boardChoice().defaultButton());
    EXPECT_EQ(UserData::get()->getIntegerForKey(snakes::kBoardCountKey, -1), 13);
    EXPECT_EQ(snakes::readBoardFile(), rules::snakes::Board::standard());
    // The match is there within the two frames of the tap; this path has no one second wait like
    // the editor's START.
    EXPECT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::VsComputer)});
    EXPECT_EQ(playedVsComputer(), 1);
    EXPECT_TRUE(UserData::get()->getBoolForKey("isUpdateData", false));
}

TEST_F(BoardChoice, CustomBoardOpensTheEditorInTheLobbysMode) {
    struct Case {
        int card;
        GameMode mode;
        int counted;
    };
    // startFrom boots the app afresh on each pass, so the counter does not add up: the computer
    // game gives 1 and the local one after it 0.
    for (const Case& c : {Case{0, GameMode::VsComputer, 1}, Case{1, GameMode::LocalMultiplayer, 0}}) {
        SCOPED_TRACE(c.card);
        auto& screen = startFrom(c.card);
        tapNode(screen.boardChoice().customButton());
        frames(1);
        EXPECT_EQ(curScene(), static_cast<int>(SceneId::BoardEditor));
        auto* editor = dynamic_cast<snakes::createBoard*>(engine::Director::instance().runningScene());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->playMode(), static_cast<int>(c.mode));
        EXPECT_EQ(playedVsComputer(), c.counted);
        // Opening the editor already counts the game, though no match has been started yet.
        EXPECT_TRUE(matches_.empty());
    }
}

TEST_F(BoardChoice, LocalGameOnTheDefaultBoardCountsNothing) {
    auto& screen = startFrom(1);
    tapNode(screen.boardChoice().defaultButton());
    EXPECT_EQ(matches_, std::vector<int>{static_cast<int>(GameMode::LocalMultiplayer)});
    EXPECT_EQ(playedVsComputer(), 0);
    EXPECT_EQ(UserData::get()->getIntegerForKey(snakes::kBoardCountKey, -1), 13);
}

TEST_F(BoardChoice, BackClosesOnlyTheChoiceAndStartIsIgnoredWhileItIsOpen) {
    auto& screen = startFrom(0);
    // A marker in one of the seat keys that START writes: if the covered button still worked, the
    // 7 would be replaced by a seat type.
    UserData::get()->setIntegerForKey("playerMode2", 7);
    tapNode(screen.vsComputer().startButton());  // under the choice: nothing is written again
    EXPECT_EQ(UserData::get()->getIntegerForKey("playerMode2", 0), 7);

    // Each way back closes one layer: the button on the screen takes the choice, then the back key
    // takes the panel. The button stays shown until the panel is gone too.
    tapNode(screen.shell().backButton());
    EXPECT_FALSE(screen.boardChoice().isOpen());
    EXPECT_TRUE(screen.vsComputer().isOpen());
    EXPECT_TRUE(screen.shell().backShown());
    backKey();
    EXPECT_FALSE(screen.vsComputer().isOpen());
    EXPECT_FALSE(screen.shell().backShown());
    EXPECT_TRUE(matches_.empty());
}

}  // namespace
