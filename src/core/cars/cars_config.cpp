/*
 * Looks up colours and models in the catalogue and checks the catalogue's data. The Validate
 * methods enforce what the lookups and the car generators build on, such as enough colours, a
 * regular model in each type and names that identify one model, so loosening a check means
 * revisiting those callers.
 */
#include "core/cars/cars_config.h"

#include <algorithm>
#include <set>

#include "core/utility/list_extensions.h"
#include "core/utility/seeded_random.h"

namespace torvane {

std::string CarSpecification::GetDescription(const CarData& car) const {
    if (descriptions.empty()) return "no description";
    // The seed is saved with the car, so the choice survives a restart as long as the list of
    // descriptions stays the same.
    const SeededRandom seeded(car.seed);
    return ListExtensions::GetRandom(descriptions);
}

std::string CarType::GetRandomKolorKey() const {
    // Draws position 0 or 1; Validate makes sure that both exist.
    return availableColors[Rng().Range(0, kFactoryColorCount)].name;
}

std::optional<int> CarType::FindColorIndex(std::string_view colorKey) const {
    const auto color = std::ranges::find(availableColors, colorKey, &PaintColor::name);
    if (color == availableColors.end()) return std::nullopt;
    return static_cast<int>(color - availableColors.begin());
}

const PaintColor& CarType::ColorOrFirst(std::string_view colorKey) const {
    return availableColors[FindColorIndex(colorKey).value_or(0)];
}

const CarSpecification* CarType::FindModel(std::string_view carName) const {
    const auto model = std::ranges::find(carSpecifications, carName, &CarSpecification::carName);
    // Points into the catalogue's own list, so it is valid only as long as that list is unchanged.
    return model == carSpecifications.end() ? nullptr : &*model;
}

void CarType::Fields(JsonArchive& json) {
    JSON_EACH(json, style, availableColors, carSpecifications)
}

void CarType::Validate(const JsonArchive& json) const {
    json.Require(std::ssize(availableColors) >= kFactoryColorCount, "a type needs at least two colours");
    for (const PaintColor& color : availableColors) {
        // The lookup returns the first colour of that name, so a second one with the same name
        // finds an address other than its own.
        json.Require(&ColorOrFirst(color.name) == &color, "the colour \"" + color.name + "\" is listed twice");
    }
    // all_of is true for an empty list, so a type without models is refused too.
    json.Require(!std::ranges::all_of(carSpecifications, &CarSpecification::isUnique),
                 "a type needs a model that is not unique");
}

void CarsConfig::Fields(JsonArchive& json) {
    JSON_EACH(json, carTypes)
}

void CarsConfig::Validate(const JsonArchive& json) const {
    json.Require(carTypes.size() == CarData::kStyleCount, "carTypes needs one type for each style");
    std::set<std::string> names;
    for (const CarType& type : carTypes) {
        // TypeOf goes by position: an SUV type stored at position 1 would find the entry at
        // position 2, and the addresses would differ.
        json.Require(&TypeOf(type.style) == &type, "carTypes: " + NameOf(type.style) + " is out of order");
        for (const CarSpecification& model : type.carSpecifications) {
            // One set serves all types, so a name cannot recur under another style either.
            json.Require(!model.carName.empty() && names.insert(model.carName).second,
                         "carTypes: the model name \"" + model.carName + "\" is empty or used twice");
        }
    }
}

}  // namespace torvane
