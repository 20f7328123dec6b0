/*
 * Finds where graphemes begin in a UTF-8 text, and counts or cuts by those places. Printable ASCII
 * takes a short way without ICU. Other text goes from bytes to code points to UTF-16, and
 * Boundaries maps the iterator's places back through two tables. The cuts return views into the
 * caller's bytes, so they live only as long as those do.
 */
#include "platform/text/graphemes.h"

#include <algorithm>
#include <vector>

#include <unicode/uchar.h>

#include "platform/graphics/utf8.h"
#include "platform/text/icu.h"

namespace torvane {
namespace {

// Plain ASCII is a character to a byte, but for a line break of two.
bool IsPlainAscii(std::string_view utf8) {
    return std::ranges::all_of(utf8, [](char byte) { return byte >= ' ' && byte < 0x7F; });
}

// The byte at which each grapheme starts, and the text's end.
std::vector<std::size_t> Boundaries(std::string_view utf8) {
    std::vector<std::size_t> boundaries;
    if (IsPlainAscii(utf8)) {
        for (std::size_t at = 0; at <= utf8.size(); ++at) boundaries.push_back(at);
        return boundaries;
    }
    // The byte of each UTF-16 unit's character, to turn the iterator's places back into bytes.
    std::u32string codes;
    std::vector<std::size_t> byteOfCharacter;
    for (std::string_view rest = utf8; !rest.empty();) {
        byteOfCharacter.push_back(utf8.size() - rest.size());
        codes += TakeCharacter(rest);
    }
    // The end is an entry too: "é!" gives 0, 2, 3.
    byteOfCharacter.push_back(utf8.size());
    std::vector<std::size_t> characterOfUnit;
    const std::u16string text = icu::Utf16(codes, &characterOfUnit);
    // The iterator's last place is one past the final unit, and this entry leads it to the text's
    // end.
    characterOfUnit.push_back(codes.size());

    UBreakIterator* iterator = icu::Graphemes(text);
    // Without the iterator each code point counts as a grapheme.
    if (!iterator) return byteOfCharacter;
    for (std::int32_t at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
        // For e, a combining acute and "!", the iterator stops at units 0, 2 and 3, which are
        // bytes 0, 3 and 4: two graphemes.
        boundaries.push_back(byteOfCharacter[characterOfUnit[static_cast<std::size_t>(at)]]);
    }
    return boundaries;
}

// The categories alone are not enough: the Hangul filler counts as a letter and the blank braille
// pattern as a symbol, though neither shows anything.
bool IsVisible(char32_t code) {
    const auto category = U_GET_GC_MASK(static_cast<UChar32>(code));
    constexpr auto kBlank = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
    constexpr char32_t kBrailleBlank = 0x2800;
    return (category & kBlank) == 0 &&
           !u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           !u_isUWhiteSpace(static_cast<UChar32>(code)) && code != kBrailleBlank;
}

}  // namespace

std::size_t CountGraphemes(std::string_view utf8) {
    if (IsPlainAscii(utf8)) return utf8.size();
    return Boundaries(utf8).size() - 1;
}

std::string_view FirstGraphemes(std::string_view utf8, std::size_t count) {
    if (IsPlainAscii(utf8)) return utf8.substr(0, count);
    const std::vector<std::size_t> boundaries = Boundaries(utf8);
    // The last boundary is the text's end, so a count that is too large returns the whole text.
    return utf8.substr(0, boundaries[std::min(count, boundaries.size() - 1)]);
}

std::string_view WithoutLastGrapheme(std::string_view utf8) {
    if (utf8.empty()) return utf8;
    const std::vector<std::size_t> boundaries = Boundaries(utf8);
    // The entry before the end is where the last grapheme starts. The early return for an empty
    // text matters, as that has one boundary and the index would wrap.
    return utf8.substr(0, boundaries[boundaries.size() - 2]);
}

bool HasVisibleCharacter(std::string_view utf8) {
    while (!utf8.empty()) {
        if (IsVisible(TakeCharacter(utf8))) return true;
    }
    return false;
}

}  // namespace torvane
