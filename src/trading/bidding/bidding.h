// The rules of one market auction: the price climbs by itself, each tap knocks a step off, and it is over when the time
// is up or the price leaves its band. BidPanel owns one.
#pragma once

namespace torvane {

struct Bidding {
    Bidding() = default;
    // A beginner gets more time, a slower climb, and never pays more than the starting price. The band never reaches
    // below the lowest price, the car's quick-sale price: however fast the taps, winning a car and selling it to the
    // garage at once must not pay.
    Bidding(int startingPrice, float priceIncreaseFactor, bool isBeginner, int lowestPrice);

    void Climb(float seconds);
    void Tap();
    bool IsOver() const { return timeLeft <= 0 || currentPrice <= minPrice || currentPrice >= maxPrice; }
    int Price() const { return static_cast<int>(currentPrice); }

    float minPrice = 0, maxPrice = 0, currentPrice = 0;
    float floorPrice = 0;      // The lowest price.
    int decreaseNumber = 0;    // Dollars a tap.
    float increaseFactor = 0;  // Dollars a second.
    float auctionDuration = 5;
    float timeLeft = 5;
    int tapsDuringBidding = 0;
};

}  // namespace torvane
