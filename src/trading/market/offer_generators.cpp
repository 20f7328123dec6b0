/*
 * Makes single market offers by drawing a car, pricing it as a share of its market value and then
 * setting grade, timer and priority. GetMarketOffer grades an offer by the price that came out,
 * while the two deal functions take the grade as given and only set a matching price. Within each
 * function the price has to be final before the price difference is worked out from it.
 */
#include "trading/market/offer_generators.h"

#include <stdexcept>

#include "core/cars/car_generators.h"
#include "core/utility/formatting.h"
#include "platform/json/config.h"
#include "platform/runtime/random.h"
#include "platform/runtime/saturating.h"
#include "trading/market/auctions_config.h"

namespace torvane::Utility {
namespace {

using Type = AdvertisementData::AdvertisementType;
using Grade = AdvertisementData::AdvertisementSubtype;

constexpr int kLargestOrdinaryDiscount = 50'000;
// All but one buy-now price in a thousand would lie within a fifth of the market value even without the cut.
constexpr float kSpreadDeviation = 0.2f / 3.2905f;
constexpr float kTutorialMarkup = 1.3f;

CarPtr DrawCar(int carStyleIndex) {
    if (carStyleIndex == kAnyStyle) return GetRandomCar(false);
    return GetRandomCarOfStyle(static_cast<CarData::Style>(carStyleIndex), false);
}

AdvertisementPtr OfferFor(CarPtr car, Type type, float shareOfValue) {
    auto offer = std::make_shared<AdvertisementData>();
    offer->advertisementType = type;
    // Read from the car before the next statement moves the car into the offer.
    offer->price = TruncateToInt(static_cast<float>(car->MarketValue()) * shareOfValue);
    offer->carData = std::move(car);
    return offer;
}

int PriceDifference(const AdvertisementData& offer) {
    return Utility::PriceDifference(offer.price, offer.carData->MarketValue());
}

// Tries the best grade first and returns the first whose lower bound is not below the difference.
// If the bounds from SuperDeal to FairPrice were -30, -20, -10 and 0, a difference of -12 would
// fail the first two and give GoodDeal.
Grade GradeFor(int priceDifference) {
    for (const Grade grade : {Grade::SuperDeal, Grade::GreatDeal, Grade::GoodDeal, Grade::FairPrice}) {
        if (static_cast<float>(priceDifference) <= Config<AuctionsConfig>().BoundsOf(grade).min) return grade;
    }
    return Grade::Regular;
}

}  // namespace

AdvertisementPtr GetMarketOffer(Type offerType, int carStyleIndex) {
    if (offerType != Type::Auction && offerType != Type::BuyNow) throw std::out_of_range("offerType");
    const CarPtr car = DrawCar(carStyleIndex);
    // A buy-now price varies at random around the market value, between 80 % and 120 % of it. An
    // auction starts at the fixed share configured for the car's style.
    const float share = offerType == Type::BuyNow
                            ? Rng().Normal(1, kSpreadDeviation, 0.8f, 1.2f)
                            : Config<AuctionsConfig>().startingPriceMultipliers[static_cast<std::size_t>(car->style)];
    AdvertisementPtr offer = OfferFor(car, offerType, share);
    // Keeps expensive cars from being discounted too far in absolute terms. A car worth 400,000 at
    // a share of 0.8 would cost 320,000 and is raised to 350,000. The limit holds for auctions
    // too.
    offer->price = std::max(offer->price, car->MarketValue() - kLargestOrdinaryDiscount);
    offer->priceDifference = PriceDifference(*offer);
    if (offerType == Type::BuyNow) offer->advertisementSubtype = GradeFor(offer->priceDifference);
    if (offer->advertisementSubtype >= Grade::GoodDeal) MakeAdvertATimedOne(*offer);
    return offer;
}

// Borrows a complete market offer for its car, then replaces price, difference and grade. The
// limit on discounts is not applied again, so the caller's share stands.
AdvertisementPtr GetOfferWithDealBadge(float priceModifier, Grade advertisementSubtype) {
    AdvertisementPtr offer = GetMarketOffer(Type::BuyNow, kAnyStyle);
    const int value = offer->carData->MarketValue();
    offer->price = TruncateToInt(static_cast<float>(value) * priceModifier);
    offer->priceDifference = WholePriceDifference(offer->price, value);
    offer->advertisementSubtype = advertisementSubtype;
    MakeAdvertATimedOne(*offer);
    return offer;
}

AdvertisementPtr GetSuperDealMarketOffer(int carStyleIndex, CarPtr carToAdd, float priceMultiplier) {
    // Has to be noted before the next line moves the car away and leaves the pointer empty.
    const bool isSpecial = carToAdd != nullptr;
    CarPtr car = isSpecial ? std::move(carToAdd) : DrawCar(carStyleIndex);
    if (priceMultiplier >= 1) priceMultiplier = Rng().Range(kLowestSuperDealShare, kHighestSuperDealShare);
    // The multiplier may come from a link, and a negative price would pay the buyer.
    AdvertisementPtr offer = OfferFor(std::move(car), Type::BuyNow, std::max(0.0f, priceMultiplier));
    offer->advertisementSubtype = Grade::SuperDeal;
    offer->priceDifference = PriceDifference(*offer);
    // SortOffers puts offers with a priority above 0 ahead of the others, which brings a special
    // offer to the front of the list.
    offer->priority = isSpecial ? 1 : 0;
    MakeAdvertATimedOne(*offer);
    return offer;
}

void MakeAdvertATimedOne(AdvertisementData& advertisement) {
    const AuctionsConfig& config = Config<AuctionsConfig>();
    advertisement.isTimedOffer = true;
    advertisement.timeLeft = Rng().Range(config.minOfferTimeInSeconds, config.maxOfferTimeInSeconds + 1);
}

// Sets no price difference, grade or timer, so those keep the defaults of a new offer.
AdvertisementPtr GetInitialMarketOffer() {
    CarPtr car = GetRandomInitialCar();
    car->paidValue = 0;
    return OfferFor(std::move(car), Type::Auction, kTutorialMarkup);
}

}  // namespace torvane::Utility
