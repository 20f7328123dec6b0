/*
 * Makes a client by drawing the requested car first and then a budget from that car's market
 * value. The choice of car depends on the tutorial, the player's sales, cash and garage, and on
 * random draws weighted by the bartering config. The constructor works out the cheapest and
 * dearest car values from the catalogue, and DrawBudget uses them to place a car within that
 * range. GetMatchingCar supplies requests that resemble a car the player already owns.
 */
#include "trading/clients/client_generator.h"

#include <cmath>

#include "core/cars/car_generators.h"
#include "core/cars/cars_config.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_config.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/runtime/random.h"
#include "platform/runtime/saturating.h"
#include "trading/clients/bartering_config.h"
#include "trading/clients/character.h"

namespace torvane {
namespace {

using Style = CarData::Style;

constexpr float kUniqueClientFrom = 0.9f;
constexpr const char* kFirstUniqueCar = "Hero";
constexpr int kOldestRequest = 6;
constexpr int kLeastTutorialBudget = 15'000;
constexpr int kMostTutorialBudget = 50'000;

// How often each of the market value's factors applies.
struct ValueSteps {
    // Each count is an exponent in ValueOf, so a step left at 0 multiplies the value by 1.
    int engine = 0, transmission = 0, thousandMiles = 0, years = 0;
};

// Multiplies the base price by each factor raised to its step count: an engine factor of 1.1 with
// 2 steps gives 1.21. The first-year factor applies once whatever the steps are.
int ValueOf(const CarSpecification& model, const ValueSteps& steps) {
    const InventoryConfig& config = Config<InventoryConfig>();
    const auto power = [](double base, int exponent) { return static_cast<float>(std::pow(base, exponent)); };
    const float value = power(config.carEngineFactor, steps.engine) * static_cast<float>(model.basePrice) *
                        power(config.carTransmissionFactor, steps.transmission) *
                        power(config.carMileageFactor, steps.thousandMiles) *
                        (config.carFirstYearFactor * power(config.carBaseYearFactor, steps.years));
    return Utility::RoundToTens(TruncateToInt(value));
}

int LowestCarValue() {
    const auto& models = Config<CarsConfig>().TypeOf(Style::Truck).carSpecifications;
    const int age = Config<InventoryConfig>().maxCarAge;
    // With a maxCarAge of 10 this is 200 thousand miles and 9 further years, since
    // carFirstYearFactor already stands for the first. The truck list must not be empty, because
    // the iterator is dereferenced unchecked.
    return ValueOf(*std::ranges::min_element(models, {}, &CarSpecification::basePrice),
                   {.thousandMiles = age * 20, .years = age - 1});
}

int HighestCarValue() {
    const auto& models = Config<CarsConfig>().TypeOf(Style::Super).carSpecifications;
    const InventoryConfig& config = Config<InventoryConfig>();
    return ValueOf(*std::ranges::max_element(models, {}, &CarSpecification::basePrice),
                   {.engine = CarData::kEngineCount - 1,
                    .transmission = CarData::kTransmissionCount - 1,
                    .thousandMiles = config.maxCarAge * 5,
                    .years = config.minCarAge});
}

bool DrawIsUnique(const PlayerProfile& profile) {
    if (profile.uniqueClientTutorialIntroduced) return Rng().Value() >= kUniqueClientFrom;
    return profile.carsSold >= ClientGenerator::kCarsSoldIntervalForUniqueClient;
}

// Thresholds must be in ascending order for the binary search, and the styles in the order the
// thresholds unlock them. With thresholds of 10000 and 50000, cash of exactly 50000 counts as
// having reached both, so reached is 2; cash of 9999 gives 0, which leaves only the first style.
Style DrawAffordableStyle(std::int64_t cash) {
    const std::vector<int>& thresholds = Config<BarteringConfig>().carStyleBudgetThresholds;
    const auto reached = std::ranges::upper_bound(thresholds, cash) - thresholds.begin();
    return static_cast<Style>(Rng().Range(0, static_cast<int>(reached) + 1));
}

CarPtr DrawRequestedCar(const PlayerProfile& profile, bool isUnique) {
    // Comes before the unique draw is looked at, so a tutorial client asks for a truck whatever
    // isUnique says.
    if (IsTutorialRunning()) return Utility::GetRandomCarOfStyle(Style::Truck, false);
    const int percentile = Rng().Range(0, 100);
    if (isUnique)
        return profile.uniqueClientTutorialIntroduced ? Utility::GetRandomCar(true)
                                                      : Utility::GetCarByName(kFirstUniqueCar);
    if (!profile.cars.empty()) {
        const BarteringConfig& config = Config<BarteringConfig>();
        // One draw serves both proportions. With 30 for a matching car and 20 for a matching
        // style, 25 picks one of the player's cars, 40 passes the second test as 10 < 20, and 60
        // falls through to a random car the cash can reach.
        if (percentile < config.clientWithMatchingCarProportion) return Rng().Pick(profile.cars);
        if (percentile - config.clientWithMatchingCarProportion < config.clientWithMatchingStyleProportion)
            return Utility::GetMatchingCar();
    }
    return Utility::GetRandomCarOfStyle(DrawAffordableStyle(profile.softCurrency), false);
}

ClientPtr NewClient() {
    auto client = std::make_shared<ClientData>();
    client->spriteIndex = Rng().Range(0, Character::kLookCount);
    client->offeredPrices.resize(ClientData::kMaxOffers);
    return client;
}

}  // namespace

// Both bounds are const, so a later change to the config needs a new generator to take effect.
ClientGenerator::ClientGenerator() : minCarPrice(LowestCarValue()), maxCarPrice(HighestCarValue()) {}

ClientPtr ClientGenerator::MakeClient(int id) const {
    const PlayerProfile& profile = InventoryManager::Profile();
    ClientPtr client = NewClient();
    client->id = id;
    client->requestedCar = DrawRequestedCar(profile, DrawIsUnique(profile));
    // Taken from the car and not from the draw, because the tutorial overrides the draw.
    client->isUnique = client->requestedCar->isUnique;
    client->budget = DrawBudget(client->requestedCar->MarketValue());
    return client;
}

ClientPtr ClientGenerator::MakeInitialClient(const CarData& initialCar) {
    ClientPtr client = NewClient();
    client->requestedCar = initialCar.ShallowCopy();
    client->budget = 2 * initialCar.MarketValue();
    return client;
}

int ClientGenerator::DrawBudget(int carValue) const {
    // Whole-number division on purpose: only a car at the very top of the range widens the budget.
    const int tier = maxCarPrice == minCarPrice ? 0 : (carValue - minCarPrice) / (maxCarPrice - minCarPrice);
    const float most = 1.3f - 0.2f * static_cast<float>(1 - tier);
    const float budget = Rng().Range(1.0f, most) * static_cast<float>(carValue);
    if (!IsTutorialRunning()) return TruncateToInt(budget);
    // Doubled first and then clamped: 5000 becomes 10000 and is raised to 15000, while 30000
    // becomes 60000 and is cut to 50000.
    return std::clamp(TruncateToInt(budget * 2), kLeastTutorialBudget, kMostTutorialBudget);
}

CarPtr Utility::GetMatchingCar() {
    const std::vector<CarPtr>& cars = InventoryManager::Profile().cars;
    if (cars.empty()) return GetRandomCar(false);
    const CarData& owned = *Rng().Pick(cars);
    const int ageDifference = Rng().Range(-1, 2);
    CarPtr car = GetRandomCar(owned.GetCarType());
    car->style = owned.style;
    car->carName = owned.carName;
    // The request card shows the year while the sell chance goes by the age, so the two must agree.
    const int age = std::clamp(owned.age + ageDifference, 1, kOldestRequest);
    // Must run while car->age still holds the drawn age. A car drawn at age 5 and set to age 3
    // gets a year 2 later, so year plus age stays the same.
    car->yearOfProduction += car->age - age;
    car->age = age;
    return car;
}

}  // namespace torvane
