#include "platform/text/profanity_filter.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

class ProfanityFilterTest : public testing::Test {
protected:
    Runtime runtime;
    const ProfanityFilter filter;
};

TEST_F(ProfanityFilterTest, SeesThroughDisguises) {
    for (const char* name : {
             "Shit Cars",
             "BULLSHIT",
             "sh1t",
             "$hit",
             "shiiiit",
             "s.h.i.t",
             "Shït",
             "Big Ass",
             "a55",
             "Sh\u200Bit Cars",  // a zero-width space
             "Sh\u00ADit",
             "F\u2060uck",  // a soft hyphen, a word joiner
             "ＳＨＩＴ",
             "ｆｕｃｋ ｃａｒｓ",    // full-width letters
             "Fu\u0441k",            // a Cyrillic es
             "\u0455\u04BB\u0456t",  // Cyrillic dze, shha and i
             "F\u03C5ck",
             "\u039D\u0391\u0396\u0399",  // a Greek upsilon; Greek capitals
             "Fvck",
             "CVNT",
             "Vagina",  // "v" for "u", and the lists' own "v"
             "S\u0336h\u0336i\u0336t\u0336",
             "Shi\u0308t",                                // combining strokes and diaereses
             "\U0001D412\U0001D421\U0001D422\U0001D42D",  // mathematical bold
             "\u24C8\u24D7\u24D8\u24E3",                  // circled
             "\U0001F170\U0001F182\U0001F182",            // negative squared
             "Šhit",
             "Big Aß",
             "Łeśbian Slut",
             "ＡＳＳ ５５",
             "magna cum",
             "Dick Cars",
             "Dick Van Dyke Dick",
         }) {
        EXPECT_TRUE(filter.ContainsProfanity(name)) << name;
    }
}

TEST_F(ProfanityFilterTest, SparesInnocentNames) {
    for (const char* name : {
             "",
             "Torvane",
             "Classic",
             "Bass Motors",
             "As New",
             "Scunthorpe",
             "Peacock",
             "Route 455",
             "Route ４５５",
             "Cars Hit",
             "Żółć",
             "\xFF\xC3",
             "magna cum laude",
             "Summa Cum Laude Motors",
             "Dick Van Dyke",
             "Vast Motors",
             "Valve & Vacuum",
             "Евгений",
             "Ανδρέας",
             "東京自動車",
             "سيارات علي",
             "מכוניות",
             "🚗🏁",
             "Æsir Cars",
             "Ĳssel",
             "\u200B",
             "ＴＯＫＹＯ　ＣＡＲＳ",
         }) {
        EXPECT_FALSE(filter.ContainsProfanity(name)) << name;
    }
}

}  // namespace
}  // namespace torvane
