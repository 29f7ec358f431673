/*
 * Packs a text and the size-relevant parts of its style into a byte key, and keeps metrics under
 * such keys, dropping the least recently used when full. The hash index holds views into strings
 * owned by the list, so both must change together.
 */
#include "engine/text/measure_cache.h"

#include <cstring>
#include <type_traits>

namespace engine::text {
namespace {

template <class T>
void appendValue(std::string& key, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

// Length-prefixed, so no text can pass for another text followed by a font.
void appendText(std::string& key, std::string_view text) {
    appendValue(key, text.size());
    key.append(text);
}

}  // namespace

std::string measureKey(std::string_view utf8, const TextStyle& s) {
    std::string key;
    // With 8-byte sizes and 4-byte ints and floats, 64 covers the fixed part: 16 + 20 + 4 + 12,
    // and 12 more for a shadow.
    key.reserve(utf8.size() + s.font.size() + 64);
    appendText(key, utf8);
    appendText(key, s.font);
    for (float v : {s.size, s.boxWidth, s.boxHeight, s.lineSpacing, s.outline.width}) appendValue(key, v);
    for (bool b : {s.bold, s.underline, s.wrap, s.shadow.has_value()}) appendValue(key, b);
    for (int e : {static_cast<int>(s.hAlign), static_cast<int>(s.vAlign), static_cast<int>(s.overflow)}) {
        appendValue(key, e);
    }
    if (s.shadow) {
        for (float v : {s.shadow->dx, s.shadow->dy, s.shadow->blur}) appendValue(key, v);
    }
    return key;
}

std::optional<Metrics> MeasureCache::find(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    // Splicing relinks the node without copying it, so the iterator and the view in the index stay
    // valid.
    recent_.splice(recent_.begin(), recent_, found->second);
    return found->second->second;
}

void MeasureCache::store(std::string key, const Metrics& metrics) {
    if (capacity_ == 0 || index_.contains(key)) return;
    if (recent_.size() >= capacity_) {
        // The index entry goes first: its key is a view into the string that pop_back destroys.
        index_.erase(recent_.back().first);
        recent_.pop_back();
    }
    recent_.emplace_front(std::move(key), metrics);
    index_.emplace(recent_.front().first, recent_.begin());
}

void MeasureCache::clear() {
    index_.clear();
    recent_.clear();
}

}  // namespace engine::text
