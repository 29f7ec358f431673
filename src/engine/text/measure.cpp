#include "engine/text/font_system.h"
#include "engine/text/layout_builder.h"
#include "engine/text/measure_cache.h"
#include "engine/text/text_layout.h"

namespace engine::text {
namespace {

// Labels are measured far more often than their text changes. A scene measures each of its few hundred
// labels after several of its settings, and coming back to a scene should find every one of them.
constexpr size_t kRememberedMeasurements = 8192;

}  // namespace

Metrics measure(std::string_view utf8, const TextStyle& style) {
    FontSystem& fonts = FontSystem::instance();
    // The key is made from the raw input: sanitising is deterministic, so a hit skips it.
    std::string key = measureKey(utf8, style);
    const auto lock = fonts.lock();
    static MeasureCache cache(kRememberedMeasurements);
    static uint64_t cachedGeneration = 0;
    if (cachedGeneration != fonts.generation()) {
        cache.clear();
        cachedGeneration = fonts.generation();
    }
    if (const auto known = cache.find(key)) return *known;
    const Metrics metrics = layOut(fonts.context(), displayText(utf8), saneStyle(style)).metrics;
    cache.store(std::move(key), metrics);
    return metrics;
}

}  // namespace engine::text
