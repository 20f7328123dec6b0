// The records that callers fill in for AnalyticsManager. Their field names and order are what the reporting services
// expect, so neither may change.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/json.h"

namespace torvane {

// The player's standing at the moment of a report. AnalyticsManager fills these in.
struct BaseIsEventClass {
    int playerLevel = 0;
    std::int64_t currentSoftCurrency = 0;
    int currentPremiumCurrency = 0;

    JSON_FIELDS(playerLevel, currentSoftCurrency, currentPremiumCurrency)
};

// The records below are sent with the player's standing in front of their own fields.

struct PopupInfo {
    std::string popupName;
    std::string type;
    std::string subtype;
    std::string id;
    int missingItems = 0;
    int missingSoftCurrency = 0;
    int requiredItems = 0;
    int requiredSoftCurrency = 0;
    int gemsToSpend = 0;
    int premiumCurrencyToSpend = 0;
    int refundValue = 0;
    std::string carName;
    std::string carType;
    int resourcesAvailable = 0;

    JSON_FIELDS(popupName, type, subtype, id, missingItems, missingSoftCurrency, requiredItems, requiredSoftCurrency,
                gemsToSpend, premiumCurrencyToSpend, refundValue, carName, carType, resourcesAvailable)
};

struct ViewInfo {
    std::string viewName;
    std::string entryPoint;

    JSON_FIELDS(viewName, entryPoint)
};

struct GarageSlotPurchaseInfo {
    std::string carStyle;
    int slotNumber = 0;
    int softCurrencyPrice = 0;
    std::string location;  // "Garage" or "Popup".

    JSON_FIELDS(carStyle, slotNumber, softCurrencyPrice, location)
};

struct CarPaintInfo {
    std::string previousColor;
    std::string newColor;
    int previousMarketPrice = 0;
    int newMarketPrice = 0;

    JSON_FIELDS(previousColor, newColor, previousMarketPrice, newMarketPrice)
};

struct IapInfo {
    std::string iapId;
    std::string location;  // "Shop" or "Popup".
    int popupViewCount = 0;
    int totalProfit = 0;        // Filled in by the manager.
    int totalCarsSold = 0;      // Filled in by the manager.
    std::string promotionType;  // "None" or "FirstPurchaseX2".

    JSON_FIELDS(iapId, location, popupViewCount, totalProfit, totalCarsSold, promotionType)
};

struct PremiumCurrencySpentInfo {
    int premiumCurrencyAmount = 0;
    std::string type;
    std::string subtype;
    int time = 0;
    int missingItem = 0;
    int missingSoftCurrency = 0;
    int requiredItem = 0;
    int requiredSoftCurrency = 0;
    std::string id;
    std::string location;

    JSON_FIELDS(premiumCurrencyAmount, type, subtype, time, missingItem, missingSoftCurrency, requiredItem,
                requiredSoftCurrency, id, location)
};

struct MissingGemsInfo {
    std::string item;
    int missingPremiumCurrency = 0;
    int requiredPremiumCurrency = 0;

    JSON_FIELDS(item, missingPremiumCurrency, requiredPremiumCurrency)
};

struct SettingsInfo {
    float sound = 0;
    float music = 0;
    bool vibrations = false;

    JSON_FIELDS(sound, music, vibrations)
};

// AnalyticsManager::RewardedAdCompletionInfo to its callers; the profile has a record of that name too.
struct RewardedAdCompletionReport {
    std::string placementName;
    int placementRewardedAdCompletions = 0;
    int totalRewardedAdCompletions = 0;

    JSON_FIELDS(placementName, placementRewardedAdCompletions, totalRewardedAdCompletions)
};

// The harbour's records are sent as they are.

struct PortAuctionData {
    std::string type;     // "Auction" or "BuyNow".
    std::string subtype;  // The container's name.
    int price = 0;
    std::string result;  // "Win", "Lose" or "Leave".

    JSON_FIELDS(type, subtype, price, result)
};

struct PortAuctionStartData {
    std::string subtype;

    JSON_FIELDS(subtype)
};

struct PortAuctionRefreshData {
    int remainingContainers = 0;
    int remainingTime = 0;
    int refreshNumber = 0;

    JSON_FIELDS(remainingContainers, remainingTime, refreshNumber)
};

struct PortAutoRefreshData {
    std::string type;  // "Offline" or "Online".
    int remainingContainers = 0;
    int refreshNumber = 0;

    JSON_FIELDS(type, remainingContainers, refreshNumber)
};

}  // namespace torvane
