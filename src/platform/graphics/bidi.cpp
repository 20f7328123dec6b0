#include "platform/graphics/bidi.h"

#include <algorithm>
#include <numeric>

namespace torvane {
namespace {

enum class Kind { LeftToRight, RightToLeft, Number, Neutral };

Kind KindOf(char32_t code) {
    if (IsRightToLeft(code)) return Kind::RightToLeft;
    if ((code >= '0' && code <= '9') || (code >= 0x0660 && code <= 0x0669) || (code >= 0x06F0 && code <= 0x06F9)) {
        return Kind::Number;
    }
    const bool isAsciiLetter = (code | 0x20) >= 'a' && (code | 0x20) <= 'z';
    const bool isPunctuationOrSymbol = (code < 0xC0 && !isAsciiLetter) || (code >= 0x2000 && code <= 0x2BFF) ||
                                       (code >= 0x3000 && code <= 0x303F) || code >= 0x1F000;
    return isPunctuationOrSymbol ? Kind::Neutral : Kind::LeftToRight;
}

// Reverses each run of characters of one of the kinds, with what may join them between two of its members.
void ReverseRuns(std::vector<std::size_t>& order, const std::vector<Kind>& kinds, auto isMember, auto joins) {
    for (std::size_t at = 0; at < order.size();) {
        if (!isMember(kinds[order[at]])) {
            ++at;
            continue;
        }
        std::size_t end = at + 1, last = at;
        for (; end < order.size() && (isMember(kinds[order[end]]) || joins(order[end])); ++end) {
            if (isMember(kinds[order[end]])) last = end;
        }
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(at),
                     order.begin() + static_cast<std::ptrdiff_t>(last + 1));
        at = last + 1;
    }
}

}  // namespace

bool IsRightToLeft(char32_t code) {
    // Hebrew, Arabic, Syriac, Thaana, N'Ko and their neighbours, and the presentation forms of Hebrew and Arabic.
    return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
           (code >= 0xFE70 && code <= 0xFEFF) || (code >= 0x10800 && code <= 0x10FFF) ||
           (code >= 0x1E800 && code <= 0x1EFFF);
}

bool HasRightToLeft(std::span<const char32_t> line) {
    return std::ranges::any_of(line, IsRightToLeft);
}

std::vector<std::size_t> VisualOrder(std::span<const char32_t> line) {
    std::vector<Kind> kinds(line.size());
    std::ranges::transform(line, kinds.begin(), KindOf);
    const auto isStrong = [](Kind kind) { return kind == Kind::LeftToRight || kind == Kind::RightToLeft; };
    const auto first = std::ranges::find_if(kinds, isStrong);
    const bool fromRight = first != kinds.end() && *first == Kind::RightToLeft;
    // A number after a Latin word belongs to it, as in "Route 66".
    Kind last = fromRight ? Kind::RightToLeft : Kind::LeftToRight;
    for (Kind& kind : kinds) {
        if (isStrong(kind)) last = kind;
        if (kind == Kind::Number && last == Kind::LeftToRight) kind = Kind::LeftToRight;
    }

    std::vector<std::size_t> order(line.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto isNeutral = [&](std::size_t index) { return kinds[index] == Kind::Neutral; };
    const auto isSeparator = [&](std::size_t index) { return line[index] == '.' || line[index] == ','; };
    const auto isNumber = [](Kind kind) { return kind == Kind::Number; };
    if (fromRight) {
        std::ranges::reverse(order);
        ReverseRuns(
            order, kinds, [](Kind kind) { return kind != Kind::RightToLeft && kind != Kind::Neutral; }, isNeutral);
    } else {
        ReverseRuns(
            order, kinds, [](Kind kind) { return kind == Kind::RightToLeft || kind == Kind::Number; }, isNeutral);
    }
    // Numbers among right-to-left letters read from the left all the same.
    if (!fromRight) ReverseRuns(order, kinds, isNumber, isSeparator);
    return order;
}

}  // namespace torvane
