// How the rest of the game reports progress to the career. MissionsManager implements it.
#pragma once

#include "core/profile/advertisement_data.h"
#include "platform/runtime/registry.h"

namespace torvane {

enum class ChallengeType {
    Buy,
    Sell,
    Garage,
    Monetisation,
    Customers,
    GetProfit,
    ReachProfit,
    RepaintCar,
    GarageContent,
    Advertising
};
// Repeats the enumerators above, so a new challenge type has to be added in both places.
JSON_ENUM(ChallengeType, Buy, Sell, Garage, Monetisation, Customers, GetProfit, ReachProfit, RepaintCar, GarageContent,
          Advertising)

enum class BuySource { Any, Market, Map };
JSON_ENUM(BuySource, Any, Market, Map)

enum class GarageAction { Rent, Unlock };
JSON_ENUM(GarageAction, Rent, Unlock)

enum class MonetisationAction { ClientSpeedUp, AuctionsRefreshed };
JSON_ENUM(MonetisationAction, ClientSpeedUp, AuctionsRefreshed)

// Sent as it is for Customers, GetProfit and ReachProfit; each other type has its own record below.
struct ProgressParameters {
    ProgressParameters() = default;
    explicit ProgressParameters(int amount) : amount(amount) {}
    // Reports travel as a reference to this base. The virtual destructor makes it polymorphic, so
    // a receiver can use dynamic_cast to reach the fuller record.
    virtual ~ProgressParameters() = default;

    // An event counts as 1 unless the sender gives a number.
    int amount = 1;
};

// The amount stays 1, so a purchase counts once whatever the car cost.
struct BuyProgressParameters : ProgressParameters {
    BuyProgressParameters(BuySource source, AdvertisementPtr offer)
        : source(source), advertisementData(std::move(offer)) {}

    BuySource source;
    AdvertisementPtr advertisementData;
};

struct SellProgressParameters : ProgressParameters {
    SellProgressParameters(CarPtr car, int price) : carData(std::move(car)), price(price) {}

    CarPtr carData;
    int price;
    // Neither flag is a constructor argument; a sender for whom one holds sets it before
    // reporting.
    bool inFirstTry = false;
    bool matchesClientNeedsPerfectly = false;
};

// The style identifies the garage: RentGarage passes the garage's own garageType here.
struct GarageProgressParameters : ProgressParameters {
    GarageProgressParameters(GarageAction type, CarData::Style carStyle) : type(type), carStyle(carStyle) {}

    GarageAction type;
    CarData::Style carStyle;
};

struct MonetisationProgressParameters : ProgressParameters {
    explicit MonetisationProgressParameters(MonetisationAction userAction) : userAction(userAction) {}

    MonetisationAction userAction;
};

struct RepaintProgressParameters : ProgressParameters {
    explicit RepaintProgressParameters(CarData::Style style) : style(style) {}

    CarData::Style style;
};

// The amount is the number of cars owned: of one style, or in all.
struct GarageContentProgressParameters : ProgressParameters {
    explicit GarageContentProgressParameters(int carCount) : ProgressParameters(carCount) {}
    GarageContentProgressParameters(int carCount, CarData::Style style)
        : ProgressParameters(carCount), styleSpecified(true), style(style) {}

    bool styleSpecified = false;
    // Means something only while styleSpecified is true. A count of all cars leaves Truck here,
    // which must not be read as a count of trucks.
    CarData::Style style = CarData::Style::Truck;
};

struct AdvertisingProgressParameters : ProgressParameters {};

class CareerHooks {
public:
    virtual ~CareerHooks() = default;

    // The type tells which record the reference stands for, so the two must match:
    // ChallengeType::Garage goes with GarageProgressParameters. The default body ignores the
    // report.
    virtual void ReportProgress(ChallengeType /*type*/, const ProgressParameters& /*progress*/) {}
};

}  // namespace torvane
