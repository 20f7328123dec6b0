// The base of every card that shows a car. A subclass lays itself out, usually with BuildCarCard, and so points the
// fields and the two looks at its widgets. Owned by its list or screen.
#pragma once

#include "platform/widgets/widget.h"
#include "ui/car_cards/car_panel_display.h"
#include "ui/car_cards/car_specifications.h"

namespace torvane {

class CarListPanel : public Widget {
public:
    virtual void Show(CarPtr car, int listIndex);
    virtual void Hide();
    virtual void Select() {}
    virtual void Unselect() {}

    const CarPtr& Car() const { return carData; }
    int Index() const { return index; }
    bool IsShown() const { return isShown; }

    CarSpecifications carSpecifications;
    CarPanelDisplay normalCarDisplay = CarPanelDisplay::Normal();
    CarPanelDisplay uniqueCarDisplay = CarPanelDisplay::Gold();

protected:
    CarPtr carData;
    int index = 0;

private:
    bool isShown = false;
    const CarPanelDisplay* currentCarDisplay = nullptr;
};

}  // namespace torvane
