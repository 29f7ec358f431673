/*
 * Runs the board editor scene, from layout through touches to the START that hands the board to a
 * match. createScene makes the scene and build then fills it, creating the squares before the
 * pieces that need them. A touch resets its flags in touchBegan, touchMoved settles once whether
 * it scrolls the palette or pulls a piece out, and touchEnded or touchCancelled finishes with the
 * selected piece. START checks the counts, saves the board and only then schedules the scene
 * change, which leaving through the quit popup cancels.
 */
#include "snakes/editor/create_board.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "rules/snakes/placement.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "snakes/editor/board_file.h"
#include "snakes/editor/count_toast.h"
#include "snakes/editor/editor_quit_popup.h"
#include "snakes/editor/piece_palette.h"
#include "snakes/editor/placed_pieces.h"
#include "snakes/editor/square_grid.h"

namespace snakes {
namespace {

/// A touch decides between pulling a piece up and scrolling the palette once it has gone this far.
constexpr float kDecideDistance = 15;
constexpr double kStartDelay = 1.0;

std::shared_ptr<engine::Menu> buttonMenu(engine::Node& scene,
                                         std::shared_ptr<engine::MenuItemSprite> button) {
    auto menu = engine::Menu::create({std::move(button)});
    menu->setPosition(0, 0);
    scene.addChild(menu, 5);
    return menu;
}

}  // namespace

std::shared_ptr<engine::Scene> createBoard::createScene(int playMode, int) {
    auto editor = engine::Node::make<createBoard>();
    editor->build(playMode);
    return editor;
}

// Defined here because the header only declares the helper classes, and unique_ptr needs their
// full types to destroy them.
createBoard::createBoard() = default;
createBoard::~createBoard() = default;

void createBoard::build(int playMode) {
    playMode_ = playMode;
    winSize_ = engine::Director::instance().visibleSize();
    const engine::Vec2 middle{winSize_.width / 2, winSize_.height / 2};
    auto bg = engine::Sprite::create("bg.jpg");
    bg->setPosition(middle);
    addChild(bg, -1);
    auto frame = engine::Sprite::create("board_bg.png");
    frame->setPosition(middle);
    addChild(frame, -1);

    palette_ = std::make_unique<PiecePalette>(*this, winSize_);
    squares_ = std::make_unique<SquareGrid>(*this, winSize_);
    // Takes the grid itself, so squares_ must exist by now; being declared before pieces_ in the
    // class, it is also destroyed after it.
    pieces_ = std::make_unique<PlacedPieces>(*this, *squares_, winSize_);
    addButtons();
    quitPopup_ =
        std::make_unique<EditorQuitPopup>(*this, winSize_, [this](engine::Node* b) { exitBtnTapped(b); });

    engine::TouchHandler touches;
    touches.kind = engine::TouchHandler::Kind::Background;
    touches.began = [this](const engine::Touch& t) { return touchBegan(t); };
    touches.moved = [this](const engine::Touch& t) { touchMoved(t); };
    touches.ended = [this](const engine::Touch& t) { touchEnded(t); };
    touches.cancelled = [this](const engine::Touch& t) { touchCancelled(t); };
    setTouchHandler(std::move(touches));
}

void createBoard::addButtons() {
    const float top = winSize_.height / 2 + 429;
    auto home = engine::MenuItemImage::create("btn_home.png", "btn_home.png", {},
                                              [this](engine::Node* sender) { HomeClick(sender); });
    home->setPosition(winSize_.width / 2, top);
    home->setTag(0);
    // The raw pointer is taken before the move empties home; the menu in the scene keeps the
    // button alive.
    homeBtn = home.get();
    buttonMenu(*this, std::move(home));

    auto start = engine::MenuItemImage::create("Start.png", "Start.png", {},
                                               [this](engine::Node* sender) { playClick(sender); });
    start->setPosition(winSize_.width - 165, top);
    start->setScale(0.9f);
    start->setTag(0);
    const engine::Size s = start->contentSize();
    auto caption =
        GameUtils::createNewLabel(translate("START"), "ObelixPro-cyr.ttf", 35, {s.width, 0.9f * s.height},
                                  engine::text::HAlign::Center, engine::text::VAlign::Center);
    caption->setTextColor({255, 255, 255, 255});
    caption->enableOutline({0, 82, 23, 255}, 5);
    caption->setPosition(s.width / 2, s.height / 2 + 8);
    start->addChild(caption, 1);
    startBtn = start.get();
    buttonMenu(*this, std::move(start));
}

// --- touches -----------------------------------------------------------------------------------------------

bool createBoard::touchBegan(const engine::Touch& touch) {
    const engine::Vec2 at = touch.location;
    touchStartPos_ = touchPos_ = at;
    dragUndecided_ = true;
    paletteScrolling_ = false;
    newPieceAllowed_ = true;
    draggedOntoBoard_ = false;
    selectedPiece_.reset();
    // While the popup blocks the board nothing is selected and touchOnPalette_ stays false, so
    // later moves of this touch drag no piece and scroll nothing.
    const bool open = !quitPopup_->blocksBoard();
    if (open) {
        // Delete buttons are tried before pieces, so one that overlaps a piece wins, and the touch
        // selects nothing afterwards.
        if (const auto doomed = pieces_->deleteButtonAt(at)) {
            pieces_->remove(*doomed);
            return false;
        }
        if (const auto k = palette_->thumbnailAt(at)) selectedPalette_ = *k;
        selectedPiece_ = pieces_->pieceAt(at);
    }
    touchOnPalette_ = open && palette_->contains(at);
    return true;
}

void createBoard::touchMoved(const engine::Touch& touch) {
    const engine::Vec2 at = touch.location;
    touchPos_ = at;
    if (dragUndecided_ && touchOnPalette_) {
        // Height is tested first, so a move of 20 both ways counts as a pull, while 20 across and
        // 10 up scrolls. A move of exactly 15 leaves the choice open.
        if (std::fabs(touchStartPos_.y - at.y) > kDecideDistance) {
            dragUndecided_ = false;
            paletteScrolling_ = false;
        } else if (std::fabs(touchStartPos_.x - at.x) > kDecideDistance) {
            dragUndecided_ = false;
            paletteScrolling_ = true;
        }
    }
    if (paletteScrolling_) palette_->follow(at, at.x - touch.previous.x);
    if (!dragUndecided_ && !paletteScrolling_ && newPieceAllowed_ && selectedPalette_) {
        // Palette indexes start at 0 and piece numbers at 1. Clearing newPieceAllowed_ holds the
        // touch to one new piece, as the rest of the condition stays true on later moves.
        selectedPiece_ = pieces_->bringOut(*selectedPalette_ + 1, at);
        newPieceAllowed_ = false;
    }
    // A piece just brought out is dragged by this same move. The flag is not cleared again within
    // the touch, so a piece that leaves the board afterwards still ends in drop.
    if (selectedPiece_ && pieces_->drag(*selectedPiece_, at)) draggedOntoBoard_ = true;
}

void createBoard::touchEnded(const engine::Touch&) {
    palette_->settle();
    if (!selectedPiece_) return;
    if (draggedOntoBoard_) {
        pieces_->drop(*selectedPiece_);
    } else {
        pieces_->release(*selectedPiece_);
    }
    selectedPiece_.reset();
}

void createBoard::touchCancelled(const engine::Touch&) {
    palette_->settle();
    // Unlike touchEnded, this does not look at draggedOntoBoard_: even a piece already over the
    // board is put back.
    if (selectedPiece_) pieces_->putBack(*selectedPiece_);
    selectedPiece_.reset();
}

// --- buttons -----------------------------------------------------------------------------------------------

void createBoard::HomeClick(engine::Node* sender) {
    if ((sender && sender->numberOfRunningActions() > 0) || quitPopup_->isOpen()) return;
    quitPopup_->open();
}

void createBoard::exitBtnTapped(engine::Node* sender) {
    // The tag is needed to tell the buttons apart, so a null sender is refused here, where
    // HomeClick lets one through.
    if (!sender || sender->numberOfRunningActions() > 0) return;
    if (sender->tag() == 0) {
        quitPopup_->close();
        return;
    }
    // The board being built is dropped; a START still on its way must not follow.
    stopAllActions();
    GameUtils::get()->createScene(static_cast<int>(SceneId::SNLLobby), 0, 0);
}

void createBoard::playClick(engine::Node* sender) {
    if (starting_ || (sender && sender->numberOfRunningActions() > 0)) return;
    const auto placed = pieces_->placedPieces();
    const auto board = rules::snakes::Board::fromPieces(placed);
    // Three snakes and two ladders stop here with a toast, before the file is touched.
    const auto count = rules::snakes::checkPieceCounts(board.snakeCount(), board.ladderCount());
    if (count != rules::snakes::PieceCount::Ok) {
        showCountToast(*this, winSize_, count);
        return;
    }
    // starting_ is still false after a failed save, so START can be pressed again; the return
    // holds even when the platform has no message box.
    if (!writeBoardFile(placed)) {
        if (const auto& box = engine::Director::instance().platform().messageBox) {
            box(translate("Board not saved"),
                translate(
                    "Your board could not be saved, so the match cannot start on it. Please try again."));
        }
        return;
    }
    starting_ = true;
    // The mode is copied so that the delayed call needs no pointer to the editor.
    const int mode = playMode_;
    runAction(engine::act::sequence(engine::act::delay(kStartDelay), engine::act::call([mode] {
                                        GameUtils::get()->createScene(static_cast<int>(SceneId::SNLMatch),
                                                                      mode, 0);
                                    })));
}

}  // namespace snakes
