// Touches through the director: pieces come out of the palette, snap onto squares, move, go back and
// disappear as the player would see them.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "engine/nodes/sprite.h"
#include "snakes/editor/square_grid.h"

namespace {

using Editor = EditorFixture;
using Record = snakes::PlacedPieces::snakeAndLadder;

// Records stand in the order of placing, and removing one moves the later ones up. A wrong index
// throws from `at` instead of reading past the end.
const Record& record(snakes::createBoard& e, std::size_t i) {
    return e.pieces().records().at(i);
}

// Positions come out of float transforms, so they are compared within a hundredth of a unit.
void expectNear(engine::Vec2 a, engine::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

// One piece to place: `number` counts from 1, while `thumbnail` counts from 0.
struct Placement {
    int number;
    int start;
    int end;  ///< the square under the drawn end point once the start has snapped
};

TEST_F(Editor, APieceSnapsItsStartOntoTheSquareUnderItAndTakesTheSquareUnderItsEnd) {
    for (const engine::Size size : {engine::Size{768, 1024}, engine::Size{768, 1664}}) {
        auto& e = openEditor(0, size);
        // The first three are snakes, whose start is the higher square (41 down to 17). The other
        // three are ladders, whose start is the lower one (23 up to 43). That gives the counts of
        // 3 and 3 below.
        const Placement placements[] = {{1, 41, 17},  {4, 84, 64}, {3, 54, 3},
                                        {10, 23, 43}, {7, 12, 51}, {8, 15, 72}};
        for (const Placement& p : placements) {
            const engine::Vec2 from = thumbnail(p.number - 1);
            // Let go a little beside the exact place: the drop snaps it.
            drag({from, from + engine::Vec2{0, 20}, holdFor(p.number, p.start) + engine::Vec2{9, -11}});
        }
        ASSERT_EQ(e.pieces().records().size(), std::size(placements));
        for (std::size_t i = 0; i < std::size(placements); ++i) {
            const Record& r = record(e, i);
            EXPECT_EQ(r.snakeNo, placements[i].number);
            EXPECT_EQ(r.startPoint, placements[i].start) << "piece " << r.snakeNo;
            EXPECT_EQ(r.endPoint, placements[i].end) << "piece " << r.snakeNo;
            expectNear(r.node->position(), holdFor(r.snakeNo, r.startPoint));
            // The delete cross sits on the start point.
            const engine::Node* cross = r.node->childByTag(0);
            // The cross's position is in the piece's own space, so it goes through the piece's
            // transform before it is compared with the square's centre on screen.
            expectNear(r.node->convertToWorldSpace(cross->position()), e.squares().centre(r.startPoint));
        }
        EXPECT_EQ(e.pieces().snakeCount(), 3);
        EXPECT_EQ(e.pieces().ladderCount(), 3);
    }
}

TEST_F(Editor, APlacedPieceMovesToNewSquaresAndARefusedMovePutsItBack) {
    auto& e = openEditor();
    place(1, 41);
    place(4, 84);
    // Both ends move by the same step: the start goes from 41 to 52 and the end from 17 to 28, 11
    // squares each.
    drag({holdFor(1, 41), holdFor(1, 52)});
    EXPECT_EQ(record(e, 0).startPoint, 52);
    EXPECT_EQ(record(e, 0).endPoint, 28);

    // Its head beside the other snake's head.
    drag({holdFor(4, 84), holdFor(4, 53)});
    EXPECT_EQ(record(e, 1).startPoint, 84);
    EXPECT_EQ(record(e, 1).endPoint, 64);
    // Squares and picture are checked apart, since a refused move must restore the record and also
    // bring the node back to its old place.
    expectNear(record(e, 1).node->position(), holdFor(4, 84));
    EXPECT_EQ(e.pieces().records().size(), 2u);
}

TEST_F(Editor, APieceStopsWhereItsPictureWouldLeaveTheBoard) {
    auto& e = openEditor();
    place(4, 44);
    const engine::Vec2 at = holdFor(4, 44);
    director().touchBegan(at);
    director().touchMoved(at + engine::Vec2{20, 0});
    // Far off to the right. The piece keeps the last place it was allowed, 20 units from where it
    // began, instead of sliding along to the edge.
    director().touchMoved({2000, at.y});
    expectNear(record(e, 0).node->position(), at + engine::Vec2{20, 0});
    director().touchEnded({2000, at.y});
    frames(1);
    // Those 20 units are too few to reach another square, so the drop leaves the start at 44.
    EXPECT_EQ(record(e, 0).startPoint, 44);
}

TEST_F(Editor, ATapOnAPlacedPieceChangesNothing) {
    auto& e = openEditor();
    place(1, 41);
    place(4, 84);
    tap(e.squares().centre(84));  // deletes it; its points were the last that the markers followed
    ASSERT_EQ(e.pieces().records().size(), 1u);
    const engine::Vec2 before = record(e, 0).node->position();
    // A press and release without a move in between must not run the drop with squares left over
    // from the deleted piece.
    tap(holdFor(1, 41) + engine::Vec2{0, 60});
    EXPECT_EQ(record(e, 0).startPoint, 41);
    EXPECT_EQ(record(e, 0).endPoint, 17);
    expectNear(record(e, 0).node->position(), before);
}

TEST_F(Editor, ANewPieceThatNeverReachedTheBoardIsRemoved) {
    auto& e = openEditor();
    place(4, 84);
    tap(e.squares().centre(84));  // the markers stay on a free square
    const engine::Vec2 from = thumbnail(2);
    // Pulled 40 units up and let go short of the board. The piece was new, so it has no earlier
    // place to return to, and both its record and its count must go.
    drag({from, from + engine::Vec2{0, 20}, from + engine::Vec2{0, 40}});
    EXPECT_EQ(e.pieces().records().size(), 0u);
    EXPECT_EQ(e.pieces().snakeCount(), 0);
}

TEST_F(Editor, ALongDragOutOfThePaletteBringsOutOnePiece) {
    auto& e = openEditor();
    const engine::Vec2 from = thumbnail(3);
    std::vector<engine::Vec2> path{from};
    // Thirty steps of 20 units, 600 in all, so the finger sends many moves after the one that
    // brings the piece out. None of them may bring out another.
    for (int step = 1; step <= 30; ++step) {
        path.push_back(from + engine::Vec2{0, 20.0f * static_cast<float>(step)});
    }
    path.push_back(holdFor(4, 44));
    drag(path);
    EXPECT_EQ(e.pieces().records().size(), 1u);
    EXPECT_EQ(record(e, 0).startPoint, 44);
}

TEST_F(Editor, ACancelledTouchDropsNothing) {
    auto& e = openEditor();
    place(1, 41);
    director().touchBegan(holdFor(1, 41));
    director().touchMoved(holdFor(1, 52));
    // The piece is over a square it could take, as the move from 41 to 52 shows, so only the
    // cancelling keeps it at 41.
    director().touchCancelled();
    frames(1);
    EXPECT_EQ(record(e, 0).startPoint, 41);
    expectNear(record(e, 0).node->position(), holdFor(1, 41));

    const engine::Vec2 from = thumbnail(3);
    director().touchBegan(from);
    director().touchMoved(from + engine::Vec2{0, 20});
    director().touchMoved(holdFor(4, 84));
    director().touchCancelled();
    frames(1);
    // The placed snake is the one record left: the new piece was cancelled over the board and is
    // removed, not dropped there.
    EXPECT_EQ(e.pieces().records().size(), 1u);
    // Squares are numbered 0 to 99, and all of them must be back to their normal colour after the
    // cancelled drags.
    for (int n = 0; n < 100; ++n) {
        EXPECT_EQ(e.squares().square(n).color(), snakes::SquareGrid::normalColour(n));
    }
}

TEST_F(Editor, TheDeleteCrossRemovesItsPieceAndLowersItsCount) {
    auto& e = openEditor();
    place(1, 41);
    place(10, 23);
    ASSERT_EQ(e.pieces().snakeCount(), 1);
    // A weak pointer does not keep the node alive, so it can show that the node was destroyed.
    std::weak_ptr<engine::Node> snake = record(e, 0).node->weak_from_this();
    tap(e.squares().centre(41));
    EXPECT_EQ(e.pieces().snakeCount(), 0);
    EXPECT_EQ(e.pieces().ladderCount(), 1);
    EXPECT_TRUE(snake.expired());  // gone from the scene, not just hidden
    ASSERT_EQ(e.pieces().records().size(), 1u);
    // The ladder was record 1 and has moved up to 0.
    EXPECT_EQ(record(e, 0).snakeNo, 10);
}

TEST_F(Editor, ForbiddenSquaresTurnRedWhileDraggedOverAndClearOnTheDrop) {
    auto& e = openEditor();
    place(1, 41);
    const engine::Vec2 from = thumbnail(3);
    director().touchBegan(from);
    director().touchMoved(from + engine::Vec2{0, 20});
    director().touchMoved(holdFor(4, 42));  // head beside the placed snake's head
    // Red marks the square the head is held over, next to the snake on 41. Square 40, on that
    // snake's other side, keeps its colour.
    EXPECT_EQ(e.squares().square(42).color(), engine::Color3B::kRed);
    EXPECT_EQ(e.squares().square(40).color(), snakes::SquareGrid::normalColour(40));
    director().touchEnded(holdFor(4, 42));
    frames(1);
    EXPECT_EQ(e.pieces().records().size(), 1u);  // refused, and being new it is gone
    EXPECT_EQ(e.squares().square(42).color(), snakes::SquareGrid::normalColour(42));
}

TEST_F(Editor, ThePaletteScrollsWithTheFingerAndSettlesWithinItsRange) {
    auto& e = openEditor();
    // The height of the strip's band, taken from the middle of the screen.
    const float y = middle() - 452;
    director().touchBegan({700, y});
    director().touchMoved({680, y});
    director().touchMoved({500, y});
    // The strip has followed the whole way from the first touch, 500 - 700 = -200, with the small
    // first move included.
    EXPECT_FLOAT_EQ(e.palette().strip().position().x, -200);
    director().touchMoved({500, y + 200});  // out of the strip's band: it stays
    EXPECT_FLOAT_EQ(e.palette().strip().position().x, -200);
    director().touchEnded({500, y + 200});
    // From -200 this asks for 680 more to the left, -880 in all, and the strip must end at its
    // limit.
    drag({{700, y}, {650, y}, {20, y}});
    EXPECT_FLOAT_EQ(e.palette().strip().position().x, snakes::PiecePalette::kLeftmost);
    // The way back is 740 to the right and has to end at 0, the other limit.
    drag({{20, y}, {60, y}, {760, y}});
    EXPECT_FLOAT_EQ(e.palette().strip().position().x, 0);
    EXPECT_TRUE(e.pieces().records().empty());
}

// A node's position is in its parent's space, so the parent does the converting. The node must
// have a parent.
engine::Vec2 onScreen(const engine::Node& n) {
    return n.parent()->convertToWorldSpace(n.position());
}

TEST_F(Editor, WhileTheQuitPopupIsOpenTheBoardTakesNoTouchesAndYesLeavesForTheLobby) {
    auto& e = openEditor();
    place(1, 41);
    tap(e.homeBtn->position());
    // Gives the popup time to finish growing, so its scale is 1 before the second tap on the home
    // button.
    frames(15);
    ASSERT_TRUE(e.quitPopup().isOpen());
    // A second opening would start the growth again and show as a scale other than 1.
    tap(e.homeBtn->position());
    EXPECT_FLOAT_EQ(e.quitPopup().layer().scale(), 1);  // not grown again
    director().keyReleased(engine::Key::Back);
    frames(1);
    EXPECT_TRUE(e.quitPopup().isOpen());

    const engine::Vec2 from = thumbnail(2);
    // Tries the palette and then a delete cross. The one record still on 41 shows that neither
    // touch got through.
    drag({from, from + engine::Vec2{0, 20}, holdFor(3, 54)});
    tap(e.squares().centre(41));  // the delete cross
    ASSERT_EQ(e.pieces().records().size(), 1u);
    EXPECT_EQ(record(e, 0).startPoint, 41);

    tap(onScreen(e.quitPopup().button(0)));
    EXPECT_FALSE(e.quitPopup().blocksBoard());
    // The same kind of placing that was refused under the popup works once it has closed, so the
    // board has its touches back.
    place(3, 54);
    EXPECT_EQ(e.pieces().placedPieces().size(), 2u);

    tap(e.homeBtn->position());
    frames(15);
    tap(onScreen(e.quitPopup().button(1)));
    frames(1);
    EXPECT_EQ(GameUtils::get()->curScene, static_cast<int>(SceneId::SNLLobby));
    // Leaving with the second button must not leave a file of this name in the test's folder.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "tessst.plist"));
}

}  // namespace
