#pragma once
// Remembers the most recent measurements; the least recently used one goes first.
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/text_style.h"

namespace engine::text {

// Everything in the text and the style that can change the metrics.
std::string measureKey(std::string_view utf8, const TextStyle& style);

class MeasureCache {
  public:
    explicit MeasureCache(size_t capacity) : capacity_(capacity) {}

    std::optional<Metrics> find(const std::string& key);
    void store(std::string key, const Metrics& metrics);
    void clear();

  private:
    using Entry = std::pair<std::string, Metrics>;
    size_t capacity_;
    std::list<Entry> recent_;                                                 // most recent first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;  // views into recent_
};

}  // namespace engine::text
