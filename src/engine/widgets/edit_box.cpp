/*
 * Keeps one line of UTF-8 text and redraws a label and a blinking caret from it. Setters and edits
 * here change a field and then call refresh(), which works out the label's style and the caret's
 * place afresh. Editing is a separate state: beginEditing() takes the keyboard, puts a watcher
 * node on the root and starts the blink timer, and endEditing() undoes all three. Enter, Back, a
 * tap elsewhere, disabling, leaving the scene and losing the keyboard all end there.
 */
#include "engine/widgets/edit_box.h"

#include <climits>
#include <cmath>

#include "engine/core/director.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {
constexpr const char* kCaretTimer = "caret";
constexpr const char* kEndTimer = "end-editing";
constexpr float kBlinkPeriod = 1.0f;  ///< seconds; the caret shows for the first half
constexpr float kCaretWidth = 2;

// The text is always well-formed UTF-8, so every byte that is not a continuation starts a character.
bool continues(char c) {
    // Continuation bytes have the form 10xxxxxx. In "é" (C3 A9), C3 masks to C0 and starts the
    // character, while A9 masks to 80 and continues it.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t countChars(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += continues(c) ? 0 : 1;
    return n;
}

// Cuts just before the start of character n + 1, so a character is never split. For "aéb" and n =
// 2 the third start is at byte 3, which gives the 3 bytes of "aé". The result points into `s` and
// must not outlive it.
std::string_view firstChars(std::string_view s, size_t n) {
    size_t end = 0;
    for (size_t seen = 0; end < s.size(); ++end) {
        if (!continues(s[end]) && seen++ == n) break;
    }
    return s.substr(0, end);
}

// Keeps what a single line in this mode accepts: no control characters, and only digits when numeric.
std::string acceptable(std::string_view utf8, EditBox::InputMode mode) {
    std::string out;
    for (char c : text::sanitizeUtf8(utf8)) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes of multi-byte characters are 0x80 or more, so this drops only ASCII controls such
        // as newline and tab.
        if (b < 0x20 || b == 0x7F) continue;
        if (mode == EditBox::InputMode::Numeric && (c < '0' || c > '9')) continue;
        out += c;
    }
    return out;
}

class Caret : public Node {
  public:
    void draw(RenderContext& ctx) override {
        if (!ctx.drawing || !ctx.renderer) return;
        const Size s = contentSize();
        const Vec2 corners[4] = {ctx.transform.apply({0, 0}), ctx.transform.apply({s.width, 0}),
                                 ctx.transform.apply({0, s.height}),
                                 ctx.transform.apply({s.width, s.height})};
        ctx.renderer->fillQuad(corners, ctx.displayColor());
    }
};

// Sits above everything on the scene while a box is being edited. It never takes a touch: it only tells
// the box, which ends its editing on the next frame, once the touch has gone where it was going.
class TapWatcher : public Node {
  public:
    // The weak pointer keeps the watcher, which the box itself holds, from keeping the box alive
    // in turn.
    explicit TapWatcher(std::weak_ptr<EditBox> box) {
        TouchHandler touch;
        touch.hitTest = false;
        touch.began = [box = std::move(box)](const Touch& t) {
            auto b = box.lock();
            if (b && b->isEditing() && !b->hitTest(t.location)) {
                // endEditing() removes this watcher, whose handler is still running here, so the
                // call is left to a timer on the box. If editing ends earlier by another path,
                // endEditing() unschedules that timer.
                b->scheduleOnce(
                    kEndTimer, [raw = b.get()](float) { raw->endEditing(); }, 0);
            }
            return false;
        };
        setTouchHandler(std::move(touch));
    }
};
}  // namespace

EditBox::EditBox(Size size, const std::string& background) : label_(make<Label>()), caret_(make<Caret>()) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    if (!background.empty()) {
        background_ = Sprite::create(background);
        addChild(background_, -1);
    }
    label_->setAnchorPoint({0, 0});
    addChild(label_);
    caret_->setVisible(false);
    addChild(caret_, 1);
    // This runs refresh(), so the background, label and caret must exist by now.
    setContentSize(size);
    TouchHandler touch;
    touch.began = [this](const Touch&) { return isEnabled() && !insideMovingScrollView(*this); };
    touch.ended = [this](const Touch& t) {
        if (hitTest(t.location)) beginEditing();
    };
    setTouchHandler(std::move(touch));
}

void EditBox::setContentSize(Size s) {
    Node::setContentSize(s);
    if (background_) {
        const Size pic = background_->contentSize();
        background_->setPosition(s.width / 2, s.height / 2);
        // An empty picture would mean dividing by zero, so its scale is left alone. The axes scale
        // separately: a 100x40 picture in a 300x40 box gets 3 and 1.
        if (pic.width > 0 && pic.height > 0) {
            background_->setScale(s.width / pic.width, s.height / pic.height);
        }
    }
    refresh();
}

void EditBox::setText(std::string_view utf8) {
    // Filters with Any whatever mode_ is, so text set from code may hold letters even in a numeric
    // box.
    const std::string clean = acceptable(utf8, InputMode::Any);
    text_ = maxLength_ != 0 ? std::string(firstChars(clean, maxLength_)) : clean;
    refresh();
}

void EditBox::setPlaceholder(std::string_view utf8) {
    placeholder_ = text::sanitizeUtf8(utf8);
    refresh();
}

void EditBox::setPlaceholderColor(Color4B c) {
    placeholderColor_ = c;
    refresh();
}

void EditBox::setTextColor(Color4B c) {
    textColor_ = c;
    refresh();
}

void EditBox::setFont(std::string font, float size) {
    // The label's style is where font and size are stored; refresh() starts from it and leaves
    // both as they are.
    text::TextStyle style = label_->style();
    style.font = std::move(font);
    style.size = size;
    label_->setStyle(style);
    refresh();
}

