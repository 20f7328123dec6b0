/*
 * Updates the statistics of the saved game, answers questions computed from its fields, and maps
 * those fields to the keys of the saved document. A sale enters through CarSold, which adds to the
 * totals and the session summary, passes the new figures to the hooks, and then updates the
 * records and the counters of the car's style. Counters and sums saturate, so a very long game
 * stops at the limit instead of wrapping round. Apart from a level-up, nothing here saves; that is
 * left to the caller.
 */
#include "core/profile/player_profile.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/hooks/leaderboard_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

// Pointers to members, so that one piece of code in CarSold can update the fields of whichever
// style was sold.
struct StyleStatistics {
    int PlayerProfile::*sold;
    std::int64_t PlayerProfile::*profit;
    int PlayerProfile::*highestProfit;
};

// CarSold picks the row by the numeric value of the style, so the rows must stay in the order of
// CarData::Style. A new style needs its own row: the array would still compile without one, but
// its pointers would be null.
constexpr std::array<StyleStatistics, CarData::kStyleCount> kStyleStatistics{{
    {&PlayerProfile::trucksSold, &PlayerProfile::trucksProfit, &PlayerProfile::trucksHighestProfit},
    {&PlayerProfile::sedansSold, &PlayerProfile::sedansProfit, &PlayerProfile::sedansHighestProfit},
    {&PlayerProfile::suvsSold, &PlayerProfile::suvsProfit, &PlayerProfile::suvsHighestProfit},
    {&PlayerProfile::coupesSold, &PlayerProfile::coupesProfit, &PlayerProfile::coupesHighestProfit},
    {&PlayerProfile::supersSold, &PlayerProfile::supersProfit, &PlayerProfile::supersHighestProfit},
}};

// Names are kept in the order of their first sale, one entry each. A loss comes in as a negative
// profit and lowers the session's sum.
void RecordSale(LastSessionInfo& session, const std::string& carName, int profit) {
    AddSaturating(session.carsSold, 1);
    AddSaturating(session.profitMade, profit);
    const auto entry = std::ranges::find(session.carsSoldInfo, carName, &LastSessionInfo::CarSoldInfo::carName);
    if (entry == session.carsSoldInfo.end()) {
        session.carsSoldInfo.push_back({carName, 1});
    } else {
        AddSaturating(entry->soldNumber, 1);
    }
}

}  // namespace

int PlayerProfile::VisibleLevel() const {
    // Widened before adding, since the largest int plus 1 would overflow. Level 0 is shown as 1.
    return SaturateToInt(std::int64_t{level} + 1);
}

int PlayerProfile::ContainersAvailableCount() const {
    return static_cast<int>(std::count(containersAvailable.begin(), containersAvailable.end(), true));
}

// The pointer leads into the vector, so it must not be kept across a change to the number of
// garages.
GarageData* PlayerProfile::GetGarageData(CarData::Style garageType) {
    const auto garage = std::ranges::find(garagesData, garageType, &GarageData::garageType);
    return garage == garagesData.end() ? nullptr : &*garage;
}

int PlayerProfile::GetCarsCountInGarage(CarData::Style carStyle) const {
    return static_cast<int>(std::ranges::count(cars, carStyle, &CarData::style));
}

int PlayerProfile::GetTotalGarageValue() const {
    float total = 0;
    // Each value is rounded before it is added, so the total is a sum of rounded values and not a
    // rounded sum.
    for (const CarPtr& car : cars) total += static_cast<float>(Utility::RoundToHundreds(car->MarketValue()));
    return TruncateToInt(total);
}

int PlayerProfile::AverageProfit() const {
    // Without a sale there is nothing to divide by. The division drops the fraction towards zero:
    // a total of -500 over 3 cars gives -166.
    return carsSold > 0 ? SaturateToInt(totalProfit / carsSold) : 0;
}

void PlayerProfile::CarSold(const CarData& carData, int price) {
    // Negative for a loss: a car bought for 10,000 and sold for 8,000 gives -2,000.
    const int profit = SaturateToInt(std::int64_t{price} - carData.paidValue);
    AddSaturating(carsSold, 1);
    AddSaturating(totalProfit, profit);
    RecordSale(lastSessionInfo, carData.carName, profit);

    // The hooks come after the sums, so the totals they receive include this sale. GetProfit is
    // given the profit of this sale alone, ReachProfit the running total cut to the range of an
    // int.
    Hooks<LeaderboardHooks>().SubmitTotalProfit(totalProfit);
    Hooks<CareerHooks>().ReportProgress(ChallengeType::GetProfit, ProgressParameters(profit));
    Hooks<CareerHooks>().ReportProgress(ChallengeType::ReachProfit, ProgressParameters(SaturateToInt(totalProfit)));

    highestTransaction = std::max(highestTransaction, price);
    // The record starts at 0, so a sale at a loss leaves it alone.
    highestProfit = std::max(highestProfit, profit);
    const StyleStatistics& ofStyle = kStyleStatistics.at(static_cast<std::size_t>(carData.style));
    AddSaturating(this->*ofStyle.sold, 1);
    this->*ofStyle.highestProfit = std::max(this->*ofStyle.highestProfit, profit);
    AddSaturating(this->*ofStyle.profit, profit);
}

int PlayerProfile::CountContainersRefresh() {
    AddSaturating(containersRefreshNumber, 1);
    return containersRefreshNumber;
}

// The level rises first, so that the analytics, the save and the listeners all see the new one.
// The analytics get the level counted from 0, not the visible one.
void PlayerProfile::IncreasePlayersLevel() {
    AddSaturating(level, 1);
    AnalyticsManager::Instance().LevelUp(level);
    InventoryManager::SaveProfile();
    TriggerLevelUpEvent();
}

void PlayerProfile::Fields(JsonArchive& json) {
    // The names listed are also the keys, so renaming a member would lose its value in existing
    // saves. The cars are read apart from the lists because carListWasMissing has to tell an
    // absent list from an empty one.
    JSON_LENIENT_EACH(json, level, softCurrency, premiumCurrency)
    if (!json("cars", LenientField{cars})) carListWasMissing = true;
    JSON_LENIENT_EACH(json, currentClient, additionalRequestedFeaturesCombination, currentAdvertisements, garagesData,
                      campaignData, carShowData, unlockedClassicCars)
    JSON_LENIENT_EACH(json, carsSold, carsPurchased, quickSells, highestTransaction, totalProfit, totalCashSpent,
                      highestProfit, trucksSold, sedansSold, suvsSold, coupesSold, supersSold, trucksProfit,
                      sedansProfit, suvsProfit, coupesProfit, supersProfit, trucksHighestProfit, sedansHighestProfit,
                      suvsHighestProfit, coupesHighestProfit, supersHighestProfit, clientRefusals, garageUnlocks,
                      garageRentals)
    JSON_LENIENT_EACH(json, rewardedAdsSeenTotal, rewardedAdsGemPackSeen, rewardedAdGemPackClaimed,
                      rewardedAdGemPackAvailable, oneTimeOffersBought, challengeStatuses)
    JSON_LENIENT_EACH(json, mapIntroduced, mapNegotiationsIntroduced, auctionsIntroduced, moreAuctionsIntroduced,
                      carShowIntroduced, carShowStartIntroduced, carShowClaimRewardsIntroduced, paintingIntroduced,
                      paintingTutorialFinished, shopIntroduced, mapShowTutorialCount, negotiationsFailedConsecutively)
    JSON_LENIENT_EACH(json, currentPortContainers, containersAvailable, containersRefreshNumber, lastSessionInfo,
                      purchasedIAPs, lastContainersDeliveryTimeBinary, lastClientLeftDateTimeBinary,
                      cashForFirstContainerClaimed)
    JSON_LENIENT_EACH(json, marketIntroduced, marketGoodBiddingIntroduced, marketWeakBiddingIntroduced,
                      marketBuyNowOptionIntroduced, marketBiddingTipIntroduced, statsTutorialIntroduced,
                      barteringIntroduced, quickSellIntroduced, quickSellOptionDisplayed)
    JSON_LENIENT_EACH(json, customizationData, didUserRateApp, inviteRewardGranted, auctionsCount, lastSaveTimeBinary,
                      welcomeOfferDeadlineBinary, uniqueClientTutorialIntroduced, uniqueCarSecondsLeft,
                      didReceiveRewardForUpdate264, lastOpenedAppVersionCode, rewardedAdCompletions)
}

}  // namespace torvane
