/*
 * Shows one of up to three pictures according to the enabled and touch state, and turns a touch
 * that begins and ends on the button into a callback. The touch methods set two flags and call
 * refresh(), which alone picks the picture and the zoom. Pictures and title hang on an inner node,
 * so the pressed zoom leaves the button's own scale untouched.
 */
#include "engine/widgets/button.h"

namespace engine {

namespace {
SpritePtr pictureOrNone(const std::string& name) {
    return name.empty() ? nullptr : Sprite::create(name);
}
}  // namespace

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled)
    : face_(make<Node>()) {
    setAnchorPoint({0.5f, 0.5f});
    // The pictures are the button's look, so they take its tint and opacity.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    face_->setCascadeOpacityEnabled(true);
    face_->setCascadeColorEnabled(true);
    face_->setAnchorPoint({0.5f, 0.5f});
    addChild(face_);
    // face_ must exist by now, as this ends in setContentSize(), which moves it.
    setPictures(normal, pressed, disabled);
    TouchHandler touch;
    touch.began = [this](const Touch& t) { return touchBegan(t); };
    touch.moved = [this](const Touch& t) { touchMoved(t); };
    touch.ended = [this](const Touch& t) { touchEnded(t); };
    touch.cancelled = [this](const Touch&) { touchCancelled(); };
    setTouchHandler(std::move(touch));
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    for (const auto& old : {normal_, pressedPicture_, disabled_}) {
        if (old) old->removeFromParent();
    }
    normal_ = Sprite::create(normal);
    pressedPicture_ = pictureOrNone(pressed);
    disabled_ = pictureOrNone(disabled);
    for (const auto& picture : {normal_, pressedPicture_, disabled_}) {
        if (picture) face_->addChild(picture, -1);
    }
    setContentSize(normal_->contentSize());
}

void Button::setContentSize(Size s) {
    Node::setContentSize(s);
    face_->setContentSize(s);
    // face_ is anchored at its middle, so placing it at the centre makes the zoom spread evenly: a
    // 200 by 80 box puts it at (100, 40).
    face_->setPosition(s.width / 2, s.height / 2);
    const Vec2 centre{s.width / 2, s.height / 2};
    for (const auto& picture : {normal_, pressedPicture_, disabled_}) {
        if (picture) picture->setPosition(centre);
    }
    if (title_) title_->setPosition(centre);
    refresh();
}

void Button::setTitle(std::string_view utf8, std::string font, float size) {
    if (!title_) {
        title_ = Label::create(utf8, std::move(font), size);
        title_->setPosition(contentSize().width / 2, contentSize().height / 2);
        face_->addChild(title_, 1);
        return;
    }
    // The same label is kept, so a pointer from titleLabel() stays good.
    title_->setString(utf8);
    title_->setFont(std::move(font));
    title_->setFontSize(size);
}

void Button::setPressedZoom(float factor) {
    // Zero, negative and NaN factors all fail the test and mean no zoom.
    zoom_ = factor > 0 ? factor : 1;
    refresh();
}

void Button::refresh() {
    const bool dim = !isEnabled();
    // Disabled wins over pressed: a button disabled under the finger drops its zoom, and shows the
    // normal picture if it has no disabled one.
    const bool highlighted = isHighlighted() && !dim;
    const Sprite* shown = normal_.get();
    if (dim && disabled_) {
        shown = disabled_.get();
    } else if (highlighted && pressedPicture_) {
        shown = pressedPicture_.get();
    }
    for (const auto& picture : {normal_, pressedPicture_, disabled_}) {
        if (picture) picture->setVisible(picture.get() == shown);
    }
    face_->setScale(highlighted ? zoom_ : 1);
}

bool Button::touchBegan(const Touch&) {
    if (!isEnabled() || insideMovingScrollView(*this)) return false;
    pressed_ = inside_ = true;
    refresh();
    return true;
}

void Button::touchMoved(const Touch& touch) {
    inside_ = hitTest(touch.location);
    refresh();
}

void Button::touchEnded(const Touch& touch) {
    // Worked out before the flags are cleared, and from the place of release rather than the last
    // move.
    const bool tapped = pressed_ && hitTest(touch.location) && isEnabled();
    pressed_ = inside_ = false;
    refresh();
    if (tapped && callback_) {
        auto keep = self();  // the callback may take the button off the screen
        // The copy lets the callback replace itself through setCallback() while it is still
        // running.
        auto callback = callback_;
        callback(this);
    }
}

void Button::touchCancelled() {
    pressed_ = inside_ = false;
    refresh();
}

}  // namespace engine