void EditBox::setMaxLength(size_t characters) {
    maxLength_ = characters;
    // Characters cut here are gone: raising the limit later does not bring them back.
    if (maxLength_ != 0 && countChars(text_) > maxLength_) text_ = std::string(firstChars(text_, maxLength_));
    refresh();
}

void EditBox::setTextAlignment(text::HAlign align) {
    align_ = align;
    refresh();
}

// The end of the text stays in sight: text wider than the box is aligned to its right edge.
void EditBox::refresh() {
    const Size box = contentSize();
    // The inset is taken off both sides: a box 100 wide leaves 84. A box narrower than 16 leaves
    // 0, not a negative width.
    const float room = std::max(0.0f, box.width - 2 * kInset);
    text::TextStyle style = label_->style();
    style.boxWidth = room;
    style.boxHeight = box.height;
    style.wrap = false;
    style.overflow = text::Overflow::None;
    style.vAlign = text::VAlign::Center;
    // The text is measured with a zero box instead of the label's, and that width is then compared
    // with `room`.
    text::TextStyle natural = style;
    natural.boxWidth = natural.boxHeight = 0;
    const float width = text_.empty() ? 0 : text::measure(text_, natural).width;
    style.hAlign = width > room ? text::HAlign::Right : align_;
    const Color4B c = text_.empty() ? placeholderColor_ : textColor_;
    style.color = {c.r, c.g, c.b, c.a};
    label_->setString(text_.empty() ? placeholder_ : text_);
    label_->setStyle(style);
    label_->setPosition(kInset, 0);

    const float height = std::min(box.height, style.size);
    caret_->setContentSize({kCaretWidth, height});
    // The caret follows the end of the text wherever the text stands.
    float end = std::min(width, room);
    // With room 84 and text 40 wide, the end is at 40 when left-aligned, 62 when centred and 84
    // when right-aligned. Text wider than the room keeps 84, the right edge.
    if (width <= room && align_ == text::HAlign::Center) end = (room + width) / 2;
    if (width <= room && align_ == text::HAlign::Right) end = room;
    caret_->setPosition(kInset + end, (box.height - height) / 2);
    // The caret takes the text colour even while the placeholder shows; the alpha is not passed
    // on.
    caret_->setColor({textColor_.r, textColor_.g, textColor_.b});
}

// --- editing ----------------------------------------------------------------------------------------------

void EditBox::beginEditing() {
    if (editing_ || !isRunning() || !isEnabled() || !Director::exists()) return;
    editing_ = true;
    // The handlers hold a bare `this`, so the focus has to be given up before the box goes;
    // onExit() does this through endEditing().
    Director::instance().setKeyboardFocus(
        this, [this](Key k) { onKey(k); }, [this](const std::string& typed) { insert(typed); });
    watcher_ = make<TapWatcher>(std::static_pointer_cast<EditBox>(self()));
    root()->addChild(watcher_, INT_MAX);
    blink_ = 0;
    caret_->setVisible(true);
    schedule(kCaretTimer, [this](float dt) { tickCaret(dt); });
}

void EditBox::endEditing() {
    if (!editing_) return;
    // Cleared first, so a call that comes back here during the clean-up returns at once.
    editing_ = false;
    if (Director::exists()) Director::instance().clearKeyboardFocus(this);
    if (watcher_) watcher_->removeFromParent();
    watcher_.reset();
    unschedule(kCaretTimer);
    unschedule(kEndTimer);
    caret_->setVisible(false);
}

void EditBox::onExit() {
    // Ends the editing before the base class handles the exit, so the watcher does not stay behind
    // on the root.
    endEditing();
    Widget::onExit();
}

void EditBox::onEnabledChanged() {
    if (!isEnabled()) endEditing();
}

bool EditBox::isCaretShown() const {
    return editing_ && caret_->isVisible();
}

// Another node may have taken the keyboard without telling this one.
void EditBox::tickCaret(float dt) {
    // The blink timer doubles as the check for lost focus. Without the return, the lines below
    // could show the caret that endEditing() has just hidden.
    if (Director::instance().keyboardFocus() != this) {
        endEditing();
        return;
    }
    // Keeps the phase below one period: 0.9 + 0.3 wraps to 0.2, which is in the visible half.
    blink_ = std::fmod(blink_ + dt, kBlinkPeriod);
    caret_->setVisible(blink_ < kBlinkPeriod / 2);
}

void EditBox::onKey(Key key) {
    switch (key) {
        case Key::Backspace:
            deleteBackward();
            break;
        case Key::Enter:
        case Key::Back:
            endEditing();
            break;
        default:
            break;
    }
}

void EditBox::insert(std::string_view utf8) {
    // Filtering comes before the limit, so refused characters use up no room. In numeric mode with
    // a limit of 5 and 3 characters present, "a12b3" becomes "123" and then "12".
    const std::string accepted = acceptable(utf8, mode_);
    const size_t have = countChars(text_);
    // Also keeps the unsigned subtraction below from wrapping around.
    if (maxLength_ != 0 && have >= maxLength_) return;
    const std::string_view added = maxLength_ != 0 ? firstChars(accepted, maxLength_ - have) : accepted;
    if (added.empty()) return;
    text_ += added;
    blink_ = 0;  // the caret shows while typing
    refresh();
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    while (!text_.empty() && continues(text_.back())) text_.pop_back();
    // The loop has dropped the continuation bytes, and this drops the byte that starts the
    // character: for "é" first A9, then C3. An accent stored as its own code point goes alone.
    if (!text_.empty()) text_.pop_back();
    blink_ = 0;
    refresh();
}

}  // namespace engine
