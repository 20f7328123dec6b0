// The saved game of the one player. InventoryManager owns it, and is the only writer of its currencies and its list of
// cars. The fields are the keys of the saved document, in order; those ending in Binary hold a DateTime's binary text.
#pragma once

#include "core/profile/advertisement_data.h"
#include "core/profile/campaign_data.h"
#include "core/profile/car_show_data.h"
#include "core/profile/client_data.h"
#include "core/profile/garage_data.h"
#include "core/profile/port_containers.h"
#include "core/profile/small_records.h"

namespace torvane {

struct PlayerProfile {
    int VisibleLevel() const;
    int ContainersAvailableCount() const;
    // Never null in the profile that the inventory has loaded, which has a garage for every style.
    GarageData* GetGarageData(CarData::Style garageType);
    int GetCarsCountInGarage(CarData::Style carStyle) const;
    int GetTotalGarageValue() const;
    int AverageProfit() const;

    // Without counters, events or a save.
    void AddCar(CarPtr carData) { cars.push_back(std::move(carData)); }
    // Records the statistics of a sale.
    void CarSold(const CarData& carData, int price);
    void IncreasePlayersLevel();
    // Counts one more delivery of containers, and gives the new count.
    int CountContainersRefresh();
    void TriggerLevelUpEvent() const { LevelUp.Raise(level); }

    void Fields(JsonArchive& json);

    int level = 0;  // Counted from 0.
    std::int64_t softCurrency = 0;
    int premiumCurrency = 0;
    std::vector<CarPtr> cars;  // In order of acquisition.
    ClientPtr currentClient;   // Null while none waits.
    int additionalRequestedFeaturesCombination = 0;
    std::vector<AdvertisementPtr> currentAdvertisements;  // Of older saves only; see MarketData.
    std::vector<GarageData> garagesData;
    CampaignData campaignData;
    CarShowData carShowData;
    std::vector<std::string> unlockedClassicCars;

    int carsSold = 0;
    int carsPurchased = 0;
    int quickSells = 0;
    int highestTransaction = 0;
    std::int64_t totalProfit = 0;
    std::int64_t totalCashSpent = 0;  // Decides between the cloud copy and the local one.
    int highestProfit = 0;
    int trucksSold = 0, sedansSold = 0, suvsSold = 0, coupesSold = 0, supersSold = 0;
    std::int64_t trucksProfit = 0, sedansProfit = 0, suvsProfit = 0, coupesProfit = 0, supersProfit = 0;
    int trucksHighestProfit = 0, sedansHighestProfit = 0, suvsHighestProfit = 0;
    int coupesHighestProfit = 0, supersHighestProfit = 0;
    int clientRefusals = 0;
    int garageUnlocks = 0;
    int garageRentals = 0;

    int rewardedAdsSeenTotal = 0;
    int rewardedAdsGemPackSeen = 0;
    bool rewardedAdGemPackClaimed = false;
    bool rewardedAdGemPackAvailable = false;
    std::vector<std::string> oneTimeOffersBought;
    std::vector<ChallengeStatus> challengeStatuses;

    bool mapIntroduced = false;
    bool mapNegotiationsIntroduced = false;
    bool auctionsIntroduced = false;  // The harbour's.
    bool moreAuctionsIntroduced = false;
    bool carShowIntroduced = false;
    bool carShowStartIntroduced = false;
    bool carShowClaimRewardsIntroduced = false;
    bool paintingIntroduced = false;
    bool paintingTutorialFinished = false;
    bool shopIntroduced = false;
    int mapShowTutorialCount = 0;
    int negotiationsFailedConsecutively = 0;

    std::vector<DrawnPortContainer> currentPortContainers;
    std::vector<bool> containersAvailable;
    int containersRefreshNumber = 0;
    LastSessionInfo lastSessionInfo;
    std::vector<std::string> purchasedIAPs;
    std::string lastContainersDeliveryTimeBinary;
    std::string lastClientLeftDateTimeBinary;
    bool cashForFirstContainerClaimed = false;

    bool marketIntroduced = false;
    bool marketGoodBiddingIntroduced = false;
    bool marketWeakBiddingIntroduced = false;
    bool marketBuyNowOptionIntroduced = false;
    bool marketBiddingTipIntroduced = false;
    bool statsTutorialIntroduced = false;
    bool barteringIntroduced = false;
    bool quickSellIntroduced = false;
    bool quickSellOptionDisplayed = false;

    CustomizationData customizationData;
    bool didUserRateApp = false;
    bool inviteRewardGranted = false;
    int auctionsCount = 0;  // Biddings played at the market.
    std::string lastSaveTimeBinary;
    std::string welcomeOfferDeadlineBinary;
    bool uniqueClientTutorialIntroduced = false;
    int uniqueCarSecondsLeft = 0;
    bool didReceiveRewardForUpdate264 = false;
    int lastOpenedAppVersionCode = 0;
    std::vector<RewardedAdCompletionInfo> rewardedAdCompletions;

    // Not saved.
    Event<int> LevelUp;
    bool carListWasMissing = false;  // In the document that this was read from.
};

}  // namespace torvane
