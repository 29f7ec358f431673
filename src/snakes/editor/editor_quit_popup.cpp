/*
 * Builds the editor's Yes/No question on an overlay layer of its own and switches it between
 * hidden and shown. The constructor makes the pictures, captions and both buttons once; open() and
 * close() then touch only the layer, so the popup can be shown repeatedly. Both buttons share one
 * callback and are told apart by tag. The layer's visibility and scale are the whole open state,
 * which isOpen() and blocksBoard() read back.
 */
#include "snakes/editor/editor_quit_popup.h"

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "match/overlay_frame.h"
#include "services/translate.h"

namespace snakes {

EditorQuitPopup::EditorQuitPopup(engine::Node& scene, engine::Size win,
                                 std::function<void(engine::Node*)> onButton) {
    layer_ = match::addOverlayLayer(scene, 10);
    // Keeps a tap beside the box off START and the board below.
    match::addTapCatcher(*layer_, "bg.jpg", 0, {});
    auto dim = engine::Sprite::create("overlay.png");
    dim->setPosition(win.width / 2, win.height / 2);
    layer_->addChild(dim);
    auto box = engine::Sprite::create("popupForAll.png");
    box->setPosition(win.width / 2, win.height / 2);
    layer_->addChild(box);

    ui::Caption title;
    title.text = translate("QUIT");
    title.size = 40;
    title.offset = {0, 117};
    ui::addCaption(*box, title);
    const match::TwoLineText question =
        match::twoLineText(translate("Are you sure you want to"), translate("Quit the game?"), "        ");
    ui::addCaption(*box, match::popupText(question.text, 26, {0, 15}))->setLineSpacing(question.lineSpacing);

    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    const engine::Size panel = box->contentSize();
    // The menu sits at the box's corner, so x is added to half the box's width: No lies 102 right
    // of the middle, Yes 102 left.
    const auto addButton = [&](const std::string& text, float x, int tag) {
        auto button =
            engine::MenuItemImage::create("popupForAll_btn.png", "popupForAll_btn.png", {}, onButton);
        ui::addCaption(*button, match::popupText(text, 37, {0, 3}));
        button->setPosition(panel.width / 2 + x, panel.height / 2 - 90);
        button->setTag(tag);
        (tag == 1 ? yes_ : no_) = button.get();
        menu->addItem(button);
    };
    addButton(translate("No"), 102, 0);
    addButton(translate("Yes"), -102, 1);
    box->addChild(menu, 2);
    match::hideOverlay(*layer_);
}

void EditorQuitPopup::open() {
    layer_->setVisible(true);
    // A growth still running would go on changing the scale after the reset below, so it ends
    // first.
    layer_->stopAllActions();
    layer_->setScale(0);
    layer_->runAction(engine::act::scaleTo(0.2, 1.0f));
}

void EditorQuitPopup::close() {
    layer_->stopAllActions();
    match::hideOverlay(*layer_);
}

bool EditorQuitPopup::isOpen() const {
    return layer_->isVisible() && layer_->scale() == 1;
}

// Differs from isOpen() while growing: at scale 0.5 this is true and isOpen() is still false.
bool EditorQuitPopup::blocksBoard() const {
    return layer_->isVisible() && layer_->scale() != 0;
}

}  // namespace snakes
