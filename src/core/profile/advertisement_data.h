// One offer of a car, on the market or on the town map, and the market's saved list of them. Offers are shared records.
#pragma once

#include "core/cars/car_data.h"

namespace torvane {

struct AdvertisementData {
    enum class AdvertisementType { Auction, BuyNow, Map };
    // The deal badge.
    enum class AdvertisementSubtype { Regular, FairPrice, GoodDeal, GreatDeal, SuperDeal };

    // One second of a timed offer. Its countdown only runs while the game does.
    void UpdateTime();
    bool IsSold() const { return isTimedOffer && timeLeft <= 0; }

    void Fields(JsonArchive& json);

    AdvertisementType advertisementType = AdvertisementType::Auction;
    AdvertisementSubtype advertisementSubtype = AdvertisementSubtype::Regular;
    int price = 0;            // Asking or starting price.
    int priceDifference = 0;  // From the market value, in percent; negative below it.
    CarPtr carData;
    bool isTimedOffer = false;
    int timeLeft = 0;
    int priority = 0;  // Above 0 for a special offer, which is listed first.
    bool wasBoughtInsteadOfBidding = false;

    Event<> ElapsedTimeUpdated;
    Event<> TimeIsUp;
};

using AdvertisementPtr = std::shared_ptr<AdvertisementData>;

JSON_ENUM(AdvertisementData::AdvertisementType, Auction, BuyNow, Map)
JSON_ENUM(AdvertisementData::AdvertisementSubtype, Regular, FairPrice, GoodDeal, GreatDeal, SuperDeal)

// Saved beside the profile, on this device only. InventoryManager owns it.
struct MarketData {
    void UpdateCurrentAdvertisements(std::vector<AdvertisementPtr> offers) {
        currentAdvertisements = std::move(offers);
    }

    void Fields(JsonArchive& json);

    std::vector<AdvertisementPtr> currentAdvertisements;
    bool offerListWasMissing = false;  // In the document that this was read from.
};

}  // namespace torvane
