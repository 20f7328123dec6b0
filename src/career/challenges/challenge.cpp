/*
 * Decides whether something the player did counts towards a challenge, and reads and checks the
 * authored conditions. Count picks a rule by the challenge's type, casts the report to the class
 * that type expects and returns the new progress; it stores nothing, so the caller has to keep the
 * result. For trades it goes through Accepts, which joins the car conditions of Matches with those
 * of the purchase or sale itself. The Fields methods name the members for JSON, and the Validate
 * methods state what loaded values must satisfy.
 */
#include "career/challenges/challenge.h"

#include "core/cars/cars_config.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

// The report's class must fit the challenge's type. A dynamic_cast to a reference throws
// std::bad_cast on a mismatch, so a wrongly paired report is never read as something else.
template <class Report>
const Report& As(const ProgressParameters& report) {
    return dynamic_cast<const Report&>(report);
}

}  // namespace

bool TradeParameters::Matches(const CarData& car) const {
    // A model name outranks the style: once a name is given, the style is not compared at all.
    // Without a name, the style matters only if styleSpecified is set.
    const bool isRightModel =
        specifiedName.empty() ? !styleSpecified || car.style == style : car.carName == specifiedName;
    // Year is a lower bound and mileage an upper one, both inclusive: a year of 2020 takes cars
    // from 2020 and 2021, but not 2019.
    return isRightModel && (!engineSpecified || car.engine == engine) &&
           (!transmissionSpecified || car.transmission == transmission) &&
           (specifiedColor.empty() || car.colorKey == specifiedColor) &&
           (specifiedYear <= 0 || car.yearOfProduction >= specifiedYear) &&
           (specifiedMaximumMileage <= 0 || car.mileage <= specifiedMaximumMileage);
}

bool BuyParameters::Accepts(const BuyProgressParameters& purchase) const {
    using enum AdvertisementData::AdvertisementSubtype;
    const AdvertisementData& offer = *purchase.advertisementData;
    const CarData& car = *offer.carData;
    const auto badge = offer.advertisementSubtype;
    // An offer has a single subtype, so it can satisfy one of these flags at a time. With no flag
    // set, any badge will do.
    if ((markedWithFairPrice && badge != FairPrice) || (markedWithSpecialOffer && badge != SuperDeal) ||
        (markedWithGoodDeal && badge != GoodDeal)) {
        return false;
    }
    if (auctionOnlyPercentBelowMP > 0) {
        // With 20 as the percentage, the limit is (100 - 20) / 100 = 0.8: paying 8000 for a car
        // worth 10000 passes, paying 8500 gives 0.85 and fails. The car must already carry the
        // price paid when the purchase is reported.
        const float sharePaid = static_cast<float>(car.paidValue) / static_cast<float>(car.MarketValue());
        if (offer.advertisementType != AdvertisementData::AdvertisementType::Auction ||
            sharePaid > static_cast<float>(100 - auctionOnlyPercentBelowMP) / 100) {
            return false;
        }
    }
    return Matches(car) && (source == BuySource::Any || source == purchase.source) && (!mustBeUnique || car.isUnique);
}

bool SellParameters::Accepts(const SellProgressParameters& sale) const {
    const CarData& car = *sale.carData;
    // Profit is the sale price less what was paid: 5000 for a car bought at 4200 makes 800. The
    // subtraction is done in 64 bits so that it cannot overflow an int.
    return Matches(car) && (!mustBeRepainted || car.repainted) && (!inFirstTry || sale.inFirstTry) &&
           (specifiedMinimumPrice <= 0 || sale.price >= specifiedMinimumPrice) &&
           (specifiedMinimumProfit <= 0 || std::int64_t{sale.price} - car.paidValue >= specifiedMinimumProfit) &&
           (!mustMatchClientNeedsPerfectly || sale.matchesClientNeedsPerfectly);
}

