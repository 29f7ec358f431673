/*
 * Builds the set-up panels' buttons and headings from a picture or a translated text. The button
 * functions end in one local helper, which places the button, hands it to the menu and returns a
 * plain pointer to it. Captions are sized from the button's own picture, so another picture brings
 * its caption box along.
 */
#include "lobby/option_buttons.h"

#include "engine/nodes/label.h"
#include "engine/widgets/menu.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr const char* kModeNames[] = {"Classic", "Quick", "Arrow"};

// The returned pointer is borrowed: it is good only while the menu, or another holder, keeps the
// button.
engine::MenuItemSprite* add(engine::Menu& menu, std::shared_ptr<engine::MenuItemSprite> b, int tag,
                            engine::Vec2 at) {
    b->setPosition(at);
    engine::MenuItemSprite* raw = b.get();
    menu.addChild(b, 0, tag);
    return raw;
}

}  // namespace

engine::MenuItemSprite* addModeButton(engine::Menu& menu, int mode, engine::Vec2 at,
                                      std::function<void()> onTap) {
    // Any other mode falls back to 0, which keeps the name lookup in range. Mode 7 gives
    // mode_0.png, the caption Classic and the tag 0.
    const int m = mode >= 0 && mode <= 2 ? mode : 0;
    auto b = ui::pictureButton("mode_" + std::to_string(m) + ".png", std::move(onTap));
    const engine::Size s = b->contentSize();
    ui::addCaption(*b, {translate(kModeNames[m]),
                        "Marker Felt.ttf",
                        50,
                        {0, 5},
                        {s.width, 0.95f * s.height},
                        {255, 255, 255, 255},
                        2});
    return add(menu, b, m, at);
}

engine::MenuItemSprite* addCountButton(engine::Menu& menu, int players, int tag, engine::Vec2 at,
                                       std::function<void()> onTap) {
    return add(menu, ui::pictureButton("vs" + std::to_string(players) + ".png", std::move(onTap)), tag, at);
}

// The tag is 0, which mode button 0 has too, so a search by tag tells them apart only in separate
// menus.
engine::MenuItemSprite* addStartButton(engine::Menu& menu, engine::Vec2 at, std::function<void()> onTap) {
    auto b = ui::pictureButton("Start.png", std::move(onTap));
    const engine::Size s = b->contentSize();
    auto label =
        ui::addCaption(*b, {translate("START"), "ObelixPro-cyr.ttf", 35, {0, 8}, {s.width, 0.9f * s.height}});
    label->enableOutline({0, 82, 23, 255}, 5);
    return add(menu, b, 0, at);
}

// Pass the untranslated text: it is translated here.
void addHeading(engine::Node& parent, const std::string& text, engine::Vec2 at, engine::Size box,
                float size) {
    auto label = GameUtils::createNewLabel(translate(text), "ObelixPro-cyr.ttf", size, box,
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    label->enableOutline({0, 0, 0, 255}, 2);
    label->setPosition(at);
    parent.addChild(label, 1);
}

}  // namespace lobby
