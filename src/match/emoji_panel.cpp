/*
 * Builds the whole panel once, hidden, and afterwards only shows or hides it. The constructor
 * hangs a tap-catching backdrop and a box picture on one carrier node, and three builders fill the
 * box with buttons, noting each button's raw pointer by tag. A tap runs the button's own callback,
 * which passes the phrase number or the picture on to the matching function in choices_. Those
 * callbacks hold `this`, so the panel must outlive the buttons' time on the layer.
 */
#include "match/emoji_panel.h"

#include "engine/nodes/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/menu.h"
#include "match/overlay_frame.h"
#include "ui/house_style.h"

namespace match {
namespace {

// Indexed by tag, which is the face less one: face 3 has tag 2 and stands at x 272. Raising
// kDiceFaces without adding numbers here would put the new faces at x 0.
constexpr std::array<float, protocol::ChatPicture::kDiceFaces> kDiceX{90, 181, 272, 363, 454, 546};

template <std::size_t N, class T>
T* pick(const std::array<T*, N>& list, int tag) {
    // With six entries, tags 0 to 5 give the stored pointer, while -1 and 6 give null.
    return tag >= 0 && tag < static_cast<int>(N) ? list[static_cast<std::size_t>(tag)] : nullptr;
}

}  // namespace

EmojiPanel::EmojiPanel(engine::Node& layer, int z, engine::Size screen, float phrasesY, Choices choices,
                       std::function<void()> onBackdrop)
    : choices_(std::move(choices)) {
    carrier_ = engine::Node::make<engine::Node>();
    carrier_->setContentSize(screen);
    addTapCatcher(*carrier_, "overlay.png", 255, std::move(onBackdrop));
    auto box = engine::Sprite::create("emojibox.png");
    box->setPosition(screen.width / 2, screen.height / 2 - 90);
    addPhrases(*box, phrasesY);
    addEmoji(*box);
    addDiceFaces(*box);
    carrier_->addChild(std::move(box), 100);
    layer.addChild(carrier_, z);
    hideOverlay(*carrier_);
}

EmojiPanel::~EmojiPanel() {
    // The layer holds the carrier too, so releasing carrier_ alone would leave buttons on screen
    // whose callbacks point into a destroyed panel.
    carrier_->removeFromParent();
}

void EmojiPanel::addPhrases(engine::Node& box, float y) {
    auto list = engine::ListView::create({380, 432});
    list->setPosition(15, y);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setMargins({30, 10, 0, 15});
    list->setItemsMargin(17);
    list->setGravity(engine::ListView::Gravity::Left);
    for (int tag = 0; tag < kChatPhrases; ++tag) {
        auto button = engine::Button::create("emojitextBox2.png", "emojitextBox2.png", "emojitextBox2.png");
        button->setContentSize({310, 60});
        button->setTag(tag);
        ui::addCaption(*button, titleText(chatPhrase(tag), 20));
        button->setCallback([this, tag](engine::Node*) {
            // Calling an empty std::function throws, so a tap does nothing when no handler was
            // supplied.
            if (choices_.phrase) choices_.phrase(tag);
        });
        phrases_[static_cast<std::size_t>(tag)] = button.get();
        list->pushBackItem(std::move(button));
    }
    box.addChild(std::move(list), 100);
}

void EmojiPanel::addEmoji(engine::Node& box) {
    auto grid = engine::ScrollView::create({230, 432});
    grid->setPosition(395, 11);
    grid->setBounceEnabled(true);
    grid->setInnerContainerSize({230, 530});
    for (int tag = 0; tag < protocol::ChatPicture::kEmojis; ++tag) {
        const protocol::ChatPicture picture{protocol::ChatPicture::Kind::Emoji, tag + 1};
        const std::string frame = picture.frameName();
        auto button = engine::Button::create(frame, frame, frame);
        const engine::Size s = button->contentSize();
        button->setScale(0.6f);
        button->setTag(tag);
        // Two columns and five rows, the first emoji at the lower left.
        const int row = tag / 2;
        // For a frame 130 wide and 150 high, tag 3 is column 1, row 1: x = 1.6 * 130 / 1.3 = 160
        // and y = 150 / 1.5 * 2 = 200.
        button->setPosition(static_cast<float>(tag % 2 + 0.6) * s.width / 1.3f,
                            s.height / 1.5f * static_cast<float>(row + 1));
        button->setCallback([this, picture](engine::Node*) {
            if (choices_.picture) choices_.picture(picture);
        });
        emoji_[static_cast<std::size_t>(tag)] = button.get();
        grid->addContent(std::move(button));
    }
    // Rows are stacked upwards, so the view starts at the last emoji and the first ones lie at the
    // far end of the scroll.
    grid->jumpToTop();
    box.addChild(std::move(grid), 100);
}

void EmojiPanel::addDiceFaces(engine::Node& box) {
    const float y = box.contentSize().height / 2 + 218;
    for (int tag = 0; tag < protocol::ChatPicture::kDiceFaces; ++tag) {
        const protocol::ChatPicture picture{protocol::ChatPicture::Kind::DiceFace, tag + 1};
        auto button = ui::pictureButton(
            picture.frameName(),
            [this, picture] {
                if (choices_.picture) choices_.picture(picture);
            },
            150);
        button->setScale(0.8f);
        button->setTag(tag);
        button->setPosition(kDiceX[static_cast<std::size_t>(tag)], y);
        dice_[static_cast<std::size_t>(tag)] = button.get();
        auto menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        box.addChild(std::move(menu), 100);
    }
}

void EmojiPanel::open() {
    showOverlay(*carrier_);
}

void EmojiPanel::close() {
    hideOverlay(*carrier_);
}

bool EmojiPanel::isOpen() const {
    // Either sign is enough: the panel counts as closed only when it is invisible and its scale is
    // not 1.
    return carrier_->isVisible() || carrier_->scale() == 1;
}

engine::Button* EmojiPanel::phraseButton(int tag) const {
    return pick(phrases_, tag);
}

engine::Button* EmojiPanel::emojiButton(int tag) const {
    return pick(emoji_, tag);
}

engine::MenuItemSprite* EmojiPanel::diceButton(int tag) const {
    return pick(dice_, tag);
}

}  // namespace match
