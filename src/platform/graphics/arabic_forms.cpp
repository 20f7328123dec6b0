#include "platform/graphics/arabic_forms.h"

#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include "platform/text/icu.h"

namespace torvane {
namespace {

constexpr char32_t kLam = 0x0644;
// In the order typed, a lam and its alef shrinking to their one ligature: both are the library's defaults.
constexpr std::uint32_t kShaping = U_SHAPE_LETTERS_SHAPE;

bool IsLamAlef(char32_t code) {
    return code >= 0xFEF5 && code <= 0xFEFC;
}

// Vowel marks and the like sit on a letter: they neither break its joins nor take forms of their own.
bool IsMark(char32_t code) {
    return (U_GET_GC_MASK(static_cast<UChar32>(code)) & U_GC_MN_MASK) != 0;
}

std::vector<ShapedCharacter> AsTyped(std::span<const char32_t> text) {
    std::vector<ShapedCharacter> shaped;
    shaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) shaped.push_back({text[at], at});
    return shaped;
}

}  // namespace

bool IsArabic(char32_t code) {
    return code >= 0x0600 && code <= 0x06FF;
}

std::vector<ShapedCharacter> ShapeArabic(std::span<const char32_t> text) {
    const std::u16string typed = icu::Utf16(text);
    std::u16string joined(typed.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = u_shapeArabic(typed.data(), static_cast<std::int32_t>(typed.size()), joined.data(),
                                              static_cast<std::int32_t>(joined.size()), kShaping, &status);
    if (U_FAILURE(status)) return AsTyped(text);
    joined.resize(static_cast<std::size_t>(length));

    // The shaping keeps every character in its place but the alef of a ligature, which goes after the marks between.
    std::vector<ShapedCharacter> shaped;
    shaped.reserve(text.size());
    std::size_t at = 0;
    bool dropsAlef = false;
    for (const char32_t code : icu::Utf32(joined)) {
        if (dropsAlef && at < text.size() && !IsMark(text[at])) {
            ++at;
            dropsAlef = false;
        }
        if (at == text.size()) break;
        dropsAlef = dropsAlef || (text[at] == kLam && IsLamAlef(code));
        shaped.push_back({IsMark(text[at]) ? text[at] : code, at});
        ++at;
    }
    return shaped;
}

}  // namespace torvane
