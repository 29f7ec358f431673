/*
 * Plays a user typing into edit boxes: taps give a box the keyboard, the director delivers text
 * and keys, and the tests read back the text, the focus and the label that shows it. The fixture
 * puts two boxes in the scene so that focus can move between them. Tables cover the input rules
 * and backspace, while the later tests cover how editing ends, the caret, alignment and the
 * placeholder.
 */
#include "engine/widgets/edit_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "widget_fixture.h"

namespace engine {
namespace {

using testing::WidgetFixture;

// "नमस्ते": six code points, three bytes each.
const std::string kNamaste = "\u0928\u092E\u0938\u094D\u0924\u0947";

// The boxes are 40 high and 100 apart, so a tap on one cannot land on the other.
constexpr Vec2 kFirstBox{200, 500}, kSecondBox{200, 600}, kElsewhere{600, 200};

class EditBoxTest : public WidgetFixture {
  protected:
    void SetUp() override {
        // Must come first: the loop below needs the scene and the pictures the base fixture
        // provides.
        WidgetFixture::SetUp();
        for (Vec2 at : {kFirstBox, kSecondBox}) {
            auto box = EditBox::create({200, 40}, picture("field.png", 20, 10));
            box->setFont("Dosis", 24);
            box->setPosition(at);
            scene->addChild(box);
            boxes.push_back(box);
        }
    }
    EditBox& first() { return *boxes[0]; }
    EditBox& second() { return *boxes[1]; }

