/*
 * Stacks chat rows in a scroll view with the newest at a fixed place at the bottom. Both add calls
 * build a row with makeRow and pass it to one routine, which moves the older rows up, grows the
 * scrolled content once that is needed and jumps to the newest. The view's container is the sole
 * list of rows, and its first child is taken as the oldest.
 */
#include "match/chat_history.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "services/game_utils.h"
#include "services/translate.h"

namespace match {
namespace {

constexpr float kRowStep = 120;
constexpr float kRowY = 35;
/// The history leaves this much of the screen's bottom to the text box.
constexpr float kBottom = 200;
/// A message that is longer than the row shrinks to stay inside it.
constexpr engine::Size kTextBox{530, 60};
constexpr engine::Size kNameBox{295, 40};

// `at` is the row's centre: at x 300 the 600 wide row spans 0 to 600, at x 468 it spans 168 to
// 768. `textX` is the left edge of the text inside the row.
std::shared_ptr<engine::Node> makeRow(const char* picture, engine::Vec2 at, float textX,
                                      const std::string& text, const std::string& name, bool nameRight) {
    auto row = engine::Sprite::create(picture);
    row->setContentSize({600, 92});
    row->setPosition(at);
    const float h = row->contentSize().height;

    auto message = GameUtils::createNewLabel(text, "arial.ttf", 27, kTextBox, engine::text::HAlign::Left,
                                             engine::text::VAlign::Center);
    message->setTextColor({0, 0, 0, 255});
    message->setAnchorPoint({0, 0.5f});
    message->setPosition(textX, h / 2);
    row->addChild(std::move(message), 1);

    auto sender = GameUtils::createNewLabel(
        name, "arial.ttf", 18, kNameBox, nameRight ? engine::text::HAlign::Right : engine::text::HAlign::Left,
        engine::text::VAlign::Center);
    sender->setBold(true);
    // The name's centre lies at y 46 + 56 = 102, just above the 92 high row.
    sender->setPosition(nameRight ? 600 - 170 : 170, h / 2 + 56);
    row->addChild(std::move(sender), 1);
    return row;
}

}  // namespace

ChatHistory::ChatHistory(engine::Node& layer, engine::Size screen, int z) : top_(screen.height - kBottom) {
    view_ = engine::ScrollView::create({screen.width, screen.height - kBottom});
    view_->setBounceEnabled(true);
    view_->setScrollBarEnabled(true);
    view_->setPosition(0, kBottom);
    layer.addChild(view_, z);
}

std::size_t ChatHistory::rows() const {
    return view_->container()->children().size();
}

void ChatHistory::addOwn(const std::string& text) {
    add(makeRow("sendBg.png", {300, kRowY}, 35, text, translate("You"), false));
}

void ChatHistory::addReceived(const std::string& name, const std::string& text) {
    add(makeRow("reciveBg.png", {468, kRowY}, 25, text, name, true));
}

void ChatHistory::add(std::shared_ptr<engine::Node> row) {
    engine::Node& rows = *view_->container();
    // The older rows move first, which frees the bottom place for the new one.
    for (const auto& old : rows.children()) old->setPositionY(old->position().y + kRowStep);
    if (!rows.children().empty()) {
        // In a view 824 high the eighth row lifts the oldest to 35 + 7 * 120 = 875, past the top;
        // the content becomes 965 high and grows by 120 with each later row.
        const float oldest = rows.children().front()->position().y;
        if (oldest >= top_) scrollable_ = true;
        if (scrollable_) view_->setInnerContainerSize({768, oldest + 90});
    }
    view_->addContent(std::move(row));
    view_->jumpToBottom();
}

}  // namespace match
