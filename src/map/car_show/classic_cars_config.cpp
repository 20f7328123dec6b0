/*
 * Checks that a show is possible, that every car has a model and that names are unique.
 */
#include "map/car_show/classic_cars_config.h"

#include "ui/car_models/model_catalog.h"

namespace torvane {

void ClassicCarsConfig::Validate(const JsonArchive& json) const {
    json.Require(classicCarDatas.size() >= 2, "a show needs at least two classic cars");
    const auto models = ModelCatalog::Instance().CarNames();
    for (const ClassicCarData& car : classicCarDatas) {
        json.Require(std::ranges::count(models, car.carName) > 0, car.carName + " has no model");
        // Unlocked cars are kept by name, so one find would unlock both entries; a count of 1 is
        // the entry itself.
        json.Require(std::ranges::count(classicCarDatas, car.carName, &ClassicCarData::carName) == 1,
                     car.carName + " is listed twice");
    }
}

}  // namespace torvane
