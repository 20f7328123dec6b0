/*
 * Checks which typeface serves each character, and that fallback typefaces are read only on
 * demand. Each test makes its own font, so what one test loads does not count in another.
 */
#include "platform/graphics/font.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/graphics/utf8.h"

namespace torvane {
namespace {

std::u32string Codes(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCharacter(text);
    return codes;
}

// A name in any of these scripts is drawn as typed: every character comes from a typeface that has it, the one meant
// for its script, and draws something.
TEST(Font, DrawsEveryScriptThatANameMayHoldFromATypefaceThatHasIt) {
    struct Case {
        const char* text;
        // The start of the typeface's path, so any file in that folder will do.
        std::string_view typeface;
    };
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Black}) {
        Font font(weight);
        for (const auto& [text, typeface] : {
                 Case{"Torvane Żółć", "lato/"},
                 {"Ελλάδα Москва", "lato/"},
                 {"سيارات علي", "dejavu/"},
                 {"מכוניות", "dejavu/"},
                 {"東京自動車 서울 カー", "wqy/"},
                 {"ＴＯＫＹＯ", "wqy/"},
                 {"🚗🏁😀🦊", "ancient-scripts/"},
             }) {
            for (const char32_t code : Codes(text)) {
                // A space draws nothing and would fail the bitmap check.
                if (code == ' ') continue;
                const char* served = font.TypefaceOf(code);
                // Must end the test when null, as the next line builds a string view from the
                // pointer.
                ASSERT_NE(served, nullptr) << text << " U+" << std::hex << static_cast<int>(code);
                EXPECT_TRUE(std::string_view(served).starts_with(typeface)) << text << ": " << served;
                EXPECT_GT(font.Advance(code), 0.2f) << text;
                EXPECT_FALSE(font.Rasterize(code, 30, 0).bitmap.IsEmpty()) << text;
            }
        }
    }
}

TEST(Font, ReadsAFallbackOnlyWhenACharacterNeedsIt) {
    Font font(FontWeight::Semibold);
    // Accents, dashes, quotes and currency signs must all come from the main typeface, or ordinary
    // text would load a fallback.
    for (const char32_t code : Codes("Torvane: Ünited Cars & Co. — 1,250 $ «Auto» …")) font.Advance(code);
    EXPECT_EQ(font.FallbacksLoaded(), 0);
    // Asking for a width is enough to load a fallback. The count is cumulative, so each further
    // script below adds one.
    font.Advance(U'ש');
    EXPECT_EQ(font.FallbacksLoaded(), 1);
    // Emoji ask the symbols' typeface, not that of East Asian scripts.
    font.Advance(U'🚗');
    EXPECT_EQ(font.FallbacksLoaded(), 2);
    font.Advance(U'東');
    EXPECT_EQ(font.FallbacksLoaded(), 3);
}

TEST(Font, TellsACharacterThatNoTypefaceHas) {
    Font font(FontWeight::Bold);
    // Both are private-use code points, to which Unicode assigns no character.
    for (const char32_t code : {char32_t{0xE000}, char32_t{0x10FFFD}}) {
        EXPECT_EQ(font.TypefaceOf(code), nullptr);
        // The width itself is not checked: the call only has to return for a character that no
        // typeface has.
        font.Advance(code);
    }
    EXPECT_NE(font.TypefaceOf('A'), nullptr);
}

}  // namespace
}  // namespace torvane
