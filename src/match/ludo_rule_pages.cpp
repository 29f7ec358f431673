/*
 * Produces the Ludo help as an ordered list of pages, each pairing a picture with the texts laid
 * over it. Small helpers fill the text records, so that a page states only what its style needs,
 * and generalPage shortens the pages that hold one numbered rule and one paragraph. The list is
 * built anew on each call and depends on no state.
 */
#include "match/rules_help.h"

namespace match {
namespace {

// Stands in for an x coordinate in headings and the footnote; the real positions below are all
// positive, so it cannot be mistaken for one.
constexpr float kMiddle = -1;

RuleText heading(const char* word, int number, engine::Vec2 at) {
    // The wording picks the style: exactly "RULE" gives Heading, while "QUICK MODE RULE" gives
    // ModeHeading. The std::string makes this compare characters; two bare pointers would compare
    // addresses.
    const bool rule = std::string(word) == "RULE";
    return {rule ? RuleTextStyle::Heading : RuleTextStyle::ModeHeading, word, at, 0, {}, number};
}

// Size 0 and an empty box go with these styles; only body() supplies both.
RuleText text(RuleTextStyle style, const char* words, engine::Vec2 at) {
    return {style, words, at, 0, {}, 0};
}

RuleText body(const char* text, float size, engine::Size box, engine::Vec2 at) {
    return {RuleTextStyle::Body, text, at, size, box, 0};
}

// `page` names the picture and numbers the heading, so page 4 gives "rule_4.png" and rule number
// 4. A page where the two differ, such as "rule_9.png" with quick mode rule 1, has to be written
// out in full.
RulePage generalPage(int page, float headingY, const char* text, float size, engine::Size box,
                     engine::Vec2 at) {
    return {"rule_" + std::to_string(page) + ".png",
            {heading("RULE", page, {kMiddle, headingY}), body(text, size, box, at)}};
}

// Shared by pages 2 to 6, so a change here moves the paragraph on all five.
constexpr engine::Size kSmallBox{222, 140};
constexpr engine::Vec2 kSmallAt{131, 94};

}  // namespace

std::vector<RulePage> ludoRulePages() {
    // Used by both arrow mode pages. The compiler joins the two pieces without a separator, so the
    // space that ends the first one keeps "gets" and "another" apart.
    const char* arrow =
        "If you land on the tail of an arrow then the token moves to the head of the arrow  he gets "
        "another turn to roll dice.";
    // The order here is the order of the returned list and follows the picture numbers, 0 to 12,
    // while heading numbers start again at 1 for each mode.
    return {
        {"rule_0.png",
         {text(RuleTextStyle::Title, "RULES", {238, 761}), text(RuleTextStyle::Caption, "Tokens", {494, 427}),
          text(RuleTextStyle::Caption, "Dices", {112, 290}),
          text(RuleTextStyle::BoardCaption, "Ludo Board", {496, 125})}},
        {"rule_1.png",
         {heading("RULE", 1, {276, 467}), text(RuleTextStyle::Note, "BLUE IS WINNER", {240, 405}),
          text(RuleTextStyle::Note, "THIS IS HOME", {217, 317}),
          body("Ludo game is played between 2 to 4 players. Each players has 4 tokens. Whoever gets all four "
               "tokens "
               "to the Home first is the winer.the game can countinue to crown a second-place winner.",
               30, {550, 210}, {285, 128})}},
        generalPage(2, 269, "A token can only move out if the player rolls a six.", 30, kSmallBox, kSmallAt),
        generalPage(3, 269, "When a player rolls a 6, he gets another turn to roll dice.", 30, kSmallBox,
                    kSmallAt),
        generalPage(4, 269, "If token crosses the finish line, he gets another turn to roll dice.", 30,
                    kSmallBox, kSmallAt),
        generalPage(5, 252, "If a token captures another token, player gets another turn to roll dice.", 30,
                    kSmallBox, kSmallAt),
        generalPage(6, 252, "These are safe places for all tokens, irrespective of color.", 30, kSmallBox,
                    kSmallAt),
        generalPage(7, 252, "The tokens must move out and travel around the board to make it to Home", 35,
                    {300, 200}, {178, 103}),
        generalPage(8, 252, "If a player gets 3 times continuous 6, his-her third turn will be skipped.", 33,
                    {250, 150}, {161, 124}),
        {"rule_9.png",
         {heading("QUICK MODE RULE", 1, {kMiddle, 252}),
          body("It is NECESSARY to kill opponent token to start entering home.", 33, {250, 150},
               {161, 124})}},
        {"rule_10.png",
         {heading("QUICK MODE RULE", 2, {kMiddle, 296}),
          text(RuleTextStyle::Footnote, "All other rules are same as Classic.", {kMiddle, 26}),
          body("The first player to move 1 token to home will get the first prize.", 33, {250, 150},
               {180, 150})}},
        {"rule_11.png",
         {heading("ARROW MODE RULE", 1, {kMiddle, 296}), body(arrow, 33, {320, 235}, {191, 121})}},
        {"rule_12.png",
         {heading("ARROW MODE RULE", 2, {kMiddle, 296}), body(arrow, 33, {320, 235}, {191, 121})}},
    };
}

}  // namespace match
