/*
 * Counts timed offers down and maps offers and their list to JSON.
 */
#include "core/profile/advertisement_data.h"

#include "platform/runtime/saturating.h"

namespace torvane {

// From 1, a call leaves 0 and raises ElapsedTimeUpdated, although IsSold already holds for a timed
// offer; the next leaves -1 and raises TimeIsUp.
void AdvertisementData::UpdateTime() {
    SubtractSaturating(timeLeft, 1);
    (timeLeft < 0 ? TimeIsUp : ElapsedTimeUpdated).Raise();
}

void AdvertisementData::Fields(JsonArchive& json) {
    JSON_LENIENT_EACH(json, advertisementType, advertisementSubtype, price, priceDifference, carData, isTimedOffer,
                      timeLeft, priority, wasBoughtInsteadOfBidding)
}

void MarketData::Fields(JsonArchive& json) {
    // The flag makes RepairMarket take the offers from the profile instead.
    if (!json("currentAdvertisements", LenientField{currentAdvertisements})) offerListWasMissing = true;
}

}  // namespace torvane
