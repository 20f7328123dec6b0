// The containers of the harbour's current delivery, with what each holds. The profile owns them.
#pragma once

#include "core/cars/car_data.h"

namespace torvane {

enum class PortRewardType { ClassicCar, SoftCurrency, PremiumCurrency, TruckCar, SedanCar, SUVCar, CoupeCar, SuperCar };
JSON_ENUM(PortRewardType, ClassicCar, SoftCurrency, PremiumCurrency, TruckCar, SedanCar, SUVCar, CoupeCar, SuperCar)

// The style of a reward that is a car for the garage; nothing for the other rewards.
constexpr std::optional<CarData::Style> CarStyleOf(PortRewardType type) {
    if (type < PortRewardType::TruckCar || type > PortRewardType::SuperCar) return std::nullopt;
    return static_cast<CarData::Style>(static_cast<int>(type) - static_cast<int>(PortRewardType::TruckCar));
}

struct DrawnPortContainerReward {
    PortRewardType type = PortRewardType::ClassicCar;
    int amount = 0;
    CarPtr carData;  // For a classic, a display car. Go by the type: a loaded currency reward holds a blank car.
    ClassicCarData classicCarData;

    JSON_LENIENT_FIELDS(type, amount, carData, classicCarData)
};

struct DrawnPortContainer {
    std::string name;
    std::vector<DrawnPortContainerReward> rewards;

    JSON_LENIENT_FIELDS(name, rewards)
};

}  // namespace torvane
