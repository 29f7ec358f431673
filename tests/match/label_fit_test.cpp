/*
 * Checks that names too wide for their label are shortened at whole characters and end in three
 * dots. The first test pins down characterEnds, which lists where each visible character stops in
 * a UTF-8 text. The fitting tests then use that list to judge where setLableString has cut, so a
 * fault in characterEnds shows up in both.
 */
#include "match/label_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/label.h"
#include "match_fixture.h"

namespace match::testing {
namespace {

struct EndsCase {
    const char* name;
    std::string text;
    // Byte offsets just past each character, so the last one equals the length of the text.
    std::vector<size_t> ends;
};

TEST(CharacterEnds, CutOnlyBetweenWholeCharacters) {
    // An accent or vowel sign adds its bytes to the letter before it: e is one byte and its accent
    // two, which gives 3. The literal for é is split before the a, because a is a hex digit and
    // would be read as part of the escape.
    const EndsCase cases[] = {
        {"ascii", "abc", {1, 2, 3}},
        {"precomposed accent",
         "\xC3\xA9"
         "a",
         {2, 3}},                                                        // é a
        {"combining accent stays on its letter", "e\xCC\x81x", {3, 4}},  // e + U+0301, x
        {"Hindi vowel sign", "\xE0\xA4\x95\xE0\xA4\xBF", {6}},           // कि
        {"Hindi conjunct with vowel sign", "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBF", {12}},  // क्षि
        {"Hindi word", "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE", {6, 9}},  // रा म
        {"four-byte emoji", "\xF0\x9F\x98\x80!", {4, 5}},
        {"malformed bytes one at a time", "\xFF\xC3", {1, 2}},
        {"empty", "", {}},
    };
    for (const EndsCase& c : cases) EXPECT_EQ(characterEnds(c.text), c.ends) << c.name;
}

using LabelFit = MatchFixture;

std::shared_ptr<engine::Label> nameLabel() {
    // The label starts with other text, so a test can tell that the fitting replaced it.
    return GameUtils::createNewLabel("old", "ObelixProIt-cyr.ttf", 20, {}, engine::text::HAlign::Center,
                                     engine::text::VAlign::Center);
}

TEST_F(LabelFit, LongNamesEndInDotsAtAWholeCharacter) {
    const std::string names[] = {
        "Alexandria Montgomery-Smythe",
        "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C\xE0\xA5\x87\xE0\xA4\xB6 "
        "\xE0\xA4\x95\xE0\xA5\x81\xE0\xA4\xAE\xE0\xA4\xBE"
        "\xE0\xA4\xB0 \xE0\xA4\xB6\xE0\xA4\xB0\xE0\xA5\x8D\xE0\xA4\xAE\xE0\xA4\xBE "
        "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4"
        "\xB7\xE0\xA4\xBF",  // राजेश कुमार शर्मा क्षि
        "Jos\xC3\xA9 Mar\xC3\xAD"
        "a Gonz\xC3\xA1lez-Pe\xC3\xB1"
        "a",
        "Zoe\xCC\x88 Zoe\xCC\x88 Zoe\xCC\x88 Zoe\xCC\x88 Zoe\xCC\x88 Zoe\xCC\x88",
    };
    for (const std::string& name : names) {
        auto label = nameLabel();
        setLableString(label.get(), name, 118);
        const std::string& shown = label->string();
        // With fewer than three bytes the subtraction below would wrap round and substr would
        // throw.
        ASSERT_GE(shown.size(), 3u) << name;
        ASSERT_EQ(shown.substr(shown.size() - 3), "...") << name;
        const std::string head = shown.substr(0, shown.size() - 3);
        const auto ends = characterEnds(name);
        // The kept part must end at a listed offset. Zero is never listed, so dots with nothing
        // before them fail too.
        const auto cut = std::find(ends.begin(), ends.end(), head.size());
        ASSERT_NE(cut, ends.end()) << "cut inside a character: " << shown;
        EXPECT_EQ(name.compare(0, head.size(), head), 0);
        // The cut comes at the first character that passes the width, not later.
        if (cut != ends.begin()) {
            // Without its last kept character the name must still have fitted: its width plus 30
            // may not pass 118, so it is at most 88. Had the cut come a character late, this
            // shorter text would already be too wide.
            label->setString(name.substr(0, *(cut - 1)));
            EXPECT_LE(label->contentSize().width + 30, 118) << name;
        }
    }
}

TEST_F(LabelFit, ShortNamesShowWholeAndEdgeCases) {
    // One label serves all the cases, so each call must also replace what the previous one left.
    auto label = nameLabel();
    setLableString(label.get(), "Bo", 158);
    EXPECT_EQ(label->string(), "Bo");
    setLableString(label.get(), "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE", 158);  // राम
    EXPECT_EQ(label->string(), "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\xAE");
    setLableString(label.get(), "", 158);
    EXPECT_EQ(label->string(), "");
    setLableString(label.get(), "WWW", 10);  // the first character alone passes
    EXPECT_EQ(label->string(), "W...");
    setLableString(nullptr, "anything", 10);  // no label: nothing happens
}

}  // namespace
}  // namespace match::testing
