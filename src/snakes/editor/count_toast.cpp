#include "snakes/editor/count_toast.h"

#include "engine/actions/act.h"
#include "engine/core/scene.h"
#include "engine/nodes/label.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace snakes {
namespace {

/// As tall as the palette strip, over which the toast comes to rest: it never covers the board.
constexpr float kHeight = 120;

}  // namespace

const char* countMessage(rules::snakes::PieceCount count) {
    using rules::snakes::PieceCount;
    switch (count) {
        case PieceCount::Ok:
            return "";
        case PieceCount::BothTooFew:
            return "Snake & Ladder Both Must Be More Than 3";
        case PieceCount::TooFewSnakes:
            return "Snake Must Be More Than 3";
        case PieceCount::TooFewLadders:
            return "Ladder Must Be More Than 3";
        case PieceCount::BothTooMany:
            return "Snake & Ladder Both Must Be Less Than 10";
        case PieceCount::TooManyLadders:
            return "Ladder Must Be Less Than 10";
        case PieceCount::TooManySnakes:
            return "Snake Must Be Less Than 10";
    }
    return "";
}

void showCountToast(engine::Node& scene, engine::Size win, rules::snakes::PieceCount count) {
    using rules::snakes::PieceCount;
    if (count == PieceCount::Ok) return;
    // The two-part messages wrap onto two lines and read from the top of the box.
    const bool both = count == PieceCount::BothTooFew || count == PieceCount::BothTooMany;
    auto toast = GameUtils::createNewLabel(translate(countMessage(count)), "ObelixProIt-cyr.ttf", 30,
                                           {win.width / 2, kHeight}, engine::text::HAlign::Center,
                                           both ? engine::text::VAlign::Top : engine::text::VAlign::Center);
    toast->enableOutline({0, 0, 0, 255}, 1);
    // A dark card under the words keeps them readable over the palette's thumbnails.
    const engine::Size box{win.width / 2 + 24, kHeight};
    auto card = engine::Node::make();
    card->setContentSize(box);
    card->setCascadeOpacityEnabled(true);
    card->addChild(engine::Node::make<engine::LayerColor>(engine::Color4B{0, 0, 0, 150}, box));
    toast->setPosition(box.width / 2, box.height / 2);
    card->addChild(toast, 1);
    card->setPosition(win.width / 2 - box.width / 2, -36 - box.height / 2);
    auto* shown = card.get();
    scene.addChild(card, 100);
    shown->runAction(
        engine::act::sequence(engine::act::moveTo(0.1, {win.width / 2 - box.width / 2, 66 - box.height / 2}),
                              engine::act::delay(0.2), engine::act::fadeOut(0.5), engine::act::removeSelf()));
}

}  // namespace snakes
