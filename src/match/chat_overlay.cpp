/*
 * Builds the typed-chat layer once, hidden, and afterwards just shows and hides it, so the history
 * and an unsent line last from one opening to the next. The layer carries a tap catcher, two
 * buttons, the text box and the history. The buttons run the callbacks given by the owner, which
 * decides what is sent and when the overlay closes.
 */
#include "match/chat_overlay.h"

#include "engine/nodes/sprite.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/menu.h"
#include "match/chat_history.h"
#include "match/overlay_frame.h"
#include "services/translate.h"
#include "ui/house_style.h"

namespace match {
namespace {
/// The bottom row's centre line.
constexpr float kBarY = 100;
constexpr float kFieldInset = 18;
}  // namespace

TypedChat::TypedChat(engine::Node& matchLayer, const TypedChatOptions& options, std::function<void()> onSend,
                     std::function<void()> onClose) {
    layer_ = addOverlayLayer(matchLayer, 9);
    addTapCatcher(*layer_, "overlay.png", 255, {});
    const engine::Size s = layer_->contentSize();

    auto send = ui::pictureButton("sendBtn.png", std::move(onSend));
    send->setPosition(s.width - 42, kBarY);
    auto close = ui::pictureButton("chatClose.png", std::move(onClose));
    close->setPosition(40, kBarY);
    auto menu = engine::Menu::create({send, close});
    menu->setPosition(0, 0);
    layer_->addChild(menu, 2);

    // The box's rounded ends keep clear of the text: the field lies on the picture, inset from its ends.
    auto field = engine::Sprite::create("chatBox.png");
    field->setPosition(s.width / 2 - 5, kBarY);
    layer_->addChild(field, 1);
    // The inset at both ends leaves 600 - 2 * 18 = 564 for the text, on the same centre as the
    // picture.
    box_ = engine::EditBox::create({600 - 2 * kFieldInset, 86});
    box_->setAnchorPoint({0.5f, 0.5f});
    box_->setPosition(s.width / 2 - 5, kBarY);
    box_->setFont(options.font, 40);
    box_->setPlaceholder(translate("Type your message here..."));
    box_->setPlaceholderColor({255, 255, 255, 255});
    box_->setMaxLength(options.maxLength);
    layer_->addChild(box_, 2);

    history_ = std::make_unique<ChatHistory>(*layer_, s, 100);
    hideOverlay(*layer_);
}

TypedChat::~TypedChat() {
    layer_->removeFromParent();
}

void TypedChat::open() {
    showOverlay(*layer_);
}

void TypedChat::close() {
    // Typing ends first, so that the box does not hold on to the input once its layer is hidden.
    box_->endEditing();
    hideOverlay(*layer_);
}

// Either sign counts as open: the overlay is closed only when it is both invisible and at a scale
// other than 1.
bool TypedChat::isOpen() const {
    return layer_->isVisible() || layer_->scale() == 1;
}

}  // namespace match
