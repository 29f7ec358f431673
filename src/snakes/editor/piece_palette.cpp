/*
 * Lays out the piece thumbnails on one strip node and scrolls them by moving that node sideways. A
 * touch is matched to a thumbnail in the strip's own space, so the scroll position needs no
 * separate account. follow() applies drag steps without a limit, and settle() must run when the
 * drag ends to bring the strip back in range.
 */
#include "snakes/editor/piece_palette.h"

#include "engine/nodes/sprite.h"
#include "snakes/editor/board_file.h"

namespace snakes {
namespace {

constexpr float kStripHeight = 120;
constexpr float kStripBottom = -512;  ///< from the middle of the visible height
constexpr float kBandTop = -382;      ///< a scrolling finger above this leaves the strip still
constexpr float kThumbnailStep = 130;
constexpr float kThumbnailGap = 40;

}  // namespace

PiecePalette::PiecePalette(engine::Node& scene, engine::Size win) : middle_(win.height / 2) {
    auto tray = engine::Sprite::create("panel2.png");
    tray->setPosition(win.width / 2, middle_ - 452);
    scene.addChild(tray);

    auto strip = engine::Node::make();
    strip->setPosition(0, middle_ + kStripBottom);
    float width = 0;
    for (int k = 0; k < rules::snakes::kPieceKinds; ++k) {
        // Pieces are numbered from 1 and palette indices from 0; the child tag below is the index.
        auto thumbnail = engine::Sprite::create(paletteThumbnail(k + 1));
        thumbnail->setPosition(60 + kThumbnailStep * static_cast<float>(k), kStripHeight / 2);
        // This sum becomes the strip's content width, and so the box that contains() tests; it
        // does not set the scroll limit.
        width += thumbnail->contentSize().width + kThumbnailGap;
        thumbnails_[static_cast<std::size_t>(k)] = thumbnail.get();
        strip->addChild(thumbnail, 1, k);
    }
    strip->setContentSize({width, kStripHeight});
    strip_ = strip.get();
    scene.addChild(strip, 2);
}

std::optional<int> PiecePalette::thumbnailAt(engine::Vec2 at) const {
    const engine::Vec2 local = strip_->convertToNodeSpace(at);
    for (int k = 0; k < rules::snakes::kPieceKinds; ++k) {
        if (thumbnail(k).boundingBox().contains(local)) return k;
    }
    return std::nullopt;
}

bool PiecePalette::contains(engine::Vec2 at) const {
    return strip_->boundingBox().contains(at);
}

void PiecePalette::follow(engine::Vec2 at, float dx) {
    // With a visible height of 1280 the middle is 640, so the finger must be between y 128 and
    // 258, both ends excluded.
    if (at.y > middle_ + kStripBottom && at.y < middle_ + kBandTop) {
        strip_->setPositionX(strip_->position().x + dx);
    }
}

void PiecePalette::settle() {
    // Examples: 30 goes back to 0, -600 to -542, and -200 stays.
    const float x = strip_->position().x;
    if (x > 0) strip_->setPositionX(0);
    if (x < kLeftmost) strip_->setPositionX(kLeftmost);
}

}  // namespace snakes
