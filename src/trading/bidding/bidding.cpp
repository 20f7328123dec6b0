#include "trading/bidding/bidding.h"

#include <algorithm>

namespace torvane {

Bidding::Bidding(int startingPrice, float priceIncreaseFactor, bool isBeginner) {
    const auto price = static_cast<float>(startingPrice);
    decreaseNumber = static_cast<int>(price * 0.035f);
    increaseFactor = priceIncreaseFactor * static_cast<float>(decreaseNumber);
    currentPrice = price;
    minPrice = 0.5f * price;
    maxPrice = 1.5f * price;
    if (isBeginner) {
        auctionDuration = 10;
        increaseFactor *= 0.4f;
        maxPrice = price;
        currentPrice = minPrice + (maxPrice - minPrice) * 0.5f;
    }
    timeLeft = auctionDuration;
}

void Bidding::Climb(float seconds) {
    currentPrice += increaseFactor * seconds;
    timeLeft = std::max(0.0f, timeLeft - seconds);
}

void Bidding::Tap() {
    ++tapsDuringBidding;
    currentPrice = std::max(0.0f, currentPrice - static_cast<float>(decreaseNumber));
}

}  // namespace torvane
