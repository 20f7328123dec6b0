// The advantages that come with the player's level.
#pragma once

#include "platform/json/json.h"

namespace torvane {

// Each a share: 0.1 is 10%.
struct PerkData {
    float carsOnAuctionsBooster = 0;
    float carSlotsDiscount = 0;
    float garagesDiscount = 0;
    float auctionBidChanceBooster = 0;
};

struct Perk : PerkData {
    int minimumLevel = 0;  // Counted from 0, as the profile's level is.

    JSON_FIELDS(minimumLevel, carsOnAuctionsBooster, carSlotsDiscount, garagesDiscount, auctionBidChanceBooster)
    void Validate(const JsonArchive& json) const;
};

struct PerksConfig {
    static constexpr const char* kFile = "config/perks.json";

    std::vector<Perk> perks;

    JSON_FIELDS(perks)
    void Validate(const JsonArchive& json) const;
};

class PerksManager {
public:
    // For each kind the best value among the perks reached.
    static PerkData GetCurrentPerkData(int level);
};

}  // namespace torvane
