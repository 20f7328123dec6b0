/*
 * Checks that text is counted, cut and shortened by whole visible characters, however many code
 * points or bytes each takes, and that names made of blanks, controls or invisible marks are told
 * from those with something to see.
 */
#include "platform/text/graphemes.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

TEST(Graphemes, CountAndCutWhatAReaderSeesAsOneCharacter) {
    struct Case {
        const char* text;
        std::size_t count;
        const char* firstTwo;
    };
    // The first entry spells out Case so that the list's type can be deduced. In the family entry,
    // joiners make three people one character and the car is the second, so the count is 2 and the
    // first two are the entire text.
    for (const auto& [text, count, firstTwo] : {
             Case{"", 0, ""},
             {"Torvane", 7, "To"},
             {"a\r\nb", 3, "a\r\n"},
             {"Żółw", 4, "Żó"},
             {"Z\u0351\u0358\u0336a\u0352l", 3, "Z\u0351\u0358\u0336a\u0352"},
             {"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F697", 2,
              "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F697"},
             {"\U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7x", 3, "\U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7"},
             {"\u0915\u094D\u0937\u093Fa", 2, "\u0915\u094D\u0937\u093Fa"},  // a Devanagari conjunct
             {"\xFF\xC3x", 3, "\xFF\xC3"},                                   // each bad byte stands alone
         }) {
        EXPECT_EQ(CountGraphemes(text), count) << text;
        EXPECT_EQ(FirstGraphemes(text, 2), firstTwo) << text;
    }
    // The thumb and its skin tone are two code points but must go together.
    EXPECT_EQ(WithoutLastGrapheme("ab\U0001F44D\U0001F3FD"), "ab");
    EXPECT_EQ(WithoutLastGrapheme(""), "");
}

TEST(Graphemes, ANameOfBlanksHasNothingVisible) {
    for (const char* blank : {"", "   ", "\uFEFF", "\u200B\u200C\u200D", "\u00A0\u00A0", "\u0085\u009F", "\u3000",
                              "\u3164", "\u2800", "\u2028", "\u200F\u202E", "\U000E0020", "\u00AD", "\u2060\u180E"}) {
        EXPECT_FALSE(HasVisibleCharacter(blank)) << blank;
    }
    // One visible character among invisible ones is enough.
    for (const char* seen : {"a", "\u200Bx\u200B", "\U0001F697", "\u05D0", "\u4E1C", ".", "\u00A0_"}) {
        EXPECT_TRUE(HasVisibleCharacter(seen)) << seen;
    }
}

}  // namespace
}  // namespace torvane
