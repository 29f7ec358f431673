#pragma once
// A picture that can be tapped. While the finger is down on it, it shows its pressed picture (or its normal
// one) zoomed about its centre; releasing inside calls back. Its pictures and title follow its tint and
// opacity. A button at opacity 0 still takes touches; a hidden one takes none.
#include <memory>
#include <string>
#include <string_view>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

class Button : public Widget {
  public:
    /// Pictures by sheet frame or file name; an empty pressed or disabled name shows the normal picture.
    explicit Button(const std::string& normal, const std::string& pressed = {},
                    const std::string& disabled = {});

    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = {},
                                          const std::string& disabled = {}) {
        return make<Button>(normal, pressed, disabled);
    }

    /// Called when a touch that began on the button ends on it.
    void setCallback(WidgetCallback callback) { callback_ = std::move(callback); }
    /// The box follows the normal picture.
    void setPictures(const std::string& normal, const std::string& pressed = {},
                     const std::string& disabled = {});

    /// A title centred on the button, made on first use.
    void setTitle(std::string_view utf8, std::string font, float size);
    /// Null until a title is set.
    Label* titleLabel() const { return title_.get(); }

    /// The zoom while pressed, as a multiple of the button's own size; 1 turns the zoom off.
    void setPressedZoom(float factor);
    /// Whether the pressed look shows: a touch began on the button and the finger is over it.
    bool isHighlighted() const { return pressed_ && inside_; }

    void setContentSize(Size s) override;

  protected:
    void onEnabledChanged() override { refresh(); }

  private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled();
    void refresh();

    NodePtr face_;  ///< holds the pictures and the title; zoomed while pressed
    SpritePtr normal_, pressedPicture_, disabled_;
    LabelPtr title_;
    WidgetCallback callback_;
    float zoom_ = 1.1f;
    bool pressed_ = false;  ///< a touch that began here is down
    bool inside_ = false;   ///< and is over the button
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine
