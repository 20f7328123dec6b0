/*
 * Turns a car's fit to the request into a chance of sale. The features give a score, the price
 * against the car's value scales it up to a cap of 1, and the price against the client's budget
 * scales it again. GetBarterSuccess starts from that shown chance and rolls. Test runs the same
 * steps on bare numbers, without the tutorial bonus or the cut for cheaper styles.
 */
#include "trading/sell_chance/bartering_algorithm_v2.h"

#include <cmath>
#include <numeric>

#include "core/economy/perks_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/random.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/selling_hooks.h"

namespace torvane {
namespace {

constexpr float kHighestChance = 0.95f;
constexpr float kTutorialBonus = 0.05f;
constexpr double kLostClientFactor = 1.12;

// Neither an unused car nor a free one may divide by zero.
float Ratio(int numerator, int denominator) {
    return static_cast<float>(numerator) / static_cast<float>(std::max(denominator, 1));
}

// A car worth 3000 offered at 2500 gives 1.2. From twice the car's value upwards the factor stays
// at 0.5.
float ValueFactor(int price, int marketValue) {
    return std::clamp(Ratio(marketValue, price), 0.5f, 1.5f);
}

// Up to a tenth better below the budget; above it, falling to nothing at 1.6 times the budget.
float BudgetFactor(int price, int budget) {
    // A price of 13000 against a budget of 10000 is a share of 1.3, and (1.6 - 1.3) / 0.6 halves
    // the chance. A price of at least 1 keeps 1 / share finite.
    const float share = Ratio(std::max(price, 1), budget);
    return share <= 1 ? std::min(1 / share, 1.1f) : Clamp01((1.6f - std::min(share, 1.6f)) / 0.6f);
}

}  // namespace

float BarteringAlgorithmV2::FeatureScore(const CarData& requested, const CarData& offered) const {
    const auto [wantsEngine, wantsTransmission, wantsMileage] = BarteringManager::CurrentFeaturesMask();
    float score = baseChance;
    if (offered.style == requested.style) score += typeWeight;

    float year = yearWeight;
    // A car of age 8, where age 2 was asked for, earns a quarter of the weight.
    if (requested.age < offered.age) year *= Ratio(requested.age, offered.age);
    // Fewer miles than asked for earn more than the full weight; more miles cost nothing.
    float mileage = mileageWeight;
    if (wantsMileage && offered.mileage < requested.mileage) mileage *= Ratio(requested.mileage, offered.mileage);
    score = score + year + mileage;

    // A feature that the mask leaves out counts as matched, so it never lowers the score.
    if (!wantsEngine || offered.engine == requested.engine) score += engineWeight;
    if (!wantsTransmission || offered.transmission == requested.transmission) score += drivetrainWeight;
    return score;
}

float BarteringAlgorithmV2::GetBuyChance(const ClientData& clientData, const CarData& offeredCar,
                                         int offeredPrice) const {
    const CarData& requested = *clientData.requestedCar;
    // These two refusals return before the floor applies, so they stay at 0.
    if (requested.isUnique != offeredCar.isUnique) return 0;
    if (requested.isUnique && requested.style != offeredCar.style) return 0;

    const float valueFactor = ValueFactor(offeredPrice, offeredCar.MarketValue());
    // The cap comes before the budget, so a surplus of features or value cannot outweigh a price
    // beyond the client's means.
    float chance = std::min(FeatureScore(requested, offeredCar) * valueFactor, 1.0f) *
                   BudgetFactor(offeredPrice, clientData.budget);

    float floor = minimumEndChanceStyleMatching;
    if (const int stylesBelow = static_cast<int>(requested.style) - static_cast<int>(offeredCar.style);
        stylesBelow > 0) {
        // With the default factors, one style below gives 0.2 squared times 0.4, or 0.016, so the
        // lower floor of 0.1 decides the result.
        const double decrease = std::pow(static_cast<double>(styleDecreaseFactor), stylesBelow + 1);
        chance = chance * styleLowerSegmentFactor * static_cast<float>(decrease);
        floor = minimumEndChanceStyleNotMatching;
    }
    if (IsTutorialRunning() && !Hooks<SellingTutorialHooks>().IsInSecondSellingLesson()) chance += kTutorialBonus;
    return chance < floor ? floor : std::min(chance, kHighestChance);
}

bool BarteringAlgorithmV2::GetBarterSuccess(const ClientData& clientData, const CarData& offeredCar,
                                            int offeredPrice) const {
    const PlayerProfile& profile = InventoryManager::Profile();
    float chance = GetBuyChance(clientData, offeredCar, offeredPrice);
    chance += PerksManager::GetCurrentPerkData(profile.level).auctionBidChanceBooster;
    // Two lost clients in a row turn 0.5 into about 0.63; a single one changes nothing. The result
    // may pass the 0.95 that limits the shown chance.
    if (const int lost = profile.negotiationsFailedConsecutively; lost > 1)
        chance *= static_cast<float>(std::pow(kLostClientFactor, lost));
    return Rng().Value() <= chance;
}

ChanceSteps BarteringAlgorithmV2::Test(const ChanceTestInputs& inputs) const {
    const std::array weights{typeWeight, yearWeight, mileageWeight, engineWeight, drivetrainWeight};
    const int matching = std::clamp(inputs.testMatchingFeatures, 0, static_cast<int>(weights.size()));
    const float score = std::accumulate(weights.begin(), weights.begin() + matching, baseChance);
    const float valued = score * ValueFactor(inputs.testOfferedPrice, inputs.testMarketPrice);
    const float capped = std::min(valued, 1.0f);
    const float chance = capped * BudgetFactor(inputs.testOfferedPrice, inputs.testClientBudget);
    return {{baseChance, score, valued, capped, chance},
            std::clamp(chance, minimumEndChanceStyleMatching, kHighestChance)};
}

// A floor above 0.95 would override the cap in GetBuyChance, and would break the rule of
// std::clamp in Test that the lower limit must not exceed the upper.
void BarteringAlgorithmV2::Validate(const JsonArchive& json) const {
    for (const float floor : {minimumEndChanceStyleMatching, minimumEndChanceStyleNotMatching})
        json.Require(floor >= 0 && floor <= kHighestChance, "a minimum chance must lie between 0 and 0.95");
}

}  // namespace torvane
