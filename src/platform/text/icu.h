// The game's door to ICU, the system's Unicode library, for the text code of platform/ (no other folder includes ICU).
// Its services are opened on first use and kept for the rest of the process; one that cannot be opened (its data
// missing) logs an error once and is null, and the callers then take code points as they stand.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/ubrk.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>

namespace torvane::icu {

// ICU works in UTF-16. Invalid bytes become the replacement character, as TakeCharacter reads them.
std::u16string Utf16(std::string_view utf8);
// With, for each unit, the index of the character that it belongs to.
std::u16string Utf16(std::span<const char32_t> codes, std::vector<std::size_t>* characterOfUnit = nullptr);
std::string Utf8(std::u16string_view text);
std::u32string Utf32(std::u16string_view text);

// Null when ICU could not open them.
const UNormalizer2* Compatibility();
const UNormalizer2* CompatibilityCaseFolding();
const UNormalizer2* Decomposition();
const USpoofChecker* Confusables();
// Set to the text, which must outlive its use.
UBreakIterator* Graphemes(std::u16string_view text);

}  // namespace torvane::icu
