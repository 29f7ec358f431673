/*
 * Shows a sideways list of colour cards, each with its token, and keeps the chosen one in chosen_.
 * The constructor starts from the stored choice, builds the items and tints them; a tap goes
 * through choose(), which stores the new colour and tints the cards again.
 */
#include "lobby/colour_list.h"

#include <algorithm>

#include "engine/nodes/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "lobby/name_rows.h"
#include "lobby/stored_options.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace lobby {
namespace {

constexpr engine::Color3B kTint{245, 187, 10};
constexpr engine::Color3B kOwn{255, 255, 255};

}  // namespace

ColourList::ColourList(engine::Node& picture, ColourListLook look)
    : chosen_(storedChoice("compCoinNo", 0, kColours - 1, 0)) {
    // Never narrower than 100, the width of one card, even when the insets use up the picture.
    const float width = std::max(100.0f, picture.contentSize().width - 2 * look.inset);
    auto list = engine::ListView::create({width, 150}, engine::ScrollView::Direction::Horizontal);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setMargins({10, 0, 10, 0});
    list->setItemsMargin(40);
    list->setPosition(look.inset, picture.contentSize().height / 2 - look.drop);
    for (int k = 0; k < kColours; ++k) {
        // The token stands beside its card rather than on it, so that the card's tint leaves its colour
        // alone.
        auto item = engine::Node::make();
        item->setContentSize({100, 150});
        auto b = engine::Button::create("pcoin.png", "pcoin.png", "pcoin.png");
        b->setContentSize({100, 150});
        b->setPosition(50, 75);
        b->setTag(k);
        // The callback keeps `this`, so the list object must stay at its address while its buttons
        // can be tapped.
        b->setCallback([this, k](engine::Node*) { choose(k); });
        item->addChild(b);
        auto token = engine::Sprite::create(tokenPicture(k));
        token->setPosition(50, 75);
        item->addChild(token, 10);
        // Pushed in order of k, so that a colour number is also its button's index.
        buttons_.push_back(b.get());
        list->pushBackItem(item);
    }
    list->refreshLayout();
    list_ = list.get();
    picture.addChild(list, 5);
    tint();
}

void ColourList::glideIn() {
    list_->refreshLayout();
    // Starting from the right end gives the scroll back the whole row to cross.
    list_->jumpToRight();
    list_->scrollToLeft(3.0f);
}

void ColourList::choose(int colour) {
    if (colour < 0 || colour >= kColours) return;
    // A card with an action still running ignores the tap, so nothing is stored and no sound is
    // played.
    if (buttons_[static_cast<std::size_t>(colour)]->numberOfRunningActions() > 0) return;
    chosen_ = colour;
    GameUtils::get()->playSFX("click.mp3");
    // The same key that the constructor reads its first choice from.
    UserData::get()->setIntegerForKey("compCoinNo", chosen_);
    tint();
}

void ColourList::tint() {
    for (int k = 0; k < kColours; ++k) {
        // Sets every card, not just the two that changed, so it serves the first showing as well.
        buttons_[static_cast<std::size_t>(k)]->setColor(k == chosen_ ? kOwn : kTint);
    }
}

}  // namespace lobby
