#pragma once
// The board editor: the player drags snakes and ladders from the palette onto the hundred squares, moves
// or deletes them, and starts a match on the board with START. A thin owner of the squares, the palette,
// the pieces and the quit popup; it turns touches into their calls.
//
// A touch judges a piece only where that touch dragged it onto the board: a tap on a placed piece leaves
// it as it is, a new piece that never reached the board is removed, and a cancelled touch drops nothing.
#include <cstddef>
#include <memory>
#include <optional>

#include "engine/core/scene.h"

namespace engine {
class MenuItemSprite;
struct Touch;
}  // namespace engine

namespace snakes {

class SquareGrid;
class PiecePalette;
class PlacedPieces;
class EditorQuitPopup;

class createBoard : public engine::Scene {
  public:
    /// The editor for a match to come in `playMode` (0 against the computer, 1 on one device); `b` is unused.
    static std::shared_ptr<engine::Scene> createScene(int playMode, int b);

    createBoard();
    ~createBoard() override;
    // A node of the scene tree, shared by pointer and called back by address.
    createBoard(const createBoard&) = delete;
    createBoard& operator=(const createBoard&) = delete;
    /// Builds the layout and takes the touches; called once the scene is owned.
    void build(int playMode);

    void HomeClick(engine::Node* sender);
    /// The quit popup's buttons: tag 0 No, tag 1 Yes.
    void exitBtnTapped(engine::Node* sender);
    /// START: with 3 to 10 snakes and 3 to 10 ladders placed, saves them and starts the match a second
    /// later; otherwise a toast says what is missing. A board that cannot be saved is reported and kept.
    void playClick(engine::Node* sender);

    int playMode() const { return playMode_; }
    PlacedPieces& pieces() const { return *pieces_; }
    PiecePalette& palette() const { return *palette_; }
    SquareGrid& squares() const { return *squares_; }
    EditorQuitPopup& quitPopup() const { return *quitPopup_; }
    engine::MenuItemSprite* homeBtn = nullptr;
    engine::MenuItemSprite* startBtn = nullptr;

  private:
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void touchCancelled(const engine::Touch& touch);
    void addButtons();

    int playMode_ = 0;
    engine::Size winSize_;
    std::unique_ptr<SquareGrid> squares_;
    std::unique_ptr<PiecePalette> palette_;
    std::unique_ptr<PlacedPieces> pieces_;
    std::unique_ptr<EditorQuitPopup> quitPopup_;

    // --- the current touch ---------------------------------------------------------------------------------
    std::optional<std::size_t> selectedPiece_;
    /// The last thumbnail a touch began on; it outlives that touch.
    std::optional<int> selectedPalette_;
    bool touchOnPalette_ = false;
    bool dragUndecided_ = true;
    bool paletteScrolling_ = false;
    bool newPieceAllowed_ = false;
    /// This touch has moved the selected piece over the board at least once.
    bool draggedOntoBoard_ = false;
    engine::Vec2 touchStartPos_;
    engine::Vec2 touchPos_;

    /// START has saved the board and the match is on its way.
    bool starting_ = false;
};

}  // namespace snakes
