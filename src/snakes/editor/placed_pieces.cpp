/*
 * Keeps the list of pieces on the editor's board and carries one through a touch: bringOut() adds
 * it, drag() moves it, and drop(), release() or putBack() ends the touch. Two invisible markers
 * hold the dragged piece's start and end points; drag() sets them, and drop() reads them to find
 * the squares. The rules judge a piece against the other placed ones, and a refusal restores the
 * last accepted place or removes a piece that never had one. Callers name pieces by list index,
 * which holds only until a removal.
 */
#include "snakes/editor/placed_pieces.h"

#include "engine/nodes/sprite.h"
#include "rules/snakes/layout.h"
#include "rules/snakes/placement.h"
#include "snakes/editor/board_file.h"
#include "snakes/editor/square_grid.h"

namespace snakes {
namespace {

constexpr int kPieceZ = 9;
constexpr int kDeleteTag = 0;
/// Off the screen: a marker here lies on no square.
constexpr engine::Vec2 kParked{-100, -100};

engine::Vec2 vec(rules::Point p) {
    return {p.x, p.y};
}

// Returns the set's size when no square is set; drop() relies on that to notice a point off the
// board.
std::size_t firstSet(const rules::snakes::SquareSet& set) {
    for (std::size_t n = 0; n < set.size(); ++n) {
        if (set.test(n)) return n;
    }
    return set.size();
}

std::size_t lastSet(const rules::snakes::SquareSet& set) {
    // The test comes before the decrement, so the unsigned counter visits size - 1 down to 0 and
    // stops without wrapping into the loop body.
    for (std::size_t n = set.size(); n-- > 0;) {
        if (set.test(n)) return n;
    }
    return set.size();
}

}  // namespace

PlacedPieces::PlacedPieces(engine::Node& scene, SquareGrid& squares, engine::Size win)
    : scene_(scene), squares_(squares), win_(win) {
    const auto marker = [&] {
        auto sprite = engine::Sprite::create("CloseNormal.png");
        sprite->setScale(0.3f);
        // Only the marker's position matters; it is never meant to be seen.
        sprite->setOpacity(0);
        auto* raw = sprite.get();
        scene.addChild(sprite, 1);
        return raw;
    };
    startMarker_ = marker();
    endMarker_ = marker();
}

std::optional<std::size_t> PlacedPieces::deleteButtonAt(engine::Vec2 at) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const engine::Sprite& picture = *pieces_[i].node;
        const engine::Node* button = picture.childByTag(kDeleteTag);
        // The button is a child of the picture, so the point is converted to the picture's space
        // before the test.
        if ((button != nullptr) && button->boundingBox().contains(picture.convertToNodeSpace(at))) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> PlacedPieces::pieceAt(engine::Vec2 at) const {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // No early return: where pictures overlap, the later piece in the list replaces the
        // earlier find.
        if (pieces_[i].node->boundingBox().contains(at)) found = i;
    }
    return found;
}

std::size_t PlacedPieces::bringOut(int number, engine::Vec2 at) {
    auto picture = engine::Sprite::create(piecePicture(number));
    picture->setPosition(at);
    auto cross = engine::Sprite::create("btn_close_.png");
    cross->setPosition(-60, -60);
    picture->addChild(cross, kPieceZ, kDeleteTag);
    snakeAndLadder record;
    record.startOffset = vec(rules::snakes::pieceStartOffset(number));
    record.endOffset = vec(rules::snakes::pieceEndOffset(number));
    record.snakeNo = number;
    // piece() reads snakeNo, so the number has to be set before the kind is worked out.
    record.kind = record.piece().isLadder() ? Ladder : Snake;
    record.node = picture.get();
    scene_.addChild(picture, kPieceZ);
    // The list stores a copy, so the record must be complete by now, its node included.
    pieces_.push_back(record);
    return pieces_.size() - 1;
}

