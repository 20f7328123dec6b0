/*
 * Draws cars from the catalogue. The entry points choose a type and a model and end in
 * GetRandomCarData, which builds the car with the full ranges; only the first truck uses narrower
 * ones, and the record for a classic is filled in without any draw. The order and number of draws
 * are part of the result, so adding or moving one changes what a seed gives.
 */
#include "core/cars/car_generators.h"

#include <algorithm>
#include <cctype>

#include "core/cars/cars_config.h"
#include "core/inventory/inventory_config.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/list_extensions.h"
#include "core/utility/seeded_random.h"
#include "platform/runtime/saturating.h"

namespace torvane::Utility {
namespace {

using ListExtensions::GetRandom;

// The exclusive upper ends of a new car's draws.
struct Limits {
    int engine;
    int transmission;
    int age;
};

CarPtr Build(const CarSpecification& model, const CarType& type, const Limits& limits) {
    // Each draw is a statement of its own because C++ does not fix the order in which function
    // arguments are evaluated. The CarData constructor then draws the mileage and the seed.
    const auto engine = static_cast<CarData::Engine>(Rng().Range(0, limits.engine));
    const auto transmission = static_cast<CarData::Transmission>(Rng().Range(0, limits.transmission));
    const std::string colorKey = type.GetRandomKolorKey();
    const int age = Rng().Range(Config<InventoryConfig>().minCarAge, limits.age);
    return std::make_shared<CarData>(type.style, engine, transmission, colorKey, age, 0, model.carName, model.isUnique);
}

// Draws again until a model fits. This ends because CarType::Validate demands at least one model
// that is not unique.
const CarSpecification& DrawModel(const CarType& type, bool canBeUnique) {
    while (true) {
        const CarSpecification& model = GetRandom(type.carSpecifications);
        if (canBeUnique || !model.isUnique) return model;
    }
}

// Filters first and draws once among what is left, so an empty selection can be answered with
// null.
CarPtr DrawCarAmong(const CarType& type, bool unique) {
    std::vector<const CarSpecification*> models;
    for (const CarSpecification& model : type.carSpecifications) {
        if (model.isUnique == unique) models.push_back(&model);
    }
    return models.empty() ? nullptr : GetRandomCarData(*GetRandom(models), type);
}

CarPtr DrawUnownedUniqueCar() {
    const std::vector<CarPtr>& owned = InventoryManager::Profile().cars;
    // Models of all styles share one list, so a style with three unowned unique models is three
    // times as likely as a style with one.
    std::vector<std::pair<const CarSpecification*, const CarType*>> candidates;
    for (const CarType& type : Config<CarsConfig>().carTypes) {
        for (const CarSpecification& model : type.carSpecifications) {
            // Ownership is judged by name alone, which works because CarsConfig::Validate lets no
            // two models share one.
            const auto isThisModel = [&](const CarPtr& car) { return car->carName == model.carName; };
            if (model.isUnique && std::ranges::none_of(owned, isThisModel)) candidates.emplace_back(&model, &type);
        }
    }
    if (candidates.empty()) return nullptr;
    const auto [model, type] = GetRandom(candidates);
    return GetRandomCarData(*model, *type);
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char may hold.
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

}  // namespace

CarPtr GetRandomCarData(const CarSpecification& model, const CarType& carType) {
    const int maxAge = Config<InventoryConfig>().maxCarAge;
    // The upper end is exclusive, so one is added to let maxCarAge itself be drawn.
    return Build(model, carType, {CarData::kEngineCount, CarData::kTransmissionCount, maxAge + 1});
}

CarPtr GetRandomCar(bool forceUniqueCar) {
    // Goes on to a regular car when none is forced, and also when the player owns every unique
    // model.
    if (CarPtr unique = forceUniqueCar ? DrawUnownedUniqueCar() : nullptr) return unique;
    // The style is drawn before the model, so each type is equally likely however many models it
    // has.
    return GetRandomCarOfStyle(GetRandom(Config<CarsConfig>().carTypes).style, false);
}

CarPtr GetRandomCar(const CarType& carType) {
    return DrawCarAmong(carType, false);
}

CarPtr GetRandomCarOfStyle(CarData::Style style, bool canBeUnique) {
    const CarType& type = Config<CarsConfig>().TypeOf(style);
    return GetRandomCarData(DrawModel(type, canBeUnique), type);
}

CarPtr GetRandomCarWithSeed(const CarType& carType, int randomSeed) {
    // Needs a name to stay alive until the return below has made its draws; an unnamed temporary
    // would be gone before them.
    const SeededRandom seeded(randomSeed);
    return GetRandomCar(carType);
}

CarPtr GetRandomInitialCar() {
    const CarType& trucks = Config<CarsConfig>().TypeOf(CarData::Style::Truck);
    // The ends are exclusive: the engine is TFSI or TDI, the transmission RWD or FWD, and the age
    // at most 2.
    CarPtr car = Build(DrawModel(trucks, false), trucks, {.engine = 2, .transmission = 2, .age = 3});
    // Has to follow Build, since the value depends on the drawn age, mileage and colour. A worth
    // of 10,000 and a draw of 0.75 give 7,500.
    car->paidValue = TruncateToInt(Rng().Range(0.5f, 0.9f) * static_cast<float>(car->MarketValue()));
    return car;
}

CarPtr GetCarByName(std::string_view carName) {
    for (const CarType& type : Config<CarsConfig>().carTypes) {
        for (const CarSpecification& model : type.carSpecifications) {
            if (EqualIgnoringCase(model.carName, carName)) return GetRandomCarData(model, type);
        }
    }
    return GetRandomCar(true);
}

CarPtr GetUniqueCarOfStyle(CarData::Style style) {
    return DrawCarAmong(Config<CarsConfig>().TypeOf(style), true);
}

CarPtr CreateDummyCarData(const ClassicCarData& classicCarData) {
    // The other fields keep their defaults, so the record reads as a truck with seed 0.
    auto car = std::make_shared<CarData>();
    car->carName = classicCarData.carName;
    car->yearOfProduction = classicCarData.yearOfProduction;
    return car;
}

}  // namespace torvane::Utility
