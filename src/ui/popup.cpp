/*
 * Assembles a popup from a touch cover, a dimming picture and a box whose single menu holds the
 * buttons, then grows it into the running scene.
 */
#include "ui/popup.h"

#include "engine/actions/act.h"
#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "services/game_utils.h"

namespace ui {

Popup::Popup(const std::string& boxPicture, const std::string& dimPicture) {
    // Added first, so that the box and its buttons lie over the cover.
    swallowTouches(*this);
    const engine::Size s = contentSize();
    auto dim = engine::Sprite::create(dimPicture);
    dim->setPosition(s.width / 2, s.height / 2);
    addChild(dim);
    box_ = engine::Sprite::create(boxPicture);
    box_->setPosition(s.width / 2, s.height / 2);
    addChild(box_);
    menu_ = engine::Node::make<engine::Menu>();
    menu_->setPosition(0, 0);
    box_->addChild(menu_, 2);
}

void Popup::show(int z) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    // Set before joining the scene, so that the popup is not seen at full size before it grows.
    setScale(0);
    scene->addChild(self(), z);
    runAction(engine::act::scaleTo(0.2, 1.0f));
}

void Popup::close() {
    // The scene's reference may be the last one, so the popup must not be used after this.
    removeFromParent();
}

std::shared_ptr<engine::Label> Popup::addLabel(const Caption& c, engine::text::HAlign h) {
    return addCaption(*box_, c, h);
}

std::shared_ptr<engine::MenuItemSprite> Popup::addButton(const std::string& picture, engine::Vec2 offset,
                                                         int tag, const Caption& caption,
                                                         std::function<void()> onTap) {
    // Opacity 255 makes the pressed look equal to the normal one.
    auto button = pictureButton(picture, std::move(onTap), 255);
    addCaption(*button, caption);
    const engine::Size s = box_->contentSize();
    button->setPosition(s.width / 2 + offset.x, s.height / 2 + offset.y);
    button->setTag(tag);
    menu_->addItem(button);
    return button;
}

}  // namespace ui
