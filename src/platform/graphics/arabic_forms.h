// Arabic letters join their neighbours, and each takes one of four forms by which of them it joins. The typeface has
// the forms as characters of their own, so a name is joined up, by the Unicode library's shaping, before it is
// measured and drawn.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace torvane {

struct ShapedCharacter {
    char32_t code;
    // The index of the typed character that it shows.
    std::size_t typed;
};

bool IsArabic(char32_t code);
// Each letter in the form that its neighbours call for, Persian's own letters too; a lam before an alef becomes their
// one ligature, and the alef goes. Vowel marks stay as typed, and other characters as they are.
std::vector<ShapedCharacter> ShapeArabic(std::span<const char32_t> text);

}  // namespace torvane
