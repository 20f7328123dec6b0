/*
 * Turns typed text into the order in which it is seen, from left to right, and compares that with
 * what readers of mixed scripts expect.
 */
#include "platform/graphics/bidi.h"

#include <gtest/gtest.h>

#include "platform/graphics/utf8.h"

namespace torvane {
namespace {

std::string Seen(std::string_view typed) {
    std::u32string codes;
    while (!typed.empty()) codes += TakeCharacter(typed);
    std::string seen;
    // The order holds indices into the typed characters, not the characters themselves.
    for (const std::size_t at : VisualOrder(codes)) AppendCharacter(seen, codes[at]);
    return seen;
}

TEST(VisualOrder, ShowsRightToLeftWordsFromTheRightAndNumbersAndLatinFromTheLeft) {
    struct Case {
        const char* typed;
        const char* seen;
    };
    // The first letter sets the direction of the whole line, while digits keep their own order: 12
    // typed after a Hebrew word appears to its left, still as 12.
    for (const auto& [typed, seen] : {
             Case{"", ""},
             {"Route 66", "Route 66"},
             {"שלום", "םולש"},
             {"שלום עולם", "םלוע םולש"},
             {"علي 12", "12 يلع"},
             {"שלום 3.5 ש", "ש 3.5 םולש"},
             {"שלום Cars", "Cars םולש"},
             {"Cars שלום", "Cars םולש"},
             {"Cars 12 שלום", "Cars 12 םולש"},
             {"abc שלום 12 def", "abc 12 םולש def"},
         }) {
        EXPECT_EQ(Seen(typed), seen) << typed;
    }
}

}  // namespace
}  // namespace torvane
