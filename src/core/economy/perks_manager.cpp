/*
 * Checks the perks and works out what a player's level brings, walking the list from the lowest
 * level up.
 */
#include "core/economy/perks_manager.h"

#include <algorithm>

#include "platform/json/config.h"

namespace torvane {

void Perk::Validate(const JsonArchive& json) const {
    json.Require(std::min({carsOnAuctionsBooster, carSlotsDiscount, garagesDiscount, auctionBidChanceBooster}) >= 0,
                 "a perk cannot be negative");
    json.Require(std::max(carSlotsDiscount, garagesDiscount) <= 1, "a discount cannot be above 1");
}

void PerksConfig::Validate(const JsonArchive& json) const {
    json.Require(std::ranges::is_sorted(perks, {}, &Perk::minimumLevel), "perks must be in order of minimumLevel");
}

PerkData PerksManager::GetCurrentPerkData(int level) {
    PerkData best;
    for (const Perk& perk : Config<PerksConfig>().perks) {
        // PerksConfig::Validate requires the order by level, so no perk after this one can have
        // been reached either.
        if (perk.minimumLevel > level) break;
        for (const auto kind : {&PerkData::carsOnAuctionsBooster, &PerkData::carSlotsDiscount,
                                &PerkData::garagesDiscount, &PerkData::auctionBidChanceBooster}) {
            // Perks do not add up: slot discounts of 0.1 and 0.05 give 0.1. Below the first perk's
            // level every share stays 0.
            best.*kind = std::max(best.*kind, perk.*kind);
        }
    }
    return best;
}

}  // namespace torvane
