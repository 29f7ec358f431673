#pragma once
// The language list: English and Hindi can be chosen, the others are listed as coming. A choice stores
// "launguage_id" and has the lobby built again, so that every text is written in the new language.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class ListView;
class MenuItemSprite;
class Node;
}  // namespace engine

namespace lobby {

class PanelFrame;

inline constexpr int kLanguages = 14;
/// Languages with a column in the dictionary.
inline constexpr int kChoosableLanguages = 2;

/// The name shown for language `index` (upper case), or empty outside the list.
std::string languageName(int index);

class LanguagePanel {
  public:
    /// Built closed on `lobby` at `centre`; `rebuild` builds the lobby again after a change.
    LanguagePanel(engine::Node& lobby, engine::Vec2 centre, std::function<void()> rebuild);
    ~LanguagePanel();
    // Its buttons call back into it by address.
    LanguagePanel(const LanguagePanel&) = delete;
    LanguagePanel& operator=(const LanguagePanel&) = delete;

    void open();
    void close();
    bool isOpen() const;
    /// A tapped entry: returns whether the language changed.
    bool choose(int index);

    engine::ListView& list() const { return *list_; }

  private:
    std::function<void()> rebuild_;
    std::unique_ptr<PanelFrame> frame_;
    engine::ListView* list_ = nullptr;
};

}  // namespace lobby
