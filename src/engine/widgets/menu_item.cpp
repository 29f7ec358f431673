/*
 * Shows a menu entry's state and runs its callback. selected(), unselected() and a change of the
 * enabled state each lead to the virtual refresh(), where the sprite kind switches which node is
 * visible and the label kind changes colour and scale. activate() works apart from the looks.
 */
#include "engine/widgets/menu_item.h"

#include "engine/nodes/sprite.h"

namespace engine {

namespace {
constexpr float kLabelZoom = 1.1f;
constexpr Color3B kDisabledColor{126, 126, 126};

// A look node sits centred in the item's box.
void adopt(Node& item, const NodePtr& look) {
    if (!look) return;
    item.addChild(look);
    // Reads the item's size, so the constructors set the content size before they call adopt().
    centreBox(*look, {item.contentSize().width / 2, item.contentSize().height / 2});
}

NodePtr pictureOrNone(const std::string& name) {
    return name.empty() ? nullptr : Sprite::create(name);
}
}  // namespace

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::selected() {
    selected_ = true;
    refresh();
}

void MenuItem::unselected() {
    selected_ = false;
    refresh();
}

void MenuItem::activate() {
    if (!isEnabled() || !callback_) return;
    auto keep = self();  // the callback may take the menu off the screen
    // A copy, so the function being run survives if it replaces the item's callback.
    auto callback = callback_;
    callback(this);
}

// --- sprite -----------------------------------------------------------------------------------------------

MenuItemSprite::MenuItemSprite(NodePtr normal, NodePtr selected, NodePtr disabled, WidgetCallback cb)
    : normal_(normal ? std::move(normal) : make<Node>()),
      selected_(std::move(selected)),
      disabled_(std::move(disabled)) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setContentSize(normal_->boundingBox().size);
    for (const auto& look : {normal_, selected_, disabled_}) adopt(*this, look);
    setCallback(std::move(cb));
    refresh();
}

void MenuItemSprite::refresh() {
    Node* shown = normal_.get();
    // A disabled item without a disabled look falls through to the normal one, even while
    // selected.
    if (!isEnabled() && disabled_) {
        shown = disabled_.get();
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_.get();
    }
    for (const auto& look : {normal_, selected_, disabled_}) {
        if (look) look->setVisible(look.get() == shown);
    }
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, WidgetCallback cb)
    : MenuItemSprite(Sprite::create(normal), pictureOrNone(selected), pictureOrNone(disabled),
                     std::move(cb)) {}

// --- label ------------------------------------------------------------------------------------------------

MenuItemLabel::MenuItemLabel(LabelPtr label, WidgetCallback cb)
    : label_(label ? std::move(label) : make<Label>()),
      enabledColor_(label_->color()),
      labelScale_(label_->scale()) {
    setCascadeOpacityEnabled(true);
    // The box is taken once, at the label's normal scale; the zoom does not enlarge it.
    setContentSize(label_->boundingBox().size);
    adopt(*this, label_);
    setCallback(std::move(cb));
}

void MenuItemLabel::refresh() {
    label_->setColor(isEnabled() ? enabledColor_ : kDisabledColor);
    // Scales from the stored value, so repeated calls do not add up: a label at 2 goes to 2.2 and
    // back to 2.
    label_->setScale(labelScale_ * (isEnabled() && isSelected() ? kLabelZoom : 1));
}

}  // namespace engine
