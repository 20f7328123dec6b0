#include "core/inventory/profile_setup.h"

#include <algorithm>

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

void RepairGarages(PlayerProfile& profile) {
    std::vector<GarageData> garages;
    for (GarageData garage : Config<InventoryConfig>().initialGaragesData) {
        if (const GarageData* stored = profile.GetGarageData(garage.garageType)) {
            const CarData::Style required = garage.garageRequiredToUnlock;
            garage = *stored;
            if (!IsKnown(garage.garageRequiredToUnlock)) garage.garageRequiredToUnlock = required;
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
    client->refusals = std::clamp(client->refusals, 0, ClientData::kMaxOffers);
    client->offeredPrices.resize(ClientData::kMaxOffers);
}

void RepairContainers(PlayerProfile& profile) {
    for (DrawnPortContainer& container : profile.currentPortContainers) {
        const auto dropped = std::erase_if(container.rewards, [](const DrawnPortContainerReward& reward) {
            return !IsKnown(reward.type) || (CarStyleOf(reward.type) && !IsUsable(reward.carData));
        });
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
}

}  // namespace torvane
