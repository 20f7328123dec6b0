// Which packs the harbour offers to a bidder who has run out of cash.
#pragma once

#include <vector>

namespace torvane {

// The premium container skips a pack, since its bids are that much higher.
constexpr int CashPackFor(int containerIndex) {
    return containerIndex > 1 ? containerIndex + 1 : containerIndex;
}

// The smallest pack that covers the shortfall, or else the largest. Entry 0 is the free video, and never offered.
inline int GemPackFor(const std::vector<int>& gemAmounts, int shortfall) {
    int pack = 1;
    while (pack + 1 < std::ssize(gemAmounts) && gemAmounts[pack] < shortfall) ++pack;
    return pack;
}

}  // namespace torvane
