// The last cell of an owned garage's list, which sells one more slot. Owned by a GarageCell.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class SolidButton;
struct GarageData;

class NewSlotPanel : public Widget {
public:
    NewSlotPanel();

    void Show(GarageData& garage);

private:
    void BuyNewSlotButton();

    GarageData* garageData = nullptr;
    SolidButton* buyButton;
};

}  // namespace torvane
