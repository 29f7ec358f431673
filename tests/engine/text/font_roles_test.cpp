/*
 * Checks which font family each font role really opens, and that text outside that family still
 * gets glyphs. The helpers lay text out through the shared FontSystem and ask Pango about the
 * result, so they see the font chosen in the end and not the one requested. The later tests add an
 * application font directory and measure again afterwards.
 */
#include "engine/text/font_roles.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/text/font_system.h"
#include "engine/text/layout_builder.h"
#include "engine/text/pango_handles.h"
#include "engine/text/text_layout.h"

namespace engine::text {
namespace {

// The family of the font fontconfig actually opens for a role's first glyph.
std::string openedFamily(const std::string& role) {
    FontSystem& fonts = FontSystem::instance();
    // Held until the function returns, since the shared context and the layout made from it are
    // used on every line below.
    const auto lock = fonts.lock();
    TextStyle style;
    style.font = role;
    const LaidOutText laid = layOut(fonts.context(), "A", style);
    Handle<PangoLayoutIter> run(pango_layout_get_iter(laid.layout.get()));
    // Borrowed from the layout, so laid has to outlive it; the description below is a new object
    // that its handle frees.
    PangoLayoutRun* glyphs = pango_layout_iter_get_run_readonly(run.get());
    Handle<PangoFontDescription> described(pango_font_describe(glyphs->item->analysis.font));
    // The family string belongs to the description. It is copied into the returned std::string
    // before the handle releases it.
    return pango_font_description_get_family(described.get());
}

// Counts the characters for which no font, fallbacks included, has a glyph; 0 means that the whole
// text can be shown.
int unknownGlyphs(const std::string& text) {
    FontSystem& fonts = FontSystem::instance();
    const auto lock = fonts.lock();
    return pango_layout_get_unknown_glyphs_count(layOut(fonts.context(), text, TextStyle{}).layout.get());
}

struct RoleCase {
    const char* role;
    const char* family;
};

void PrintTo(const RoleCase& c, std::ostream* os) {
    *os << '"' << c.role << '"';
}

class FontRoleTable : public ::testing::TestWithParam<RoleCase> {};

TEST_P(FontRoleTable, OpensTheShippedFont) {
    EXPECT_EQ(openedFamily(GetParam().role), GetParam().family);
}

// File names and family names are separate roles: "Arial" opens Dosis but "arial.ttf" opens
// Liberation Sans. A leading directory and the letter case of a file name don't matter, and an
// empty or unknown role falls back to Dosis.
INSTANTIATE_TEST_SUITE_P(
    Roles, FontRoleTable,
    ::testing::Values(RoleCase{"ObelixPro-cyr.ttf", "Cherry Bomb"}, RoleCase{"CarterOne.ttf", "Cherry Bomb"},
                      RoleCase{"Marker Felt.ttf", "Cherry Bomb"}, RoleCase{"ObelixProIt-cyr.ttf", "Dosis"},
                      RoleCase{"Arial Rounded MT Bold", "Dosis"}, RoleCase{"Arial", "Dosis"},
                      RoleCase{"", "Dosis"}, RoleCase{"arial.ttf", "Liberation Sans"},
                      RoleCase{"fonts/CARTERONE.TTF", "Cherry Bomb"}, RoleCase{"NoSuchFont.ttf", "Dosis"}));

TEST(TextFonts, UnknownRoleMeasuresLikeTheDefaultRole) {
    TextStyle unknown;
    unknown.font = "NoSuchFont.ttf";
    EXPECT_FLOAT_EQ(measure("Settings", unknown).width, measure("Settings", TextStyle{}).width);
}

TEST(TextFonts, HindiIsShapedWithAFallbackFont) {
    const std::string word = "खेलें";  // five code points: two consonants, three marks
    EXPECT_EQ(unknownGlyphs(word), 0);
    const TextStyle style;
    const float width = measure(word, style).width;
    // Wider than one font size but narrower than four, as joined syllables are; five separate
    // signs would take more.
    EXPECT_GT(width, style.size);
    EXPECT_LT(width, style.size * 4);
    // Alone, each mark is shown on a placeholder base; shaped, marks sit on their consonant.
    float separately = 0;
    for (const char* part : {"ख", "े", "ल", "े", "ं"}) separately += measure(part, style).width;
    EXPECT_LT(width, separately * 0.8f);
}

TEST(TextFonts, EmojiInANameHasAGlyph) {
    // The four escaped bytes are one UTF-8 character that a text font would not normally hold.
    EXPECT_EQ(unknownGlyphs("Ana \xF0\x9F\x98\x80"), 0);
}

TEST(TextFonts, AppFontDirectoryIsTakenAndMeasuringGoesOn) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("tavlomi-fonts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Needs the font installed at this path; copy_file throws when it is absent, which fails the
    // test.
    fs::copy_file("/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf",
                  dir / "CherryBomb-Regular.otf", fs::copy_options::overwrite_existing);
    TextStyle title;
    title.font = "CarterOne.ttf";
    const float before = measure("Play", title).width;
    EXPECT_TRUE(registerFontDirectory(dir.string()));
    EXPECT_EQ(openedFamily("CarterOne.ttf"), "Cherry Bomb");
    // The directory holds a copy of the font already in use, so registering it must not change the
    // width.
    EXPECT_NEAR(measure("Play", title).width, before, 0.01);
    fs::remove_all(dir);
}

TEST(TextFonts, MissingFontDirectoryIsRefused) {
    EXPECT_FALSE(registerFontDirectory("/nonexistent/fonts"));
    // A refused directory must leave the fonts that were there working.
    EXPECT_GT(measure("Play", TextStyle{}).width, 0);
}

}  // namespace
}  // namespace engine::text
