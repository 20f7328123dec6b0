// The single offers that the market is made of. Each call draws a new one.
#pragma once

#include "core/profile/advertisement_data.h"

namespace torvane::Utility {

// In place of a style's index.
inline constexpr int kAnyStyle = -1;
// The market's super deals cost 71 % to 80 % of the car's value.
inline constexpr float kLowestSuperDealShare = 0.71f;
inline constexpr float kHighestSuperDealShare = 0.8f;

// An auction, or a buy-now offer graded by its price. Throws std::out_of_range for any other type.
AdvertisementPtr GetMarketOffer(AdvertisementData::AdvertisementType offerType, int carStyleIndex);
// A timed buy-now offer at that share of the market value.
AdvertisementPtr GetOfferWithDealBadge(float priceModifier,
                                       AdvertisementData::AdvertisementSubtype advertisementSubtype);
// A given car makes it a special offer. A multiplier of 1 or more stands for a random discount.
AdvertisementPtr GetSuperDealMarketOffer(int carStyleIndex, CarPtr carToAdd, float priceMultiplier);
void MakeAdvertATimedOne(AdvertisementData& advertisement);
// A truck auction for the tutorial.
AdvertisementPtr GetInitialMarketOffer();

}  // namespace torvane::Utility
