#pragma once
// A single line of text the player types into. A tap focuses it and takes the keyboard: while it is
// focused, keys and typed text go to it alone. Enter, Back or a tap anywhere else ends the editing. The
// length limit counts characters (code points), not bytes.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/key.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

class EditBox : public Widget {
  public:
    enum class InputMode { Any, Numeric };
    /// Space between the box's left edge and the text.
    static constexpr float kInset = 8;

    /// `background` (a sheet frame or file) is stretched over the box.
    explicit EditBox(Size size, const std::string& background = {});
    static std::shared_ptr<EditBox> create(Size size, const std::string& background = {}) {
        return make<EditBox>(size, background);
    }

    /// Sets the text without calling back; it is cut to the length limit.
    void setText(std::string_view utf8);
    const std::string& text() const { return text_; }
    void setPlaceholder(std::string_view utf8);
    void setPlaceholderColor(Color4B c);
    void setTextColor(Color4B c);
    void setFont(std::string font, float size);
    /// In characters; 0 means no limit.
    void setMaxLength(size_t characters);
    size_t maxLength() const { return maxLength_; }
    /// Numeric accepts only the digits 0-9.
    void setInputMode(InputMode mode) { mode_ = mode; }
    /// Where the text and the placeholder stand in the box while they fit (left by default); a wider text
    /// keeps its end in sight.
    void setTextAlignment(text::HAlign align);

    /// Takes the keyboard; only while on the running scene.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    /// Adds text as if typed: what the mode refuses and what passes the length limit is dropped.
    void insert(std::string_view utf8);
    /// Removes the last character.
    void deleteBackward();

    /// The label showing the text, or the placeholder while the text is empty.
    Label* label() const { return label_.get(); }
    /// Whether the caret shows right now (it blinks while editing).
    bool isCaretShown() const;

    void setContentSize(Size s) override;
    void onExit() override;

  protected:
    void onEnabledChanged() override;

  private:
    void onKey(Key key);
    void refresh();
    void tickCaret(float dt);

    SpritePtr background_;
    LabelPtr label_;
    NodePtr caret_;
    NodePtr watcher_;  ///< on top of the scene while editing, to notice taps elsewhere
    std::string text_;
    std::string placeholder_;
    Color4B textColor_{255, 255, 255, 255};
    Color4B placeholderColor_{166, 166, 166, 255};
    size_t maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    text::HAlign align_ = text::HAlign::Left;
    bool editing_ = false;
    float blink_ = 0;
};

using EditBoxPtr = std::shared_ptr<EditBox>;

}  // namespace engine
