/*
 * Lets the player step through the entry table with two arrows and shows the entry, and optionally
 * its prize, in a box. index_ and players_ are the state that changes: step() and setPlayers()
 * update them and then call show(), which rewrites the labels from entry() and prize(). The prize
 * comes from the rules for the chosen entry and room size.
 */
#include "lobby/entry_stepper.h"

#include "engine/actions/act.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/menu.h"
#include "rules/prizes.h"
#include "services/game_utils.h"
#include "services/translate.h"
#include "ui/house_style.h"

namespace lobby {
namespace {

constexpr const char* kFont = "ObelixProIt-cyr.ttf";
constexpr int kEntries = static_cast<int>(rules::kEntryAmounts.size());

std::shared_ptr<engine::Label> addText(engine::Node& box, const std::string& text, float size,
                                       engine::Vec2 anchor, engine::Vec2 at) {
    auto label = GameUtils::createNewLabel(text, kFont, size, {0, 0}, engine::text::HAlign::Left,
                                           engine::text::VAlign::Center);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    box.addChild(label, 1);
    return label;
}

}  // namespace

int randomRoomPrize(int entry, int players) {
    return rules::onlinePrize(entry, players == 3 ? 2 : players);
}

EntryStepper::EntryStepper(engine::Node& parent, engine::Menu& menu, engine::Vec2 at, const StepperLook& look)
    : look_(look) {
    box_ = engine::Sprite::create("textBg.png");
    box_->setPosition(at);
    parent.addChild(box_, 0);
    const engine::Size t = box_->contentSize();
    if (look_.showsPrize) {
        addText(*box_, translate("Win") + " :", 22, {0, 0}, {10, t.height / 2 + 5});
        prizeLabel_ = addText(*box_, "", 22, {0, 0}, {t.width / 2, t.height / 2 + 5});
        addText(*box_, translate("Entry") + " :", 22, {0, 0}, {10, t.height / 2 - 30});
        entryLabel_ = addText(*box_, "", 22, {0, 0}, {t.width / 2, t.height / 2 - 30});
    } else {
        addText(*box_, translate("Entry") + ":", 27, {0, 0.5f}, {15, t.height / 2});
        entryLabel_ = addText(*box_, "", 25, {0, 0.5f}, {t.width / 2 - 10, t.height / 2});
    }
    // Down is made first with tag 0, up second with tag 1. With the box at x 600 and a gap of 180
    // the arrows sit at 420 and 780. The menu holds them; minus_ and plus_ just point to them.
    for (const bool up : {false, true}) {
        auto arrow = ui::pictureButton(up ? "btn_max.png" : "btn_minn.png", [this, up] { step(up); });
        arrow->setPosition(at.x + (up ? look_.arrowGap : -look_.arrowGap), at.y);
        (up ? plus_ : minus_) = arrow.get();
        menu.addChild(arrow, 0, up ? 1 : 0);
    }
    // The value labels were made empty; this first call fills them.
    show();
}

EntryStepper::~EntryStepper() = default;

void EntryStepper::step(bool up) {
    engine::MenuItemSprite& a = arrow(up);
    // The press takes 0.15 + 0.15 seconds and taps within it are dropped, so a quick double tap
    // moves one step.
    if (a.numberOfRunningActions() > 0) return;
    if (look_.clicks) GameUtils::get()->playSFX("click.mp3");
    a.runAction(
        engine::act::sequence(engine::act::scaleTo(0.15, look_.press), engine::act::scaleTo(0.15, 1.0f)));
    const int next = index_ + (up ? 1 : -1);
    // The range is checked after the animation starts, so an arrow at the end of the table still
    // presses while index_ stays put: from 0, down gives -1 and returns.
    if (next < 0 || next >= kEntries) return;
    index_ = next;
    show();
}

void EntryStepper::setPlayers(int players) {
    players_ = players;
    show();
}

int EntryStepper::entry() const {
    return rules::kEntryAmounts[static_cast<std::size_t>(index_)];
}

int EntryStepper::prize() const {
    return look_.showsPrize ? randomRoomPrize(entry(), players_) : 0;
}

void EntryStepper::show() {
    entryLabel_->setString(std::to_string(entry()));
    if (prizeLabel_) prizeLabel_->setString(std::to_string(prize()));
}

}  // namespace lobby
