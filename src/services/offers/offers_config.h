// What the two special offers hold. Reached through Config<OffersConfig>().
#pragma once

#include "core/cars/car_data.h"

namespace torvane {

struct OfferCarsData {
    CarData::Style carStyle = CarData::Style::Truck;
    int count = 0;
    int seedForCarGeneration = 0;
    std::string marketPriceText;  // "{0}" stands for the cars' worth.

    JSON_FIELDS(carStyle, count, seedForCarGeneration, marketPriceText)
    void Validate(const JsonArchive& json) const;
};

// A reward that is left at 0 is left out.
struct OfferData {
    std::string iapID;
    std::string title;
    std::string tagline;
    OfferCarsData cars;
    int cashAmount = 0;
    int gemsAmount = 0;
    int logoID = 0;

    JSON_FIELDS(iapID, title, tagline, cars, cashAmount, gemsAmount, logoID)
    void Validate(const JsonArchive& json) const;
};

struct OffersConfig {
    static constexpr const char* kFile = "config/offers.json";

    OfferData welcomePack;
    OfferData oneTimeOffer;

    JSON_FIELDS(welcomePack, oneTimeOffer)
};

}  // namespace torvane
