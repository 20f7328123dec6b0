/*
 * Works out what a car is worth, carries a repaint from start to finish, and reads and writes the
 * car as JSON. StartPainting only stores the new colour and the finish time; the colour changes
 * when CheckIfPaintingReady is called after that time. The market value follows the current
 * colorKey, so it too changes at the end of the job, not at its start.
 */
#include "core/cars/car_data.h"

#include <cmath>

#include "core/analytics/analytics_manager.h"
#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/inventory/inventory_config.h"
#include "core/utility/formatting.h"
#include "platform/json/config.h"
#include "platform/runtime/random.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

constexpr int kLeastMilesPerYear = 5'000;
constexpr int kMostMilesPerYear = 20'000;

float Power(float base, double exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), exponent));
}

}  // namespace

// Members are initialised in the order of their declaration, so the mileage is drawn before the
// seed. Moving either member in the header would change which car a given random sequence yields.
CarData::CarData(Style style, Engine engine, Transmission transmission, std::string colorKey, int age, int paidValue,
                 std::string carName, bool isUnique)
    : yearOfProduction(DateTime::Now().Local().year - age),
      age(age),
      style(style),
      engine(engine),
      transmission(transmission),
      colorKey(std::move(colorKey)),
      paidValue(paidValue),
      mileage(Utility::RoundToTens(age * Rng().Range(kLeastMilesPerYear, kMostMilesPerYear))),
      carName(std::move(carName)),
      isUnique(isUnique),
      seed(Rng().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {}

int CarData::MarketValue() const {
    const CarSpecification* model = GetSpecification();
    if (!model) return 0;
    const InventoryConfig& config = Config<InventoryConfig>();
    // The exponent is the position in the enum, so TFSI leaves the price alone and V8 applies the
    // factor three times. Reordering the enum would reprice cars.
    const float engineFactor = Power(config.carEngineFactor, static_cast<int>(engine));
    const float transmissionFactor = Power(config.carTransmissionFactor, static_cast<int>(transmission));
    const float mileageFactor = Power(config.carMileageFactor, Utility::RoundToInt(static_cast<float>(mileage) / 1000));
    // At age 1 the exponent is 0 and only the first-year factor counts; at age 3 the yearly factor
    // is squared.
    const float yearFactor = config.carFirstYearFactor * Power(config.carBaseYearFactor, age - 1.0);
    // The order of the products matters: every step rounds to single precision.
    const float unpainted =
        engineFactor * static_cast<float>(model->basePrice) * transmissionFactor * mileageFactor * yearFactor;
    return Utility::RoundToTens(TruncateToInt(CurrentPaintFactor() * unpainted));
}

float CarData::CurrentPaintFactor() const {
    // The colour's position in its type also selects its entry in colorData. A colour that the
    // type does not list leaves the price unchanged.
    const std::optional<int> index = GetCarType().FindColorIndex(colorKey);
    return index ? EconomyManager::Data().colorData.at(*index).percentageIncreaseMarketPrice : 1;
}

const CarType& CarData::GetCarType() const {
    // TypeOf throws for a style out of range, so an unknown one borrows the truck's type.
    return Config<CarsConfig>().TypeOf(IsKnown(style) ? style : Style::Truck);
}

const CarSpecification* CarData::GetSpecification() const {
    // Does not use the truck fallback, or a car of unknown style could pass for a truck model of
    // the same name.
    return IsKnown(style) ? GetCarType().FindModel(carName) : nullptr;
}

bool CarData::IsInCatalogue() const {
    return GetSpecification() && IsKnown(engine) && IsKnown(transmission);
}

void CarData::ChangeColor(std::string newColorKey, bool newPaintAlreadySeen) {
    colorKey = std::move(newColorKey);
    repainted = true;
    newPaintSeen = newPaintAlreadySeen;
    // Raised last, so listeners already see the new colour and flags.
    ColorChanged.Raise();
}

void CarData::StartPainting(const ColorData& colorData, std::string newColorKey) {
    newPaintColor = std::move(newColorKey);
    finishPaintTime = DateTime::Now().AddSeconds(colorData.paintTimeInSeconds).ToBinary();
    isPainting = true;
    newPaintFactor = colorData.percentageIncreaseMarketPrice;
    OnStartPainting.Raise();
}

int CarData::GetPaintingTimeLeftInSeconds() const {
    const std::optional<DateTime> finish = DateTime::FromBinary(finishPaintTime);
    // A time that cannot be read counts as 0 seconds left, so the job finishes instead of hanging.
    // Truncation also makes a job due in its last fraction of a second: 0.7 becomes 0.
    return finish ? TruncateToInt(finish->SecondsSince(DateTime::Now())) : 0;
}

void CarData::CheckIfPaintingReady() {
    if (!isPainting || GetPaintingTimeLeftInSeconds() > 0) return;
    // Cleared before anything is reported or raised, so a listener that calls this method again
    // does not finish the job twice.
    isPainting = false;
    const Color paint = GetCarType().ColorOrFirst(newPaintColor).rgb;
    AnalyticsManager::Instance().LogCustomEvent("painter-repaint", ToHexRgb(paint));
    Hooks<CareerHooks>().ReportProgress(ChallengeType::RepaintCar, RepaintProgressParameters(style));
    ChangeColor(newPaintColor, false);
}

CarPtr CarData::ShallowCopy() const {
    return std::make_shared<CarData>(*this);
}

void CarData::Fields(JsonArchive& json) {
    JSON_LENIENT_EACH(json, yearOfProduction, age, style, engine, transmission, colorKey, paidValue, mileage,
                      finishPaintTime, isPainting, newPaintColor, newPaintFactor, repainted, newPaintSeen, carName,
                      isUnique, seed)
}

}  // namespace torvane
