#include "trading/bidding/bidding.h"

#include <algorithm>

namespace torvane {

Bidding::Bidding(int startingPrice, float priceIncreaseFactor, bool isBeginner, int lowestPrice) {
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
    // A start at or below the lowest price is over at once, at the lowest price.
    floorPrice = static_cast<float>(std::max(lowestPrice, 0));
    minPrice = std::max(minPrice, floorPrice);
    maxPrice = std::max(maxPrice, minPrice);
    currentPrice = std::clamp(currentPrice, minPrice, maxPrice);
    timeLeft = auctionDuration;
}

void Bidding::Climb(float seconds) {
    currentPrice += increaseFactor * seconds;
    timeLeft = std::max(0.0f, timeLeft - seconds);
}

void Bidding::Tap() {
    ++tapsDuringBidding;
    // The last tap may take the price a little past the bottom of the band, but never below the lowest price.
    currentPrice = std::max(floorPrice, currentPrice - static_cast<float>(decreaseNumber));
}

}  // namespace torvane
