#include "lobby/panel_frame.h"

#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "ui/house_style.h"

namespace lobby {

PanelFrame::PanelFrame(engine::Node& lobby, engine::Vec2 centre, const PanelLook& look,
                       std::function<void()> onBackdrop) {
    root_ = ui::pictureButton("overlay.png", std::move(onBackdrop), 255);
    root_->setPosition(centre);
    root_->setScale(0);
    // A closed panel is also left out of drawing, so that its texts are rasterised when it first opens
    // and not all with the lobby's first frame.
    root_->setVisible(false);
    const engine::Size r = root_->contentSize();

    picture_ = engine::Sprite::create(look.picture);
    picture_->setPosition(r.width / 2, r.height / 2 + look.raise);
    root_->addChild(picture_, 0);
    addTitle(*picture_, look.title);

    pictureMenu_ = engine::Menu::create();
    pictureMenu_->setPosition(0, 0);
    picture_->addChild(pictureMenu_, 10);
    rootMenu_ = engine::Menu::create();
    rootMenu_->setPosition(0, 0);
    root_->addChild(rootMenu_, 10);

    auto menu = engine::Menu::create({root_});
    menu->setPosition(0, 0);
    lobby.addChild(menu, 20);
}

void PanelFrame::open() {
    root_->setVisible(true);
    root_->setScale(1);
}

void PanelFrame::close() {
    root_->setScale(0);
    root_->setVisible(false);
}

bool PanelFrame::isOpen() const {
    return root_->scale() == 1.0f;
}

engine::Node& PanelFrame::root() const {
    return *root_;
}

}  // namespace lobby
