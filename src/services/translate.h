#pragma once
// The interface texts in the player's language, from the dictionary "MultiLanguage.plist": each English text
// maps to an array of translations indexed by the stored language id.
#include <string>

#include "engine/io/plist.h"

/// The dictionary, loaded once at launch and kept for the whole run.
class MultiLanguage {
  public:
    static MultiLanguage& instance();
    /// Loads the dictionary from the plist text; a missing or broken file leaves it empty.
    void load(std::string_view plistText);
    void clear() { entries_ = engine::plist::Dict{}; }
    /// The translation at `language`, or null when the text has none there.
    const std::string* find(const std::string& key, int language) const;
    bool empty() const;

  private:
    engine::plist::Value entries_;
};

std::string translate(std::string key);
