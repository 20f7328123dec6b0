/*
 * Lays out short texts and checks the characters placed, their styles and the size of the whole.
 * CharactersOf reaches into a layout's content for tests that look at single characters, and Seen
 * turns those characters back into text so that right-to-left cases can be compared as strings.
 * Expected sizes are mostly taken from other layouts rather than written down, so they do not hang
 * on the exact widths of the font.
 */
#include "platform/graphics/text_layout.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/graphics/text_content.h"
#include "platform/graphics/utf8.h"

namespace torvane {
namespace {

// The result refers into the layout's content, so tests that keep it also keep the layout in a
// variable of its own.
const std::vector<PlacedCharacter>& CharactersOf(const TextLayout& layout) {
    return layout.GetContent()->characters;
}

TEST(RichText, KnownTagsVanishAndAllElseStays) {
    // A closing tag with no partner vanishes too, and a line break tag becomes a newline. A tag
    // that is unknown, has a value that does not fit or is never closed by its bracket stays as
    // typed. In the last case each of the five broken bytes becomes one replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>Buy</b> <color=#04AE00>now</color><br><size=60>5</size><sprite index=1>", "Buy now\n5"},
        {"<link=\"terms\"><s>Terms</s></link></color>", "Terms"},
        {"Read <link=\"news\"><u>our page</u></link>.", "Read our page."},
        {"1 < 2 and <b>3 > 2", "1 < 2 and 3 > 2"},
        {"<i>a<color=#12>b<size=-4>c<sprite index=2><b", "<i>a<color=#12>b<size=-4>c<sprite index=2><b"},
        {"é€🚗", "é€🚗"},
        {"a\xFF\xC0\xAF\xE2\x82", "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(PlainText(rich), plain);
}

TEST(RichText, TagsNestAndAreIgnoredInTypedText) {
    // Closing a tag brings back what was in force around it: b is green, bold and 80 large, c is
    // red again and d has no colour of its own.
    const TextLayout layout("<color=#FF0000>a<color=#00FF00><size=80><b>b</b></size></color>c</color>d", {});
    const auto& characters = CharactersOf(layout);
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(characters[1].size, 80);
    EXPECT_GT(characters[1].weight, characters[2].weight);
    EXPECT_EQ(characters[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(characters[3].color, std::nullopt);
    EXPECT_EQ(CharactersOf(TextLayout("<b>", {.rich = false})).size(), 3u);
    const TextLayout underlinedLayout("<u>a</u>b", {});
    const auto& underlined = CharactersOf(underlinedLayout);
    ASSERT_EQ(underlined.size(), 2u);
    EXPECT_TRUE(underlined[0].underlined);
    EXPECT_FALSE(underlined[1].underlined);
}

TEST(TextLayout, KernsPairs) {
    // The pair must be more than one unit narrower than its letters set apart, so a mere rounding
    // difference does not pass for kerning.
    EXPECT_LT(TextLayout("AV", {}).Size().x, TextLayout("A", {}).Size().x + TextLayout("V", {}).Size().x - 1);
}

TEST(TextLayout, WrapsAtSpacesAndKeepsItsLinesInItsOwnSize) {
    const TextStyle style{.wrap = true};
    const char* text = "I need a family car, and soon.";
    const TextLayout layout(text, style, {300, kUnbounded});
    EXPECT_LE(layout.Size().x, 300);
    EXPECT_NEAR(layout.Size().y, 2 * TextLayout("I", style).Size().y, 5);
    // Given exactly the size it measured, the text must not wrap once more or shrink.
    EXPECT_EQ(TextLayout(text, style, layout.Size()).Size(), layout.Size());
}

TEST(TextLayout, ShrinksToHalfAndThenEndsInAnEllipsis) {
    const char* text = "Classic Car Show";
    const float width = TextLayout(text, {}).Size().x;
    const TextLayout shrunk(text, {}, {width * 0.75f, 100});
    // Three quarters of the natural width turns the usual size of 40 into 30. The last character
    // is still the w, so nothing was cut.
    EXPECT_NEAR(CharactersOf(shrunk).back().size, 30, 0.1);
    EXPECT_EQ(CharactersOf(shrunk).back().code, U'w');

    for (const bool wrap : {false, true}) {
        // Fitting 0.3 of the width would need a size of 12, but shrinking stops at half, which is
        // 20. What still does not fit is cut and ends in the ellipsis, with or without wrapping.
        const TextLayout cut(text, {.wrap = wrap}, {width * 0.3f, 24});
        EXPECT_LE(cut.Size().x, width * 0.3f + 0.5f);
        EXPECT_EQ(CharactersOf(cut).back().size, 20);
        EXPECT_EQ(CharactersOf(cut).back().code, U'…');
    }
}

TEST(TextLayout, FindsTheLinkUnderAPoint) {
    const TextLayout layout("Read the <link=terms>terms</link>", {});
    // 20 units from the right end lies within the last word, and 20 from the left within the
    // first. The third point is beside the link but below the line.
    EXPECT_EQ(layout.LinkAt({layout.Size().x - 20, 24}), "terms");
    EXPECT_EQ(layout.LinkAt({20, 24}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({layout.Size().x - 20, 90}), std::nullopt);
}

// The characters as seen from the left, after joining and ordering.
std::string Seen(std::string_view typed, const TextStyle& style = {.rich = false},
                 Vec2 box = {kUnbounded, kUnbounded}) {
    const TextLayout layout(typed, style, box);
    std::vector<PlacedCharacter> characters = CharactersOf(layout);
    // This orders the lines from top to bottom. The sort must be stable: characters on one line
    // share a height and keep the layout's own order, which therefore has to run from left to
    // right already.
    std::ranges::stable_sort(characters, {}, [](const PlacedCharacter& character) { return character.pen.y; });
    std::string seen;
    for (const PlacedCharacter& character : characters) AppendCharacter(seen, character.code);
    return seen;
}

TEST(TextLayout, ShowsRightToLeftWordsFromTheRightAndNumbersLatinAndBracketsAsTheyRead) {
    struct Case {
        const char* typed;
        const char* seen;
    };
    for (const auto& [typed, seen] : {
             Case{"", ""},
             {"Route 66", "Route 66"},
             {"שלום", "םולש"},
             {"שלום עולם", "םלוע םולש"},
             {"علي 12", "12 \uFEF2\uFEE0\uFECB"},
             {"שלום 3.5 ש", "ש 3.5 םולש"},
             {"שלום Cars", "Cars םולש"},
             {"Cars שלום", "Cars םולש"},
             {"Cars 12 שלום", "Cars 12 םולש"},
             {"abc שלום 12 def", "abc 12 םולש def"},
             // Arabic-Indic and Persian digits read from the left, as ours do.
             {"אב ١٢٣", "١٢٣ בא"},
             {"אב ۱۲۳", "۱۲۳ בא"},
             {"אב 10-20", "10-20 בא"},
             // Brackets open towards what they hold, in either direction.
             {"אב (x)", "(x) בא"},
             {"אב [ג]", "[ג] בא"},
             {"abc (אב)", "abc (בא)"},
             {"אב «12» ג", "ג «12» בא"},
             // Hebrew with Arabic and with emoji.
             {"אב علي", "\uFEF2\uFEE0\uFECB בא"},
             {"אב 🚗!", "!🚗 בא"},
             // Lines are ordered on their own, in the direction of their paragraph.
             {"אב\nCars", "באCars"},
         }) {
        EXPECT_EQ(Seen(typed), seen) << typed;
    }
}

TEST(TextLayout, StartsALineThatReadsFromTheRightAtTheRightAndEndsItsEllipsisOnTheLeft) {
    const TextLayout layout("שלום עולם\nאב", {.rich = false});
    const auto& characters = CharactersOf(layout);
    EXPECT_TRUE(layout.ReadsFromRight());
    EXPECT_NEAR(characters.back().pen.x + characters.back().advance, layout.Size().x, 0.01) << "the short line";
    EXPECT_FALSE(TextLayout("Cars אב", {}).ReadsFromRight());

    const TextLayout centred("שלום עולם\nאב", {.align = Align::Center, .rich = false});
    const float shortWidth = TextLayout("אב", {.rich = false}).Size().x;
    // The first line has nine characters, 0 to 8, and the newline takes no place, so 9 is the
    // leftmost character of the second line.
    EXPECT_NEAR(CharactersOf(centred)[9].pen.x, (centred.Size().x - shortWidth) / 2, 0.5) << "the short line's left";

    const float width = TextLayout("שלום עולם גדול", {}).Size().x;
    const TextLayout cut("שלום עולם גדול", {.rich = false}, {width * 0.3f, 24});
    const auto leftmost =
        std::ranges::min(CharactersOf(cut), {}, [](const PlacedCharacter& character) { return character.pen.x; });
    EXPECT_EQ(leftmost.code, U'…');
    // The ellipsis is three bytes long in UTF-8.
    EXPECT_EQ(Seen("שלום עולם גדול", {.rich = false}, {width * 0.3f, 24}).substr(0, 3), "…");
}

TEST(TextLayout, SurvivesAnyBytesInAnyBox) {
    const std::string pieces[] = {"<",    ">", "<b>",    "</size>",          "<size=999>",
                                  "<br>", " ", "<link=", "<sprite index=0>", "W"};
    // A fixed seed makes the texts the same in each run, so the round named by a failure can be
    // looked at again.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (auto count = random() % 30; count > 0; --count) {
            text += random() % 2 ? pieces[random() % std::size(pieces)] : std::string(1, static_cast<char>(random()));
        }
        // Widths run from -20 to 279 and heights from -20 to 179, so boxes that are empty or less
        // than empty are tried too.
        const Vec2 box = Vec2(random() % 300, random() % 200) - 20.0f;
        const Vec2 size = TextLayout(text, {.wrap = round % 2 == 0}, box).Size();
        // The sum is finite only if neither part is infinite or not a number.
        ASSERT_TRUE(std::isfinite(size.x + size.y) && size.x >= 0) << round;
    }
}

}  // namespace
}  // namespace torvane
