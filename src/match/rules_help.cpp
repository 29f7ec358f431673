/*
 * Builds a scrolling list of rule pages once and then opens and closes it by the scale of
 * carrier_. In the constructor buildPage() turns a RulePage into a picture with labels, asking
 * lookOf() for the style and shownText() for the wording, and the list takes the pictures in
 * order. scrollToPage() and currentPage() convert between a page index and the position of the
 * list's container; they share one formula and have to change together.
 */
#include "match/rules_help.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"
#include "match/overlay_frame.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace match {
namespace {

constexpr engine::Color4B kOrange{250, 160, 23, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};

struct Look {
    const char* font = nullptr;
    float size = 0;
    engine::Size box;
    engine::Color4B colour;
    float outline = 0;
};

Look lookOf(const RuleText& t) {
    switch (t.style) {
        case RuleTextStyle::Title:
            return {"CarterOne.ttf", 60, {250, 100}, kOrange, 0};
        case RuleTextStyle::Caption:
            return {"CarterOne.ttf", 50, {190, 70}, kOrange, 1};
        case RuleTextStyle::BoardCaption:
            return {"CarterOne.ttf", 65, {130, 120}, kOrange, 1};
        case RuleTextStyle::Heading:
            return {"CarterOne.ttf", 50, {350, 80}, {251, 159, 23, 255}, 2};
        case RuleTextStyle::ModeHeading:
            return {"CarterOne.ttf", 50, {450, 80}, {251, 159, 23, 255}, 2};
        case RuleTextStyle::Note:
            return {"ObelixPro-cyr.ttf", 25, {250, 60}, {250, 152, 25, 255}, 2};
        case RuleTextStyle::Body:
            // Body is the one style that takes its size and box from the text itself; the others
            // ignore those fields.
            return {"arial.ttf", t.size, t.box, {255, 255, 255, 255}, 0};
        case RuleTextStyle::Footnote:
            return {"arial.ttf", 50, {450, 50}, {251, 159, 23, 255}, 0};
    }
    // Reached only when style holds a value that none of the cases names.
    return {"arial.ttf", 30, {}, {255, 255, 255, 255}, 0};
}

std::string shownText(const RuleText& t) {
    switch (t.style) {
        case RuleTextStyle::Heading:
        case RuleTextStyle::ModeHeading:
            // The number is added after translation, so one translated text serves all numbers:
            // number 2 gives the heading followed by " #2".
            return translate(t.text) + " #" + std::to_string(t.number);
        case RuleTextStyle::Footnote:
            return "# " + translate(t.text);
        default:
            return translate(t.text);
    }
}

std::shared_ptr<engine::Node> buildPage(const RulePage& page) {
    auto picture = engine::Sprite::create(page.picture);
    const float pw = picture->contentSize().width;
    for (const RuleText& t : page.texts) {
        const Look look = lookOf(t);
        auto label = GameUtils::createNewLabel(shownText(t), look.font, look.size, look.box,
                                               engine::text::HAlign::Center, engine::text::VAlign::Center);
        label->setTextColor(look.colour);
        if (look.outline > 0) label->enableOutline(kBlack, look.outline);
        if (t.style == RuleTextStyle::Title) label->enableShadow({255, 255, 255, 255}, {1, -3}, 0);
        // A negative x asks for the middle of the picture: on one 600 wide, -1 becomes 300. Zero
        // is an ordinary coordinate.
        label->setPosition(t.at.x < 0 ? pw / 2 : t.at.x, t.at.y);
        picture->addChild(label, 1);
    }
    return picture;
}

}  // namespace

RulesHelp::RulesHelp(engine::Node& parent, const RulesHelpOptions& options,
                     std::function<void()> onBackdrop) {
    const engine::Size s = engine::Director::instance().visibleSize();
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu_ = menu;
    carrier_ = engine::MenuItemSprite::create(engine::Sprite::create("overlay.png"),
                                              engine::Sprite::create("overlay.png"), nullptr,
                                              [onBackdrop = std::move(onBackdrop)](engine::Node*) {
                                                  if (onBackdrop) onBackdrop();
                                              });
    carrier_->setPosition(s.width / 2, s.height / 2);
    menu->addItem(carrier_);
    parent.addChild(menu_, options.z);
    const engine::Size c = carrier_->contentSize();

    if (options.backButton) {
        // The callback holds this, so the menu must not stay on the parent after the destructor
        // has run.
        auto back = ui::pictureButton("btn_back.png", [this] {
            playClick();
            close();
        });
        back->setTag(1);
        back->setPosition(58, c.height / 2 - 460);
        auto backMenu = engine::Menu::create({back});
        backMenu->setPosition(0, 0);
        carrier_->addChild(backMenu, 2);
    }
    auto frame = engine::Sprite::create("rule_bg.png");
    frame->setPosition(c.width / 2, c.height / 2 + 30);
    carrier_->addChild(frame, 1);
    list_ = engine::ListView::create({660, 773});
    list_->setPosition(41, 59);
    list_->setBounceEnabled(true);
    list_->setScrollBarEnabled(false);
    list_->setMargins({22, 15, 10, 10});
    frame->addChild(list_);
    for (const RulePage& page : options.pages) list_->pushBackItem(buildPage(page));
    list_->setItemsMargin(25);
    // Laid out after the pages and margins are set and before the jump, since where the top lies
    // depends on the height of all the pages together.
    list_->refreshLayout();
    list_->jumpToTop();
    carrier_->setScale(0);
}

RulesHelp::~RulesHelp() {
    menu_->removeFromParent();
}

void RulesHelp::open() {
    // Leaves the list alone, so reopening shows the place where the reader last stopped.
    carrier_->setScale(1);
}
void RulesHelp::close() {
    carrier_->setScale(0);
}
bool RulesHelp::isOpen() const {
    return carrier_->scale() > 0;
}
engine::Node& RulesHelp::carrier() const {
    return *carrier_;
}

int RulesHelp::pageCount() const {
    return static_cast<int>(list_->items().size());
}

engine::Node* RulesHelp::page(int index) const {
    // A negative index is caught before the cast, which would turn it into a huge unsigned number.
    return index < 0 ? nullptr : list_->item(static_cast<size_t>(index));
}

void RulesHelp::scrollToPage(int index) {
    // With five pages, index 9 becomes 4 and -3 becomes 0. The inner max keeps the upper bound at
    // 0 for an empty list, as std::clamp needs bounds in order.
    engine::Node* target = page(std::clamp(index, 0, std::max(0, pageCount() - 1)));
    if (!target) return;
    const engine::Rect box = target->boundingBox();
    // Say the page's upper edge is at 2000, the margin is 15 and the window is 773 high: top is
    // 2015 and the container goes to 773 - 2015 = -1242.
    const float top = box.maxY() + list_->margins().top;
    // The container's y that puts this page's top at the window's top.
    list_->setInnerPosition({list_->innerPosition().x, list_->contentSize().height - top});
}

int RulesHelp::currentPage() const {
    // The inverse of scrollToPage(): a container at -1242 in a window 773 high gives 2015 again, a
    // gap of 0 for that page.
    const float windowTop = list_->contentSize().height - list_->innerPosition().y;
    int best = 0;
    float nearest = INFINITY;
    for (int i = 0; i < pageCount(); ++i) {
        const float gap = std::fabs(page(i)->boundingBox().maxY() + list_->margins().top - windowTop);
        // The nearest page wins, since a reader may stop between two. The strict comparison gives
        // a tie to the earlier page, and an empty list yields 0.
        if (gap < nearest) nearest = gap, best = i;
    }
    return best;
}

}  // namespace match
