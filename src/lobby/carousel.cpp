/*
 * Builds a page view with one button per card and restyles the cards as it scrolls. The scroll
 * listener runs fade(), which turns each page's distance from the centre into scale and opacity,
 * and tapped() reads that opacity back to decide whether a tap counts. Pages, cards_ and tags
 * share one index.
 */
#include "lobby/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/act.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"

namespace lobby {

float cardScale(float d) {
    return 1.0f - 0.0007f * d;
}

int cardOpacity(float d) {
    // The fraction is cut off: d = 80 gives 230 and d = 81 gives 229, so kTapOpacity lets a card
    // take taps up to about 80 from the centre. The clamp keeps far cards from wrapping when
    // fade() narrows the value to uint8_t.
    return std::clamp(static_cast<int>(255.0f - 0.31f * d), 0, 255);
}

Carousel::Carousel(engine::Node& lobby, engine::Size win, const std::vector<CardLook>& cards,
                   std::function<void(int)> onTap, CarouselLook look)
    : onTap_(std::move(onTap)), screenWidth_(win.width) {
    view_ = engine::PageView::create({win.width, look.view.height}, look.card);
    view_->setBounceEnabled(true);
    view_->setPageSpacing(-look.overlap);
    engine::placeBox(*view_, {0, (win.height - look.view.height) / 2 - look.lift});
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int tag = static_cast<int>(i);
        auto page = engine::Node::make<engine::Node>();
        page->setContentSize(look.card);
        auto card = engine::Button::create(cards[i].picture, cards[i].picture, cards[i].picture);
        card->setContentSize(look.card);
        card->setPressedZoom(1);
        card->setCascadeOpacityEnabled(true);
        card->setPosition(look.card.width / 2, look.card.height / 2);
        // The callback keeps `this`, so the carousel must stay at its address for as long as its
        // buttons can be tapped.
        card->setCallback([this, tag](engine::Node*) { tapped(tag); });
        addTitle(*card, cards[i].title);
        cards_.push_back(card.get());
        page->addChild(card, 0, tag);
        view_->addPage(page);
    }
    view_->setCurrentPageIndex(0);
    view_->setScrollListener([this] { fade(); });
    lobby.addChild(view_, 0);
    // Styles the cards once by hand, before any scrolling has called the listener.
    fade();
}

engine::Button* Carousel::card(int index) const {
    return index >= 0 && index < cardCount() ? cards_[static_cast<std::size_t>(index)] : nullptr;
}

void Carousel::tapped(int index) {
    engine::Button& c = *cards_[static_cast<std::size_t>(index)];
    if (c.numberOfRunningActions() > 0 || c.opacity() < kTapOpacity) return;
    if (onTap_) onTap_(index);
}

// NOLINTNEXTLINE(readability-make-member-function-const): bounces one of its cards
void Carousel::press(int index) {
    if (engine::Button* c = card(index)) {
        c->runAction(
            engine::act::sequence(engine::act::scaleTo(0.15, 0.96f), engine::act::scaleTo(0.15, 1.0f)));
    }
}

void Carousel::fade() {
    const float inner = view_->innerPosition().x;
    for (std::size_t i = 0; i < view_->pages().size(); ++i) {
        const engine::Node& page = *view_->pages()[i];
        const float pageWidth = page.contentSize().width;
        const float x = inner + page.boundingBox().origin.x;
        // Pages wholly off the screen are skipped and keep their last look.
        if (x <= -pageWidth || x >= screenWidth_) continue;
        // Compares left edges: on a screen 768 wide, a page 448 wide is centred at x = 160.
        const float d = std::abs(x - (screenWidth_ / 2 - pageWidth / 2));
        engine::Button& c = *cards_[i];
        c.setScale(cardScale(d));
        c.setOpacity(static_cast<uint8_t>(cardOpacity(d)));
    }
}

}  // namespace lobby
