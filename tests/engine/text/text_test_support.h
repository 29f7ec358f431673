/*
 * Turns a rasterised bitmap into facts a test can assert on: the box around its ink, and how many
 * pixels come close to a colour. The scans read pixels through one unchecked accessor and keep
 * their loops inside the bitmap's width and height. Apart from that, a scoped counter hooks into
 * GLib logging, so it has to exist before the text calls whose complaints it should catch.
 */
#pragma once
// Helpers for looking at what the text layer drew.
#include <glib.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/text/text_layout.h"

namespace engine::text::testing {

struct InkBounds {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool empty = true;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The index is not checked, so x and y must lie inside the bitmap. With a width of 10, pixel (3,
// 2) starts at byte (2 * 10 + 3) * 4 = 92.
inline const uint8_t* pixelAt(const Bitmap& b, int x, int y) {
    return &b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4];
}

// The bounds of the pixels at least minAlpha opaque, in rows [top, bottom) only.
inline InkBounds inkBoundsInRows(const Bitmap& b, int top, int bottom, uint8_t minAlpha = 24) {
    InkBounds ink;
    for (int y = std::max(top, 0); y < std::min(bottom, b.height); ++y) {
        for (int x = 0; x < b.width; ++x) {
            if (pixelAt(b, x, y)[3] < minAlpha) continue;
            // The first inked pixel replaces the zeroed bounds; otherwise std::min would hold left
            // and top at 0.
            if (ink.empty) ink = {x, y, x + 1, y + 1, false};
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x + 1);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    return ink;
}

inline InkBounds inkBounds(const Bitmap& b, uint8_t minAlpha = 24) {
    return inkBoundsInRows(b, 0, b.height, minAlpha);
}

// Counts pixels whose un-premultiplied colour is near `color`.
inline int countNear(const Bitmap& b, Rgba color, int tolerance = 40) {
    int count = 0;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const uint8_t* p = pixelAt(b, x, y);
            if (p[3] < 200) continue;
            const auto near = [&](uint8_t premultiplied, uint8_t want) {
                // Divides the alpha back out: a stored 100 at alpha 200 reads as 100 * 255 / 200 =
                // 127. The alpha floor above also rules out a division by zero.
                return std::abs(premultiplied * 255 / p[3] - want) <= tolerance;
            };
            if (near(p[0], color.r) && near(p[1], color.g) && near(p[2], color.b)) ++count;
        }
    }
    return count;
}

// Counts the warnings and criticals GLib-based libraries log while it lives.
class LibraryWarnings {
  public:
    LibraryWarnings() {
        for (size_t i = 0; i < kDomains.size(); ++i) {
            // GLib keeps the address of count_ until the destructor removes the handler. The
            // handler type picks the static overload of count.
            handlers_[i] = g_log_set_handler(kDomains[i], kLevels, &LibraryWarnings::count, &count_);
        }
    }
    ~LibraryWarnings() {
        for (size_t i = 0; i < kDomains.size(); ++i) g_log_remove_handler(kDomains[i], handlers_[i]);
    }
    // A copy would remove the same handler ids a second time.
    LibraryWarnings(const LibraryWarnings&) = delete;
    LibraryWarnings& operator=(const LibraryWarnings&) = delete;

    int count() const { return count_; }

  private:
    static constexpr std::array kDomains{"Pango", "GLib", "GLib-GObject"};
    static constexpr auto kLevels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL);
    static void count(const gchar*, GLogLevelFlags, const gchar*, gpointer data) {
        ++*static_cast<int*>(data);
    }

    std::array<guint, kDomains.size()> handlers_{};
    int count_ = 0;
};

}  // namespace engine::text::testing
