/*
 * Places four letter sprites by the screen's size and gives them endless bobbing, with a crown
 * that hops and spins on one of them.
 */
#include "ui/ludo_title.h"

#include <string_view>

#include "engine/actions/act.h"
#include "engine/nodes/sprite.h"

namespace ui {

namespace {
/// Bobs for ever: `dy` over a second, then back.
void bob(engine::Node& node, float dy) {
    // The two moves cancel out, so the node does not drift however long it runs.
    node.runAction(engine::act::repeatForever(
        engine::act::sequence(engine::act::moveBy(1.0, {0, dy}), engine::act::moveBy(1.0, {0, -dy}))));
}
}  // namespace

void addLudoTitle(engine::Node& parent, engine::Size screen) {
    const float w = screen.width;
    const float h = screen.height;
    struct Letter {
        const char* picture{};
        engine::Vec2 at;
        float firstMove{};
    };
    // From left to right the first moves are 10, -10, 10, -10, so neighbours bob in opposite
    // directions. On a screen 1520 high, h / 1.52 is 1000 and the L starts at 1045.
    const Letter letters[] = {{"ludo_u.png", {w / 2 - 57, h / 1.52f + 45}, -10},
                              {"ludo_l.png", {w / 2 - 132, h / 1.52f + 45}, 10},
                              {"ludo_0.png", {w / 2 + 100, h / 1.52f + 70}, -10},
                              {"ludo_d.png", {w / 2 + 20, h / 1.52f + 45}, 10}};
    for (const Letter& l : letters) {
        auto sprite = engine::Sprite::create(l.picture);
        sprite->setPosition(l.at);
        bob(*sprite, l.firstMove);
        if (std::string_view(l.picture) == "ludo_0.png") {
            auto crown = engine::Sprite::create("ludo_taj.png");
            const engine::Size s = sprite->contentSize();
            crown->setPosition(s.width / 2 - 20, s.height / 2 + 90);
            // After 3 s of rest, a hop of 15 with no net shift and a full turn bring the crown
            // back to its starting pose, ready to repeat.
            crown->runAction(engine::act::repeatForever(engine::act::sequence(
                engine::act::delay(3.0), engine::act::together(engine::act::jumpBy(1.0, {0, 0}, 15, 1),
                                                               engine::act::rotateBy(1.0, 360)))));
            // As a child of the letter the crown bobs along with it, and its position counts from
            // the letter's corner.
            sprite->addChild(crown);
        }
        parent.addChild(sprite);
    }
}

}  // namespace ui
