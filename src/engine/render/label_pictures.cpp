/*
 * Builds byte-exact keys for pictures of text and keeps the pictures in a list ordered by last
 * use, with a hash index over it. A lookup moves its entry to the front, and a store drops entries
 * from the back until the byte total fits the budget again.
 */
#include "engine/render/label_pictures.h"

#include <cstring>

#include "engine/text/measure_cache.h"

namespace engine {

namespace {
template <class T>
void appendValue(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}
}  // namespace

// The measuring key holds all that places the glyphs; the colours and the density only paint them.
std::string LabelPictures::key(std::string_view utf8, const text::TextStyle& style, float pixelsPerUnit) {
    std::string key = text::measureKey(utf8, style);
    for (const text::Rgba& c :
         {style.color, style.outline.color, style.shadow ? style.shadow->color : text::Rgba{}}) {
        for (uint8_t v : {c.r, c.g, c.b, c.a}) appendValue(key, v);
    }
    appendValue(key, pixelsPerUnit);
    return key;
}

TexturePtr LabelPictures::find(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->second;
}

void LabelPictures::store(std::string key, TexturePtr picture) {
    if (!picture || index_.contains(key)) return;
    const std::size_t size = bytesOf(*picture);
    if (size > budget_) return;
    bytes_ += size;
    recent_.emplace_front(std::move(key), std::move(picture));
    // The index must view the key inside the list node; the parameter it came from has been moved
    // out of.
    index_.emplace(recent_.front().first, recent_.begin());
    while (bytes_ > budget_) {
        bytes_ -= bytesOf(*recent_.back().second);
        // Erased before the node is popped, because the index entry's key is a view into that
        // node's string.
        index_.erase(recent_.back().first);
        recent_.pop_back();
    }
}

}  // namespace engine
