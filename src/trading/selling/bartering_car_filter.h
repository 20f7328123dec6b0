// The style filter and the sort button over the list of cars to sell. The selling window owns it.
#pragma once

#include "core/cars/car_data.h"
#include "platform/widgets/button.h"
#include "trading/market/offer_order.h"

namespace torvane {

class Dropdown;

class BarteringCarFilter : public WidgetOf<BarteringCarFilter> {
public:
    // Back to "All", without raising ValueChanged.
    void ResetToDefault();
    std::vector<CarPtr> FilteredCars() const;
    void ShowSortState(SortState state);
    void LockSortButton(bool locked);

    Button* sortButton = nullptr;
    Event<const std::vector<CarPtr>&> ValueChanged;

private:
    static constexpr int kAll = CarData::kStyleCount;

    void Awake() override;

    Dropdown* dropdown = nullptr;
    Widget* dollarText = nullptr;
    Widget* arrow = nullptr;
    int currentOptionIndex = kAll;
};

}  // namespace torvane
