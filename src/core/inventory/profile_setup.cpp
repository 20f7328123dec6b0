#include "core/inventory/profile_setup.h"

#include <algorithm>

#include "core/economy/economy_limits.h"
#include "core/inventory/inventory_config.h"
#include "core/profile/saved_documents.h"
#include "core/settings/save_data.h"
#include "platform/storage/local_store.h"

namespace torvane {
namespace {

// Totals were once 32 bits wide; one this far below zero has wrapped around.
constexpr std::int64_t kWrappedBelow = -1'147'483'648;
constexpr std::int64_t kWrapAddend = 4'294'967'294;
constexpr int kFreeBillboardId = 1;
using economy_limits::kLongestMileage;
using economy_limits::kMostSlots;
using economy_limits::kOldestCar;

bool IsUsable(const CarPtr& car) {
    return car && car->IsInCatalogue();
}

// A last delivery long enough ago that the harbour's first containers are due at once.
std::string OverdueDeliveryTime() {
    return DateTime::Now().AddSeconds(-2 * DateTime::kSecondsPerDay).ToBinaryText();
}

void GiveFreeBillboard(CustomizationData& customization) {
    customization.ownedBillboardCustomizationsIds = {kFreeBillboardId};
    customization.billboardOptionId = kFreeBillboardId;
}

void SetAsideUnusableCars(PlayerProfile& profile) {
    const auto unusable = std::stable_partition(profile.cars.begin(), profile.cars.end(), IsUsable);
    if (unusable == profile.cars.end()) return;
    KeepUnreadable(kSetAsideCarsKey, ToJson(std::vector(unusable, profile.cars.end())), "unknown cars were set aside");
    profile.cars.erase(unusable, profile.cars.end());
}

void ConvertOverflownValues(PlayerProfile& profile) {
    for (std::int64_t* total : {&profile.totalProfit, &profile.totalCashSpent, &profile.softCurrency}) {
        if (*total < kWrappedBelow) *total += kWrapAddend;
    }
}

template <class Number>
void RaiseToZero(Number& value) {
    value = std::max<Number>(value, 0);
}

// A save is a file that a player can edit. Operations that spend never check the balance, and a car's value is a
// power of its age and mileage, so none of these may be out of range.
void RepairCar(CarData& car) {
    car.age = std::clamp(car.age, 1, kOldestCar);
    car.mileage = std::clamp(car.mileage, 0, kLongestMileage);
    RaiseToZero(car.paidValue);
}

void RepairAmounts(PlayerProfile& profile) {
    RaiseToZero(profile.softCurrency);
    RaiseToZero(profile.premiumCurrency);
    RaiseToZero(profile.totalCashSpent);
    for (const CarPtr& car : profile.cars) RepairCar(*car);
    RaiseToZero(profile.containersRefreshNumber);
    RaiseToZero(profile.rewardedAdsSeenTotal);
    RaiseToZero(profile.rewardedAdsGemPackSeen);
    RaiseToZero(profile.carShowData.reward);
    RaiseToZero(profile.uniqueCarSecondsLeft);
}

// Slots that a player could never have bought overflow the sums of the garage screen, and a garage has at least one.
int RepairSlots(int stored, int configured) {
    return stored < 1 ? configured : std::min(stored, kMostSlots);
}

void RepairGarages(PlayerProfile& profile) {
    std::vector<GarageData> garages;
    for (GarageData garage : Config<InventoryConfig>().initialGaragesData) {
        if (const GarageData* stored = profile.GetGarageData(garage.garageType)) {
            const GarageData configured = garage;
            garage = *stored;
            if (!IsKnown(garage.garageRequiredToUnlock))
                garage.garageRequiredToUnlock = configured.garageRequiredToUnlock;
            garage.slots = RepairSlots(garage.slots, configured.slots);
        } else {
            const int cars = profile.GetCarsCountInGarage(garage.garageType);
            garage.isUnlocked = cars > 0;
            if (cars > 1) garage.slots = cars;
        }
        garages.push_back(garage);
    }
    profile.garagesData = std::move(garages);
}

// No client is saved as a blank one, which the shop replaces just as it does one who wants an unknown car.
void RepairClient(ClientPtr& client) {
    if (!client) return;
    if (!client->requestedCar || !client->requestedCar->IsInCatalogue())
        client->requestedCar = std::make_shared<CarData>();
    RaiseToZero(client->budget);
    RepairCar(*client->requestedCar);
    client->refusals = std::clamp(client->refusals, 0, ClientData::kMaxOffers);
    client->offeredPrices.resize(ClientData::kMaxOffers);
    for (int& price : client->offeredPrices) RaiseToZero(price);
}

void RepairContainers(PlayerProfile& profile) {
    for (DrawnPortContainer& container : profile.currentPortContainers) {
        const auto dropped = std::erase_if(container.rewards, [](const DrawnPortContainerReward& reward) {
            return !IsKnown(reward.type) || (CarStyleOf(reward.type) && !IsUsable(reward.carData)) ||
                   (reward.type == PortRewardType::ClassicCar && reward.classicCarData.carName.empty()) ||
                   reward.amount < 0;
        });
        for (DrawnPortContainerReward& reward : container.rewards) {
            if (reward.carData) RepairCar(*reward.carData);
        }
        if (dropped > 0) ReportWarning("A container's unknown rewards were dropped");
    }
}

}  // namespace

PlayerProfile CreateNewPlayerProfile() {
    const InventoryConfig& config = Config<InventoryConfig>();
    PlayerProfile profile;
    profile.softCurrency = config.initialSoftCurrency;
    profile.premiumCurrency = config.initialPremiumCurrency;
    profile.garagesData = config.initialGaragesData;
    for (GarageData& garage : profile.garagesData) garage.isUnlocked |= SaveData::AllGaragesUnlocked();
    profile.lastContainersDeliveryTimeBinary = OverdueDeliveryTime();
    GiveFreeBillboard(profile.customizationData);
    return profile;
}

void RepairProfile(PlayerProfile& profile) {
    if (profile.carListWasMissing) ReportWarning("InventoryManager.Load(), playerProfile.cars is null");
    profile.level = std::max(profile.level, 0);
    SetAsideUnusableCars(profile);
    RepairClient(profile.currentClient);
    RepairContainers(profile);
    ConvertOverflownValues(profile);
    RepairAmounts(profile);
    RepairGarages(profile);
    if (!profile.auctionsIntroduced) profile.lastContainersDeliveryTimeBinary = OverdueDeliveryTime();
    if (profile.customizationData.ownedBillboardCustomizationsIds.empty()) GiveFreeBillboard(profile.customizationData);
    profile.quickSellIntroduced = LocalStore::Instance().HasKey(kQuickSellTutorialKey);
}

void RepairMarket(MarketData& market, PlayerProfile& profile) {
    if (std::exchange(market.offerListWasMissing, false)) {
        ReportWarning("InventoryManager.Load(), playerProfile.marketData.currentAdvertisements is null");
        market.currentAdvertisements = std::exchange(profile.currentAdvertisements, {});
    }
    const auto dropped = std::erase_if(market.currentAdvertisements, [](const AdvertisementPtr& offer) {
        return !IsUsable(offer->carData) || !IsKnown(offer->advertisementType) || !IsKnown(offer->advertisementSubtype);
    });
    if (dropped > 0) ReportWarning("The market's unknown offers were dropped");
    // An offer for nothing would pay the buyer or give the car away.
    const auto worthless =
        std::erase_if(market.currentAdvertisements, [](const AdvertisementPtr& offer) { return offer->price <= 0; });
    if (worthless > 0) ReportWarning("The market's offers without a price were dropped");
    for (const AdvertisementPtr& offer : market.currentAdvertisements) {
        RepairCar(*offer->carData);
        // A timed offer that has run out stays on the list as sold, its countdown at 0 or -1, until the market is
        // renewed; the countdown never goes lower, so an edited time below that counts as run out.
        if (offer->isTimedOffer) offer->timeLeft = std::max(offer->timeLeft, -1);
    }
}

}  // namespace torvane
