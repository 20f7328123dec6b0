// Puts one classic car in the middle of the show hall, with its name and the paging through the unlocked ones. The
// car-show window owns it.
#pragma once

#include "core/cars/car_data.h"
#include "map/car_show/museum_layout.h"

namespace torvane {

class CarDetailsPanel : public WidgetOf<CarDetailsPanel> {
public:
    CarDetailsPanel();

    // The hall shows the car either way; `showParent` is for the panel's own widgets.
    void Show(const CarPtr& carData, bool showParent);
    void Hide() { SetActive(false); }

    const CarDetailsLayout layout;

private:
    void TurnPage(int by);

    std::vector<CarPtr> unlockedCars;
    int currentCarIndex = 0;
};

}  // namespace torvane
