/*
 * Shows a classic car with its name and year, and pages through the unlocked ones. Show rebuilds
 * the list in the order of the config and notes the index of the shown car, from which TurnPage
 * steps before it calls Show again.
 */
#include "map/car_show/car_details_panel.h"

#include "core/cars/car_generators.h"
#include "map/car_show/museum_manager.h"
#include "ui/car_view/car_view.h"

namespace torvane {

CarDetailsPanel::CarDetailsPanel() : layout(BuildCarDetailsLayout(*this)) {
    layout.nextButton->OnClick(*this, [this] { TurnPage(1); });
    layout.previousButton->OnClick(*this, [this] { TurnPage(-1); });
}

void CarDetailsPanel::Show(const CarPtr& carData, bool showParent) {
    if (!carData) return;
    unlockedCars.clear();
    std::vector<CarPtr> others;
    for (const ClassicCarData& classic : MuseumManager::Instance().classicCarsConfig.classicCarDatas) {
        if (!MuseumManager::IsUnlocked(classic.carName)) continue;
        // The shown car keeps its own data; the others get dummies made from the config.
        if (classic.carName == carData->carName) {
            currentCarIndex = static_cast<int>(unlockedCars.size());
            layout.carYearText->SetText("Year " + std::to_string(classic.yearOfProduction));
            unlockedCars.push_back(carData);
        } else {
            others.push_back(unlockedCars.emplace_back(Utility::CreateDummyCarData(classic)));
        }
    }
    layout.carNameText->SetText(carData->carName);
    CarView::Instance().ShowCar(carData, CarView::GarageVisual::CarShow, others);
    SetActive(showParent);
}

void CarDetailsPanel::TurnPage(int by) {
    // Adding the count keeps the index from going negative: with 5 cars, a step back from 0 gives
    // (0 - 1 + 5) % 5 = 4.
    const auto count = static_cast<int>(unlockedCars.size());
    // A copy, since showing it rebuilds the list.
    const CarPtr car = unlockedCars.at((currentCarIndex + by + count) % count);
    Show(car, true);
    CarView::Instance().ZoomInCameraToCar(true);
}

}  // namespace torvane
