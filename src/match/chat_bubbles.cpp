/*
 * Builds one hidden bubble per seat spot and brings it up with a text or a picture. A bubble
 * carries both children at once; the show calls scale one up and the other to 0, then start the
 * shared pop. The layer owns the nodes and the class keeps plain pointers by seat, so the layer
 * must outlive it.
 */
#include "match/chat_bubbles.h"

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "services/game_utils.h"

namespace match {
namespace {
/// The tail takes this much of the bubble's height: the text and the picture sit in the middle of the
/// rest.
constexpr float kTailShift = 12;
}  // namespace

SeatBubbles::SeatBubbles(engine::Node& layer, const BubbleOptions& options) {
    for (const BubbleSpot& spot : options.spots) {
        auto bubble = engine::Sprite::create(spot.frame);
        bubble->setPosition(spot.at);
        bubble->setScale(0);
        const engine::Size s = bubble->contentSize();
        // The content is centred on the part without the tail: in a bubble 100 high it sits at y
        // 38 with the tail up and at y 62 with the tail down.
        const engine::Vec2 centre{s.width / 2, s.height / 2 + (spot.tailUp ? -kTailShift : kTailShift)};

        auto text = GameUtils::createNewLabel("", "arial.ttf", 27, {240, 70}, engine::text::HAlign::Center,
                                              engine::text::VAlign::Center);
        text->setTextColor({0, 0, 0, 255});
        text->setPosition(centre);
        text->setScale(0);
        auto picture = engine::Sprite::create("emj_1.png");
        picture->setPosition(centre);
        picture->setScale(0);

        // The pointers are taken here because the moves below hand the nodes over.
        bubbles_.push_back({bubble.get(), text.get(), picture.get()});
        bubble->addChild(std::move(text), 1);
        bubble->addChild(std::move(picture), 1);
        layer.addChild(std::move(bubble), options.z);
    }
}

SeatBubbles::~SeatBubbles() {
    for (const Bubble& b : bubbles_) b.bubble->removeFromParent();
}

const SeatBubbles::Bubble* SeatBubbles::at(int seat) const {
    if (seat < 0 || seat >= seats()) return nullptr;
    return &bubbles_[static_cast<std::size_t>(seat)];
}

engine::Sprite* SeatBubbles::bubble(int seat) const {
    const Bubble* b = at(seat);
    return b ? b->bubble : nullptr;
}

engine::Label* SeatBubbles::text(int seat) const {
    const Bubble* b = at(seat);
    return b ? b->text : nullptr;
}

engine::Sprite* SeatBubbles::picture(int seat) const {
    const Bubble* b = at(seat);
    return b ? b->picture : nullptr;
}

// The bubble jumps to full size before the pop, so a text is there at once; showPicture leaves the
// bubble's scale alone, and its bubble grows from whatever size it has.
void SeatBubbles::showText(int seat, const std::string& text) {
    const Bubble* b = at(seat);
    if (!b) return;
    b->text->setScale(1);
    b->picture->setScale(0);
    b->bubble->setScale(1);
    b->text->setString(text);
    pop(*b->bubble);
}

void SeatBubbles::showPicture(int seat, const std::string& frame, float scale) {
    const Bubble* b = at(seat);
    if (!b) return;
    b->text->setScale(0);
    b->picture->setPicture(frame);
    b->picture->setScale(scale);
    pop(*b->bubble);
}

void SeatBubbles::pop(engine::Sprite& bubble) {
    bubble.runAction(engine::act::sequence(engine::act::scaleTo(0.1, 1.0f), engine::act::delay(2),
                                           engine::act::scaleTo(0.2, 0.0f)));
}

}  // namespace match
