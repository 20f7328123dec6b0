// The tuning of the car market and its bidding. Each game holds one, reached through Config<AuctionsConfig>().
#pragma once

#include "core/profile/advertisement_data.h"

namespace torvane {

struct AuctionsConfig {
    static constexpr const char* kFile = "config/auctions.json";

    // Percentages from the market value, negative below it. A grade begins at `min`; the deals that every market is
    // given lie between `min` and `max` - 1.
    struct DealBounds {
        AdvertisementData::AdvertisementSubtype advertisementSubtype{};
        float min = 0;
        float max = 0;

        JSON_FIELDS(advertisementSubtype, min, max)
    };

    // For FairPrice to SuperDeal.
    const DealBounds& BoundsOf(AdvertisementData::AdvertisementSubtype grade) const {
        return dealsBounds.at(static_cast<std::size_t>(grade) - 1);
    }

    int advertisementsNumber = 10;
    float proportionOfActionsToFixedOffers = 0.5f;  // The chance that an ordinary offer is an auction.
    int advertisementsChangeInterval = 600;         // Seconds of play.
    float priceIncreaseFactor = 7;                  // Taps a second that just hold an auction's price.
    float proportionOfSuperDeals = 0.05f;
    std::vector<float> startingPriceMultipliers{1.0f, 1.1f, 1.2f, 1.25f, 1.3f};  // By car style.
    std::vector<DealBounds> dealsBounds;
    int minOfferTimeInSeconds = 0;
    int maxOfferTimeInSeconds = 0;
    int minNumberOfGoodDealOffers = 0;
    int minNumberOfGreatDealOffers = 0;

    JSON_FIELDS(advertisementsNumber, proportionOfActionsToFixedOffers, advertisementsChangeInterval,
                priceIncreaseFactor, proportionOfSuperDeals, startingPriceMultipliers, dealsBounds,
                minOfferTimeInSeconds, maxOfferTimeInSeconds, minNumberOfGoodDealOffers, minNumberOfGreatDealOffers)
    void Validate(const JsonArchive& json) const;
};

}  // namespace torvane
