/*
 * Runs one ProfanityFilter over four lists of names: two that it must catch and two that it must
 * let through. The lists pull against each other, since a rule that sees through one more disguise
 * can also start to hit an innocent name. After a change to the filter all four therefore have to
 * be read together, and a new disguise is best added along with the harmless names that resemble
 * it.
 */
#include "platform/text/profanity_filter.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

class ProfanityFilterTest : public testing::Test {
protected:
    // Declared before the filter, so it exists when the filter is built and is destroyed after it.
    Runtime runtime;
    const ProfanityFilter filter;
};

TEST_F(ProfanityFilterTest, SeesThroughDisguises) {
    // Some entries need a letter read in two ways: "Fvck" takes the v for a u, while "Vagina"
    // needs it as it stands. Others mark the edge of an exemption. "magna cum" lacks the "laude"
    // that would excuse it, and in "Dick Van Dyke Dick" the excused name does not cover the word
    // after it.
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

TEST_F(ProfanityFilterTest, SeesThroughSignsSmallCapitalsAndLookAlikesOfEveryScript) {
    // An exclamation mark, a bar or a plus inside a word can stand for a letter: "B!+ch" needs the
    // sign for i and the sign for t at once.
    for (const char* name : {
             "sh!t",
             "Sh!t Cars",
             "b!tch",
             "sh|t",
             "B!+ch",
             "Big @ss",
             "ｓｈ！ｔ",
             "\uA731\u029C\u026A\u1D1B",        // small capitals
             "\u0299\u026A\u1D1B\u1D04\u029C",  // the same
             "\uA730\u1D1C\u1D04\u1D0B\u1D07\u0280",
             "\u1D04\u1D1C\u0274\u1D1B",
             "\u0274\u1D00\u1D22\u026A",
             "f\u0446ck",  // a Cyrillic tse
             "f\u03BCck",  // a Greek mu
             "\u0192uck",  // a hooked f
             "F\u01D4ck",  // accents beyond Latin-1's
             "Sh\u1ECBt",
             "\u1E60hit",
             "\u2131uck",  // letter-like symbols
             "\u212Dunt",
             "\u216Eick",                                 // a Roman numeral
             "\u0405\u0570it",                            // Armenian ho
             "\u13DA\u13BB\u13A5\u13A2",                  // Cherokee
             "\U0001F1F8\U0001F1ED\U0001F1EE\U0001F1F9",  // regional indicators
             "Motherfucker",
             "Shithead Cars",
         }) {
        EXPECT_TRUE(filter.ContainsProfanity(name)) << name;
    }
}

TEST_F(ProfanityFilterTest, PassesNamesThatOnlyHoldABadWordInsideALongerOne) {
    // The counterpart of the signs above: in "Hit!", "Cash!" and "!Hola!" the mark is plain
    // punctuation at the edge of a word, and in "Cars + Vans" the plus stands alone.
    for (const char* name : {
             "Cockburn",
             "Scunthorpe",
             "Kinoshita Motors",
             "Yoshitaka",
             "Takeshita Cars",
             "Ishitani",
             "Matsushita",
             "Whitlers",
             "Hit!",
             "Cash!",
             "!Hola!",
             "Cars + Vans",
         }) {
        EXPECT_FALSE(filter.ContainsProfanity(name)) << name;
    }
}

TEST_F(ProfanityFilterTest, SparesInnocentNames) {
    // "Cars Hit" has s, h, i and t in a row, but across a space, whereas the dots in "s.h.i.t" do
    // not protect it. "Route 455" must stay a number even though "a55" is caught. The empty name
    // and the invalid bytes have to pass without a failure.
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