// Pieces behind the removed one move down by one: after remove(1), the former index 2 is 1.
// Indices kept from before must not be used again.
void PlacedPieces::remove(std::size_t index) {
    if (index >= pieces_.size()) return;
    pieces_[index].node->removeFromParent();
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool PlacedPieces::drag(std::size_t index, engine::Vec2 at) {
    if (index >= pieces_.size()) return false;
    snakeAndLadder& piece = pieces_[index];
    const engine::Size box = piece.node->contentSize();
    const float middle = win_.height / 2;
    // The whole picture stays over the board, a little clear of its top and right edges.
    const bool fits = at.y < middle + 365 - box.height / 2 && at.x < 760 - box.width / 2 &&
                      at.x > 4 + box.width / 2 && at.y > middle - 380 + box.height / 2;
    if (!fits) return false;
    // Both markers move before the tint is worked out, since that reads the squares from their
    // positions.
    startMarker_->setPosition(at + piece.startOffset);
    endMarker_->setPosition(at + piece.endOffset);
    piece.node->setPosition(at);
    if (engine::Node* cross = piece.node->childByTag(kDeleteTag)) {
        // The conversion needs the picture and the start marker at their new places, so this comes
        // after both moves. It puts the delete button on the piece's start point.
        cross->setPosition(piece.node->convertToNodeSpace(startMarker_->position()));
    }
    // The piece itself is left out of the comparison, so its own last accepted squares do not
    // count against it.
    squares_.tint(rules::snakes::dragTint(piece.kind == Ladder, others(index),
                                          squares_.holding(startMarker()), squares_.holding(endMarker())));
    return true;
}

// Needs a preceding drag() of the same piece that returned true, because the squares are read from
// the markers and not from the picture.
bool PlacedPieces::drop(std::size_t index) {
    if (index >= pieces_.size()) return false;
    squares_.clearTint();
    snakeAndLadder& piece = pieces_[index];
    // A point on a shared edge may lie in several squares: the start takes the lowest of them, the
    // end the highest.
    const std::size_t start = firstSet(squares_.holding(startMarker()));
    if (start >= rules::snakes::kSquares) {
        refuse(index);
        return false;
    }
    // The same shift is applied to picture and markers, which keeps their offsets. With the marker
    // at (210, 300) and the centre at (200, 310) all three move by (-10, 10).
    const engine::Vec2 snap = squares_.centre(static_cast<int>(start)) - startMarker();
    piece.node->setPosition(piece.node->position() + snap);
    startMarker_->setPosition(startMarker() + snap);
    endMarker_->setPosition(endMarker() + snap);
    // Looked up only after the snap, which may carry the end point into another square.
    const std::size_t end = lastSet(squares_.holding(endMarker()));
    const rules::snakes::Piece judged{piece.snakeNo, static_cast<int>(start), static_cast<int>(end)};
    // The range test comes first, so the rules are never asked about an end that lies on no
    // square.
    if (end >= rules::snakes::kSquares || !rules::snakes::mayPlace(judged, others(index))) {
        refuse(index);
        return false;
    }
    // Only an accepted drop writes these three fields; startPoint leaving -1 is what makes the
    // piece count as placed.
    piece.startPoint = judged.start;
    piece.endPoint = judged.end;
    piece.position = piece.node->position();
    return true;
}

void PlacedPieces::release(std::size_t index) {
    if (index >= pieces_.size()) return;
    squares_.clearTint();
    if (!pieces_[index].placed()) remove(index);
}

void PlacedPieces::putBack(std::size_t index) {
    if (index >= pieces_.size()) return;
    squares_.clearTint();
    refuse(index);
}

// May erase the record, so no reference or index to it is good afterwards; both drop() and
// putBack() finish right after the call.
void PlacedPieces::refuse(std::size_t index) {
    parkMarkers();
    snakeAndLadder& piece = pieces_[index];
    if (!piece.placed()) {
        remove(index);
        return;
    }
    // The squares were not changed by the refused drop, so they still match this position. The
    // delete button is a child and comes along.
    piece.node->setPosition(piece.position);
}

// Counts a piece still being dragged out of the palette too, unlike placedPieces().
int PlacedPieces::snakeCount() const {
    int n = 0;
    for (const auto& piece : pieces_) n += piece.kind == Snake ? 1 : 0;
    return n;
}

int PlacedPieces::ladderCount() const {
    return static_cast<int>(pieces_.size()) - snakeCount();
}

std::vector<rules::snakes::Piece> PlacedPieces::placedPieces() const {
    std::vector<rules::snakes::Piece> out;
    for (const auto& piece : pieces_) {
        if (piece.placed()) out.push_back(piece.piece());
    }
    return out;
}

std::vector<rules::snakes::Piece> PlacedPieces::others(std::size_t index) const {
    std::vector<rules::snakes::Piece> out;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (i != index && pieces_[i].placed()) out.push_back(pieces_[i].piece());
    }
    return out;
}

engine::Vec2 PlacedPieces::startMarker() const {
    return startMarker_->position();
}

engine::Vec2 PlacedPieces::endMarker() const {
    return endMarker_->position();
}

void PlacedPieces::parkMarkers() {
    startMarker_->setPosition(kParked);
    endMarker_->setPosition(kParked);
}

}  // namespace snakes
