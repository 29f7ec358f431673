/*
 * Fills a scrolling list with the language names and acts on the one tapped. An entry's callback
 * passes its index to choose(), which either shows a short notice or stores the index and calls
 * rebuild_. That index ties the parts together: it is the place in kNames, the tag of the entry
 * and the stored value, and those below kChoosableLanguages can be picked. open() and close() work
 * on the frame that holds the list.
 */
#include "lobby/language_panel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/director.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "lobby/panel_frame.h"
#include "lobby/stored_options.h"
#include "services/game_utils.h"
#include "services/user_data.h"

namespace lobby {
namespace {

// The order matters, as the place is what gets stored: choosable languages must come first, and
// moving a name would change what an already stored index means.
constexpr std::array<std::string_view, kLanguages> kNames = {
    "English", "Hindi",  "Gujarati", "Bengali", "Tamil",      "Telugu",  "Malayalam",
    "Kannada", "French", "German",   "Arabic",  "Indonesian", "Spanish", "Italian"};
constexpr engine::Color4B kChoosable{250, 160, 23, 255};
constexpr engine::Color4B kComing{166, 166, 166, 255};
constexpr engine::Size kEntry{420, 60};
constexpr float kTitleDrop = 110;

void tell(const std::string& text) {
    // Without a director or a message box handler the text is dropped, and choose() still returns
    // its result.
    if (!engine::Director::exists()) return;
    if (auto& box = engine::Director::instance().platform().messageBox) box("", text);
}

}  // namespace

std::string languageName(int index) {
    if (index < 0 || index >= kLanguages) return {};
    std::string name(kNames[static_cast<std::size_t>(index)]);
    // toupper is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return name;
}

LanguagePanel::LanguagePanel(engine::Node& lobby, engine::Vec2 centre, std::function<void()> rebuild)
    : rebuild_(std::move(rebuild)) {
    frame_ = std::make_unique<PanelFrame>(lobby, centre, PanelLook{"rule_bg.png", 30, TitleLook{}}, [] {});
    engine::Sprite& bg = frame_->picture();
    const engine::Size s = bg.contentSize();
    // The title heads the dark page; the list fills the page below it.
    auto title = GameUtils::createNewLabel("LANGUAGES", "CarterOne.ttf", 60, {500, 100},
                                           engine::text::HAlign::Center, engine::text::VAlign::Center);
    title->setOverflow(engine::text::Overflow::Shrink);
    title->setTextColor(kChoosable);
    title->enableShadow({255, 255, 255, 255}, {1, -3});
    title->setPosition(s.width / 2, s.height - kTitleDrop);
    bg.addChild(title, 5);
    // Taking 130 off the width leaves 65 on the right to match the 65 on the left. A page 700 high
    // gives 700 - 110 - 140 = 450, and the height does not fall below one entry.
    auto list =
        engine::ListView::create({s.width - 130, std::max(kEntry.height, s.height - kTitleDrop - 140)});
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setMargins({0, 15, 0, 10});
    list->setItemsMargin(10);
    list->setGravity(engine::ListView::Gravity::CenterHorizontal);
    list->setPosition(65, 75);
    for (int i = 0; i < kLanguages; ++i) {
        auto entry = engine::Button::create("");
        entry->setContentSize(kEntry);
        entry->setTag(i);
        entry->setTitle(languageName(i), "CarterOne.ttf", 45);
        if (engine::Label* label = entry->titleLabel()) {
            label->setTextColor(i < kChoosableLanguages ? kChoosable : kComing);
            if (i < kChoosableLanguages) label->enableOutline({0, 0, 0, 255}, 1);
        }
        entry->setCallback([this, i](engine::Node*) { choose(i); });
        list->pushBackItem(entry);
    }
    list->refreshLayout();
    list_ = list.get();
    bg.addChild(list, 5);
}

LanguagePanel::~LanguagePanel() = default;

void LanguagePanel::open() {
    list_->jumpToTop();
    frame_->open();
}

void LanguagePanel::close() {
    frame_->close();
}

bool LanguagePanel::isOpen() const {
    return frame_->isOpen();
}

// Returns true just when a new index was stored. With the panel open and 0 stored, index 1 is
// stored and the lobby rebuilt, indexes 0 and 5 each bring a notice, and 14 is ignored.
bool LanguagePanel::choose(int index) {
    if (!isOpen() || index < 0 || index >= kLanguages) return false;
    if (index >= kChoosableLanguages) {
        tell("Cooming Soon...");
        return false;
    }
    if (index == storedChoice("launguage_id", 0, kChoosableLanguages - 1, 0)) {
        tell("Already Selected");
        return false;
    }
    // Stored before the rebuild, because the new texts are written in the stored language.
    UserData::get()->setIntegerForKey("launguage_id", index);
    if (rebuild_) rebuild_();
    return true;
}

}  // namespace lobby