    std::vector<EditBoxPtr> boxes;
};

// A maxLength of 0 means no limit, as the numeric case shows by keeping four characters.
struct TypingCase {
    const char* name;
    EditBox::InputMode mode;
    size_t maxLength;
    std::vector<std::string> typed;
    std::string expected;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class EditBoxTyping : public EditBoxTest, public ::testing::WithParamInterface<TypingCase> {};

// Compares the label as well as the text, so a filter that stored the right string but displayed
// another would fail.
TEST_P(EditBoxTyping, KeepsWhatTheModeAndLengthAllow) {
    const TypingCase& c = GetParam();
    first().setInputMode(c.mode);
    first().setMaxLength(c.maxLength);
    tap(kFirstBox);
    // Typed text goes to the box with the focus, so without editing the checks below would mean
    // nothing.
    ASSERT_TRUE(first().isEditing());
    // Each entry arrives as a separate event, so the limit has to count what is already in the
    // box.
    for (const auto& t : c.typed) director().textTyped(t);
    EXPECT_EQ(first().text(), c.expected);
    EXPECT_EQ(first().label()->look().text, c.expected);
}

// With a limit of 3, "ab" leaves room for one more, so "cd" adds only its c and "e" adds nothing.
// The numeric case keeps 1 and 2, drops the Devanagari digit U+0969 but keeps the 4 beside it,
// then takes the 5 without its space. The Hindi limit counts code points, not bytes: four of them
// are twelve bytes.
INSTANTIATE_TEST_SUITE_P(
    Typing, EditBoxTyping,
    ::testing::Values(
        TypingCase{"HindiLimitCountsCharacters",
                   EditBox::InputMode::Any,
                   4,
                   {kNamaste, "x"},
                   "\u0928\u092E\u0938\u094D"},
        TypingCase{"LimitAcrossTypings", EditBox::InputMode::Any, 3, {"ab", "cd", "e"}, "abc"},
        TypingCase{"NumericTakesOnlyDigits",
                   EditBox::InputMode::Numeric,
                   0,
                   {"a1b2",
                    "\u0969"
                    "4",
                    " 5", "x"},
                   "1245"},
        TypingCase{"OneLineWithoutControls", EditBox::InputMode::Any, 0, {"a\nb\tc\x7F"}, "abc"},
        TypingCase{"IllFormedBytesAreReplaced", EditBox::InputMode::Any, 0, {"x\xFFy"}, "x\uFFFDy"}),
    [](const auto& param) { return std::string(param.param.name); });

struct BackspaceCase {
    std::string before, after;
};

// These cases have no name field, so a failure shows the text before and after.
void PrintTo(const BackspaceCase& c, std::ostream* os) {
    *os << '"' << c.before << "\" to \"" << c.after << '"';
}

class EditBoxBackspace : public EditBoxTest, public ::testing::WithParamInterface<BackspaceCase> {};

TEST_P(EditBoxBackspace, RemovesOneWholeCharacter) {
    first().setText(GetParam().before);
    tap(kFirstBox);
    director().keyReleased(Key::Backspace);
    EXPECT_EQ(first().text(), GetParam().after);
}

// A character here is one code point. The Hindi word loses just its final vowel sign, three bytes,
// while the consonant under it stays. U+1F600 goes as one unit of four bytes, and backspace in an
// empty box changes nothing.
INSTANTIATE_TEST_SUITE_P(Characters, EditBoxBackspace,
                         ::testing::Values(BackspaceCase{kNamaste, "\u0928\u092E\u0938\u094D\u0924"},
                                           BackspaceCase{"a\u00E9", "a"}, BackspaceCase{"a\U0001F600", "a"},
                                           BackspaceCase{"", ""}));

TEST_F(EditBoxTest, KeysAndTextGoOnlyToTheFocusedBox) {
    std::vector<Key> heard;
    // The scene acts as a second listener, so a key that leaks past the focused box shows up in
    // the list.
    director().addKeyListener(scene.get(), [&](Key k) { heard.push_back(k); });

    tap(kFirstBox);
    director().textTyped("12");
    director().keyReleased(Key::Backspace);
    EXPECT_EQ(first().text(), "1");
    EXPECT_TRUE(heard.empty()) << "the scene hears no keys while a box has the keyboard";

    tap(kSecondBox);
    // Lets a frame pass before checking that the first box has given up editing.
    frames(1);
    EXPECT_FALSE(first().isEditing());
    EXPECT_TRUE(second().isEditing());
    director().textTyped("z");
    EXPECT_EQ(first().text(), "1");
    EXPECT_EQ(second().text(), "z");
}

TEST_F(EditBoxTest, EnterEndsEditingThenKeysGoBackToTheScene) {
    std::vector<Key> heard;
    director().addKeyListener(scene.get(), [&](Key k) { heard.push_back(k); });

    tap(kFirstBox);
    ASSERT_TRUE(first().isEditing());
    director().keyReleased(Key::Enter);
    EXPECT_FALSE(first().isEditing());
    EXPECT_EQ(director().keyboardFocus(), nullptr);
    director().keyReleased(Key::Backspace);
    // The list holds the Backspace alone, so the Enter that ended editing was used up by the box
    // and not passed on.
    EXPECT_EQ(heard, std::vector<Key>{Key::Backspace});
}

TEST_F(EditBoxTest, ATapElsewhereEndsEditingAndStillReachesWhatIsThere) {
    auto button = Button::create(picture("btn.png", 60, 60));
    button->setPosition(kElsewhere);
    int taps = 0;
    button->setCallback([&](Node*) { ++taps; });
    scene->addChild(button);

    tap(kFirstBox);
    EXPECT_TRUE(first().isCaretShown());
    // At 60 frames a second, 40 frames take 0.67 s, inside the dark half of the blink, and 80 take
    // 1.33 s, when the caret is lit again.
    frames(40);
    EXPECT_FALSE(first().isCaretShown()) << "the caret blinks, half a second on and half off";
    frames(40);
    EXPECT_TRUE(first().isCaretShown());

    // One tap has to do two jobs: take the focus from the box and press the button under it.
    tap(kElsewhere);
    frames(1);
    EXPECT_FALSE(first().isEditing());
    EXPECT_FALSE(first().isCaretShown());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(director().keyboardFocus(), nullptr);
}

/// The first and last columns that hold ink, or {-1, -1} for none.
std::pair<int, int> inkColumns(const testing::DrawnPixels& drawn, Size area) {
    std::pair<int, int> ink{-1, -1};
    for (int x = 0; x < static_cast<int>(area.width); ++x) {
        for (int y = 0; y < static_cast<int>(area.height); ++y) {
            // Skips pixels less than half opaque, so faint edges do not widen the result.
            if (drawn.at(static_cast<float>(x), static_cast<float>(y)).a < 128) continue;
            // Columns are visited from left to right, so first is set once and second ends at the
            // last inked column.
            if (ink.first < 0) ink.first = x;
            ink.second = x;
            break;
        }
    }
    return ink;
}

TEST_F(EditBoxTest, CentredTextAndItsCaretStandInTheMiddleWhileTheyFit) {
    constexpr Size kArea{200, 40};
    // No picture is passed, so the ink found below comes from the text and the caret.
    auto box = EditBox::create(kArea);
    box->setFont("Dosis", 24);
    // Centred in an area of its own size, the box fills it, and drawn columns can be compared with
    // distances inside the box.
    box->setPosition(kArea.width / 2, kArea.height / 2);
    scene->addChild(box);
    box->setText("493021");
    const auto left = inkColumns(draw(*box, kArea), kArea);
    EXPECT_LT(left.first, EditBox::kInset + 3) << "left by default";

    box->setTextAlignment(text::HAlign::Center);
    const auto centred = inkColumns(draw(*box, kArea), kArea);
    ASSERT_GE(centred.first, 0);
    // The midpoint of the ink must be near 100, half of the 200 wide area.
    EXPECT_NEAR((centred.first + centred.second) / 2.0, kArea.width / 2, 3);
    EXPECT_NEAR(centred.second - centred.first, left.second - left.first, 2) << "the same text, moved";
    box->beginEditing();
    ASSERT_TRUE(box->isCaretShown());
    const auto withCaret = inkColumns(draw(*box, kArea), kArea);
    // The caret may only add ink on the right; if the text were centred together with the caret,
    // its first column would shift.
    EXPECT_EQ(withCaret.first, centred.first);
    EXPECT_GT(withCaret.second, centred.second) << "the caret follows the text's end";
    EXPECT_LT(withCaret.second, centred.second + 6);

    // A text wider than the box still keeps its end in sight.
    box->setText("4930214930214930214930214930");
    // The box is still editing here, so the last inked column may be the caret's. Either way it
    // must lie within 6 columns of the right inset.
    const auto wide = inkColumns(draw(*box, kArea), kArea);
    EXPECT_GT(wide.second, kArea.width - EditBox::kInset - 6);
    box->endEditing();
}

TEST_F(EditBoxTest, PlaceholderShowsOnlyWhileEmpty) {
    first().setPlaceholder("Your name");
    // One label serves both purposes, so its string is the placeholder or the real text, never
    // both.
    EXPECT_EQ(first().label()->look().text, "Your name");
    first().setText("Asha");
    EXPECT_EQ(first().label()->look().text, "Asha");
    first().setText("");
    EXPECT_EQ(first().label()->look().text, "Your name");
}

}  // namespace
}  // namespace engine
