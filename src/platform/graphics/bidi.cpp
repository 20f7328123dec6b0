/*
 * Finds the order in which a line's characters are seen by running ICU's bidirectional algorithm
 * over the whole paragraph in UTF-16, then mapping each unit back to its typed character. Text
 * that is all left-to-right, or that ICU fails on, comes back in typed order. The two ICU objects
 * are shared between calls, so OrderLine copies its result out of them before it returns.
 */
#include "platform/graphics/bidi.h"

#include <algorithm>
#include <memory>

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include "platform/text/icu.h"

namespace torvane {
namespace {

// Below Hebrew, every character reads from the left or takes the direction around it, so such a text is seen as typed.
constexpr char32_t kFirstRightToLeft = 0x0590;

bool IsLeftToRightOnly(std::span<const char32_t> codes) {
    return std::ranges::all_of(codes, [](char32_t code) { return code < kFirstRightToLeft; });
}

using Bidi = std::unique_ptr<UBiDi, decltype(&ubidi_close)>;

// The paragraph and the line within it; kept, so that their memory is taken once.
UBiDi* Algorithm() {
    static const Bidi bidi(ubidi_open(), &ubidi_close);
    return bidi.get();
}

UBiDi* LineAlgorithm() {
    static const Bidi line(ubidi_open(), &ubidi_close);
    return line.get();
}

}  // namespace

SeenLine OrderLine(std::span<const char32_t> paragraph, std::size_t begin, std::size_t end) {
    SeenLine seen;
    seen.characters.reserve(end - begin);
    const auto asTyped = [&] {
        for (std::size_t at = begin; at < end; ++at) seen.characters.push_back({at, paragraph[at]});
        return seen;
    };
    // The whole paragraph is tested, not the line alone: a line of digits and brackets still takes
    // its direction from Hebrew elsewhere in the paragraph.
    if (IsLeftToRightOnly(paragraph) || !Algorithm() || !LineAlgorithm()) return asTyped();

    std::vector<std::size_t> characterOfUnit;
    const std::u16string text = icu::Utf16(paragraph, &characterOfUnit);
    // The first UTF-16 unit of a character. With an emoji second among three characters,
    // characterOfUnit is {0, 1, 1, 2}: character 2 starts at unit 3, and the end, 3, gives 4.
    const auto unitOf = [&](std::size_t character) {
        return static_cast<std::int32_t>(std::ranges::lower_bound(characterOfUnit, character) -
                                         characterOfUnit.begin());
    };
    UBiDi* bidi = Algorithm();
    // The ICU calls that take the status do nothing once it holds a failure, so one check after
    // the last of them covers all.
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi, text.data(), static_cast<std::int32_t>(text.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
    seen.rightToLeft = ubidi_getParaLevel(bidi) % 2 == 1;
    UBiDi* line = LineAlgorithm();
    const std::int32_t firstUnit = unitOf(begin);
    ubidi_setLine(bidi, firstUnit, unitOf(end), line, &status);
    const std::int32_t length = U_SUCCESS(status) ? ubidi_getProcessedLength(line) : 0;
    std::vector<std::int32_t> map(static_cast<std::size_t>(length));
    if (length > 0) ubidi_getVisualMap(line, map.data(), &status);
    if (U_FAILURE(status)) return asTyped();

    // The map runs from the left and counts units from the line's start, hence the added
    // firstUnit.
    for (const std::int32_t logical : map) {
        const std::size_t typed =
            characterOfUnit[static_cast<std::size_t>(firstUnit) + static_cast<std::size_t>(logical)];
        // The two halves of a surrogate pair are next to each other, in either order.
        if (!seen.characters.empty() && seen.characters.back().typed == typed) continue;
        const bool mirrors = ubidi_getLevelAt(line, logical) % 2 == 1;
        const auto code = static_cast<UChar32>(paragraph[typed]);
        seen.characters.push_back({typed, static_cast<char32_t>(mirrors ? u_charMirror(code) : code)});
    }
    return seen;
}

bool ReadsFromRight(std::string_view utf8) {
    if (std::ranges::all_of(utf8, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) return false;
    const std::u16string text = icu::Utf16(utf8);
    // A text without any letter that sets a direction is neutral, which counts as false here.
    return ubidi_getBaseDirection(text.data(), static_cast<std::int32_t>(text.size())) == UBIDI_RTL;
}

}  // namespace torvane
