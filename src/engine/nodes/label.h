#pragma once
// Text on screen. The content size is the measured size of the text in its style, known at once and cheap;
// the picture is drawn only when the label is first drawn, at the screen's pixels per unit, and again after
// the text, the style or the screen's density changes. Setting what the label already shows changes nothing,
// so that a view may set its labels every frame without laying them out again.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/render/texture.h"
#include "engine/text/text_style.h"

namespace engine {

class Renderer;

class Label : public Node {
  public:
    using Overflow = text::Overflow;

    Label();
    Label(std::string_view utf8, text::TextStyle style);

    /// `Label::create("Play", "CarterOne.ttf", 32)`, then setters for the rest.
    static std::shared_ptr<Label> create(std::string_view utf8, std::string font, float size);
    /// Everything at once, from a style made beforehand (a house style, say).
    static std::shared_ptr<Label> create(std::string_view utf8, const text::TextStyle& style);

    /// Ill-formed UTF-8 is shown with a replacement character per bad sequence.
    void setString(std::string_view utf8);
    const std::string& string() const { return text_; }

    void setStyle(const text::TextStyle& style);
    const text::TextStyle& style() const { return style_; }
    void setFont(std::string font);
    void setFontSize(float size);
    /// The box the text is laid out in; 0 leaves that direction unbounded.
    void setDimensions(float width, float height);
    void setOverflow(Overflow overflow);
    void setWrap(bool on);
    void setBold(bool on);
    void setUnderline(bool on);
    void setLineSpacing(float extra);
    /// The colour of the glyphs, drawn into the picture; the node's tint (setColor) multiplies it on screen.
    void setTextColor(Color4B color);
    Color4B textColor() const;
    void enableOutline(Color4B color, float width);
    /// `offset` is in design units, y up: (2, -2) casts the shadow right and down.
    void enableShadow(Color4B color = {0, 0, 0, 128}, Vec2 offset = {2, -2}, float blur = 0);

    /// The font size used after Shrink made the text fit.
    float appliedFontSize() const { return appliedSize_; }
    int lineCount() const { return lines_; }

    /// The picture of the text, or null until it has been drawn once (and while there is nothing to show).
    const Texture* texture() const { return texture_.get(); }

    void draw(RenderContext& ctx) override;
    NodeLook look() const override { return {{}, text_}; }

  private:
    void restyle();
    void rasterize(Renderer& renderer);
    bool mayBeSeen(const RenderContext& ctx) const;

    std::string text_;
    text::TextStyle style_;
    float appliedSize_ = 0;
    int lines_ = 0;
    TexturePtr texture_;
    bool stale_ = true;    ///< text or style changed since the picture was drawn
    float rasterPpu_ = 0;  ///< the pixels per unit the picture was drawn at
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace engine
