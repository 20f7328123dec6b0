#include "platform/graphics/arabic_forms.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

std::u32string Shaped(std::u32string_view typed) {
    std::u32string shaped;
    for (const ShapedCharacter& character : ShapeArabic(typed)) shaped += character.code;
    return shaped;
}

TEST(ArabicForms, EachLetterTakesTheFormThatItsNeighboursCallFor) {
    struct Case {
        std::u32string_view typed, shaped;
    };
    for (const auto& [typed, shaped] : {
             // ain, lam, yeh: initial, medial, final.
             Case{U"\u0639\u0644\u064A", U"\uFECB\uFEE0\uFEF2"},
             // Alone, a dual-joining letter is isolated.
             {U"\u0628", U"\uFE8F"},
             // Alef joins nothing after it, so the beh after it starts again; a space breaks the join too.
             {U"\u0628\u0627\u0628 \u0628", U"\uFE91\uFE8E\uFE8F \uFE8F"},
             // Lam and alef become one, final after a letter that joins it.
             {U"\u0644\u0627", U"\uFEFB"},
             {U"\u0633\u0644\u0627\u0645", U"\uFEB3\uFEFC\uFEE1"},
             // A vowel mark neither breaks a join nor takes a form.
             {U"\u0628\u064E\u0628", U"\uFE91\u064E\uFE90"},
             // Persian's keheh and farsi yeh.
             {U"\u06A9\u06CC", U"\uFB90\uFBFD"},
             {U"Cars 12", U"Cars 12"},
         }) {
        EXPECT_EQ(Shaped(typed), shaped) << std::u32string(typed).size();
    }
}

TEST(ArabicForms, KeepsTheIndexOfTheTypedCharacterThatEachShows) {
    const std::vector<ShapedCharacter> shaped = ShapeArabic(std::u32string_view(U"a\u0644\u0627b"));
    ASSERT_EQ(shaped.size(), 3u);
    EXPECT_EQ(shaped[1].typed, 1u);
    EXPECT_EQ(shaped[2].typed, 3u);
}

}  // namespace
}  // namespace torvane
