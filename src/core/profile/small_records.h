// The profile's records that have no behaviour of their own.
#pragma once

#include "platform/json/json.h"

namespace torvane {

// The progress of the current level's challenge at the same position.
struct ChallengeStatus {
    int currentAmount = 0;
    bool isCompleted = false;
    bool isClaimed = false;

    JSON_LENIENT_FIELDS(currentAmount, isCompleted, isClaimed)
};

struct CustomizationData {
    std::string dealershipName = "Torvane";
    int customizationOptionId = 0;  // The logo.
    int billboardOptionId = 0;
    std::vector<int> ownedCustomizationsIds;
    std::vector<int> ownedBillboardCustomizationsIds;

    JSON_LENIENT_FIELDS(dealershipName, customizationOptionId, billboardOptionId, ownedCustomizationsIds,
                        ownedBillboardCustomizationsIds)
};

// What the player has achieved since the last summary was shown.
struct LastSessionInfo {
    struct CarSoldInfo {
        std::string carName;
        int soldNumber = 0;

        JSON_LENIENT_FIELDS(carName, soldNumber)
    };

    int challengesDone = 0;
    int carsSold = 0;
    int profitMade = 0;
    int classicCarsFound = 0;
    int lastTimeRanking = 0;
    std::vector<CarSoldInfo> carsSoldInfo;

    JSON_LENIENT_FIELDS(challengesDone, carsSold, profitMade, classicCarsFound, lastTimeRanking, carsSoldInfo)
};

// How many rewarded videos of one kind were watched to the end.
struct RewardedAdCompletionInfo {
    std::string key;  // The name of an AdRewardType.
    int count = 0;

    JSON_LENIENT_FIELDS(key, count)
};

}  // namespace torvane
