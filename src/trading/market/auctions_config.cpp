/*
 * Checks the market tuning against the ranges and list shapes that the lookups and the countdown
 * depend on, giving each rule its own message.
 */
#include "trading/market/auctions_config.h"

#include <algorithm>

namespace torvane {

void AuctionsConfig::Validate(const JsonArchive& json) const {
    using enum AdvertisementData::AdvertisementSubtype;
    json.Require(advertisementsNumber > 0, "advertisementsNumber must be positive");
    json.Require(advertisementsChangeInterval > 0, "advertisementsChangeInterval must be positive");
    json.Require(priceIncreaseFactor > 0, "priceIncreaseFactor must be positive");
    // The size is tested first because std::ranges::min must not be given an empty range.
    json.Require(
        startingPriceMultipliers.size() == CarData::kStyleCount && std::ranges::min(startingPriceMultipliers) > 0,
        "startingPriceMultipliers needs a positive entry for each car style");
    // BoundsOf finds a grade by its place, so the order matters as much as the names; a missing or
    // a fifth entry fails too.
    json.Require(std::ranges::equal(dealsBounds, std::array{FairPrice, GoodDeal, GreatDeal, SuperDeal}, {},
                                    &DealBounds::advertisementSubtype),
                 "dealsBounds must list FairPrice, GoodDeal, GreatDeal and SuperDeal, in that order");
    json.Require(minOfferTimeInSeconds > 0 && minOfferTimeInSeconds <= maxOfferTimeInSeconds,
                 "minOfferTimeInSeconds must be positive and at most maxOfferTimeInSeconds");
    json.Require(minNumberOfGoodDealOffers >= 0 && minNumberOfGreatDealOffers >= 0,
                 "the numbers of deals cannot be negative");
}

}  // namespace torvane
