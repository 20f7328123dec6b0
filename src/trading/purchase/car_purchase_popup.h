// Celebrates a car bought at the market or on the map, and tells how its price compares with its worth. Owned by
// UIManager's popup layer.
#pragma once

#include "core/cars/car_data.h"
#include "platform/runtime/registry.h"
#include "trading/purchase/car_purchase_layout.h"
#include "ui/windows/popup_window.h"

namespace torvane {

class CarPurchasePopup : public PopupWindow, public Singleton<CarPurchasePopup> {
public:
    CarPurchasePopup();

    // The callback runs half a second after the popup is closed.
    void Show(const CarPtr& carData, Action closeCallback = {});
    void Hide() override;

private:
    using PopupWindow::Show;

    void Reset();
    void CountDifference(float percent);
    void FlyCarToGarage();

    CarPurchaseLayout layout;
    Owner effects;
    Action closeCallback;
};

}  // namespace torvane
