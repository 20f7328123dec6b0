/*
 * Derives gem amounts and slot prices from the economy's configuration and finds the last garage
 * open to the player. Slot prices also depend on the profile's level, through the perks' discount.
 */
#include "core/economy/economy_manager.h"

#include <cmath>

#include "core/economy/perks_manager.h"
#include "core/inventory/inventory_manager.h"
#include "platform/json/config.h"
#include "platform/runtime/saturating.h"

namespace torvane {

EconomyData& EconomyManager::Data() {
    return Config<EconomyConfig>().economyData;
}

// With a gemValue of 10,000, both 25,000 and -25,000 give 2.5 and so 3 gems; 0 gives 0.
int EconomyManager::CashToGems(int cashAmount) {
    return TruncateToInt(std::ceil(std::abs(static_cast<float>(cashAmount) / static_cast<float>(Data().gemValue))));
}

int Utility::GetSlotPrice(const GarageData& garageData) {
    const EconomyData& economy = EconomyManager::Data();
    const auto style = static_cast<std::size_t>(garageData.garageType);
    const float discount = PerksManager::GetCurrentPerkData(InventoryManager::Profile().level).carSlotsDiscount;
    // With a base of 1,000, a discount of 0.25, 4 slots and a multiplier of 1.5 the price is 750 *
    // 4 * 1.5 = 4,500.
    const float basePrice = (1 - discount) * static_cast<float>(economy.garageSlotBasePrices.at(style));
    return TruncateToInt(economy.garageSlotPriceMultipliers.at(style) *
                         (basePrice * static_cast<float>(garageData.slots)));
}

int Utility::GetHighestUnlockedGarageIndex() {
    const std::vector<GarageData>& garages = InventoryManager::Profile().garagesData;
    // Index 0 is not tested, as it is the answer either way.
    for (int index = static_cast<int>(garages.size()) - 1; index > 0; --index) {
        if (garages[index].isUnlocked) return index;
    }
    return 0;
}

}  // namespace torvane
