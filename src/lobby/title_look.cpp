/*
 * Sizes a label from the picture and the look, styles it and adds it one level above the picture.
 */
#include "lobby/title_look.h"

#include "engine/nodes/label.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace lobby {

std::shared_ptr<engine::Label> addTitle(engine::Node& picture, const TitleLook& look) {
    const engine::Size s = picture.contentSize();
    // A box height of 0 or less falls back to the share: a picture 400 high with share 0.95 gives
    // 380.
    const float boxHeight = look.boxHeight > 0 ? look.boxHeight : s.height * look.heightShare;
    auto label = GameUtils::createNewLabel(translate(look.text), "ObelixPro-cyr.ttf", look.size,
                                           {s.width * look.widthShare, boxHeight},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    // One line unless asked: a long translation shrinks rather than spill out of the band.
    label->setWrap(!look.oneLine);
    label->setOverflow(engine::text::Overflow::Shrink);
    label->setTextColor(look.color);
    label->enableShadow(look.shadow, look.shadowOffset, 0);
    // A larger divisor lowers the title: the default 100 / 1.3 puts it at about 77.
    label->setPosition(s.width / 2, boxHeight / look.yDivisor);
    picture.addChild(label, 1);
    return label;
}

}  // namespace lobby
