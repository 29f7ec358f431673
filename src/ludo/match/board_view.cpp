/*
 * Builds the whole board once as sprites in the match layer; later calls only change how visible
 * some of them are. The constructor's draw steps run in a fixed order, because the ring step fills
 * `squares_` and the corner step then indexes that list to hide squares. Every sprite passes
 * through add(), which hands it to the layer and keeps a plain pointer, so the lists here are
 * valid only while the layer keeps its children. Since the Quick and Arrow art is built for every
 * match, showMode() can switch modes and openHomeColumn() can fade a block without drawing
 * anything new.
 */
#include "ludo/match/board_view.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"
#include "ludo/match/palette.h"

namespace ludo {
namespace {

// Puts the seat count into the one placeholder: "{}p_board_obj_1.png" with 5 gives
// "5p_board_obj_1.png". The pattern arrives as a parameter, so fmt::runtime is needed to skip the
// compile-time format check.
std::string perBoard(const char* format, int seats) {
    return fmt::format(fmt::runtime(format), seats);
}

// Arrow-mode art, relative to the screen's vertical middle.
struct ArtPlaces {
    // One point per seat. The tables for 4 and 5 seats leave the last entries zero, and
    // drawArrowArt() reads just the first `n`.
    std::array<rules::Point, 6> straight;
    std::array<rules::Point, 6> circular;
};
constexpr ArtPlaces kArt4{{{{315, -73}, {315, 67}, {452, 67}, {452, -73}}},
                          {{{411, -327}, {61, -27}, {360, 321}, {710, 23}}}};
constexpr ArtPlaces kArt5{{{{275, -40}, {316, 93}, {455, 92}, {496, -40}, {385, -120}}},
                          {{{596, -254}, {213, -281}, {68, 74}, {363, 322}, {689, 119}}}};
constexpr ArtPlaces kArt6{{{{386, -132}, {272, -69}, {271, 62}, {385, 130}, {500, 65}, {494, -64}}},
                          {{{574, -283}, {239, -306}, {50, -27}, {197, 276}, {534, 299}, {721, 20}}}};

// `index` counts two pieces a seat, so 9 is the second piece of seat 4. `at` is measured from the
// board's lower edge, unlike the arrow art, which is measured from the middle of the screen.
struct FixedCorner {
    int index = 0;
    rules::Point at;
};
// Pieces 5, 6 and 7 have no entry and stay on the centre of their ring square.
constexpr std::array<FixedCorner, 7> kCorners5{{{0, {413.999f, 389.999f}},
                                                {1, {353.999f, 389.999f}},
                                                {2, {277.999f, 445.999f}},
                                                {3, {259.999f, 501.999f}},
                                                {4, {288.999f, 591.999f}},
                                                {8, {507.999f, 501.999f}},
                                                {9, {489.499f, 445.999f}}}};
// Pieces 3, 4, 9 and 10 have no entry and stay on the centre of their ring square.
constexpr std::array<FixedCorner, 8> kCorners6{{{0, {407.999f, 378.999f}},
                                                {1, {360.999f, 378.999f}},
                                                {2, {280.2f, 424.999f}},
                                                {5, {280.999f, 599}},
                                                {6, {360.999f, 644.999f}},
                                                {7, {406.999f, 644.999f}},
                                                {8, {487.999f, 599}},
                                                {11, {487.999f, 424.999f}}}};

// Turns and flips corner piece `index` (two a seat) of a board of `n` seats.
void orientCorner(engine::Sprite& s, int n, int index) {
    if (n == 6) {
        // Pieces 3 and 4 are drawn for their places as they stand: unturned, not mirrored sideways.
        const bool upright = index == 3 || index == 4;
        // The integer division gives neighbouring pieces of two seats one angle: pieces 1 and 2
        // both get 1 * 60 + 60 = 120. Piece 11 reaches 420, which the remainder brings to 60, the
        // angle of piece 0.
        s.setRotation(upright ? 0.0f : static_cast<float>(((index + 1) / 2 * 60 + 60) % 360));
        s.setFlippedX(!upright);
        s.setFlippedY(index == 0 || index == 2 || index == 3 || index == 6 || index == 8 || index == 10);
    } else if (n == 5) {
        s.setFlippedX(index % 2 == 0);
        // The same pairing in steps of 72: pieces 1 and 2 get 216, and piece 9 reaches 504, which
        // becomes 144 like piece 0.
        s.setRotation(static_cast<float>(((index + 1) / 2 * 72 + 144) % 360));
    } else {
        // Of the eight pieces, 1 and 5 are flipped vertically and 3 and 7 sideways. Pieces 0 and 7
        // match none of the turns below and keep the rotation they were created with.
        s.setFlippedY(index % 4 == 1);
        s.setFlippedX(index % 4 == 3);
        if (index == 1 || index == 6) s.setRotation(-90);
        if (index == 2 || index == 5) s.setRotation(90);
        if (index == 3 || index == 4) s.setRotation(180);
    }
}

// Moves corner piece `index` to its place in `table`, where it has one.
template <std::size_t N>
void placeFixedCorner(engine::Sprite& s, const BoardFrame& frame, const std::array<FixedCorner, N>& table,
                      int index) {
    for (const FixedCorner& c : table) {
        if (c.index == index) s.setPosition(frame.at(c.at));
    }
}

// Turns and flips arrow-mode piece `e` of a board of `n` seats: the first `n` are straight, the rest round.
void orientArrow(engine::Sprite& s, int n, int e) {
    // The angle grows by one seat step per piece: on 6 seats, piece 1 gets 160. For round pieces
    // `e` runs on from `n`, so their base already includes a full circle.
    const int base = n == 6 ? 100 + 60 * e : n == 5 ? 155 + 72 * e : 140 + 90 * e;
    if (e < n) {
        s.setRotation(static_cast<float>(base));
        if (n == 6) s.setScale(0.8f);
    } else if (n == 4) {
        const int c = e - n;
        s.setRotation(c == 1 ? 90.0f : c == 3 ? 270.0f : 0.0f);
        s.setFlippedY(c != 2);
        s.setFlippedX(c == 2);
    } else {
        // Subtracting the base makes the mirrored pieces turn the opposite way from seat to seat:
        // on 6 seats, piece 6 has base 460 and gets -50, and piece 7 gets -110.
        s.setRotation(static_cast<float>(360 - base + (n == 6 ? 50 : -11)));
        s.setFlippedX(true);
    }
}

}  // namespace

BoardView::BoardView(engine::Node& layer, const BoardFrame& frame, RuleMode mode,
                     const std::array<int, rules::kMaxSeats>& colours)
    : layer_(layer), frame_(frame) {
    drawRing(colours);
    drawCorners();
    drawColumns(colours);
    drawArrowArt(mode == RuleMode::Arrow);
    drawQuickArt(mode == RuleMode::Quick, colours);
}

engine::Sprite& BoardView::add(const char* picture, engine::Vec2 at, int z) {
    auto sprite = engine::Sprite::create(picture);
    sprite->setPosition(at);
    // Taken before the move below, which leaves `sprite` empty.
    engine::Sprite& ref = *sprite;
    layer_.addChild(std::move(sprite), z);
    pieces_.push_back(&ref);
    return ref;
}

void BoardView::drawRing(const std::array<int, rules::kMaxSeats>& colours) {
    const int n = frame_.seats();
    const std::string square = perBoard("{}p_board_obj_1.png", n);
    for (int i = 0; i < frame_.board.ringSize(); ++i) {
        engine::Sprite& s = add(square.c_str(), frame_.square(i));
        const int seat = i / rules::ludo::kSquaresPerSeat;
        if (i % rules::ludo::kSquaresPerSeat == 0) {
            s.setColor(seatColour(colours[static_cast<std::size_t>(seat)]).bright);
        }
        // This square wears the next seat's colour. The remainder wraps the last seat round to
        // seat 0: with 4 seats, (3 + 1) % 4 = 0.
        if (i % rules::ludo::kSquaresPerSeat == 8) {
            s.setColor(seatColour(colours[static_cast<std::size_t>((seat + 1) % n)]).bright);
        }
        if (n != 4) {
            // Squares 0 to 4 need their own case, because integer division rounds towards zero and
            // would put them in arm 0. Adding 8 below keeps the dividend positive: on 5 seats, arm
            // -1 gives 7 % 5 = 2, so 144 degrees. The last arm, 4, gives 12 % 5 = 2 as well, so
            // both ends of the ring lie in one arm with one angle.
            const int arm = i < 5 ? -1 : (i - 5) / rules::ludo::kSquaresPerSeat;
            const int degrees = ((arm + 8) % n) * 360 / n;  // whole degrees, as the arms were always turned
            s.setRotation(static_cast<float>(degrees));
        }
        // Pushed once per square in ring order, so `squares_[i]` is ring square `i`; drawCorners()
        // depends on that.
        squares_.push_back(&s);
    }
    for (int k = 0; k < n; ++k) {
        const int start = frame_.board.startSquare(rules::LocalSeat{k});
        add("4p_board_obj_3.png", frame_.square(start))
            .setColor(seatColour(colours[static_cast<std::size_t>(k)]).light);
        add("4p_board_obj_3.png", frame_.square(start + 8));
    }
}

void BoardView::drawCorners() {
    const int n = frame_.seats();
    const std::string corner = perBoard("{}p_board_obj_2.png", n);
    for (int k = 0; k < n; ++k) {
        for (int half = 0; half < 2; ++half) {
            const int index = 2 * k + half;
            const int squareNo = rules::ludo::kSquaresPerSeat * k + 4 + half;
            engine::Sprite& s = add(corner.c_str(), frame_.square(squareNo));
            // The corner piece takes the place of the plain square here. The square is made
            // transparent rather than removed, which keeps the numbering of `squares_` intact.
            if (n == 5 || n == 6) squares_[static_cast<std::size_t>(squareNo)]->setOpacity(0);
            orientCorner(s, n, index);
            corners_.push_back(&s);
            // Must follow add(), which put the piece on its ring square; the table overrides that
            // position only for the pieces it lists.
            if (n == 5) placeFixedCorner(s, frame_, kCorners5, index);
            if (n == 6) placeFixedCorner(s, frame_, kCorners6, index);
        }
    }
}

void BoardView::drawColumns(const std::array<int, rules::kMaxSeats>& colours) {
    const int n = frame_.seats();
    const std::string square = perBoard("{}p_board_obj_1.png", n);
    const std::string home = perBoard("{}p_board_obj_4.png", n);
    for (int k = 0; k < n; ++k) {
        // The bound is inclusive, so a column has one piece more than kColumnLength; step 5 gets
        // the home picture.
        for (int j = 0; j <= rules::ludo::kColumnLength; ++j) {
            const char* picture = j == 5               ? home.c_str()
                                  : (j == 4 && n == 4) ? "4p_board_obj_9.png"
                                                       : square.c_str();
            engine::Sprite& s = add(picture, frame_.column(k, j));
            s.setColor(seatColour(colours[static_cast<std::size_t>(k)]).bright);
            // The home piece is turned half a circle further than the rest of its column: for seat
            // 1 the squares get 120 degrees and the home piece 300.
            if (n == 6) s.setRotation(static_cast<float>(k * 60 + (j == 5 ? 240 : 60)));
            if (n == 5) s.setRotation(static_cast<float>(k * 72 + 144));
            if (n == 4 && j >= 4) s.setRotation(static_cast<float>(k * 90));
        }
    }
}

void BoardView::drawArrowArt(bool shown) {
    const int n = frame_.seats();
    const ArtPlaces& art = n == 6 ? kArt6 : n == 5 ? kArt5 : kArt4;
    const float middle = frame_.screen.height / 2;
    for (int e = 0; e < 2 * n; ++e) {
        const bool straight = e < n;
        // The second half starts again at seat 0: on 5 seats, piece 7 reads `circular[2]`.
        const rules::Point p = straight ? art.straight[static_cast<std::size_t>(e)]
                                        : art.circular[static_cast<std::size_t>(e - n)];
        engine::Sprite& s = add(straight ? "AMarrows.png" : "AMcir_arrow.png", {p.x, middle + p.y});
        orientArrow(s, n, e);
        if (!shown) s.setOpacity(0);
        arrowArt_.push_back(&s);
    }
}

void BoardView::drawQuickArt(bool shown, const std::array<int, rules::kMaxSeats>& colours) {
    const int n = frame_.seats();
    for (int k = 0; k < n; ++k) {
        const int entry = frame_.board.entrySquare(rules::LocalSeat{k});
        engine::Sprite& arrow = add("quick_arw.png", frame_.square(entry));
        arrow.setColor(seatColour(colours[static_cast<std::size_t>(k)]).bright);
        // The remainder keeps the angle below a full circle: for seat 1 it is 396 - 360 = 36 on 5
        // seats and 390 - 360 = 30 on 6.
        arrow.setRotation(static_cast<float>(n == 4   ? 90 * k
                                             : n == 5 ? (324 + 72 * k) % 360
                                                      : (330 + 60 * k) % 360));
        engine::Sprite& block = add("quick_block.png", frame_.column(k, 0));
        // Both slots are filled for every seat of the board, which lets showMode() use them
        // without a null check. Slots past the seat count stay null.
        quickArrows_[static_cast<std::size_t>(k)] = &arrow;
        quickBlocks_[static_cast<std::size_t>(k)] = &block;
        if (!shown) {
            arrow.setOpacity(0);
            block.setOpacity(0);
        }
    }
}

void BoardView::openHomeColumn(int seat, float delay) {
    // A seat that is not on this board is ignored.
    if (seat < 0 || seat >= frame_.seats()) return;
    if (engine::Sprite* block = quickBlocks_[static_cast<std::size_t>(seat)]) {
        block->runAction(engine::act::sequence(engine::act::delay(delay), engine::act::fadeOut(0.2)));
    }
}

void BoardView::showMode(RuleMode mode, const std::array<bool, rules::kMaxSeats>& captured) {
    const std::uint8_t arrows = mode == RuleMode::Arrow ? 255 : 0;
    for (engine::Sprite* s : arrowArt_) s->setOpacity(arrows);
    const std::uint8_t quick = mode == RuleMode::Quick ? 255 : 0;
    for (int k = 0; k < frame_.seats(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        quickArrows_[i]->setOpacity(quick);
        // A fade started by openHomeColumn() may still be waiting or running. It has to stop
        // before the opacity is set, or it would go on to hide a block that was just shown.
        quickBlocks_[i]->stopAllActions();
        // `captured` matters in Quick mode alone, as `quick` is 0 in the others.
        quickBlocks_[i]->setOpacity(captured[i] ? 0 : quick);
    }
}

engine::Sprite* BoardView::corner(int index) const {
    // With two pieces a seat, valid numbers run from 0 to twice the seat count less one.
    if (index < 0 || index >= static_cast<int>(corners_.size())) return nullptr;
    return corners_[static_cast<std::size_t>(index)];
}

}  // namespace ludo
