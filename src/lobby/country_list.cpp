/*
 * Shows a scrolling list of countries on a backdrop button and reports the one picked. The
 * backdrop's scale is the open flag: open() sets it to 1 and fills the list, close() sets it to 0
 * and empties it, and the list follows as its child. Scrolling calls showRowsInView(), which hides
 * rows outside the window and has addName() write the missing names. A tapped row goes through
 * choose(), which stores, closes, uploads and then notifies.
 */
#include "lobby/country_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"
#include "lobby/country_names.h"
#include "lobby/profile_upload.h"
#include "services/game_utils.h"
#include "services/user_data.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

/// The tag of a row's name, which is written when the row first comes into the list's window.
constexpr int kNameTag = 1;

}  // namespace

CountryList::CountryList(engine::Node& lobby, engine::Size screen, std::function<void(int)> chosen,
                         CountryListLook look)
    : look_(look), chosen_(std::move(chosen)) {
    // The backdrop takes every tap around the list and closes it without a choice.
    root_ = ui::pictureButton(
        "overlay.png",
        [this] {
            if (!isOpen()) return;
            close();
            if (closedByTap_) closedByTap_();
        },
        255);
    root_->setOpacity(0);
    root_->setPosition(screen.width / 2, screen.height / 2);
    root_->setScale(0);
    const engine::Size r = root_->contentSize();

    // With the default look a screen 720 high gives the list 720 - 115 - 10 = 595; a very low
    // screen still leaves room for one row.
    auto list = engine::ListView::create(
        {look_.row.width + 15, std::max(look_.row.height, screen.height - look_.topGap - look_.bottomGap)});
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(true);
    list->setMargins({0, 0, 0, 20});
    // The backdrop is centred on the screen: the list's corner in its space, `left` from the screen's left
    // edge and `bottomGap` above its bottom.
    list->setPosition(look_.left + (r.width - screen.width) / 2,
                      (r.height - screen.height) / 2 + look_.bottomGap);
    list->setScrollListener([this] { showRowsInView(); });
    list_ = list.get();
    root_->addChild(list, 100);

    auto menu = engine::Menu::create({root_});
    menu->setPosition(0, 0);
    lobby.addChild(menu, 20);
}

CountryList::~CountryList() = default;

bool CountryList::isOpen() const {
    return root_->scale() != 0.0f;
}

std::size_t CountryList::rows() const {
    return list_->items().size();
}

void CountryList::open() {
    if (isOpen()) return;
    root_->setScale(1);
    list_->removeAllItems();
    for (int i = 0; i < kCountries; ++i) {
        auto row = engine::Button::create("countryBg.png", "countryBg.png", "countryBg.png");
        row->setContentSize(look_.row);
        row->setTag(i);
        row->setCallback([this, i](engine::Node*) { choose(i); });
        auto flag = engine::Sprite::create(fmt::format("{}.png", i));
        flag->setPosition(49, look_.row.height / 2);
        row->addChild(flag, 1);
        list_->pushBackItem(row);
    }
    // Rows need their laid-out places before the jump, and showRowsInView() reads both those
    // places and the scroll position, so it comes last.
    list_->refreshLayout();
    list_->jumpToTop();
    showRowsInView();
}

void CountryList::showRowsInView() {
    const float window = list_->contentSize().height;
    const float inner = list_->innerPosition().y;
    for (const auto& row : list_->items()) {
        const engine::Rect box = row->boundingBox();
        // Row places are relative to the inner container, so its offset brings them into window
        // space. With a window of 595 and an offset of -1000, a row 56 high at 1500 lands at 500
        // and shows; one at 1600 lands at 600 and is hidden.
        const float bottom = inner + box.origin.y;
        const bool inView = bottom < window && bottom + box.size.height > 0;
        row->setVisible(inView);
        if (inView && row->childByTag(kNameTag) == nullptr) addName(*row);
    }
}

void CountryList::addName(engine::Node& row) const {
    // The width stops 20 short of the row's right edge: in a row of 658 the text runs from 120 to
    // 638, and longer names shrink to fit.
    auto name = GameUtils::createNewLabel(std::string(countryName(row.tag())), "ObelixProIt-cyr.ttf", 30,
                                          {look_.row.width - 140, look_.row.height},
                                          engine::text::HAlign::Left, engine::text::VAlign::Center);
    name->setOverflow(engine::text::Overflow::Shrink);
    name->enableOutline({0, 0, 0, 255}, 1);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(120, look_.row.height / 2);
    name->setTag(kNameTag);
    row.addChild(name, 1);
}

void CountryList::close() {
    root_->setScale(0);
    list_->removeAllItems();
}

// A tap that arrives after the list has closed does nothing. An index outside 0..192 is stored,
// uploaded and reported as 0.
void CountryList::choose(int country) {
    if (!isOpen()) return;
    GameUtils::get()->playSFX("click.mp3");
    const int picked = country >= 0 && country < kCountries ? country : 0;
    UserData::get()->setIntegerForKey("Country", picked);
    close();
    uploadCountry(picked);
    if (chosen_) chosen_(picked);
}

}  // namespace lobby
