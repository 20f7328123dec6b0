// The catalogue: for each body style its paint colours and its models. Reached through Config<CarsConfig>().
#pragma once

#include "core/cars/car_data.h"
#include "platform/json/config.h"
#include "platform/json/json_color.h"

namespace torvane {

struct PaintColor {
    std::string name;  // What a car stores as its colorKey.
    Color rgb;

    JSON_FIELDS(name, rgb)
};

// One model.
struct CarSpecification {
    std::string carName;
    int basePrice = 0;
    bool isUnique = false;
    std::vector<std::string> descriptions;

    // One car always gets the same one.
    std::string GetDescription(const CarData& car) const;

    JSON_FIELDS(carName, basePrice, isUnique, descriptions)
    void Validate(const JsonArchive& json) const { json.Require(basePrice > 0, "basePrice must be positive"); }
};

struct CarType {
    // Cars come in the first colours of their type; the others are only had by repainting.
    static constexpr int kFactoryColorCount = 2;

    CarData::Style style = CarData::Style::Truck;
    std::vector<PaintColor> availableColors;  // A colour's position is also its position in EconomyData::colorData.
    std::vector<CarSpecification> carSpecifications;

    std::string GetRandomKolorKey() const;
    std::optional<int> FindColorIndex(std::string_view colorKey) const;
    const PaintColor& ColorOrFirst(std::string_view colorKey) const;
    const CarSpecification* FindModel(std::string_view carName) const;

    void Fields(JsonArchive& json);
    void Validate(const JsonArchive& json) const;
};

struct CarsConfig {
    static constexpr const char* kFile = "config/cars.json";

    std::vector<CarType> carTypes;  // One for each style, in the styles' order.

    const CarType& TypeOf(CarData::Style style) const { return carTypes.at(static_cast<std::size_t>(style)); }

    void Fields(JsonArchive& json);
    void Validate(const JsonArchive& json) const;
};

}  // namespace torvane
