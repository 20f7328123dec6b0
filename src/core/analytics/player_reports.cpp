// AnalyticsManager's reports that read the player's profile or cars.

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/log.h"

namespace torvane {
namespace {

// Turns game events into tagged reports for SendTag, and sends some of them to SendToAnalytics or
// SendToAttribution as well. The records in the unnamed namespace shape the JSON of offers,
// purchases and level-ups. Records filled in by callers go through JsonWithPlayerData, which puts
// the player's level and balances in front of their fields. The challenge and mission reports
// carry only a tag and a label. JsonWithPlayerData copes with a missing profile through
// FindProfile, while other methods read InventoryManager::Profile() directly.
struct CarOffer {
    CarData offeredCar;
    CarPtr requestedCar;
    int budget = 0;
    int offeredPrice = 0;
    float probability = 0;
    int currentTry = 0;
    std::string success;
    float offerPriceToPaidPrice = 0;
    float offerPriceToMarketValue = 0;

    JSON_FIELDS(offeredCar, requestedCar, budget, offeredPrice, probability, currentTry, success, offerPriceToPaidPrice,
                offerPriceToMarketValue)
};

// LogCarBoughtEvent fills this by position, so the member order must match its list. The two
// prices are both ints, and swapping them would still compile.
struct SoldCarAnalyticsData {
    std::string purchaseType;
    int price = 0;
    int priceDifference = 0;
    CarPtr carData;

    JSON_FIELDS(purchaseType, price, priceDifference, carData)
};

// Refers to the profile instead of copying it, so it must not outlive the profile. LevelUp builds
// it and turns it into JSON within one expression.
struct PlayerLevelUpStats {
    int level;
    const PlayerProfile& profile;

    void Fields(JsonArchive& json) {
        // The value is taken as a copy, so the archive gets something it may modify while the
        // profile stays const.
        const auto write = [&json](std::string_view key, auto value) { json(key, value); };
        write("level", level);
        write("softBalance", profile.softCurrency);
        write("premiumBalance", profile.premiumCurrency);
        write("totalProfit", profile.totalProfit);
        write("totalCashSpent", profile.totalCashSpent);
        write("carsSold", profile.carsSold);
        write("rewardedAdsSeenTotal", profile.rewardedAdsSeenTotal);
        // The truck garage, which comes first, is everybody's from the start.
        std::size_t position = 0;
        // The names must follow the order of CarData::Style after Truck. The position is raised
        // before each read, so "sedan" reads garage 1 and "super" garage 4; at() throws if the
        // profile has fewer than five.
        for (const std::string style : {"sedan", "suv", "coupe", "super"}) {
            const GarageData& garage = profile.garagesData.at(++position);
            // Flags go out as 0 or 1. A garage that is unlocked but rented reports 0 as purchased
            // and 1 as rented.
            write(style + "GarageIsPurchased", int{garage.isUnlocked && !garage.isRented});
            write(style + "GarageIsRented", int{garage.isRented});
        }
    }
};

// Both parts write their fields straight into the same archive, so neither becomes a nested
// object, and the player's keys come first.
template <class Record>
struct WithPlayerData {
    BaseIsEventClass player;
    Record record;

