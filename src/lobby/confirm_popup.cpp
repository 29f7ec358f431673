/*
 * Builds a hidden layer holding a box picture with a title, a message and its choice buttons, then
 * toggles that layer as a whole. The constructor does the building once; show() and hide()
 * afterwards change just the layer's scale and visibility, and isShown() reads both back. A tap
 * runs the handler from its PopupChoice, and nothing here closes the popup after it, so the
 * handler or its owner has to call hide(). The free functions at the end pick line breaks by the
 * stored language.
 */
#include "lobby/confirm_popup.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/stored_options.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr engine::Color4B kGold{254, 215, 58, 255};
constexpr const char* kFont = "ObelixProIt-cyr.ttf";

}  // namespace

ConfirmPopup::ConfirmPopup(engine::Node& parent, engine::Vec2 centre, int z, const ConfirmLook& look,
                           const std::vector<PopupChoice>& choices, bool dim) {
    layer_ = engine::Node::make<engine::Layer>();
    layer_->setScale(0);
    layer_->setVisible(false);
    if (dim) {
        auto overlay = engine::Sprite::create("overlay.png");
        overlay->setPosition(centre);
        layer_->addChild(overlay, -1);
        ui::swallowTouches(*layer_);
    }
    auto box = engine::Sprite::create("popupForAll.png");
    box->setPosition(centre);
    layer_->addChild(box);
    const engine::Size b = box->contentSize();

    auto title =
        GameUtils::createNewLabel(look.translateTitle ? translate(look.title) : look.title, kFont, 40, {},
                                  engine::text::HAlign::Center, engine::text::VAlign::Center);
    title->setPosition(b.width / 2, b.height / 2 + 117);
    box->addChild(title, 1);

    message_ = GameUtils::createNewLabel(look.message, kFont, look.messageSize, {},
                                         engine::text::HAlign::Center, engine::text::VAlign::Center);
    message_->setTextColor(kGold);
    message_->enableOutline({0, 0, 0, 255}, look.messageOutline);
    // Zero keeps the label's own spacing instead of setting it.
    if (look.lineSpacing != 0) message_->setLineSpacing(look.lineSpacing);
    message_->setPosition(b.width / 2, b.height / 2 + look.messageRaise);
    box->addChild(message_, 1);

    for (const PopupChoice& c : choices) {
        auto button = ui::pictureButton("popupForAll_btn.png", c.onTap, 255);
        ui::addCaption(*button, {translate(c.text), kFont, look.choiceSize, {0, 3}, {}, kGold, 1});
        button->setPosition(b.width / 2 + c.offset.x, b.height / 2 + c.offset.y);
        auto menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        box->addChild(menu, 2);
    }
    parent.addChild(layer_, z);
}

void ConfirmPopup::show() {
    layer_->setScale(1);
    layer_->setVisible(true);
}

void ConfirmPopup::hide() {
    layer_->setScale(0);
    layer_->setVisible(false);
}

bool ConfirmPopup::isShown() const {
    return layer_->isVisible() && layer_->scale() == 1.0f;
}

// The break goes before each line but the first, so a single line comes back unchanged and an
// empty list gives an empty string. With the breaks "-" for English and " " for the others, the
// lines "A" and "B" read "A-B" in English and "A B" otherwise.
std::string joinLines(const std::vector<std::string>& lines, const std::string& englishBreak,
                      const std::string& otherBreak) {
    const std::string& gap = englishShown() ? englishBreak : otherBreak;
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += gap;
        out += lines[i];
    }
    return out;
}

bool englishShown() {
    return storedLanguage() == 0;
}

}  // namespace lobby
