#pragma once
// Pictures of laid-out text, shared by every label that shows the same text in the same style at the same
// pixels per unit. The most recently used stay, up to a budget of pixels, when no label shows them any
// more: a scene that is left and come back to (a board's hundred numbered cells) finds them drawn.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/text_style.h"

namespace engine {

class LabelPictures {
  public:
    explicit LabelPictures(std::size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    /// Everything in the text, the style and the density that can change the picture.
    static std::string key(std::string_view utf8, const text::TextStyle& style, float pixelsPerUnit);

    /// Null when that picture is not kept.
    TexturePtr find(const std::string& key);
    void store(std::string key, TexturePtr picture);
    std::size_t bytes() const { return bytes_; }

    static constexpr std::size_t kDefaultBudget = 8 << 20;

  private:
    using Entry = std::pair<std::string, TexturePtr>;
    static std::size_t bytesOf(const Texture& t) {
        return 4 * static_cast<std::size_t>(t.pixelWidth()) * static_cast<std::size_t>(t.pixelHeight());
    }

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> recent_;                                                 // most recent first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;  // views into recent_
};

}  // namespace engine
