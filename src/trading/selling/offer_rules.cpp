/*
 * Judges an offer by the match of the car and by its price against market value and budget.
 */
#include "trading/selling/offer_rules.h"

#include "trading/sell_chance/bartering_algorithm.h"

namespace torvane {

bool CheckIfNeedsPerfectlyMatched(const ClientData& client, const CarData& car) {
    return BarteringAlgorithm::GetMatch(*client.requestedCar, car) == 1;
}

// The first rule that fits wins. For a matching style and a market value of 10000, muchMore is
// 15000. A budget of 16000 gives ValueTooLow at any price. With a budget of 12000, a price of
// 15000 gives PriceToValueTooHigh, 13000 gives PriceOverBudget and 11000 falls through to
// NotMatching.
ClientComponent::Reason EvaluateRefuseReason(const ClientData& client, const CarData& car, int price) {
    using enum ClientComponent::Reason;
    const double muchMore = 1.5 * car.MarketValue();
    if (car.style != client.requestedCar->style) return NotMatching;
    if (muchMore <= client.budget) return ValueTooLow;
    if (price >= muchMore) return PriceToValueTooHigh;
    return price > client.budget ? PriceOverBudget : NotMatching;
}

}  // namespace torvane
