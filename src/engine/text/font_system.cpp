/*
 * Sets up the shared Pango font map and context, and adds font directories to them while the
 * program runs. The app's fonts go into a private fontconfig configuration, which works only if
 * Pango can supply a fontconfig-based map; otherwise a default map still lays out text but
 * addDirectory refuses.
 */
#include "engine/text/font_system.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

#include "engine/text/text_layout.h"

namespace engine::text {
namespace {

// Valid only while fontconfigMap_ is true.
PangoFcFontMap* asFcFontMap(PangoFontMap* map) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a GObject downcast the caller checked
    return reinterpret_cast<PangoFcFontMap*>(map);
}

// Hinting fits glyphs to the pixel grid of one size, so a layout made at one size and drawn scaled
// would measure wrongly.
Handle<cairo_font_options_t> scaleIndependentOptions() {
    Handle<cairo_font_options_t> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    return options;
}

}  // namespace

FontSystem& FontSystem::instance() {
    static FontSystem system;
    return system;
}

// A private fontconfig configuration keeps the app's own fonts out of other users of the
// process-wide one.
FontSystem::FontSystem()
    : config_(FcInitLoadConfigAndFonts()),
      fontMap_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)),
      fontconfigMap_(fontMap_ != nullptr) {
    // Done before the context exists, so that no font is looked up in the default configuration.
    if (fontconfigMap_ && config_) pango_fc_font_map_set_config(asFcFontMap(fontMap_.get()), config_);
    if (!fontMap_) fontMap_.reset(pango_cairo_font_map_new());
    context_.reset(pango_font_map_create_context(fontMap_.get()));
    pango_cairo_context_set_font_options(context_.get(), scaleIndependentOptions().get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

// The map uses the configuration, so both Pango objects must go first; left to the members' own
// destructors they would outlive it.
FontSystem::~FontSystem() {
    context_.reset();
    fontMap_.reset();
    if (config_) FcConfigDestroy(config_);
}

bool FontSystem::addDirectory(const std::string& dir) {
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) {
        spdlog::warn("text: font directory '{}' is missing", dir);
        return false;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): fontconfig's strings are unsigned char
    const auto* path = reinterpret_cast<const FcChar8*>(dir.c_str());
    if (!fontconfigMap_ || !config_ || FcConfigAppFontAddDir(config_, path) == 0) {
        spdlog::warn("text: could not add fonts from '{}'", dir);
        return false;
    }
    // Pango caches font matches, so the map and then the context have to be told, or existing
    // lookups would miss the new fonts.
    pango_fc_font_map_config_changed(asFcFontMap(fontMap_.get()));
    pango_context_changed(context_.get());
    // Raised only on success, so a failed call leaves earlier results valid.
    ++generation_;
    spdlog::debug("text: added fonts from '{}'", dir);
    return true;
}

bool registerFontDirectory(const std::string& dir) {
    FontSystem& fonts = FontSystem::instance();
    // addDirectory does not lock by itself, and the mutex is not recursive: a caller already
    // holding the lock must not come through here.
    const auto lock = fonts.lock();
    return fonts.addDirectory(dir);
}

}  // namespace engine::text
