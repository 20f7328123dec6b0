// Every value that can be tuned remotely, with its default. A reply's missing keys fall back to these defaults.
// RemoteConfigManager holds the record in force.
#pragma once

#include "core/economy/economy_data.h"
#include "core/remote/remote_override.h"
#include "core/remote/sell_chance_weights.h"

namespace torvane {

enum class DailyRewardType { SoftCurrency, PremiumCurrency, Car };
JSON_ENUM(DailyRewardType, SoftCurrency, PremiumCurrency, Car)

// The slots of the daily reward wheel, and the bonus for a full week.
struct DailySpinData {
    using enum DailyRewardType;

    std::vector<DailyRewardType> rewardTypes{PremiumCurrency, SoftCurrency, PremiumCurrency, SoftCurrency,
                                             PremiumCurrency, SoftCurrency, PremiumCurrency, SoftCurrency};
    std::vector<int> rewardAmounts{3, 1000, 5000, 2000, 5, 500, 1, 10000};
    int weeklyCash = 50000;
    int weeklyGems = 3;

    JSON_FIELDS(rewardTypes, rewardAmounts, weeklyCash, weeklyGems)
    // The wheel has this many slots; a list may fill fewer.
    static constexpr std::size_t kSlots = 8;
    // Every slot has a known kind and an amount within the ceiling of its kind, and so has the bonus.
    bool Works(int mostGems, int mostCash) const;
};

// A new base price for the catalogue's model of that name.
struct ModelPrice {
    std::string carName;
    int basePrice = 0;

    JSON_FIELDS(carName, basePrice)
};

// The weights of the sell chance are its own keys.
struct Parameters : SellChanceWeights {
    // The store's products, which no reply can change. The first gem pack is the rewarded video.
    std::vector<std::string> gemPackIDs{"video",    "gemPack1", "gemPack2", "gemPack3",
                                        "gemPack4", "gemPack5", "gemPack6"};
    std::vector<std::string> garagePackIDs{"garage1", "garage2", "garage3", "garage4"};

    std::vector<int> gemAmounts{2, 30, 80, 170, 360, 950, 2000};
    std::vector<int> cashPrices{10, 40, 195, 485, 960, 2350};  // In gems.
    std::vector<int> cashAmounts{5000, 20000, 100000, 250000, 500000, 1250000};

    // These replace the configured values only when they are positive, or not empty.
    RemoteOverride<float> carEngineFactor{1.1f};
    RemoteOverride<float> carTransmissionFactor{1.05f};
    RemoteOverride<float> carMileageFactor{0.995f};
    RemoteOverride<float> auctionPriceIncreaseFactor{8.4f};
    std::vector<float> startingPriceMultipliers{1.0f, 1.1f, 1.2f, 1.25f, 1.3f};
    RemoteOverride<int> clientWithMatchingCarProportion{80};
    RemoteOverride<int> clientWithMatchingStyleProportion{80};
    std::vector<ModelPrice> carSpecifications;
    std::optional<EconomyData> economyData;

    DailySpinData dailySpinData;
    bool notificationsEnabled = true;
    bool speedUpCashOptionEnabled = false;
    bool additionalIapEnabled = false;
    std::string notificationMessage = "🎡 Your daily spin is waiting! 💵 💎 💰";
    int numberOfAdvertisingCampaigns = 4;
    bool allGaragesUnlocked = true;
    float buyNowOptionFactor = 1;
    int carShowDuration = 28800;  // Seconds.
    bool skipTutorialEnabled = true;
    int containersInterval = 3600;  // Seconds.
    bool allowRatePopup = false;
    std::map<std::string, std::string> whatsNewMessages;
    int welcomePackDurationInMinutes = 30;

    // What one gem is worth in cash at the shop's smallest cash pack. The reply's ranges keep both above 0.
    float CashPerGem() const { return static_cast<float>(cashAmounts[0]) / static_cast<float>(cashPrices[0]); }

    // The economy record stands alone, so that a damaged one is refused whole and the rest of the reply is taken.
    void Fields(JsonArchive& json);

    // A reply comes from a server that can be mistyped: puts back the value in force for each value of this record
    // that lies outside the range in which the game works, and names each one with the reason. Values that a reply
    // may leave out (0 for a factor, an empty list) are in range, since they replace nothing.
    std::vector<std::string> KeepWorkingValues(const Parameters& inForce);
};

}  // namespace torvane
