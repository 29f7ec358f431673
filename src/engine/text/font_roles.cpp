#include "engine/text/font_roles.h"

#include <pango/pango.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <set>
#include <string>

namespace engine::text {
namespace {

// Factors were chosen against the metric-compatible sans: each stand-in is no wider than
// the font it replaces, with a similar cap height, and lines pitched so that accents and
// descenders of the fallback scripts are not cut.
constexpr FontRole kTitle{"Cherry Bomb", PANGO_WEIGHT_NORMAL, 1.0f, 1.15f};
constexpr FontRole kRounded{"Dosis", PANGO_WEIGHT_ULTRABOLD, 1.05f, 1.2f};
constexpr FontRole kPlain{"Liberation Sans", PANGO_WEIGHT_NORMAL, 1.0f, 1.15f};

struct NamedRole {
    std::string_view name;
    const FontRole* role;
};

constexpr std::array kRoles{
    NamedRole{"ObelixPro-cyr.ttf", &kTitle},
    NamedRole{"CarterOne.ttf", &kTitle},
    NamedRole{"Marker Felt.ttf", &kTitle},
    NamedRole{"ObelixProIt-cyr.ttf", &kRounded},
    NamedRole{"Arial Rounded MT Bold", &kRounded},
    NamedRole{"Arial", &kRounded},
    NamedRole{"", &kRounded},
    NamedRole{"arial.ttf", &kPlain},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view baseName(std::string_view name) {
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// Each unknown name is reported once, not on every measurement.
void reportUnknown(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> seen;
    const std::lock_guard lock(mutex);
    if (seen.emplace(name).second) spdlog::debug("text: unknown font '{}', using {}", name, kRounded.family);
}

}  // namespace

const FontRole& fontRoleFor(std::string_view name) {
    const std::string_view base = baseName(name);
    for (const NamedRole& entry : kRoles) {
        if (equalsIgnoringCase(entry.name, base)) return *entry.role;
    }
    reportUnknown(name);
    return kRounded;
}

}  // namespace engine::text
