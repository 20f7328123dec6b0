/*
 * Gives a card the look that suits its car, fills its fields and turns it on.
 */
#include "ui/car_cards/car_list_panel.h"

namespace torvane {

void CarListPanel::Show(CarPtr car, int listIndex) {
    carData = std::move(car);
    index = listIndex;
    const CarPanelDisplay* look = carData->isUnique ? &uniqueCarDisplay : &normalCarDisplay;
    // The next look repaints the colours but does not turn off this one's extra objects, such as
    // the crown.
    if (currentCarDisplay && currentCarDisplay != look) currentCarDisplay->Hide();
    currentCarDisplay = look;
    carSpecifications.Fill(carData);
    look->Show();
    SetActive(true);
    isShown = true;
}

void CarListPanel::Hide() {
    isShown = false;
    SetActive(false);
}

}  // namespace torvane
