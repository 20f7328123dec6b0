// A reusable cell of the garage's list: a car, an empty slot or the slot for sale. Owned by the list.
#pragma once

#include "core/profile/garage_data.h"
#include "platform/widgets/widget.h"

namespace torvane {

class GarageCarListPanel;
class NewSlotPanel;

class GarageCell : public Widget {
public:
    void ShowCar(const CarPtr& car, int index, GarageData& garage);
    void ShowEmptySlot();
    void ShowNewSlot(GarageData& garage);

    GarageCarListPanel& Card() const { return *card; }

private:
    void Awake() override;
    void ShowOnly(const Widget* part);

    GarageCarListPanel* card = nullptr;
    Widget* emptySlot = nullptr;
    NewSlotPanel* newSlotPanel = nullptr;
};

}  // namespace torvane
