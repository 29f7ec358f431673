/*
 * Lays out one row per entry of kShopPacks on a framed picture: a buy button with its price, and
 * the amount above the word for coins. Opening and closing are left to the frame, whose state also
 * decides whether a buy tap counts. A tap leads through buy() to a message and a click sound.
 */
#include "lobby/shop_panel.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "lobby/confirm_popup.h"
#include "lobby/panel_frame.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr const char* kFont = "ObelixProIt-cyr.ttf";

// Makes a label centred in its box; text too large for the box is shrunk, so long prices or
// translations keep to their place.
std::shared_ptr<engine::Label> text(const std::string& s, float size, engine::Size box) {
    auto label = GameUtils::createNewLabel(s, kFont, size, box, engine::text::HAlign::Center,
                                           engine::text::VAlign::Center);
    label->setOverflow(engine::text::Overflow::Shrink);
    return label;
}

}  // namespace

ShopPanel::ShopPanel(engine::Node& lobby, engine::Vec2 centre) {
    // The title stands a little higher in the other languages, whose script is taller.
    const TitleLook title{"SHOP",
                          60,
                          0.85f,
                          110,
                          0.95f,
                          englishShown() ? 1.4f : 1.25f,
                          {137, 17, 139, 255},
                          {255, 255, 255, 255},
                          {0, -2}};
    // The title's box height of 110 is above 0, so the 0.95 height share is not used. The smaller
    // divisor lifts the title: 110 / 1.4 is about 79 in English, 110 / 1.25 is 88 otherwise.
    frame_ = std::make_unique<PanelFrame>(lobby, centre, PanelLook{"shopBg.png", 0, title}, [] {});
    engine::Sprite& bg = frame_->picture();
    const engine::Size s = bg.contentSize();

    for (std::size_t i = 0; i < kShopPacks.size(); ++i) {
        const ShopPack& pack = kShopPacks[i];
        const int index = static_cast<int>(i);
        // The index is captured by value, so each button keeps its own pack number after the loop
        // has moved on.
        auto button = ui::pictureButton("shopBtn.png", [this, index] { buy(index); });
        button->setTag(index);
        const float y = s.height / 2 + pack.dy;
        button->setPosition(s.width / 2 + 150, y);
        const engine::Size bs = button->contentSize();
        // The price box is 16 narrower than the button, which leaves 8 free on each side when
        // centred.
        auto price = text(pack.price, 30, {bs.width - 16, bs.height});
        price->setPosition(bs.width / 2, bs.height / 2);
        button->addChild(price, 1);
        // A plain pointer for packButton(); the button itself is handed to the frame's menu on the
        // next line.
        packs_[i] = button.get();
        frame_->pictureMenu().addChild(button);

        auto amount = text(pack.amount, 21, {180, 30});
        amount->setPosition(s.width / 2 - 27, y + 20);
        bg.addChild(amount, 1);
        auto coins = text(translate("coins"), 21, {180, 30});
        coins->setPosition(s.width / 2 - 27, y - 17);
        bg.addChild(coins, 1);
    }
}

ShopPanel::~ShopPanel() = default;

void ShopPanel::open() {
    frame_->open();
}

void ShopPanel::close() {
    frame_->close();
}

bool ShopPanel::isOpen() const {
    return frame_->isOpen();
}

// NOLINTNEXTLINE(readability-make-member-function-const): a purchase, though none is sold today
void ShopPanel::buy(int pack) {
    // Calls on a closed shop or with a number outside 0 to 5 end here, with neither message nor
    // sound.
    if (!isOpen() || pack < 0 || pack >= static_cast<int>(kShopPacks.size())) return;
    if (engine::Director::exists()) {
        if (auto& box = engine::Director::instance().platform().messageBox) {
            box("IAP feature removed", "Feature unavailablie");
        }
    }
    GameUtils::get()->playSFX("click.mp3");
}

engine::MenuItemSprite& ShopPanel::packButton(int pack) const {
    // Clamped rather than refused, since a reference must be returned: -1 gives the first button,
    // 9 the last.
    return *packs_[static_cast<std::size_t>(std::clamp(pack, 0, static_cast<int>(kShopPacks.size()) - 1))];
}

}  // namespace lobby
