// The wording of a challenge.
#include <fmt/format.h>

#include "career/challenges/challenge.h"
#include "core/utility/formatting.h"

namespace torvane {
namespace {

using Utility::FormatPrice;
using Utility::FormatToThousands;

// The text argument is built before the condition is tested, so callers may pass only expressions
// that are valid even when the condition is false. Formatting an unset year of 0, for example, is
// harmless and its result is dropped.
std::string If(bool condition, std::string text) {
    return condition ? std::move(text) : std::string();
}

// " red Haulo Trucks from 2020+ with V8 engine"
std::string Cars(const TradeParameters& car, int count) {
    // A named model is followed by its style even when styleSpecified is false, since the name
    // alone already settles the style.
    const bool hasStyle = car.styleSpecified || !car.specifiedName.empty();
    // Each piece brings its own leading space, so a piece that is left out leaves no gap and the
    // result can be appended straight to a verb and a number. With no conditions at all, a count
    // of 1 gives " car of any type" and a count of 3 gives " cars of any type". The mileage is
    // joined with "and" if an engine was mentioned, otherwise with "with".
    return If(!car.specifiedColor.empty(), " " + car.specifiedColor) +
           If(!car.specifiedName.empty(), " " + car.specifiedName) +
           (hasStyle ? " " + NameOf(car.style) + If(count >= 2, "s") : " car" + If(count != 1, "s") + " of any type") +
           If(car.specifiedYear > 0, fmt::format(" from {}+", car.specifiedYear)) +
           If(car.engineSpecified, " with " + NameOf(car.engine) + " engine") +
           If(car.transmissionSpecified, " with " + NameOf(car.transmission)) +
           If(car.specifiedMaximumMileage > 0, fmt::format(" {} Mileage < {}", car.engineSpecified ? "and" : "with",
                                                           FormatToThousands(car.specifiedMaximumMileage)));
}

// Names one badge at most: the first flag set, in this order, decides the text.
const char* Badge(const BuyParameters& buy) {
    if (buy.markedWithSpecialOffer) return " marked as Super Deal";
    if (buy.markedWithFairPrice) return " marked as Fair Price";
    return buy.markedWithGoodDeal ? " marked as Good Deal" : "";
}

// A count of 2 with mustBeUnique and no other condition on the car begins "Buy 2 unique". The
// source comes last and is left out for BuySource::Any, which Accepts takes as no restriction.
std::string BuyText(const BuyParameters& buy, int count) {
    return fmt::format("Buy {}", count) + If(buy.mustBeUnique, " unique") + Cars(buy, count) + Badge(buy) +
           If(buy.auctionOnlyPercentBelowMP > 0,
              fmt::format(" {}% Below market price (auctions)", buy.auctionOnlyPercentBelowMP)) +
           If(buy.source != BuySource::Any, " from " + NameOf(buy.source));
}

std::string SellText(const SellParameters& sell, int count) {
    // SellParameters::Accepts tests price and profit on every single sale, not on their sum, so
    // for two or more cars the wording has to say "each".
    const std::string each = If(count >= 2, " each");
    return fmt::format("{} {}", sell.mustBeRepainted ? "Repaint and sell" : "Sell", count) + Cars(sell, count) +
           If(sell.inFirstTry, " in first try") +
           If(sell.specifiedMinimumPrice > 0, " for at least " + FormatPrice(sell.specifiedMinimumPrice) + each) +
           If(sell.specifiedMinimumProfit > 0,
              " with at least " + FormatPrice(sell.specifiedMinimumProfit) + " profit" + each) +
           If(sell.mustMatchClientNeedsPerfectly, " that match perfectly to your client needs");
}

// Returns the sentence without its full stop, which Description adds. The number shown is the
// target, never the player's progress.
std::string Sentence(const Challenge& challenge) {
    using enum ChallengeType;
    const int count = challenge.targetAmount;
    switch (challenge.type) {
        case Buy:
            return BuyText(challenge.buyParameters, count);
        case Sell:
            return SellText(challenge.sellParameters, count);
        case Garage:
            // The target amount is not mentioned for garages, only the action and the style.
            return fmt::format("{} {} garage", NameOf(challenge.garageParameters.type),
                               NameOf(challenge.garageParameters.carStyle));
        case Monetisation:
            // The count follows the action: 1 gives "Refresh auctions 1 time", 3 gives "Refresh
            // auctions 3 times".
            return (challenge.monetisationParameters.userAction == MonetisationAction::ClientSpeedUp
                        ? "Speed up client"
                        : "Refresh auctions") +
                   If(count >= 1, fmt::format(" {} time{}", count, If(count != 1, "s")));
        case Customers:
            return fmt::format("Take care of {} customers", count);
        case GetProfit:
            // GetProfit adds up gains from single reports while ReachProfit follows a running
            // total, hence "total" in the second wording only.
            return fmt::format("Get {} profit", FormatToThousands(count));
        case ReachProfit:
            return fmt::format("Reach {} total profit", FormatToThousands(count));
        case RepaintCar: {
            const StyleParameters& cars = challenge.repaintParameters;
            return fmt::format("Repaint {} {}s", count, cars.styleSpecified ? NameOf(cars.style) : "car");
        }
        case GarageContent: {
            const StyleParameters& cars = challenge.garageContentParameters;
            return fmt::format("Have {} cars{} in garage", count,
                               If(cars.styleSpecified, " of " + NameOf(cars.style) + " type"));
        }
        case Advertising:
            return "Start " + If(count >= 2, fmt::format("{} ", count)) +
                   If(!challenge.advertisingParameters.specifiedCampaignType, "Advertising") + " campaign" +
                   If(count >= 2, "s") + ". (Advertise)";
    }
    // Reached only for a type value without a case above; Description then consists of the full
    // stop alone.
    return {};
}

}  // namespace

std::string Challenge::Description() const {
    return Sentence(*this) + ".";
}

}  // namespace torvane
