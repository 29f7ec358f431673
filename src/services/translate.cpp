/*
 * Looks up a text by its key and language number in one shared dictionary, and returns the key
 * itself when there is no translation. Until load() has succeeded, every text therefore comes back
 * unchanged.
 */
#include "services/translate.h"

#include <spdlog/spdlog.h>

#include "services/stored_values.h"

MultiLanguage& MultiLanguage::instance() {
    static MultiLanguage dictionary;
    return dictionary;
}

void MultiLanguage::load(std::string_view plistText) {
    std::string error;
    auto parsed = engine::plist::parse(plistText, &error);
    if (!parsed || !parsed->as<engine::plist::Dict>()) {
        spdlog::warn("translation dictionary not loaded: {}", error.empty() ? "not a dictionary" : error);
        // A failed reload also drops the entries loaded before.
        clear();
        return;
    }
    entries_ = std::move(*parsed);
}

const std::string* MultiLanguage::find(const std::string& key, int language) const {
    const engine::plist::Value* entry = entries_.find(key);
    // A negative language must be refused before the cast below would make it huge.
    if (!entry || language < 0) return nullptr;
    const auto* translations = entry->as<engine::plist::Array>();
    if (!translations || static_cast<size_t>(language) >= translations->size()) return nullptr;
    return (*translations)[static_cast<size_t>(language)].as<std::string>();
}

bool MultiLanguage::empty() const {
    const auto* dict = entries_.as<engine::plist::Dict>();
    return (dict == nullptr) || dict->empty();
}

std::string translate(std::string key) {
    const int language = stored::language();
    // The pointer leads into the dictionary and lasts only until the next load() or clear(), so
    // the text is copied out.
    if (const std::string* text = MultiLanguage::instance().find(key, language)) return *text;
    return key;
}
