#pragma once
// The rules help: illustrated pages in a vertical list over a dimmed screen, opened and closed by scaling
// its carrier between 0 and 1 (it is never made invisible). The list keeps its place between openings.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class ListView;
class MenuItemSprite;
}  // namespace engine

namespace match {

/// How a text on a rule page looks.
enum class RuleTextStyle { Title, Caption, BoardCaption, Heading, ModeHeading, Note, Body, Footnote };

struct RuleText {
    RuleTextStyle style;
    std::string text;  ///< English; translated when shown. A heading gets " #N" after its word.
    engine::Vec2 at;   ///< in the page picture; x below 0 means its middle
    float size = 0;    ///< bodies only
    engine::Size box;  ///< bodies only
    int number = 0;    ///< headings and footnotes
};

struct RulePage {
    std::string picture;
    std::vector<RuleText> texts;
};

/// The Ludo help: a title page, eight pages of general rules, two for Quick and two for Arrow.
std::vector<RulePage> ludoRulePages();

struct RulesHelpOptions {
    std::vector<RulePage> pages;
    int z = 2000;            ///< of the carrier's menu on its parent
    bool backButton = true;  ///< the help's own back button, which closes it
};

class RulesHelp {
  public:
    /// Built closed on `parent`; a tap beside the pages calls `onBackdrop`.
    RulesHelp(engine::Node& parent, const RulesHelpOptions& options, std::function<void()> onBackdrop);
    RulesHelp(const RulesHelp&) = delete;
    RulesHelp& operator=(const RulesHelp&) = delete;
    ~RulesHelp();

    void open();
    void close();
    bool isOpen() const;

    int pageCount() const;
    engine::Node* page(int index) const;
    /// Brings page `index` to the top of the list (clamped to the list's ends).
    void scrollToPage(int index);
    /// The page whose top is nearest the top of the list's window.
    int currentPage() const;

    engine::Node& carrier() const;
    engine::ListView& list() const { return *list_; }

  private:
    std::shared_ptr<engine::Node> menu_;
    std::shared_ptr<engine::MenuItemSprite> carrier_;
    std::shared_ptr<engine::ListView> list_;
};

}  // namespace match