int Challenge::Count(int currentAmount, const ProgressParameters& report) const {
    // The sum is formed in 64 bits before it is brought back to int, because adding two large ints
    // directly could overflow.
    const auto plus = [&](int amount) { return SaturateToInt(std::int64_t{currentAmount} + amount); };
    const auto oneMoreIf = [&](bool counts) { return plus(counts ? 1 : 0); };
    switch (type) {
        case Type::Buy:
            return oneMoreIf(buyParameters.Accepts(As<BuyProgressParameters>(report)));
        case Type::Sell:
            return oneMoreIf(sellParameters.Accepts(As<SellProgressParameters>(report)));
        case Type::Garage: {
            // Unlocking a garage also does for renting it.
            const auto& garage = As<GarageProgressParameters>(report);
            return oneMoreIf(garage.carStyle == garageParameters.carStyle &&
                             (garageParameters.type == GarageAction::Rent || garage.type == GarageAction::Unlock));
        }
        case Type::Monetisation:
            return oneMoreIf(As<MonetisationProgressParameters>(report).userAction ==
                             monetisationParameters.userAction);
        case Type::Customers:
            return plus(report.amount);
        case Type::GetProfit:
            // Losses are ignored here: reports of 500, -200 and 300 add up to 800.
            return plus(std::max(report.amount, 0));
        case Type::ReachProfit:
            // The report carries the total itself, so it replaces the progress, which can
            // therefore also fall.
            return report.amount;
        case Type::RepaintCar:
            // Without a wanted style the cast is skipped, and any repaint counts.
            return oneMoreIf(!repaintParameters.styleSpecified ||
                             As<RepaintProgressParameters>(report).style == repaintParameters.style);
        case Type::GarageContent: {
            const auto& owned = As<GarageContentProgressParameters>(report);
            // Reports about one style and reports about the whole garage are kept apart, and one
            // of the other sort leaves the progress as it was. A matching amount replaces the
            // progress instead of adding to it.
            const bool counts = owned.styleSpecified == garageContentParameters.styleSpecified &&
                                (!owned.styleSpecified || owned.style == garageContentParameters.style);
            return counts ? report.amount : currentAmount;
        }
        case Type::Advertising:
            // The report is not looked at: the campaign must already be active in the profile when
            // the report arrives.
            return oneMoreIf(InventoryManager::Profile().campaignData.isActive);
    }
    return currentAmount;
}

void TradeParameters::Fields(JsonArchive& json) {
    JSON_EACH(json, specifiedName, styleSpecified, style, engineSpecified, engine, transmissionSpecified, transmission,
              specifiedColor, specifiedYear, specifiedMaximumMileage)
}

void TradeParameters::Validate(const JsonArchive& json) const {
    // The style is looked up even if styleSpecified is false, because model and colour names are
    // searched within that style's type. An entry that names a model must therefore also give its
    // style.
    const CarType& type = Config<CarsConfig>().TypeOf(style);
    json.Require(specifiedName.empty() || type.FindModel(specifiedName), "the style has no model of that name");
    json.Require(specifiedColor.empty() || type.FindColorIndex(specifiedColor), "the style has no colour of that name");
}

void BuyParameters::Fields(JsonArchive& json) {
    // This Fields hides the inherited one, so without this call the car conditions would not be
    // read.
    TradeParameters::Fields(json);
    JSON_EACH(json, source, markedWithSpecialOffer, markedWithFairPrice, markedWithGoodDeal, mustBeUnique,
              auctionOnlyPercentBelowMP)
}

void SellParameters::Fields(JsonArchive& json) {
    TradeParameters::Fields(json);
    JSON_EACH(json, inFirstTry, mustBeRepainted, specifiedMinimumPrice, specifiedMinimumProfit,
              mustMatchClientNeedsPerfectly)
}

void Reward::Fields(JsonArchive& json) {
    JSON_EACH(json, type, amount)
}

void Challenge::Fields(JsonArchive& json) {
    JSON_EACH(json, type, reward, targetAmount, buyParameters, sellParameters, garageParameters, monetisationParameters,
              repaintParameters, garageContentParameters, advertisingParameters)
}

void Challenge::Validate(const JsonArchive& json) const {
    // ChallengePanel::Show divides by the target, and a target of 0 would count as reached before
    // the player did anything.
    json.Require(targetAmount > 0 && reward.amount > 0, "the target and the reward must be positive");
}

}  // namespace torvane
