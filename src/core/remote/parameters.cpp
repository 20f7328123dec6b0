#include "core/remote/parameters.h"

#include <algorithm>

#include "core/cars/car_data.h"
#include "core/economy/economy_limits.h"

namespace torvane {
namespace {

// The ranges in which the economy still works. They are wide around the values that we ship, and narrow enough that
// no car is worth nothing or billions, no auction starts below zero and no pack gives away the bank.
template <class Number>
struct Range {
    Number lowest;
    Number highest;

    // False for NaN as well.
    bool Holds(Number value) const { return value >= lowest && value <= highest; }
    bool HoldsAll(const std::vector<Number>& values) const {
        return std::ranges::all_of(values, [this](Number value) { return Holds(value); });
    }
    std::string Text() const { return fmt::format("{} to {}", lowest, highest); }
};

constexpr Range<int> kPackGems{1, economy_limits::kMostGems};
constexpr Range<int> kPackCash{1, economy_limits::kMostCash};
// A car's value is a product of these to the power of its engine, drive and thousands of miles, so they must stay
// near 1: a mileage factor of 0.9 leaves a hundred-thousand-mile car worth nothing, and one of 2 worth billions.
constexpr Range<float> kEngineFactor{0.8f, 1.5f};
constexpr Range<float> kTransmissionFactor{0.8f, 1.5f};
constexpr Range<float> kMileageFactor{0.97f, 1.0f};
constexpr Range<float> kPriceIncreaseFactor{1, 50};
constexpr Range<float> kStartingPriceMultiplier{0.5f, 3};
constexpr Range<int> kProportion{1, 100};
constexpr Range<int> kBasePrice{5'000, 10'000'000};
constexpr Range<float> kWeight{0, 1};
constexpr Range<float> kBuyNowOptionFactor{0.5f, 5};
constexpr Range<int> kLongDuration{60, economy_limits::kLongestSeconds};
constexpr Range<int> kWelcomePackMinutes{1, economy_limits::kLongestMinutes};
constexpr Range<int> kAdvertisingCampaigns{0, 20};

// Collects the refusals of one reply.
class Checker {
public:
    Checker(Parameters& reply, const Parameters& inForce) : reply(reply), inForce(inForce) {}

    // Puts back the value in force unless it works.
    template <class T>
    void Keep(const char* name, T Parameters::*field, bool works, const std::string& range) {
        if (works) return;
        reply.*field = inForce.*field;
        refused.push_back(fmt::format("{} must be {}", name, range));
    }

    // A value that the game takes only when it is positive.
    template <class Number>
    void KeepOverride(const char* name, RemoteOverride<Number> Parameters::*field, Range<Number> range) {
        Keep(name, field, (reply.*field).Works(range.lowest, range.highest), "0 or " + range.Text());
    }

    template <class Number>
    void KeepEach(const char* name, std::vector<Number> Parameters::*field, std::size_t count, Range<Number> range) {
        const std::vector<Number>& values = reply.*field;
        Keep(name, field, values.size() >= count && range.HoldsAll(values),
             fmt::format("{} or more values of {}", count, range.Text()));
    }

    Parameters& reply;
    const Parameters& inForce;
    std::vector<std::string> refused;
};

}  // namespace

bool DailySpinData::Works(int mostGems, int mostCash) const {
    const Range<int> gems{0, mostGems}, cash{0, mostCash};
    const auto slotWorks = [&](DailyRewardType type, int amount) {
        switch (type) {
            case SoftCurrency:
                return cash.Holds(amount);
            case PremiumCurrency:
                return gems.Holds(amount);
            case Car:
                return amount >= 0;
        }
        return false;  // A kind of no name.
    };
    if (rewardTypes.size() != rewardAmounts.size() || rewardTypes.size() > kSlots) return false;
    for (std::size_t slot = 0; slot < rewardTypes.size(); ++slot) {
        if (!slotWorks(rewardTypes[slot], rewardAmounts[slot])) return false;
    }
    return cash.Holds(weeklyCash) && gems.Holds(weeklyGems);
}

void Parameters::Fields(JsonArchive& json) {
    JSON_EACH(json, gemAmounts, cashPrices, cashAmounts, carEngineFactor, carTransmissionFactor, carMileageFactor,
              auctionPriceIncreaseFactor)
    SellChanceWeights::Fields(json);
    json("economyData", LenientField{economyData});
    JSON_EACH(json, dailySpinData, startingPriceMultipliers, carSpecifications, notificationsEnabled,
              speedUpCashOptionEnabled, additionalIapEnabled, clientWithMatchingCarProportion,
              clientWithMatchingStyleProportion, notificationMessage, numberOfAdvertisingCampaigns, allGaragesUnlocked,
              buyNowOptionFactor, carShowDuration, skipTutorialEnabled, containersInterval, allowRatePopup,
              whatsNewMessages, welcomePackDurationInMinutes)
}

std::vector<std::string> Parameters::KeepWorkingValues(const Parameters& inForce) {
    const Parameters defaults;
    Checker check(*this, inForce);
    check.KeepEach("gemAmounts", &Parameters::gemAmounts, defaults.gemAmounts.size(), kPackGems);
    // A cash pack is a price and an amount, which must change together.
    const bool cashPacksWork = cashPrices.size() >= defaults.cashPrices.size() &&
                               cashPrices.size() == cashAmounts.size() && kPackGems.HoldsAll(cashPrices) &&
                               kPackCash.HoldsAll(cashAmounts);
    if (!cashPacksWork) {
        cashPrices = inForce.cashPrices;
        cashAmounts = inForce.cashAmounts;
        check.refused.push_back(fmt::format(
            "cashPrices and cashAmounts must hold a price of {} gems and an amount of {} cash for each pack",
            kPackGems.Text(), kPackCash.Text()));
    }

    check.KeepOverride("carEngineFactor", &Parameters::carEngineFactor, kEngineFactor);
    check.KeepOverride("carTransmissionFactor", &Parameters::carTransmissionFactor, kTransmissionFactor);
    check.KeepOverride("carMileageFactor", &Parameters::carMileageFactor, kMileageFactor);
    check.KeepOverride("auctionPriceIncreaseFactor", &Parameters::auctionPriceIncreaseFactor, kPriceIncreaseFactor);
    check.Keep("startingPriceMultipliers", &Parameters::startingPriceMultipliers,
               startingPriceMultipliers.empty() || (std::ssize(startingPriceMultipliers) >= CarData::kStyleCount &&
                                                    kStartingPriceMultiplier.HoldsAll(startingPriceMultipliers)),
               fmt::format("empty, or a value of {} for each style", kStartingPriceMultiplier.Text()));
    check.KeepOverride("clientWithMatchingCarProportion", &Parameters::clientWithMatchingCarProportion, kProportion);
    check.KeepOverride("clientWithMatchingStyleProportion", &Parameters::clientWithMatchingStyleProportion,
                       kProportion);
    // A model's price stands alone: models without a working entry keep the price they have.
    const auto outOfRange =
        std::erase_if(carSpecifications, [](const ModelPrice& model) { return !kBasePrice.Holds(model.basePrice); });
    if (outOfRange > 0) {
        check.refused.push_back(
            fmt::format("carSpecifications: {} base prices must be {}", outOfRange, kBasePrice.Text()));
    }

    for (const auto& [name, weight] : std::initializer_list<std::pair<const char*, float Parameters::*>>{
             {"typeWeight", &Parameters::typeWeight},
             {"yearWeight", &Parameters::yearWeight},
             {"mileageWeight", &Parameters::mileageWeight},
             {"engineWeight", &Parameters::engineWeight},
             {"drivetrainWeight", &Parameters::drivetrainWeight}}) {
        check.Keep(name, weight, kWeight.Holds(this->*weight), kWeight.Text());
    }
    // Measured against the packs just taken: no slot and no bonus gives more than the shop's largest pack of its kind,
    // or than the wheel's own top prize of that kind.
    const auto ceiling = [&](DailyRewardType kind, const std::vector<int>& packs) {
        int highest = std::ranges::max(packs);
        const DailySpinData& wheel = defaults.dailySpinData;
        for (std::size_t slot = 0; slot < wheel.rewardTypes.size(); ++slot) {
            if (wheel.rewardTypes[slot] == kind) highest = std::max(highest, wheel.rewardAmounts[slot]);
        }
        return highest;
    };
    const int largestGemPack = ceiling(DailyRewardType::PremiumCurrency, gemAmounts);
    const int largestCashPack = ceiling(DailyRewardType::SoftCurrency, cashAmounts);
    check.Keep("dailySpinData", &Parameters::dailySpinData, dailySpinData.Works(largestGemPack, largestCashPack),
               fmt::format("at most {} slots, each of a known kind, and no amount above {} gems or {} cash",
                           DailySpinData::kSlots, largestGemPack, largestCashPack));
    check.Keep("numberOfAdvertisingCampaigns", &Parameters::numberOfAdvertisingCampaigns,
               kAdvertisingCampaigns.Holds(numberOfAdvertisingCampaigns), kAdvertisingCampaigns.Text());
    check.Keep("buyNowOptionFactor", &Parameters::buyNowOptionFactor, kBuyNowOptionFactor.Holds(buyNowOptionFactor),
               kBuyNowOptionFactor.Text());
    check.Keep("carShowDuration", &Parameters::carShowDuration, kLongDuration.Holds(carShowDuration),
               kLongDuration.Text());
    check.Keep("containersInterval", &Parameters::containersInterval, kLongDuration.Holds(containersInterval),
               kLongDuration.Text());
    check.Keep("welcomePackDurationInMinutes", &Parameters::welcomePackDurationInMinutes,
               kWelcomePackMinutes.Holds(welcomePackDurationInMinutes), kWelcomePackMinutes.Text());
    return std::move(check.refused);
}

}  // namespace torvane
