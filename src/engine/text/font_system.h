#pragma once
// The one font map and Pango context the text layer lays out with. Pango objects are not
// thread-safe, so every use happens under lock().
#include <pango/pangocairo.h>

#include <cstdint>
#include <mutex>
#include <string>

#include "engine/text/pango_handles.h"

struct _FcConfig;  // NOLINT(bugprone-reserved-identifier): fontconfig's own name for its configuration

namespace engine::text {

class FontSystem {
  public:
    static FontSystem& instance();

    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;
    ~FontSystem();

    [[nodiscard]] std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }

    // Layouts made from this context measure the same at every pixel scale: metrics are
    // not hinted and glyph positions are not rounded.
    PangoContext* context() const { return context_.get(); }

    // Changes whenever the set of fonts changes; results computed before are stale.
    uint64_t generation() const { return generation_; }

    bool addDirectory(const std::string& dir);

  private:
    FontSystem();

    std::mutex mutex_;
    _FcConfig* config_ = nullptr;
    GObjectPtr<PangoFontMap> fontMap_;
    bool fontconfigMap_ = false;  // only a fontconfig map can take the app's font files
    GObjectPtr<PangoContext> context_;
    uint64_t generation_ = 0;
};

}  // namespace engine::text
