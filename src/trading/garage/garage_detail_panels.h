// The windows that open over the garage's list to show one car in 3D: with the repaint panel, or, for a unique car,
// which keeps its own paint, with its value. Owned by UIManager.
#pragma once

#include "core/cars/car_data.h"
#include "trading/garage/garage_detail_layout.h"
#include "ui/windows/window.h"

namespace torvane {

class CarPainter;

class GarageCarDetailPanel : public Window {
public:
    void Show(const CarPtr& car);

private:
    using Window::Show;
    void Awake() override;
    void OnWillHide() override;

    GarageDetailLayout layout;
    CarPainter* carPainter = nullptr;
};

class GarageUniqueCarDetailPanel : public Window {
public:
    void Show(const CarPtr& car);

private:
    using Window::Show;
    void Awake() override;
    void OnWillHide() override;

    GarageDetailLayout layout;
    UniqueCarLayout facts;
};

}  // namespace torvane
