// The language list: which entries change the language, and the names shown.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "lobby/language_panel.h"
#include "services/user_data.h"

namespace {

TEST(LanguageNames, UpperCasedAndEmptyOutsideTheList) {
    // The list ends at 13, so 14 and -1 are the nearest indexes outside it.
    const std::pair<int, const char*> cases[] = {{0, "ENGLISH"},  {1, "HINDI"}, {5, "TELUGU"},
                                                 {13, "ITALIAN"}, {14, ""},     {-1, ""}};
    for (const auto& [index, name] : cases) EXPECT_EQ(lobby::languageName(index), name) << index;
}

TEST(LanguagePanel, OnlyAnotherChoosableLanguageRebuildsTheLobby) {
    struct Case {
        int stored, tapped;
        bool changes;
    };
    // Switching between 0 and 1 counts as a change. Tapping the current language does not, and 2
    // and 13 have rows but are refused.
    const Case cases[] = {{0, 1, true},  {1, 0, true},  {0, 0, false},
                          {1, 1, false}, {0, 2, false}, {0, 13, false}};
    for (const Case& c : cases) {
        UserData::get()->setIntegerForKey("launguage_id", c.stored);
        auto root = engine::Node::make<engine::Node>();
        int rebuilds = 0;
        lobby::LanguagePanel panel(*root, {384, 512}, [&] { ++rebuilds; });
        // Had the closed panel accepted 1 over a stored 0, the same choice after open would no
        // longer be a change and the next check would fail.
        EXPECT_FALSE(panel.choose(c.tapped));  // closed
        panel.open();
        EXPECT_EQ(panel.choose(c.tapped), c.changes) << c.stored << " " << c.tapped;
        EXPECT_EQ(rebuilds, c.changes ? 1 : 0);
        EXPECT_EQ(UserData::get()->getIntegerForKey("launguage_id", -1), c.changes ? c.tapped : c.stored);
    }
    // Leaves the shared setting at 0 for whichever test runs next.
    UserData::get()->setIntegerForKey("launguage_id", 0);
}

}  // namespace