    void Fields(JsonArchive& json) {
        player.Fields(json);
        record.Fields(json);
    }
};

// A dialog may report itself before a profile has been loaded.
template <class Record>
std::string JsonWithPlayerData(const Record& record) {
    // Without a profile these defaults stay, and the report goes out with level 0 and empty
    // balances.
    BaseIsEventClass player;
    if (const PlayerProfile* profile = InventoryManager::FindProfile()) {
        player = {profile->VisibleLevel(), profile->softCurrency, profile->premiumCurrency};
    }
    return ToJson(WithPlayerData<Record>{player, record});
}

// A base of 0 gives 0 instead of a division by zero. That happens for a car whose paidValue is 0
// or whose model is not in the catalogue. A price of 1500 against a base of 1200 gives 1.25.
float Ratio(int price, int base) {
    return base == 0 ? 0 : static_cast<float>(price) / static_cast<float>(base);
}

// An empty result means that the type is none of the known ones; LogCarBoughtEvent relies on this
// to drop the report.
std::string PurchaseTypeOf(const AdvertisementData& offer) {
    using Type = AdvertisementData::AdvertisementType;
    switch (offer.advertisementType) {
        case Type::Map:
            return "map";
        case Type::BuyNow:
            return "buy-" + NameOf(offer.advertisementSubtype);
        case Type::Auction:
            return offer.wasBoughtInsteadOfBidding ? "auction-buyNow" : "auction";
    }
    return {};
}

}  // namespace

void AnalyticsManager::LogCarOffer(const CarData* offeredCar, const ClientData* clientData, int currentTry,
                                   int offeredPrice, float probability, const std::string& success) {
    if (!offeredCar || !clientData) return;
    // The JSON and the label write the outcome differently: "true" on try 2 is "true(2)" in the
    // JSON and "2-true" in the label.
    const CarOffer offer{
        .offeredCar = *offeredCar,
        .requestedCar = clientData->requestedCar,
        .budget = clientData->budget,
        .offeredPrice = offeredPrice,
        .probability = probability,
        .currentTry = currentTry,
        .success = fmt::format("{}({})", success, currentTry),
        .offerPriceToPaidPrice = Ratio(offeredPrice, offeredCar->paidValue),
        .offerPriceToMarketValue = Ratio(offeredPrice, offeredCar->MarketValue()),
    };
    SendTag("ISM-car-offer", fmt::format("{}-{}", currentTry, success), ToJson(offer));
    SendToAttribution("af_car_offer", {{"af_value", offeredCar->carName}});
    // Compares the caller's text, without the try number, so only exactly "true" counts as a sale.
    if (success == "true") SendToAttribution("af_car_sell");
}

void AnalyticsManager::LogCarBoughtEvent(const AdvertisementData& advertisementData) {
    const SoldCarAnalyticsData purchase{PurchaseTypeOf(advertisementData), advertisementData.price,
                                        advertisementData.priceDifference, advertisementData.carData};
    // Leaves before the first send, so no service hears of a purchase that the others miss.
    if (purchase.purchaseType.empty()) return LogError("A purchase is not reported: its offer type is out of range");

    // The offer must carry a car, as it is dereferenced from here on.
    const CarData& car = *advertisementData.carData;
    SendTag("ISM-car-purchase", std::to_string(InventoryManager::Profile().carsPurchased), ToJson(purchase));
    SendToAnalytics("car_purchase", {{"type", NameOf(car.style)}});
    // This price is the car's paidValue, while the JSON above carries the offer's price, so
    // paidValue has to be set before the call.
    SendToAttribution("af_car_purchase", {{"af_car", car.carName}, {"af_price", std::to_string(car.paidValue)}});
}

void AnalyticsManager::LevelUp(int level) {
    // Level 4 gives the label "4-5", while the JSON holds 4.
    SendTag("ISM-level-up", fmt::format("{}-{}", level, level + 1),
            ToJson(PlayerLevelUpStats{level, InventoryManager::Profile()}));
}

void AnalyticsManager::ChallengeCompleted(const std::string& challengeDescription) {
    SendTag("IS-challenge-complete",
            fmt::format("{}-{}", InventoryManager::Profile().VisibleLevel(), challengeDescription));
}

void AnalyticsManager::LogMissionComplete() {
    SendTag("IS-mission-complete", std::to_string(InventoryManager::Profile().VisibleLevel()));
}

// The label repeats a field of the record, so it also appears inside the JSON. The reports below
// do the same.
void AnalyticsManager::LogSlotPurchase(const GarageSlotPurchaseInfo& info) {
    SendTag("ISM-garage-slot-purchase", info.carStyle, JsonWithPlayerData(info));
}

void AnalyticsManager::LogCarPaint(const CarPaintInfo& info) {
    SendTag("ISM-car-paint", info.newColor, JsonWithPlayerData(info));
}

void AnalyticsManager::LogPopupOpen(const PopupInfo& info) {
    SendTag("ISM-popup", info.popupName, JsonWithPlayerData(info));
}

void AnalyticsManager::LogView(const ViewInfo& info) {
    SendTag("ISM-view", info.viewName, JsonWithPlayerData(info));
}

void AnalyticsManager::LogUserSettings(const SettingsInfo& info) {
    SendTag("ISM-settings", fmt::format("{}", info.sound), JsonWithPlayerData(info));
}

// Takes the record by value, so the totals can be filled in without changing the caller's copy.
void AnalyticsManager::LogIapBought(IapInfo info) {
    const PlayerProfile& profile = InventoryManager::Profile();
    // The profile's total is wider than the report's int. Clamping before the cast turns
    // 3,000,000,000 into 2,147,483,647 instead of a wrapped negative number.
    info.totalProfit = static_cast<int>(std::clamp<std::int64_t>(profile.totalProfit, INT32_MIN, INT32_MAX));
    info.totalCarsSold = profile.carsSold;
    SendTag("ISM-iap-bought", info.iapId, JsonWithPlayerData(info));
}

void AnalyticsManager::LogPremiumCurrencySpent(const PremiumCurrencySpentInfo& info) {
    SendTag("ISM-premium-currency-spent", std::to_string(info.premiumCurrencyAmount), JsonWithPlayerData(info));
}

void AnalyticsManager::LogMissingGems(const MissingGemsInfo& info) {
    SendTag("ISM-missing-gems", info.item, JsonWithPlayerData(info));
}

void AnalyticsManager::LogRewardedAdCompletion(const RewardedAdCompletionInfo& info) {
    SendTag("ISM-rewarded-ad-complete", info.placementName, JsonWithPlayerData(info));
}

}  // namespace torvane
