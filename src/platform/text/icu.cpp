/*
 * Converts between UTF-8, UTF-16 and code points, and hands out ICU's services. Each service sits
 * in a function's static, so the first call opens it and later calls get the same pointer, null
 * included. The conversions put the replacement character where a code point is out of range or a
 * surrogate has no partner in UTF-16 input.
 */
#include "platform/text/icu.h"

#include <memory>

#include <unicode/ustring.h>

#include "platform/graphics/utf8.h"
#include "platform/runtime/log.h"

namespace torvane::icu {
namespace {

// U_SUCCESS also accepts ICU's warnings, so a service opened with one is kept.
template <typename T>
T* Opened(const char* what, T* service, UErrorCode status) {
    if (U_SUCCESS(status)) return service;
    LogError("Unicode: cannot open {}: {}", what, u_errorName(status));
    return nullptr;
}

}  // namespace

std::u16string Utf16(std::string_view utf8) {
    std::u32string codes;
    // A character takes at least one byte, so this is room enough.
    codes.reserve(utf8.size());
    while (!utf8.empty()) codes += TakeCharacter(utf8);
    return Utf16(codes);
}

std::u16string Utf16(std::span<const char32_t> codes, std::vector<std::size_t>* characterOfUnit) {
    std::u16string text;
    text.reserve(codes.size());
    if (characterOfUnit) characterOfUnit->clear();
    for (std::size_t at = 0; at < codes.size(); ++at) {
        // Beyond 0x10FFFF there is no surrogate pair to write.
        const char32_t code = codes[at] > 0x10FFFF ? kReplacementCharacter : codes[at];
        if (code < 0x10000) {
            text += static_cast<char16_t>(code);
        } else {
            text += static_cast<char16_t>(U16_LEAD(code));
            text += static_cast<char16_t>(U16_TRAIL(code));
        }
        // Gives the units just added this character's index, two for a pair: "a" and U+1F600 make
        // three units and the table 0, 1, 1.
        if (characterOfUnit) characterOfUnit->resize(text.size(), at);
    }
    return text;
}

std::string Utf8(std::u16string_view text) {
    std::string utf8;
    for (const char32_t code : Utf32(text)) AppendCharacter(utf8, code);
    return utf8;
}

std::u32string Utf32(std::u16string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        UChar32 code = 0;
        // Moves `at` past one unit, or past two when they form a pair; a lone surrogate comes back
        // as itself and is replaced below.
        U16_NEXT(text.data(), at, text.size(), code);
        codes += static_cast<char32_t>(U_IS_SURROGATE(code) ? kReplacementCharacter : code);
    }
    return codes;
}

// Each normalizer opened once, the first time it is asked for.
template <const UNormalizer2* (*Get)(UErrorCode*)>
const UNormalizer2* Normalizer(const char* name) {
    // Each Get makes its own instance of the template, and so its own static. ICU owns these
    // normalizers, so they are never closed here.
    static const UNormalizer2* const normalizer = [name] {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* opened = Get(&status);
        return Opened(name, opened, status);
    }();
    return normalizer;
}

const UNormalizer2* Compatibility() {
    return Normalizer<unorm2_getNFKCInstance>("NFKC");
}

// Besides folding case, this drops characters that are ignorable by default, so a text of nothing
// else comes out empty.
const UNormalizer2* CompatibilityCaseFolding() {
    return Normalizer<unorm2_getNFKCCasefoldInstance>("NFKC case folding");
}

// Parts a letter from its accents, é into e and a combining acute, so that a caller can skip the
// marks.
const UNormalizer2* Decomposition() {
    return Normalizer<unorm2_getNFDInstance>("NFD");
}

const USpoofChecker* Confusables() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker(
        [] {
            UErrorCode status = U_ZERO_ERROR;
            USpoofChecker* opened = uspoof_open(&status);
            uspoof_setChecks(opened, USPOOF_CONFUSABLE, &status);
            return Opened("the confusables", opened, status);
        }(),
        &uspoof_close);
    return checker.get();
}

// All calls share one iterator, and each call moves it to a new text. Finish walking one text
// before asking for the next, and do not use it from two threads at once.
UBreakIterator* Graphemes(std::u16string_view text) {
    static const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator(
        [] {
            UErrorCode status = U_ZERO_ERROR;
            return Opened("character boundaries", ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status), status);
        }(),
        &ubrk_close);
    if (!iterator) return nullptr;
    // A fresh status for each call: a text that cannot be set gives null this time, and the
    // iterator stays for the next.
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator.get(), text.data(), static_cast<std::int32_t>(text.size()), &status);
    return U_SUCCESS(status) ? iterator.get() : nullptr;
}

}  // namespace torvane::icu
